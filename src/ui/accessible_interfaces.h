// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tolvanir {

// Installs, once, the program's own accessible interfaces in place of Qt's
// for every line edit (read whole under Orca), every menu, menu bar and menu
// item (checkable items told as such): for the windows and dialogs made
// from then on, Qt's own dialogs included, so that a new one gets them
// without asking. Needs the application object; call it before any window.
void installAccessibleInterfaces();

}  // namespace tolvanir
