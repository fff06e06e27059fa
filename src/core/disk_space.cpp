#include "core/disk_space.h"

#include "core/text_numbers.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

#include <algorithm>

namespace tolvanir {
namespace {

// The folder itself, or the nearest parent that exists, so that a download
// folder that was removed still measures the volume it was on.
QString existingFolder(const QString& folder)
{
    if (folder.isEmpty())
        return QString();
    QString path = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    while (!QFileInfo(path).isDir()) {
        const QString parent = QFileInfo(path).path();
        if (parent == path)
            return QString();
        path = parent;
    }
    return path;
}

bool underFolder(const QString& path, QLatin1String folder)
{
    return path == folder || path.startsWith(folder + QLatin1Char('/'));
}

QString volumeName(const QStorageInfo& storage)
{
    if (!storage.name().isEmpty())
        return storage.name();
    const QString device = QString::fromLocal8Bit(storage.device());
    const QString base = device.mid(device.lastIndexOf(QLatin1Char('/')) + 1);
    return base.isEmpty() ? QString::fromLatin1(storage.fileSystemType()) : base;
}

}  // namespace

bool isUserVolume(const QString& rootPath, const QByteArray& fileSystemType)
{
    if (rootPath == QLatin1String("/"))
        return true;
    static const QList<QByteArray> memoryAndKernel{
        "autofs", "binfmt_misc", "bpf", "cgroup", "cgroup2", "configfs", "debugfs", "devpts", "devtmpfs",
        "efivarfs", "fusectl", "hugetlbfs", "mqueue", "nsfs", "proc", "pstore", "ramfs", "rpc_pipefs",
        "securityfs", "squashfs", "sysfs", "tmpfs", "tracefs"};
    if (memoryAndKernel.contains(fileSystemType))
        return false;
    if (underFolder(rootPath, QLatin1String("/run")))
        return underFolder(rootPath, QLatin1String("/run/media"));
    return !underFolder(rootPath, QLatin1String("/proc")) && !underFolder(rootPath, QLatin1String("/sys"))
        && !underFolder(rootPath, QLatin1String("/dev"));
}

QList<Volume> StorageDiskSpace::volumes()
{
    QList<Volume> out;
    for (const QStorageInfo& storage : QStorageInfo::mountedVolumes()) {
        const QString root = storage.rootPath();
        // A file mounted over a file (as containers do for /etc/hosts) is no volume.
        if (!storage.isValid() || !QFileInfo(root).isDir() || !isUserVolume(root, storage.fileSystemType()))
            continue;
        if (std::any_of(out.cbegin(), out.cend(), [&](const Volume& v) { return v.rootPath == root; }))
            continue;
        out.append(Volume{root, volumeName(storage)});
    }
    std::sort(out.begin(), out.end(), [](const Volume& a, const Volume& b) { return a.rootPath < b.rootPath; });
    return out;
}

ClusterInfo StorageDiskSpace::clusters(const QString& folder)
{
    const QString existing = existingFolder(folder);
    if (existing.isEmpty())
        return {};
    const QStorageInfo storage(existing);
    if (!storage.isValid() || !storage.isReady() || storage.blockSize() <= 0)
        return {};
    ClusterInfo info;
    info.sectorsPerCluster = 1;
    info.bytesPerSector = storage.blockSize();
    info.freeClusters = storage.bytesAvailable() / storage.blockSize();
    return info;
}

qint64 freeMegabytes(const ClusterInfo& info)
{
    const qint64 k = divideRoundHalfEven(info.freeClusters, 1024);
    return divideRoundHalfEven(info.sectorsPerCluster * info.bytesPerSector * k, 1024);
}

double freeMegabytesWithFraction(const ClusterInfo& info)
{
    const qint64 k = divideRoundHalfEven(info.freeClusters, 1024);
    return double(info.sectorsPerCluster * info.bytesPerSector * k) / 1024.0;
}

QString freeSpaceCaption(const QString& downloadFolder, qint64 megabytes)
{
    qint64 n = megabytes;
    QString unit = QStringLiteral("MB");
    if (n > 100000) {
        n = divideRoundHalfEven(n, 1024);
        unit = QStringLiteral("GB");
    }
    return downloadFolder + QStringLiteral("　(空き=") + groupThousands(n) + unit + QLatin1Char(')');
}

}  // namespace tolvanir
