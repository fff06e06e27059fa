// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "feeds/episode.h"

#include <QStringView>

#include <optional>

namespace tolvanir {

// The most chapters an episode keeps, and the longest chapter name.
constexpr qsizetype kMostEpisodeChapters = 500;
constexpr qsizetype kLongestChapterTitle = 300;

// A chapter's start as Podlove Simple Chapters write it (Normal Play Time):
// "hh:mm:ss.mmm", "mm:ss", "ss", with or without the fraction, blanks
// around it allowed; in milliseconds. None for any other text, a minute or
// second of 60 or more after the first field, or a start beyond a week.
std::optional<qint64> chapterStartMs(QStringView text);

// One psc:chapter as read: its start and title attributes. None when the
// start is no time; the title made one line of plain text and shortened to
// kLongestChapterTitle.
std::optional<Chapter> chapterOf(QStringView start, QStringView title);

// The chapters as an episode keeps them: in order of their start (those
// written out of order put in place, those of one start in document
// order), none that starts after the episode's end when its duration is
// known (seconds, -1 when not), at most kMostEpisodeChapters.
QList<Chapter> tidyEpisodeChapters(QList<Chapter> chapters, qint64 durationSeconds);

}  // namespace tolvanir
