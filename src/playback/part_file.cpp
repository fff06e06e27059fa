// SPDX-License-Identifier: GPL-3.0-or-later
#include "playback/part_file.h"

#include "lists/file_name_bytes.h"
#include "lists/station_table.h"

#include <QFile>
#include <QFileInfo>

namespace tolvanir {
namespace {

// ".resume" is two characters longer than ".part", so partFilePath reserves room for the longer
// note name.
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
    // The stem must be exactly 9 + 16 = 25 characters long.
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
    // A name that is only the prefix and ".mp3" also counts, because the size test allows an empty
    // middle.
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
    // A 248-byte name keeps its own part name because 248 + 7 fits in 255, while a 249-byte name
    // gets the hashed short name.
    if (fileNameBytes(name) + kResume.size() <= kMostFileNameBytes)
        return destination + kPart;
    const QString shortName = kHashedPrefix + nameHash(name, kHashDigits) + kPart;
    // The folder part is kept exactly as written, including its trailing separator.
    const qsizetype folderEnd = destination.size() - name.size();
    return destination.left(folderEnd) + shortName;
}

QString resumeNotePath(const QString& partPath)
{
    // This expects a path that ends in ".part", as partFilePath makes it.
    return partPath.chopped(kPart.size()) + kResume;
}

bool isResumeNoteName(const QString& fileName)
{
    if (!fileName.endsWith(kResume))
        return false;
    const QStringView stem = QStringView(fileName).chopped(kResume.size());
    return stem == u"temp.mp3" || isHashedStem(stem) || isSavedBroadcastName(stem);
}

qint64 partFileSize(const QString& path)
{
    const QFileInfo info(path);
    // A link is refused even when it points to a regular file; a missing file also gives -1.
    if (info.isSymLink() || !info.isFile())
        return -1;
    return info.size();
}

}  // namespace tolvanir
