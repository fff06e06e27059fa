// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace tolvanir {

// A chapter mark of an episode (Podlove Simple Chapters).
struct Chapter {
    qint64 startMs = 0;
    QString title;

    bool operator==(const Chapter&) const = default;
};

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
    // The item's guid (Atom's id, RSS 1.0's rdf:about), trimmed; the second
    // and later files of one item carry it with "#2", "#3" ... after it.
    // Empty when the item has none, or when an earlier item of the feed
    // already had it.
    QString guid;
    QString link;             // the item's web page; empty when none
    QString notes;            // plain text, paragraphs separated by an empty line
    QStringList links;        // the web addresses the notes link to, in order, each once
    // The notes as the feed wrote them (HTML or plain text) and the address
    // their links are relative to, until they are made text: a reading that
    // may never show them (--feed's lines, a refresh of items known already)
    // keeps them so, and makeNotesText() makes `notes` and `links` of them
    // where they are used. Empty once made, and when they were made at once.
    QString notesSource;
    QUrl notesBase;
    QList<Chapter> chapters;  // by start, none past the end

    bool operator==(const Episode&) const = default;
};

// What tells an episode apart within its feed: its guid, else its audio
// address. A changed audio address under the same guid is the same episode.
inline const QString& episodeIdentity(const Episode& episode)
{
    return episode.guid.isEmpty() ? episode.audioUrl : episode.guid;
}

// What a feed holds: its title and its episodes, in document order.
struct Feed {
    QString title;
    QList<Episode> episodes;
};

// Newest first by the moment published; episodes without a date after all
// dated ones, in their order.
void sortNewestFirst(QList<Episode>& episodes);

}  // namespace tolvanir
