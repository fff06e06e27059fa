// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/download_folder.h"

#include "core/program_info.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace tolvanir {

// The order matters. An existing folder is Present even under /media. Only a missing, non-empty
// path is checked for an absent volume. An empty path is Missing.
DownloadFolderState downloadFolderState(const QString& folder, const QList<Volume>& volumes)
{
    if (!folder.isEmpty() && QFileInfo(folder).isDir())
        return DownloadFolderState::Present;
    if (!folder.isEmpty() && isOnAbsentVolume(folder, volumes))
        return DownloadFolderState::VolumeAbsent;
    return DownloadFolderState::Missing;
}

QString downloadFolderProblemText(DownloadFolderState state, const QString& folder)
{
    // Both problem texts name the folder, so the user sees which path was meant.
    switch (state) {
    case DownloadFolderState::Present:
        break;
    case DownloadFolderState::Missing:
        return QCoreApplication::translate("tolvanir::Folders", "保存先のフォルダがありません。") + cr + folder;
    case DownloadFolderState::VolumeAbsent:
        return QCoreApplication::translate("tolvanir::Folders", "保存先のフォルダが使えません。ドライブが接続されているか確かめてください。") + cr + folder;
    }
    // Present, and no other state, gives empty text.
    return QString();
}

}  // namespace tolvanir
