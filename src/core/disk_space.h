// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

namespace tolvanir {

// Free space of a volume in the terms of a cluster-based file system.
struct ClusterInfo {
    qint64 sectorsPerCluster = 0;
    qint64 bytesPerSector = 0;
    qint64 freeClusters = 0;
};

// A mounted volume that holds files: where it is mounted, its name as the
// drive list shows it (label, else device), and its label (empty when the
// file system has none).
struct Volume {
    QString rootPath;
    QString name;
    QString label;
};

// Measures the volume that holds a folder; lists the volumes.
class DiskSpace {
public:
    virtual ~DiskSpace() = default;
    // All zero when the volume cannot be measured or the folder is not there.
    virtual ClusterInfo clusters(const QString& folder) = 0;
    // The user's own and removable volumes (see isUserVolume), ordered by
    // root path.
    virtual QList<Volume> volumes() = 0;
};

// QStorageInfo of the volume holding the folder (which must exist): a
// cluster is the volume's block size, the free clusters are the bytes
// available to the user divided by it.
class StorageDiskSpace : public DiskSpace {
public:
    ClusterInfo clusters(const QString& folder) override;
    QList<Volume> volumes() override;
};

// True for a volume of the user's own: the one that holds the home folder
// (mounted at `homeVolumeRoot`, whatever its file system), or a removable or
// network volume mounted under /media, /run/media or /mnt (kernel and
// memory file systems excepted). The system's own volumes ("/" when the
// home folder lies elsewhere, /boot, /boot/efi, /srv, container layers...)
// are not the user's.
bool isUserVolume(const QString& rootPath, const QByteArray& fileSystemType, const QString& homeVolumeRoot);

// True for a path under a place where removable and network volumes are
// mounted (/media, /run/media, /mnt) that no mounted volume there holds:
// the disk it was on is not connected.
bool isOnAbsentVolume(const QString& path, const QList<Volume>& volumes);

// Free megabytes with a granularity of 1024 clusters: the free clusters are
// divided by 1024 (rounded, a half to even) before they are multiplied out,
// then the bytes are divided by 1024 (rounded again). 64-bit throughout.
qint64 freeMegabytes(const ClusterInfo& info);

// The same free space with its fraction: the free clusters are divided by
// 1024 (rounded, a half to even), multiplied out, then divided by 1024
// without rounding.
double freeMegabytesWithFraction(const ClusterInfo& info);

// Whether a file of `bytes` fits in the free space that freeMegabytes
// gives; true when the volume was not measured (all zero).
bool fitsInFreeSpace(const ClusterInfo& info, qint64 bytes);

// The caption of the download-folder label: the folder, "　(空き=", the
// number grouped by thousands, "MB" or (above 100000 MB) "GB", ")".
QString freeSpaceCaption(const QString& downloadFolder, qint64 megabytes);

}  // namespace tolvanir
