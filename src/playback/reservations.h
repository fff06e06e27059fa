// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <qnamespace.h>

namespace tolvanir {

struct AppContext;
class BroadcastLists;
class MainWindowView;

// A key pressed in a station's date list: Enter plays the selected entry,
// S reserves it ("#"), Space takes the reservation off, Shift with Left or
// Right works as the reserve button. True when the key was one of these.
bool handleDateListKey(AppContext& context, BroadcastLists& lists, MainWindowView& mainWindow, int station, int key,
                       Qt::KeyboardModifiers modifiers, int lastListStation);

// The reserve button: reserves the selected entry of the date list that last
// had the focus (never station 0's), then moves the focus to that list, or
// to station 0's when no list has had the focus (`lastListStation` -1).
void reserveFromButton(AppContext& context, BroadcastLists& lists, MainWindowView& mainWindow, int lastListStation);

}  // namespace tolvanir
