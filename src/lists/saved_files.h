// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace tolvanir {

class BroadcastLists;

// Prefix of a station's saved-file names: "cxri-" for station 0, the
// station's prefix for the others.
QString savedFilePrefix(int station);

// The part of an entry that names its saved file: the first ten characters
// of its base text for stations 0, 1, 2, 4, 5, 7, 8; the whole base text for
// the others.
QString namePart(int station, const QString& baseText);

// A saved file's name: prefix, name part and ".mp3", made safe to stand in
// a folder (no separators or forbidden characters).
QString savedFileName(int station, const QString& baseText);

// The same made of a prefix and a text. A name longer than a folder holds
// (see file_name_bytes.h) is cut to leave room for its part file's ending,
// and "~" and a short hash of the whole name go before its ".mp3", so
// that broadcasts alike up to the cut keep names of their own; a name that
// fits stays as it always was, for the files saved under it.
QString broadcastFileName(const QString& prefix, const QString& text);

// The address a download or an opening of an entry uses: the entry's own,
// for station 5 without blanks around it.
QString entryAddress(const BroadcastLists& lists, int station, int index);

// The path of an entry's saved file in the download folder; empty for no
// station.
QString savedFilePath(const BroadcastLists& lists, const QString& downloadFolder, int station, int index);

// Sets (set true) or clears the saved mark "*" of every entry of stations 1
// to 13 whose whole saved-file name is the name of the file (a bare name or
// a path); a reserved entry, or one being downloaded, keeps its marker. Does
// nothing before the lists are built.
void markSaved(BroadcastLists& lists, const QString& fileText, bool set);

// Re-marks every entry of stations 1 to 13 after the download folder
// changed, each by its own saved file: "*" where that file is in the
// folder, none where it is not; "#" and "@" stay. Station 0 saves no files
// and is left as it is.
void remarkAll(BroadcastLists& lists, const QString& downloadFolder);

}  // namespace tolvanir
