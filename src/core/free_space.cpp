// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/free_space.h"

#include "core/app_context.h"
#include "core/disk_space.h"
#include "core/main_window_view.h"

namespace tolvanir {

qint64 freeMegabytes(AppContext& context)
{
    if (!context.svc.disk)
        return 0;
    return freeMegabytes(context.svc.disk->clusters(context.state.hozon));
}

void showFreeSpace(AppContext& context, MainWindowView& mainWindow)
{
    mainWindow.setFreeSpaceText(freeSpaceCaption(context.state.hozon, freeMegabytes(context)));
}

}  // namespace tolvanir
