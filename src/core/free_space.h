// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace tolvanir {

struct AppContext;

// Free space of the download folder's volume in whole megabytes.
qint64 freeMegabytes(AppContext& context);

// The main window's label of the download folder and its free space.
QString freeSpaceText(AppContext& context);

}  // namespace tolvanir
