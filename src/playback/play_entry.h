// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tolvanir {

struct AppContext;
class BroadcastLists;
class MainWindowView;

// Plays an entry as its marker, the download mode and the work flag decide:
// opens its address or its saved file, or downloads it first; every download
// started here is followed by the batch of reserved entries.
void playEntry(AppContext& context, BroadcastLists& lists, MainWindowView& mainWindow, int station, int index);

// Double-click on a date list: plays the selected entry (station 0's is
// always opened by its address); nothing without a selected entry.
void chooseEntry(AppContext& context, BroadcastLists& lists, MainWindowView& mainWindow, int station);

// Downloads every entry reserved with "#", station by station, each list from
// its top, saving without playing.
void downloadReserved(AppContext& context, BroadcastLists& lists, MainWindowView& mainWindow);

}  // namespace tolvanir
