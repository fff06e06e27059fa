// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <QUrl>

namespace tolvanir {

// The most characters of an episode's notes that are kept, and the most
// links listed from them.
constexpr qsizetype kLongestNotes = 256 * 1024;
constexpr qsizetype kMostNoteLinks = 200;

// What follows notes cut at kLongestNotes, on a paragraph of its own.
QString notesCutText();

// An episode's notes as a listener reads them, and the web pages they link to.
struct NotesText {
    QString text;
    QStringList links;
};

// The notes of a feed's item (content:encoded, description, itunes:summary)
// as readable plain text. HTML keeps its shape: paragraphs, headings,
// lists, tables and quotes are separated by an empty line, <br> breaks the
// line, a list item starts a line with "・"; scripts, styles and the like
// are left out with their contents, tags removed, character references
// replaced, every run of blanks made one. A text without any tag is taken
// as plain text, its own line breaks kept (and its references replaced). Control characters and the
// characters that turn the writing direction are removed, so that notes can
// neither break a line where no line ends nor make text read backwards.
// The links (<a href> to http or https, resolved against `base`) are listed
// in document order, each once, at most kMostNoteLinks. Text beyond
// kLongestNotes is cut at a line's end and notesCutText() follows.
//
// One pass over the text by index: written for notes of many megabytes.
NotesText notesOfHtml(QStringView html, const QUrl& base);

// A character that notes, titles and chapter names never show: a control
// character other than the line break, or one of the direction marks,
// embeddings, overrides and isolates.
bool isHiddenCharacter(char32_t c);

// A text on one line for a title or a chapter's name: hidden characters
// removed, every run of blanks made one, trimmed.
QString oneLineText(QStringView text);

}  // namespace tolvanir
