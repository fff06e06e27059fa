// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace tolvanir {

// The folder followed by the path separator, unless it already ends in one
// (or, on Windows, in ":"). Empty text gives the separator alone.
QString withSeparator(const QString& folder);

// Whether two paths, as written, name the same file as the file system
// compares names: letter for letter (on Windows, without regard to case).
// A separator at the end of one of them only makes them differ.
bool samePath(const QString& a, const QString& b);

// Non-zero (the length of the path found) when the file exists, else 0. A
// full path is tested as it is; a bare name is looked for in the download
// folder. A name without "." is never found.
int fileFound(const QString& name, const QString& downloadFolder);

// "*" when fileFound gives non-zero, else empty text.
QString savedMark(const QString& path, const QString& downloadFolder);

// The download folder used when none is stored: the program's own folder
// where the user can write there and it is not a system folder (/usr, /opt
// and the like, where an installed program lives), else the user's music
// folder, else the home folder.
QString defaultDownloadFolder(const QString& programFolder);

}  // namespace tolvanir
