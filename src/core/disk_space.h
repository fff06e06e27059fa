#pragma once

#include <QString>

namespace tolvanir {

// Free space of a volume in the terms of a cluster-based file system.
struct ClusterInfo {
    qint64 sectorsPerCluster = 0;
    qint64 bytesPerSector = 0;
    qint64 freeClusters = 0;
};

// Measures the volume that holds a folder.
class DiskSpace {
public:
    virtual ~DiskSpace() = default;
    // All zero when the volume cannot be measured.
    virtual ClusterInfo clusters(const QString& folder) = 0;
};

// QStorageInfo of the volume holding the folder (or its nearest existing
// parent): a cluster is the volume's block size, the free clusters are the
// bytes available to the user divided by it.
class StorageDiskSpace : public DiskSpace {
public:
    ClusterInfo clusters(const QString& folder) override;
};

// Free megabytes with a granularity of 1024 clusters: the free clusters are
// divided by 1024 (rounded, a half to even) before they are multiplied out,
// then the bytes are divided by 1024 (rounded again). 64-bit throughout.
qint64 freeMegabytes(const ClusterInfo& info);

// The caption of the download-folder label: the folder, "　(空き=", the
// number grouped by thousands, "MB" or (above 100000 MB) "GB", ")".
QString freeSpaceCaption(const QString& downloadFolder, qint64 megabytes);

}  // namespace tolvanir
