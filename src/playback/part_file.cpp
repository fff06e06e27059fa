// SPDX-License-Identifier: GPL-3.0-or-later
#include "playback/part_file.h"

#include "lists/station_table.h"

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
const QString kHashedPrefix = QStringLiteral("tolvanir-");
constexpr qsizetype kHashDigits = 16;

bool isLowerHex(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f');
}

// "tolvanir-" and sixteen lower-case hexadecimal digits.
bool isHashedStem(QStringView stem)
{
    if (stem.size() != kHashedPrefix.size() + kHashDigits || !stem.startsWith(kHashedPrefix))
        return false;
    for (qsizetype i = kHashedPrefix.size(); i < stem.size(); ++i) {
        if (!isLowerHex(stem[i]))
            return false;
    }
    return true;
}

// A station's prefix, something, ".mp3"; station 0 saves no broadcasts.
bool isSavedBroadcastName(QStringView name)
{
    if (!name.endsWith(u".mp3"))
        return false;
    for (int station = 1; station < kStationCount; ++station) {
        const QString prefix = stationPrefix(station);
        if (name.size() >= prefix.size() + 4 && name.startsWith(prefix))
            return true;
    }
    return false;
}

}  // namespace

QString partFilePath(const QString& destination)
{
    const QFileInfo info(destination);
    const QString name = info.fileName();
    if (QFile::encodeName(name).size() + kResume.size() <= kMostNameBytes)
        return destination + kPart;
    const QByteArray hash =
        QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha256).toHex().left(kHashDigits);
    const QString shortName = kHashedPrefix + QString::fromLatin1(hash) + kPart;
    const qsizetype folderEnd = destination.size() - name.size();
    return destination.left(folderEnd) + shortName;
}

QString resumeNotePath(const QString& partPath)
{
    return partPath.chopped(kPart.size()) + kResume;
}

bool isResumeNoteName(const QString& fileName)
{
    if (!fileName.endsWith(kResume))
        return false;
    const QStringView stem = QStringView(fileName).chopped(kResume.size());
    return stem == u"temp.mp3" || isHashedStem(stem) || isSavedBroadcastName(stem);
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
