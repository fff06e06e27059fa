// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace tolvanir {

// Why a file could not be written, as the user can act on it: free space,
// choose another folder, or look at the disk.
enum class DiskFault {
    None,
    NoSpace,       // ENOSPC, EDQUOT: "空き容量が足りません"
    NotPermitted,  // EACCES, EPERM, EROFS: "書き込みが許可されていません"
    NoFolder,      // the folder is not there (ENOENT, ENOTDIR): "保存先フォルダがありません"
    Failed,        // EIO and every other error: "ディスクの読み書きに失敗しました"
};

// The fault of a failed call's errno on a file in `folder`. ENOENT counts as
// the folder's only while the folder is not there; a file gone from a
// folder that is there is a failure of the disk like any other.
DiskFault diskFaultOf(int error, const QString& folder);

// What the user is told: the reason, "：", the folder.
QString diskFaultText(DiskFault fault, const QString& folder);

}  // namespace tolvanir
