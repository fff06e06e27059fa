// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "feeds/episode.h"
#include "library/podcast_library.h"
#include "lists/marker.h"

#include <QDateTime>
#include <QString>

namespace tolvanir {

// An episode's date as its line shows it, in the offset its feed wrote,
// with the weekday: "2025-04-06(日)"; empty when the feed gave none.
QString episodeDateText(const QDateTime& published);

// A duration in hours, minutes and seconds: "1:15:01", "0:04:05"; empty
// when unknown.
QString durationText(qint64 seconds);

// An episode's line without its marker: the date, a blank, the title, a
// full-width blank and the duration, each part only when known. Line
// breaks and other control characters of the title are shown as blanks, so
// that a feed can never add a line.
QString episodeBaseText(const Episode& episode);

// What stands between the parts of a line (a show's name and an episode's
// line, a title and a duration...): a full-width blank in Japanese.
QString lineSeparator();

// A show's title on one line: control characters as blanks, trimmed.
QString showTitleText(const QString& title);

// An episode's whole line: "新 " in front while it is new, "済" after the
// base text once it is heard, then the marker.
QString episodeLineText(const QString& baseText, EpisodeFlags flags, Marker marker);

// A show's line: its title, then how many episodes it has, how many of
// them are new when any is, and the date of the newest:
// "Kern.punkto　12件　新着 2　最新 2025-04-06(日)".
QString showLineText(const QString& title, int episodes, int fresh, const QDateTime& newest);

}  // namespace tolvanir
