// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/disk_fault.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cerrno>

namespace tolvanir {

// Maps an errno from a failed write to the fault the user can act on. ENOENT and ENOTDIR are
// judged by whether the folder is a directory at the time of this call: ENOENT with the folder
// present gives Failed, and with the folder gone it gives NoFolder.
DiskFault diskFaultOf(int error, const QString& folder)
{
    switch (error) {
    case 0:
        return DiskFault::Failed;  // a failure that left no reason
    case ENOSPC:
    case EDQUOT:
        return DiskFault::NoSpace;
    case EACCES:
    case EPERM:
    case EROFS:
        return DiskFault::NotPermitted;
    case ENOENT:
    case ENOTDIR:
        return QFileInfo(folder).isDir() ? DiskFault::Failed : DiskFault::NoFolder;
    default:
        return DiskFault::Failed;
    }
}

// None gets the general failure text because this text is only asked for a failure. For example,
// NoSpace with "/home/u/dl" gives "空き容量が足りません：/home/u/dl". The joining pattern is translated as
// well, so a translation can change the order.
QString diskFaultText(DiskFault fault, const QString& folder)
{
    QString reason;
    switch (fault) {
    case DiskFault::NoSpace:
        reason = QCoreApplication::translate("tolvanir::Disk", "空き容量が足りません");
        break;
    case DiskFault::NotPermitted:
        reason = QCoreApplication::translate("tolvanir::Disk", "書き込みが許可されていません");
        break;
    case DiskFault::NoFolder:
        reason = QCoreApplication::translate("tolvanir::Disk", "保存先フォルダがありません");
        break;
    case DiskFault::None:
    case DiskFault::Failed:
        reason = QCoreApplication::translate("tolvanir::Disk", "ディスクの読み書きに失敗しました");
        break;
    }
    return QCoreApplication::translate("tolvanir::Disk", "%1：%2").arg(reason, folder);
}

}  // namespace tolvanir
