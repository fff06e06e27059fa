// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "player/play_request.h"

#include <QList>

namespace tolvanir {

// At most this many chapters are kept of a list (from a feed or a file);
// the rest are left out.
constexpr qsizetype kMostChapters = 20'000;

// A chapter list as the player keeps it: in order of their starts, no start
// below 0, titles on one line without control characters and at most 200
// characters long, at most kMostChapters.
QList<Chapter> tidyChapters(QList<Chapter> chapters);

// The chapters to go by: the feed's when it gives any, else the file's own.
QList<Chapter> chosenChapters(const QList<Chapter>& fromFeed, const QList<Chapter>& fromFile);

// The chapter the position lies in, -1 before the first (or with none).
// Binary search: a list of many thousands costs nothing per position.
// `startsCompared`, when given, is raised by the number of chapter starts
// the search compared the position with (what shows it halves the list).
int chapterAt(const QList<Chapter>& chapters, qint64 positionMs, int* startsCompared = nullptr);

// How a chapter is said and shown: its title, or "チャプター 3" without one.
QString chapterName(const QList<Chapter>& chapters, int index);

}  // namespace tolvanir
