// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSet>
#include <QString>

namespace tolvanir {

// The names in the download folder, listed once, so that the scrapers learn
// whether an entry's saved file is there without asking the file system
// for every link. A name found in the listing is confirmed with one look at
// the file itself (it must exist and be no folder), so the answer is the
// same as asking for that file alone.
class SavedFileIndex {
public:
    explicit SavedFileIndex(const QString& folder);

    // Whether the folder holds a file of that name (a bare name).
    bool contains(const QString& fileName) const;

    const QString& folder() const { return m_folder; }

private:
    static QString keyOf(const QString& name);

    QString m_folder;
    QSet<QString> m_names;
};

}  // namespace tolvanir
