// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QString>

namespace tolvanir {

// The longest name (in characters) an episode's file is given.
constexpr qsizetype kLongestEpisodeFileName = 120;

// The name an episode's file is saved under: the last path segment of its
// audio address, percent-decoded, made safe like the stations' names (no
// separator, no control or forbidden character, no leading dot, so never
// "." or ".."), shortened to kLongestEpisodeFileName with its extension
// kept. A segment without an extension, or ending in ".part" or ".resume"
// (the names of a download's own work files), gets ".mp3"; nothing usable
// left gives "episode.mp3".
QString episodeFileName(const QString& audioUrl);

// The name for an episode whose own name is taken: the show's title and
// the date in front, "<show> <yyyy-mm-dd> <name>", made safe the same way.
QString showDatedFileName(const QString& showTitle, const QDateTime& published, const QString& name);

// The name with " (n)" before its extension, made to fit the same limit.
QString numberedFileName(const QString& name, int n);

// Whether a bare name is one of the shape episodeFileName() makes: what is
// read back from a file is checked with it.
bool isSafeEpisodeFileName(const QString& name);

}  // namespace tolvanir
