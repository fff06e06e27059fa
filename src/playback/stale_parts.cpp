// SPDX-License-Identifier: GPL-3.0-or-later
#include "playback/stale_parts.h"

#include "lists/date_list.h"
#include "lists/saved_files.h"
#include "lists/station_table.h"
#include "playback/address_check.h"
#include "playback/part_file.h"
#include "playback/resume_note.h"
#include "playback/temporary_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tolvanir {
namespace {

constexpr qint64 kMostAgeSeconds = 30 * 24 * 60 * 60;

// The addresses a download of the station's entries would use.
bool stationHasAddress(const BroadcastLists& lists, int station, const QString& address)
{
    const DateList& list = lists[station];
    for (int i = 0; i < list.count(); ++i) {
        if (checkedAddress(entryAddress(lists, station, i), list.pageUrl(i), AddressUse::Download) == address)
            return true;
    }
    return false;
}

// Only a note that the program wrote can be stale: of its naming, and
// reading whole as its note. Anything else is the user's and stays.
bool isStale(const BroadcastLists& lists, const QString& notePath, const QDateTime& now)
{
    if (!isResumeNoteName(QFileInfo(notePath).fileName()))
        return false;
    const auto note = readResumeNote(notePath);
    if (!note)
        return false;
    const bool old = QFileInfo(notePath).lastModified().secsTo(now) > kMostAgeSeconds;
    // A podcast episode's note names no station: the stations' lists say
    // nothing of its address, so only its age counts.
    if (note->station < 0)
        return old;
    if (!isStation(note->station))
        return true;
    if (old)
        return true;
    if (lists[note->station].count() == 0)
        return false;  // its page failed this time: no judgement
    return !stationHasAddress(lists, note->station, note->url);
}

void removeIfStale(const BroadcastLists& lists, const QString& notePath, const QDateTime& now)
{
    if (!isStale(lists, notePath, now))
        return;
    const QString part = notePath.chopped(QStringLiteral(".resume").size()) + QStringLiteral(".part");
    QFile::remove(part);
    QFile::remove(notePath);
}

}  // namespace

void removeStaleParts(const BroadcastLists& lists, const QString& downloadFolder, const QDateTime& now)
{
    const QDir folder(downloadFolder);
    if (!downloadFolder.isEmpty()) {
        for (const QString& name : folder.entryList({QStringLiteral("*.resume")}, QDir::Files | QDir::Hidden))
            removeIfStale(lists, folder.filePath(name), now);
    }
    const QString temp = resumeNotePath(partFilePath(temporaryFile()));
    if (QFileInfo::exists(temp))
        removeIfStale(lists, QDir::current().absoluteFilePath(temp), now);
}

}  // namespace tolvanir
