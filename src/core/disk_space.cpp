#include "core/disk_space.h"

#include "core/text_numbers.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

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

}  // namespace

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
