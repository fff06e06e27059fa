#include "lists/saved_files.h"

#include "core/paths.h"
#include "core/shared_state.h"
#include "lists/date_list.h"
#include "lists/safe_file_name.h"
#include "lists/station_table.h"

#include <QDir>

namespace tolvanir {
namespace {

qsizetype lastSeparator(const QString& text)
{
    qsizetype at = text.lastIndexOf(QDir::separator());
#ifdef Q_OS_WIN
    at = std::max(at, text.lastIndexOf(QLatin1Char('/')));
#endif
    return at;
}

}  // namespace

QString savedFilePrefix(int station)
{
    return isStation(station) ? QString::fromLatin1(stationRow(station).savedFilePrefix) : QString();
}

QString namePart(int station, const QString& entryText)
{
    if (isStation(station) && stationRow(station).namePart == NamePart::FirstTenCharacters)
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
    QString t = fileText;
    const qsizetype separator = lastSeparator(t);
    if (separator >= 0) {
        t.chop(4);
        t = t.mid(lastSeparator(t) + 1);
    }
    if (lists[1].count() == 0)
        return;
    const qsizetype dash = t.indexOf(QLatin1Char('-'));
    if (dash < 0)
        return;
    const QString prefix = t.left(dash + 1);
    t = t.mid(dash + 1);
    const qsizetype dot = t.indexOf(QLatin1Char('.'));
    if (dot >= 0)
        t = t.left(dot);

    for (int j = 1; j < kStationCount; ++j) {
        if (stationPrefix(j) != prefix)
            continue;
        DateList& list = lists[j];
        for (int i = 0; i < list.count(); ++i) {
            // Saved-file names are made safe; compare with the entry made safe
            // the same way (the replacement keeps every position).
            QString entry = list.text(i);
            if (!safeFileName(entry).contains(t))
                continue;
            if (!set) {
                if (entry.endsWith(QLatin1Char('*')))
                    entry.chop(1);
            } else if (!entry.endsWith(QLatin1Char('#')) && !entry.endsWith(QLatin1Char('*'))) {
                entry += QLatin1Char('*');
            }
            list.setText(i, entry);
            break;
        }
    }
}

void remarkAll(BroadcastLists& lists, const SharedState& state, const QString& downloadFolder)
{
    const QString folder = withSeparator(downloadFolder);
    for (int s = 0; s < kStationCount; ++s) {
        DateList& list = lists[s];
        for (int i = 0; i < list.count(); ++i) {
            const QString name = savedFileName(s, list.text(i));
            const bool found = fileFound(folder + name, downloadFolder) != 0;
            markSaved(lists, state, name, found);
        }
    }
}

}  // namespace tolvanir
