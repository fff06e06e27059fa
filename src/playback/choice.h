// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/preferences.h"

namespace tolvanir {

enum class Marker;

// What choosing an entry (Enter or a double click) does.
enum class ChoiceAction {
    OpenAddress,    // hand the broadcast's address to the system
    OpenSavedFile,  // hand its saved file to the system
    Download,       // download it (then the batch of reserved entries)
    Refuse,         // "ダウンロード中": a download runs and this one would be another
};

struct Choice {
    ChoiceAction action = ChoiceAction::Refuse;
    bool toTemporaryFile = false;  // download to temp.mp3 rather than its own name
    bool play = true;              // play it once saved (a reserved entry is only saved)
};

// The choice for a line with this marker, in this download mode, while
// other work runs or not: a saved line is opened by its file; a reserved one
// is downloaded under its own name and not played; the others as the mode
// says.
Choice chooseByMarker(Marker marker, DownloadMode mode, bool workRunning);

// The same for an entry of a station's date list: station 0's entries are
// always opened by address.
Choice chooseEntry(int station, Marker marker, DownloadMode mode, bool workRunning);

}  // namespace tolvanir
