#include "core/free_space.h"

#include "core/app_context.h"
#include "core/disk_space.h"
#include "core/main_window_view.h"

namespace tolvanir {

qint64 freeMegabytes(AppContext& context)
{
    if (!context.svc.disk)
        return 0;
    return freeMegabytes(context.svc.disk->clusters(context.prefs.downloadFolder()));
}

void showFreeSpace(AppContext& context, MainWindowView& mainWindow)
{
    mainWindow.setFreeSpaceText(freeSpaceCaption(context.prefs.downloadFolder(), freeMegabytes(context)));
}

}  // namespace tolvanir
