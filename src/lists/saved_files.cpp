// SPDX-License-Identifier: GPL-3.0-or-later
#include "lists/saved_files.h"

#include "core/paths.h"
#include "core/shared_state.h"
#include "core/station_table.h"
#include "lists/date_list.h"
#include "lists/safe_file_name.h"

#include <QDir>

namespace tolvanir {
namespace {

bool namesByDate(int station)
{
    switch (station) {
    case 0: case 1: case 2: case 4: case 5: case 7: case 8:
        return true;
    default:
        return false;
    }
}

qsizetype lastSeparator(const QString& text)
{
    qsizetype at = text.lastIndexOf(QDir::separator());
#ifdef Q_OS_WIN
    at = std::max(at, text.lastIndexOf(QLatin1Char('/')));
#endif
    return at;
}

// The file's own name, without the folder a path puts before it.
QString bareName(const QString& fileText)
{
    return fileText.mid(lastSeparator(fileText) + 1);
}

// Sets or clears the saved mark "*" of one entry; a reserved entry keeps
// its "#".
void setSavedMark(DateList& list, int index, bool set)
{
    QString entry = list.text(index);
    if (!set) {
        if (!entry.endsWith(QLatin1Char('*')))
            return;
        entry.chop(1);
    } else {
        if (entry.endsWith(QLatin1Char('#')) || entry.endsWith(QLatin1Char('*')))
            return;
        entry += QLatin1Char('*');
    }
    list.setText(index, entry);
}

}  // namespace

QString savedFilePrefix(int station)
{
    return station == 0 ? QStringLiteral("cxri-") : stationPrefix(station);
}

QString namePart(int station, const QString& entryText)
{
    if (namesByDate(station))
        return entryText.left(10);
    if (entryText.endsWith(QLatin1Char('*')) || entryText.endsWith(QLatin1Char('#')))
        return entryText.chopped(1);
    return entryText;
}

QString savedFileName(int station, const QString& entryText)
{
    return safeFileName(savedFilePrefix(station) + namePart(station, entryText)) + QStringLiteral(".mp3");
}

SavedFile savedFilePath(const BroadcastLists& lists, const QString& downloadFolder, int station, int index,
                        const QString& entryText)
{
    SavedFile out;
    if (!isStation(station))
        return out;
    out.url = lists[station].url(index);
    if (station == 5)
        out.url = out.url.trimmed();
    out.path = withSeparator(downloadFolder) + savedFileName(station, entryText);
    if (entryText.endsWith(QLatin1Char('#')))
        out.path += QLatin1Char('#');
    return out;
}

void markSaved(BroadcastLists& lists, const SharedState& state, const QString& fileText, bool set)
{
    if (state.listsMade == 0 || fileText.isEmpty())
        return;
    const QString name = bareName(fileText);
    for (int station = 1; station < kStationCount; ++station) {
        DateList& list = lists[station];
        for (int i = 0; i < list.count(); ++i) {
            if (samePath(savedFileName(station, list.text(i)), name))
                setSavedMark(list, i, set);
        }
    }
}

void remarkAll(BroadcastLists& lists, const SharedState& state)
{
    if (state.listsMade == 0)
        return;
    const QString folder = withSeparator(state.hozon);
    for (int station = 1; station < kStationCount; ++station) {
        DateList& list = lists[station];
        for (int i = 0; i < list.count(); ++i) {
            const QString name = savedFileName(station, list.text(i));
            setSavedMark(list, i, fileFound(folder + name, state.hozon) != 0);
        }
    }
}

}  // namespace tolvanir
