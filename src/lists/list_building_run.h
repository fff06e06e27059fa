// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tolvanir {

struct AppContext;
class BroadcastLists;
class MainWindowView;

// The build button's run: every scraper in station order, then the lists
// that found entries are switched on; an exit asked for meanwhile is carried
// out at the end. A click while the button is disabled does nothing.
void runListBuilding(AppContext& context, BroadcastLists& lists, MainWindowView& mainWindow);

}  // namespace tolvanir
