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
// left gives "episode.mp3". A name still longer than a folder holds (a
// Japanese title takes three bytes a character) is cut further, to leave
// room for its part file's ending (see lists/file_name_bytes.h).
QString episodeFileName(const QString& audioUrl);

// The name for an episode whose own name is taken: the show's title and
// the date in front, "<show> <yyyy-mm-dd> <name>", made safe the same way.
// Made longer than kMostCutNameBytes, the date and the extension stay
// whole and the title and the name are cut.
QString showDatedFileName(const QString& showTitle, const QDateTime& published, const QString& name);

// The name with " (n)" before its extension, made to fit the same limits,
// the number and the extension whole.
QString numberedFileName(const QString& name, int n);

// Whether a bare name is one of the shape episodeFileName() makes (or an
// earlier version made: up to the 255 bytes a folder holds): what is read
// back from a file is checked with it.
bool isSafeEpisodeFileName(const QString& name);

}  // namespace tolvanir
