// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

#include <limits>

namespace tolvanir {

// A name in a folder holds at most 255 bytes in the file system's encoding
// (UTF-8): a name the program makes longer than that could never be
// created or renamed into place. A Japanese or Chinese title takes three
// bytes a character, so a name short in characters may still be too long.
inline constexpr qsizetype kMostFileNameBytes = 255;

// The longest ending the program puts after a name for the files of its
// work beside it (".resume"; the part file's ".part" is shorter).
inline constexpr qsizetype kLongestWorkEnding = 7;

// How long a name the program cuts is made: short enough for its part file
// and resume note to keep its name too.
inline constexpr qsizetype kMostCutNameBytes = kMostFileNameBytes - kLongestWorkEnding;

// The bytes a name takes on the disk.
qsizetype fileNameBytes(QStringView name);

// Whether a name fits in a folder.
inline bool fitsInFileName(QStringView name)
{
    return fileNameBytes(name) <= kMostFileNameBytes;
}

// The longest beginning of the text that takes at most `bytes` bytes (and
// at most `units` UTF-16 code units, a QString's size), cut between two
// characters as the reader sees them (a letter keeps its combining marks,
// an emoji its selector and joined emoji); only when the first of those
// alone is longer, between two code points.
QString frontInBytes(const QString& text, qsizetype bytes,
                     qsizetype units = std::numeric_limits<qsizetype>::max());

// The first `digits` lower-case hexadecimal digits of the name's SHA-256:
// what tells apart names that had to be made shorter.
QString nameHash(const QString& name, qsizetype digits);

}  // namespace tolvanir
