// SPDX-License-Identifier: GPL-3.0-or-later
#include "podcasts/episode_text.h"

#include "lists/dates.h"
#include "lists/text_cuts.h"

namespace tolvanir {
namespace {

const QString kWideBlank = QStringLiteral("　");

// The text on one line: control characters as blanks, blanks around it gone.
QString oneLine(const QString& text)
{
    QString out = text;
    for (QChar& c : out) {
        if (isControlCharacter(c))
            c = u' ';
    }
    return out.trimmed();
}

}  // namespace

QString episodeDateText(const QDateTime& published)
{
    if (!published.isValid())
        return QString();
    const QDate date = published.date();  // in the offset the feed wrote
    return date.toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char('(') + weekdayName(date.dayOfWeek() % 7 + 1)
        + QLatin1Char(')');
}

QString durationText(qint64 seconds)
{
    if (seconds < 0)
        return QString();
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600)
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QString episodeBaseText(const Episode& episode)
{
    QString text = episodeDateText(episode.published);
    const QString title = oneLine(episode.title);
    if (!title.isEmpty())
        text += (text.isEmpty() ? QString() : QStringLiteral(" ")) + title;
    const QString duration = durationText(episode.duration);
    if (!duration.isEmpty())
        text += (text.isEmpty() ? QString() : kWideBlank) + duration;
    return text;
}

QString showTitleText(const QString& title)
{
    return oneLine(title);
}

QString episodeLineText(const QString& baseText, EpisodeFlags flags, Marker marker)
{
    QString text;
    if (flags.fresh)
        text += QStringLiteral("新 ");
    text += baseText;
    if (flags.heard)
        text += QStringLiteral("済");
    return text + markerText(marker);
}

QString showLineText(const QString& title, int episodes, int fresh, const QDateTime& newest)
{
    QString text = oneLine(title) + kWideBlank + QString::number(episodes) + QStringLiteral("件");
    if (fresh > 0)
        text += kWideBlank + QStringLiteral("新着 ") + QString::number(fresh);
    const QString date = episodeDateText(newest);
    if (!date.isEmpty())
        text += kWideBlank + QStringLiteral("最新 ") + date;
    return text;
}

}  // namespace tolvanir
