// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace tolvanir {

// Where a download is received before it replaces its destination: the
// destination's name followed by ".part", or, when a name that long (with
// room for the ".resume" note kept beside it) would not fit in the 255 bytes
// of a file name, "tolvanir-" and a short hash of the destination's name,
// in the same folder. The note that makes a part file resumable has the same
// name with ".resume" in place of ".part".
QString partFilePath(const QString& destination);
QString resumeNotePath(const QString& partPath);

// Whether a bare file name is one the program gives a resume note: that of
// temp.mp3, of a saved broadcast (a station's prefix, a name, ".mp3"), or
// the short hashed form, each followed by ".resume". A name of any other
// shape belongs to the user, whatever it holds.
bool isResumeNoteName(const QString& fileName);

// The size of a part file that is a regular file (no link); -1 otherwise.
qint64 partFileSize(const QString& path);

}  // namespace tolvanir
