// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QMenu;

namespace tolvanir {

// Lets the arrow keys and access keys stop on the menu's disabled items too,
// as the menus of Windows do, so that a screen reader names them ("dimmed")
// and F1 can tell why they are disabled. Nothing disabled is triggered.
void letKeysReachDisabledItems(QMenu* menu);

// Space on a checkable item of the menu switches it and leaves the menu
// open, so that several items are switched in one go; Enter switches it and
// closes the menu, as before.
void letSpaceSwitchItems(QMenu* menu);

}  // namespace tolvanir
