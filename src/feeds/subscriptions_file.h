// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "feeds/opml.h"

#include <QString>

namespace tolvanir {

// The feeds the listener follows, kept as OPML 2.0 in
// tolvanir-subscriptions.opml beside the settings file. A missing file is
// created with today's Esperanto feeds. A file that exists but cannot be
// read, or is no OPML, is never written: what it holds would be lost.
class SubscriptionsFile {
public:
    explicit SubscriptionsFile(QString path = defaultPath());

    static QString defaultPath();
    static QList<Subscription> defaults();

    const QString& path() const { return m_path; }

    struct Load {
        bool ok = false;                    // false: the file exists but was not read
        bool created = false;               // the file was missing and has been written
        QList<Subscription> subscriptions;  // the defaults when it could not be created
        QString error;                      // in words: why it was not read, or not created
    };
    Load load() const;

    struct Import {
        bool ok = false;
        qsizetype added = 0;
        QString error;
    };
    // Adds the feeds of an OPML document that are not followed yet.
    Import import(const QByteArray& opml) const;

    // Writes the whole list; an error in words, or empty text.
    QString save(const QList<Subscription>& subscriptions) const;

private:
    QString m_path;
};

}  // namespace tolvanir
