// SPDX-License-Identifier: GPL-3.0-or-later
#include "lists/saved_files.h"

#include "core/paths.h"
#include "lists/date_list.h"
#include "lists/file_name_bytes.h"
#include "lists/safe_file_name.h"
#include "lists/station_table.h"

#include <QDir>

namespace tolvanir {
namespace {

qsizetype lastSeparator(const QString& text)
{
    // With no separator, -1 comes back and bareName() keeps the whole text.
    qsizetype at = text.lastIndexOf(QDir::separator());
#ifdef Q_OS_WIN
    // On Windows a "/" also separates folders, so the later of the two is used.
    at = std::max(at, text.lastIndexOf(QLatin1Char('/')));
#endif
    return at;
}

// The file's own name, without the folder a path puts before it.
QString bareName(const QString& fileText)
{
    return fileText.mid(lastSeparator(fileText) + 1);
}

// Two names of files in one folder name the same file as the file system
// compares them.
bool sameFileName(const QString& a, const QString& b)
{
#ifdef Q_OS_WIN
    return a.compare(b, Qt::CaseInsensitive) == 0;
#else
    return a == b;
#endif
}

// Sets or clears the saved mark of one entry; an entry that is reserved or
// being downloaded keeps its marker.
void setSavedMark(DateList& list, int index, bool set)
{
    // Only None and Saved change into each other; Reserved and Downloading are left as they are.
    const Marker now = list.marker(index);
    if (set && now == Marker::None)
        list.setMarker(index, Marker::Saved);
    else if (!set && now == Marker::Saved)
        list.setMarker(index, Marker::None);
}

// "~" and eight hexadecimal digits of the name's hash.
QString hashMark(const QString& name)
{
    return QLatin1Char('~') + nameHash(name, 8);
}

}  // namespace

QString savedFilePrefix(int station)
{
    // A number that is no station gives an empty prefix.
    return isStation(station) ? QString::fromLatin1(stationRow(station).savedFilePrefix) : QString();
}

QString namePart(int station, const QString& baseText)
{
    // For these stations only the first ten characters name the file: "2011-03-01(火)" gives
    // "2011-03-01".
    if (isStation(station) && stationRow(station).namePart == NamePart::FirstTenCharacters)
        return baseText.left(10);
    return baseText;
}

QString savedFileName(int station, const QString& baseText)
{
    return broadcastFileName(savedFilePrefix(station), namePart(station, baseText));
}

QString broadcastFileName(const QString& prefix, const QString& text)
{
    // The prefix is made safe along with the text, since both end up in the name.
    const QString name = safeFileName(prefix + text);
    const QString extension = QStringLiteral(".mp3");
    // A name that fits in 255 bytes with its extension is used uncut.
    if (fitsInFileName(QString(name + extension)))
        return name + extension;
    const QString tail = hashMark(name) + extension;
    // The tail is 13 bytes ("~", 8 digits, ".mp3"), so the front gets at most 248 − 13 = 235
    // bytes; the hash is of the whole uncut name, so long names that share a front stay apart.
    return frontInBytes(name, kMostCutNameBytes - fileNameBytes(tail)) + tail;
}

QString entryAddress(const BroadcastLists& lists, int station, int index)
{
    if (!isStation(station))
        return QString();
    const QString url = lists[station].url(index);
    // Only station 5's address has blanks trimmed from both ends; other stations give it as kept.
    return station == 5 ? url.trimmed() : url;
}

QString savedFilePath(const BroadcastLists& lists, const QString& downloadFolder, int station, int index)
{
    if (!isStation(station))
        return QString();
    return withSeparator(downloadFolder) + savedFileName(station, lists[station].baseText(index));
}

void markSaved(BroadcastLists& lists, const QString& fileText, bool set)
{
    // Nothing is marked before the lists are built or for an empty file text.
    if (!lists.isBuilt() || fileText.isEmpty())
        return;
    const QString name = bareName(fileText);
    // Station 0's list is never marked.
    for (int station = 1; station < kStationCount; ++station) {
        DateList& list = lists[station];
        for (int i = 0; i < list.count(); ++i) {
            // Every entry is compared, so all entries that map to the same file name get the same
            // mark.
            if (sameFileName(savedFileName(station, list.baseText(i)), name))
                setSavedMark(list, i, set);
        }
    }
}

void remarkAll(BroadcastLists& lists, const QString& downloadFolder)
{
    if (!lists.isBuilt())
        return;
    const QString folder = withSeparator(downloadFolder);
    for (int station = 1; station < kStationCount; ++station) {
        DateList& list = lists[station];
        for (int i = 0; i < list.count(); ++i) {
            const QString name = savedFileName(station, list.baseText(i));
            // Each entry's mark is set or cleared by whether fileFound() gives a nonzero result
            // for its file in the folder.
            setSavedMark(list, i, fileFound(folder + name, downloadFolder) != 0);
        }
    }
}

}  // namespace tolvanir
