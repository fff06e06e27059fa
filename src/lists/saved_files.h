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

// Sets (set true) or clears the saved mark "*" of the first entry that the
// saved file's name or path matches, in the station whose prefix the name
// starts with. Does nothing before the lists are built or while station 1's
// list is empty.
void markSaved(BroadcastLists& lists, const SharedState& state, const QString& fileText, bool set);

// Re-marks every entry after the download folder changed: "*" where its
// saved file is in the folder, none where it is not; "#" stays.
void remarkAll(BroadcastLists& lists, const SharedState& state, const QString& downloadFolder);

}  // namespace tolvanir
