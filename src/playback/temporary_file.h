// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace tolvanir {

// The file that download mode 1 saves to and plays: a bare name, so it lies
// in the current folder, which the program never changes.
inline QString temporaryFile()
{
    return QStringLiteral("temp.mp3");
}

// Whether a download's destination is that file itself (not merely a path
// that holds its name).
inline bool isTemporaryFile(const QString& path)
{
    return path == temporaryFile();
}

}  // namespace tolvanir
