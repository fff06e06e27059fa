#include "playback/part_file.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

namespace tolvanir {
namespace {

constexpr qsizetype kMostNameBytes = 255;
const QString kPart = QStringLiteral(".part");
const QString kResume = QStringLiteral(".resume");

}  // namespace

QString partFilePath(const QString& destination)
{
    const QFileInfo info(destination);
    const QString name = info.fileName();
    if (QFile::encodeName(name).size() + kResume.size() <= kMostNameBytes)
        return destination + kPart;
    const QByteArray hash = QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    const QString shortName = QStringLiteral("tolvanir-") + QString::fromLatin1(hash) + kPart;
    const qsizetype folderEnd = destination.size() - name.size();
    return destination.left(folderEnd) + shortName;
}

QString resumeNotePath(const QString& partPath)
{
    return partPath.chopped(kPart.size()) + kResume;
}

bool openNewPartFile(QFile& file, const QString& path)
{
    QFile::remove(path);  // a leftover, or a link: the link itself goes
    file.setFileName(path);
    return file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered);
}

}  // namespace tolvanir
