#include "playback/part_file.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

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

qint64 partFileSize(const QString& path)
{
    const QFileInfo info(path);
    if (info.isSymLink() || !info.isFile())
        return -1;
    return info.size();
}

bool openPartFileToResume(QFile& file, const QString& path, qint64 size)
{
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size != size) {
        ::close(fd);
        return false;
    }
    if (!file.open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return file.seek(size);
#else
    if (partFileSize(path) != size)
        return false;
    file.setFileName(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered) && file.size() == size;
#endif
}

}  // namespace tolvanir
