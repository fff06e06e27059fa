// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "control/download_view.h"

#include <QString>

namespace tolvanir {

// What the controller shows in the main window, and reads of its selection.
class MainWindowView : public DownloadView {
public:
    // The selected entry of a station's date list, -1 when none is selected.
    virtual int selectedEntry(int station) const = 0;
    virtual void selectEntry(int station, int index) = 0;
    // Moves the focus to a station's date list (its focus handling runs).
    virtual void focusDateList(int station) = 0;

    // The build button, disabled while its run goes on.
    virtual void setBuildButtonEnabled(bool enabled) = 0;
    // Enables a station's date list and its focus menu item.
    virtual void enableDateList(int station) = 0;
    // The lists are built: the build button is hidden for good, its menu
    // item greyed, and the reserve button shown in its place.
    virtual void showListsBuilt() = 0;
};

}  // namespace tolvanir
