// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

namespace tolvanir {

// One audio file of a feed's item.
struct Episode {
    QString feedTitle;
    QDateTime published;      // with the offset the feed wrote; invalid when unknown
    QString title;
    QString audioUrl;
    qint64 length = -1;       // declared length in bytes; -1 when unknown
    qint64 duration = -1;     // seconds; -1 when unknown
    // Set while the audio is an archive.org embed that still has to be
    // resolved to the item's first original audio file (audioUrl then holds
    // the embed's address).
    QString archiveIdentifier;

    bool operator==(const Episode&) const = default;
};

// What a feed holds: its title and its episodes, in document order.
struct Feed {
    QString title;
    QList<Episode> episodes;
};

// Newest first by the moment published; episodes without a date after all
// dated ones, in their order.
void sortNewestFirst(QList<Episode>& episodes);

}  // namespace tolvanir
