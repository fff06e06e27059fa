// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace tolvanir {

struct AppContext;
class BroadcastLists;
class MainWindowView;

// Rewrites the text of one entry in place.
void setEntryText(BroadcastLists& lists, int station, int index, const QString& text);

// The text a download works from: the entry without surrounding blanks and
// without one trailing "#". A failed download leaves the entry so.
QString entryBaseText(const QString& entry);

// Downloads one broadcast to `destination` (a trailing "#" there means: save
// without playing) and marks its entry: "@" while it runs, then "*" when it
// was saved under its own name, none after a failure or a save to temp.mp3.
// The body is written as it arrives into the part file (see part_file.h),
// created anew, which replaces the destination only when the transfer ended
// well and the file passed the size check. Returns when everything is over; when the user
// asked to exit meanwhile, the program has ended (context.state.ended).
void downloadEntry(AppContext& context, BroadcastLists& lists, MainWindowView& mainWindow, const QString& address,
                   const QString& destination, int station, int index);

// A received file of 50,176 bytes or fewer is no broadcast.
bool isLongEnough(qint64 bytes);

}  // namespace tolvanir
