// SPDX-License-Identifier: GPL-3.0-or-later
#include "playback/choice.h"

#include "lists/date_list.h"

namespace tolvanir {

Choice chooseEntry(int station, Marker marker, DownloadMode mode, bool workRunning)
{
    // Station 0 opens by address whatever its marker, mode or running work.
    if (station == 0)
        return {ChoiceAction::OpenAddress};
    return chooseByMarker(marker, mode, workRunning);
}

Choice chooseByMarker(Marker marker, DownloadMode mode, bool workRunning)
{
    switch (marker) {
    case Marker::Reserved:
        // A reserved entry is saved under its own name and not played; while other work runs it is
        // refused like any second download.
        return workRunning ? Choice{ChoiceAction::Refuse} : Choice{ChoiceAction::Download, false, false};
    case Marker::Saved:
        return {ChoiceAction::OpenSavedFile};
    case Marker::Downloading:
        return {ChoiceAction::Refuse};
    case Marker::None:
        break;
    }
    // Opening needs no download, so running work never refuses it.
    if (mode == DownloadMode::Open)
        return {ChoiceAction::OpenAddress};
    if (workRunning)
        return {ChoiceAction::Refuse};
    // An unmarked entry goes to the temporary file only in TempFile mode, and is played once
    // saved.
    return {ChoiceAction::Download, mode == DownloadMode::TempFile, true};
}

}  // namespace tolvanir
