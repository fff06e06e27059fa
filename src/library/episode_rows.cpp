// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/episode_rows.h"

#include "library/database.h"

#include <QTimeZone>

namespace tolvanir {

// The order must match episodeOfRow's reads from first to first+6; identity comes last and is not
// read there.
const char* const kEpisodeColumns =
    "e.guid, e.title, e.published_ms, e.published_offset, e.audio_url, e.length, e.duration, e.identity";

Episode episodeOfRow(const Statement& row, int first, const QString& showTitle)
{
    Episode e;
    e.feedTitle = showTitle;
    e.guid = row.text(first);
    e.title = row.text(first + 1);
    // A NULL published_ms means no date; the offset is in seconds east of UTC, so 3600 restores
    // +01:00.
    if (!row.isNull(first + 2)) {
        e.published = QDateTime::fromMSecsSinceEpoch(row.number(first + 2), Qt::OffsetFromUTC,
                                                     int(row.number(first + 3)));
    }
    e.audioUrl = row.text(first + 4);
    e.length = row.number(first + 5);
    e.duration = row.number(first + 6);
    return e;
}

qint64 publishedMs(const QDateTime& published)
{
    return published.toMSecsSinceEpoch();
}

int publishedOffset(const QDateTime& published)
{
    return published.offsetFromUtc();
}

QString linksText(const QStringList& links)
{
    return links.join(QLatin1Char('\n'));
}

QStringList linksOfText(const QString& text)
{
    // Empty text gives an empty list rather than a list with one empty link.
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

QString chaptersText(const QList<Chapter>& chapters)
{
    QString out;
    for (const Chapter& c : chapters) {
        if (!out.isEmpty())
            out += QLatin1Char('\n');
        // For example, a chapter at 90000 ms titled "Intro" becomes "90000\tIntro".
        out += QString::number(c.startMs) + QLatin1Char('\t') + c.title;
    }
    return out;
}

QList<Chapter> chaptersOfText(const QString& text)
{
    QList<Chapter> out;
    if (text.isEmpty())
        return out;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        bool ok = false;
        // A line with no tab, an empty start or a start that is not a number is dropped; only the
        // first tab splits, so a title may hold tabs.
        const qint64 start = line.left(tab).toLongLong(&ok);
        if (ok && tab > 0)
            out.append(Chapter{start, line.mid(tab + 1)});
    }
    return out;
}

}  // namespace tolvanir
