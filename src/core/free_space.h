// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

namespace tolvanir {

struct AppContext;
class MainWindowView;

// Free space of the download folder's volume in whole megabytes.
qint64 freeMegabytes(AppContext& context);

// Shows the download folder and its free space in the main window's label.
void showFreeSpace(AppContext& context, MainWindowView& mainWindow);

}  // namespace tolvanir
