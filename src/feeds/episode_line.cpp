// SPDX-License-Identifier: GPL-3.0-or-later
#include "feeds/episode_line.h"

#include "lists/list_report.h"

namespace tolvanir {
namespace {

QString publishedField(const QDateTime& published)
{
    if (!published.isValid())
        return {};
    // Converted to UTC with a Z, so every line uses one form: 10:00 at +02:00 is written
    // 08:00:00Z.
    return published.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + QLatin1Char('Z');
}

QString numberField(qint64 value)
{
    // A negative value (unknown) becomes an empty field rather than -1.
    return value < 0 ? QString() : QString::number(value);
}

}  // namespace

QString episodeLine(const Episode& episode)
{
    const QChar tab(u'\t');
    // Six tab-separated fields and a newline; the free texts go through escapedField, while the
    // date and numbers, which hold no tab, are written as made.
    return escapedField(episode.feedTitle) + tab + publishedField(episode.published) + tab + escapedField(episode.title)
        + tab + escapedField(episode.audioUrl) + tab + numberField(episode.length) + tab + numberField(episode.duration)
        + QLatin1Char('\n');
}

QByteArray episodeLines(const QList<Episode>& episodes)
{
    QString out;
    for (const Episode& e : episodes)
        out += episodeLine(e);
    // The lines are joined as one string and encoded to UTF-8 once, at the end.
    return out.toUtf8();
}

}  // namespace tolvanir
