// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "feeds/episode.h"
#include "feeds/notes_text.h"

#include <QStringView>
#include <QUrl>

#include <optional>

namespace tolvanir {

// An item's notes are kept as the feed wrote them until they are used:
// making them text costs about as much as reading the feed's XML, and most
// readings never show them (--feed prints lines without them; a refresh
// finds most items as they were). The library makes them text for the
// items it adds or whose notes changed, and keeps that text.

// The most characters of an item's notes kept as the feed wrote them, far
// more than it takes to fill the text's kLongestNotes.
constexpr qsizetype kLongestNotesSource = 16 * kLongestNotes;

// The notes' source as an episode keeps it: at most kLongestNotesSource
// characters, never a pair of surrogates cut, in a block of its own size.
QString keptNotesSource(QStringView source);

// Makes the episode's notes and links from the source its feed gave
// (Episode::notesSource), and lets the source go. Notes made before, or
// given as text, stay as they are.
void makeNotesText(Episode& episode);

// What tells one source of notes from another, the same in every run and
// on every machine: a 64-bit sum of the source and of the address its
// links are relative to. None when the episode's notes are text already.
std::optional<qint64> notesSourceFingerprint(const Episode& episode);

}  // namespace tolvanir
