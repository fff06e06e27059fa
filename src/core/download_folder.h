// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/disk_space.h"

#include <QList>
#include <QString>

namespace tolvanir {

enum class DownloadFolderState {
    Present,       // an existing folder
    Missing,       // not there, on a volume that is
    VolumeAbsent,  // on a removable or network volume that is not mounted
};

// Where the download folder stands, given the mounted volumes.
DownloadFolderState downloadFolderState(const QString& folder, const QList<Volume>& volumes);

// What the user is told about a download folder that is not there, the
// folder on a line of its own; empty text for one that is.
QString downloadFolderProblemText(DownloadFolderState state, const QString& folder);

}  // namespace tolvanir
