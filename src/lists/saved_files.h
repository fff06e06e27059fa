// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace tolvanir {

class BroadcastLists;
struct SharedState;

// Prefix of a station's saved-file names: "cxri-" for station 0, the
// station's prefix for the others.
QString savedFilePrefix(int station);

// The part of an entry that names its saved file: the first ten characters
// for stations 0, 1, 2, 4, 5, 7, 8; for the others the entry without one
// trailing "*" or "#".
QString namePart(int station, const QString& entryText);

// A saved file's name: prefix, name part and ".mp3", made safe to stand in
// a folder (no separators or forbidden characters).
QString savedFileName(int station, const QString& entryText);

struct SavedFile {
    QString path;  // ends in "#" when the entry is reserved; empty for no station
    QString url;   // the entry's address
};

// The saved-file path of an entry in the download folder and its address.
SavedFile savedFilePath(const BroadcastLists& lists, const QString& downloadFolder, int station, int index,
                        const QString& entryText);

// Sets (set true) or clears the saved mark "*" of every entry of stations 1
// to 13 whose whole saved-file name is the name of the file (a bare name or
// a path); a reserved entry keeps its "#". Does nothing before the lists
// are built.
void markSaved(BroadcastLists& lists, const SharedState& state, const QString& fileText, bool set);

// Re-marks every entry of stations 1 to 13 after the download folder
// changed, each by its own saved file: "*" where that file is in the
// folder, none where it is not; "#" stays. Station 0 saves no files and is
// left as it is.
void remarkAll(BroadcastLists& lists, const SharedState& state);

}  // namespace tolvanir
