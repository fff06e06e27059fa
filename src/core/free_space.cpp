// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/free_space.h"

#include "core/app_context.h"
#include "core/disk_space.h"

namespace tolvanir {

qint64 freeMegabytes(AppContext& context)
{
    // With no disk service, the free space counts as zero.
    if (!context.svc.disk)
        return 0;
    // Hands the download folder's volume figures to the other freeMegabytes overload.
    return freeMegabytes(context.svc.disk->clusters(context.prefs.downloadFolder()));
}

QString freeSpaceText(AppContext& context)
{
    return freeSpaceCaption(context.prefs.downloadFolder(), freeMegabytes(context));
}

}  // namespace tolvanir
