// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace tolvanir {

// One feed a listener follows.
struct Subscription {
    QString title;
    QString url;

    bool operator==(const Subscription&) const = default;
};

// The largest OPML file read, and the most feeds taken from one.
constexpr qint64 kMaxOpmlBytes = 4 * 1024 * 1024;
constexpr qsizetype kMostSubscriptions = 10000;

struct OpmlReading {
    QList<Subscription> subscriptions;
    QString error;  // in words, when the file is no OPML
};

// The feeds of an OPML 1.0 or 2.0 document: every outline with an xmlUrl,
// at any depth, in document order. Only web addresses are taken; the title
// is the outline's title, else its text, else the address, made one line.
// Repeated addresses are taken once. A document nested deeper than
// kDeepestNesting is refused, as real ones nest a few levels.
OpmlReading readOpml(const QByteArray& bytes);

// An OPML 2.0 document of the feeds, UTF-8.
QByteArray writeOpml(const QList<Subscription>& subscriptions, const QString& documentTitle);

// `into` with every subscription of `more` whose address it lacks appended;
// returns how many were added.
qsizetype mergeSubscriptions(QList<Subscription>& into, const QList<Subscription>& more);

}  // namespace tolvanir
