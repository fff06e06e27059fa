// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/disk_space.h"

#include "core/text_numbers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

#include <algorithm>

namespace tolvanir {
namespace {

// This overload is for the fixed mount places. A path counts when it equals the folder or
// continues it after a slash, so "/mnt" holds "/mnt/usb" but not "/mntx".
bool underFolder(const QString& path, QLatin1String folder)
{
    return path == folder || path.startsWith(folder + QLatin1Char('/'));
}

// This overload is for volume roots. Root "/" needs its own case, because adding a slash would ask
// for a "//" prefix; with it, every absolute path lies under "/".
bool underFolder(const QString& path, const QString& folder)
{
    if (folder == QLatin1String("/"))
        return path.startsWith(folder);
    return path == folder || path.startsWith(folder + QLatin1Char('/'));
}

// Where removable and network volumes are mounted.
constexpr QLatin1String kRemovablePlaces[] = {QLatin1String("/media"), QLatin1String("/run/media"),
                                              QLatin1String("/mnt")};

bool underRemovablePlace(const QString& path)
{
    for (QLatin1String place : kRemovablePlaces) {
        if (underFolder(path, place))
            return true;
    }
    return false;
}

// Uses the label first, then the last segment of the device path ("/dev/sdb1" gives "sdb1"). When
// that segment is empty, for example with no device or a trailing slash, it uses the file system
// type.
QString volumeName(const QStorageInfo& storage)
{
    if (!storage.name().isEmpty())
        return storage.name();
    const QString device = QString::fromLocal8Bit(storage.device());
    const QString base = device.mid(device.lastIndexOf(QLatin1Char('/')) + 1);
    return base.isEmpty() ? QString::fromLatin1(storage.fileSystemType()) : base;
}

}  // namespace

// The home volume counts whatever its type, so a home on tmpfs is still listed. Any other root
// must sit under a removable place and not have a kernel or memory type. "/" is never under one,
// so it counts only when it holds the home folder.
bool isUserVolume(const QString& rootPath, const QByteArray& fileSystemType, const QString& homeVolumeRoot)
{
    if (rootPath == homeVolumeRoot)
        return true;
    static const QList<QByteArray> memoryAndKernel{
        "autofs", "binfmt_misc", "bpf", "cgroup", "cgroup2", "configfs", "debugfs", "devpts", "devtmpfs",
        "efivarfs", "fusectl", "hugetlbfs", "mqueue", "nsfs", "proc", "pstore", "ramfs", "rpc_pipefs",
        "securityfs", "squashfs", "sysfs", "tmpfs", "tracefs"};
    return underRemovablePlace(rootPath) && !memoryAndKernel.contains(fileSystemType);
}

QList<Volume> StorageDiskSpace::volumes()
{
    const QString homeRoot = QStorageInfo(QDir::homePath()).rootPath();
    QList<Volume> out;
    for (const QStorageInfo& storage : QStorageInfo::mountedVolumes()) {
        const QString root = storage.rootPath();
        // A file mounted over a file (as containers do for /etc/hosts) is no volume.
        if (!storage.isValid() || !QFileInfo(root).isDir()
            || !isUserVolume(root, storage.fileSystemType(), homeRoot))
            continue;
        // A mount point listed more than once, such as a volume mounted over another, keeps only
        // its first entry from mountedVolumes.
        if (std::any_of(out.cbegin(), out.cend(), [&](const Volume& v) { return v.rootPath == root; }))
            continue;
        out.append(Volume{root, volumeName(storage), storage.name()});
    }
    std::sort(out.begin(), out.end(), [](const Volume& a, const Volume& b) { return a.rootPath < b.rootPath; });
    return out;
}

bool isOnAbsentVolume(const QString& path, const QList<Volume>& volumes)
{
    // The path is made absolute and cleaned before comparing, so "/media/u/../u/x" matches
    // "/media/u/x". A relative path is resolved against the current directory.
    const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    if (!underRemovablePlace(clean))
        return false;
    // Only volumes under a removable place count as holders. Otherwise "/" would hold every path.
    // Example: "/media/u/usb/dl" with volumes "/" and "/media/u/other" gives true.
    return std::none_of(volumes.cbegin(), volumes.cend(), [&](const Volume& v) {
        return underRemovablePlace(v.rootPath) && underFolder(clean, v.rootPath);
    });
}

ClusterInfo StorageDiskSpace::clusters(const QString& folder)
{
    // Only the folder itself is measured: a folder that is not there (or
    // whose disk is not mounted) has no free space to speak of, and the
    // figure of whatever holds its place would mislead.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return {};
    const QStorageInfo storage(folder);
    // A block size of zero or less returns all zeros. This keeps the division below from running
    // with a zero divisor.
    if (!storage.isValid() || !storage.isReady() || storage.blockSize() <= 0)
        return {};
    ClusterInfo info;
    // Setting one sector per cluster makes the product sectorsPerCluster × bytesPerSector equal to
    // the block size.
    info.sectorsPerCluster = 1;
    info.bytesPerSector = storage.blockSize();
    // Free bytes are rounded down to whole blocks.
    info.freeClusters = storage.bytesAvailable() / storage.blockSize();
    return info;
}

qint64 freeMegabytes(const ClusterInfo& info)
{
    // Example: 2560 free clusters of 4096 bytes. 2560/1024 = 2.5, which rounds to 2 (half to
    // even). 4096 × 2 = 8192, and 8192/1024 gives 8 MB, against an exact 10 MB.
    const qint64 k = divideRoundHalfEven(info.freeClusters, 1024);
    return divideRoundHalfEven(info.sectorsPerCluster * info.bytesPerSector * k, 1024);
}

double freeMegabytesWithFraction(const ClusterInfo& info)
{
    const qint64 k = divideRoundHalfEven(info.freeClusters, 1024);
    // With the same 2560 clusters of 4096 bytes, this gives 8.0: the first rounding stays, only
    // the second is dropped.
    return double(info.sectorsPerCluster * info.bytesPerSector * k) / 1024.0;
}

bool fitsInFreeSpace(const ClusterInfo& info, qint64 bytes)
{
    // An unmeasured volume never blocks a download.
    if (info.sectorsPerCluster <= 0 || info.bytesPerSector <= 0)
        return true;
    // Example: 8 MB free allows up to 8388608 bytes.
    return bytes <= freeMegabytes(info) * 1024 * 1024;
}

QString freeSpaceCaption(const QString& downloadFolder, qint64 megabytes)
{
    qint64 n = megabytes;
    QString unit = QStringLiteral("MB");
    // Example: 150000 MB becomes 150000/1024 = 146.48, rounded to 146 GB. Exactly 100000 stays in
    // MB.
    if (n > 100000) {
        n = divideRoundHalfEven(n, 1024);
        unit = QStringLiteral("GB");
    }
    // The folder, then the free space in parentheses.
    return QCoreApplication::translate("tolvanir::Disk", "%1　(空き=%2%3)").arg(downloadFolder, groupThousands(n), unit);
}

}  // namespace tolvanir
