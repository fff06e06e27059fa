// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

namespace tolvanir {

// What the shared procedures need of the main window's controls.
class MainWindowView {
public:
    virtual ~MainWindowView() = default;

    // The download-folder label.
    virtual void setFreeSpaceText(const QString& text) = 0;
    // The URL box, repainted at once.
    virtual void setUrlText(const QString& text) = 0;
    // The status label, repainted at once.
    virtual void setStatusText(const QString& text) = 0;
    // Download progress: received and total bytes; a total of 0 or less hides it.
    virtual void setProgress(qint64 received, qint64 total) = 0;

    // The selected entry of a station's date list, -1 when none is selected.
    virtual int selectedEntry(int station) const = 0;
    virtual void selectEntry(int station, int index) = 0;
    // Moves the focus to a station's date list (its focus handling runs).
    virtual void focusDateList(int station) = 0;

    // The build button and what a successful list building run switches on.
    virtual bool isBuildButtonEnabled() const = 0;
    virtual void setBuildButtonEnabled(bool enabled) = 0;
    // Enables the date lists and focus menu items of these stations, hides
    // the build button for good, greys its menu item and shows the reserve
    // button in its place.
    virtual void showBuiltLists(const QList<int>& stations) = 0;
};

}  // namespace tolvanir
