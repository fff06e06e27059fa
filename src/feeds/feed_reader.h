// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "feeds/episode.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

namespace tolvanir {

// The largest feed read.
constexpr qint64 kMaxFeedBytes = 32 * 1024 * 1024;

// What reading a document gave.
struct FeedReading {
    enum class Kind { Feed, HtmlPage, Failed };
    Kind kind = Kind::Failed;
    Feed feed;       // Kind::Feed
    QString reason;  // Kind::Failed: why, in words
};

// How a reading gives the items' notes: made text at once, or as the feed
// wrote them (Episode::notesSource), for makeNotesText() where they are
// used.
enum class NotesAs { Text, Source };

// Reads an RSS 2.0, RSS 1.0 (RDF) or Atom 1.0 feed, with the iTunes and
// Media RSS extensions, from its bytes as they came; `address` is the
// address they came from, after redirects.
//
// Every item gives one episode per distinct audio file (enclosures, Atom
// enclosure links, Media RSS audio, and the audio of its HTML), in document
// order; an audio file an earlier item had already is left out, and items
// without audio are skipped. Relative addresses are resolved against
// xml:base and `address`. Titles are plain text; an item without one is
// named by its date (or its file's name), and the files of one item are
// numbered "(1/3)". Archive.org embeds stay unresolved (see Episode).
//
// Refused with a reason: an empty document, one over kMaxFeedBytes, one in
// an unknown encoding, one that is not well-formed XML, one whose elements
// or entities nest deeper than kDeepestNesting, one whose entities would
// expand beyond a few times its size, and documents that are neither RSS
// nor Atom. An HTML page is told apart, so that its feed links can be
// followed. Nothing outside the bytes is ever read (no external entities).
FeedReading readFeed(const QByteArray& bytes, const QUrl& address, NotesAs notes = NotesAs::Text);

}  // namespace tolvanir
