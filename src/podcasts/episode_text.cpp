// SPDX-License-Identifier: GPL-3.0-or-later
#include "podcasts/episode_text.h"

#include "lists/dates.h"
#include "lists/text_cuts.h"

#include <QCoreApplication>

namespace tolvanir {
namespace {

// The text on one line: control characters as blanks, blanks around it gone.
QString oneLine(const QString& text)
{
    // Works on a copy, replacing each control character in place; trimming comes after, so a title
    // such as "\nNovaĵoj\t" becomes " Novaĵoj " and then "Novaĵoj".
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
    // An invalid date gives empty text, which episodeBaseText() and showLineText() take as the
    // part being unknown and leave out.
    if (!published.isValid())
        return QString();
    // in the offset the feed wrote, as the lists write a date with its weekday
    return withWeekday(published.date().toString(QStringLiteral("yyyy-MM-dd")));
}

QString durationText(qint64 seconds)
{
    if (seconds < 0)
        return QString();
    // Hours are not wrapped at 24; minutes and seconds are padded to two digits. 4501 seconds:
    // 4501 / 3600 = 1, 4501 / 60 % 60 = 15, 4501 % 60 = 1, so "1:15:01".
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600)
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QString episodeBaseText(const Episode& episode)
{
    // Each separator is added only when text already stands before it, so an episode with no date
    // starts with its title, and one with only a duration is the duration alone.
    QString text = episodeDateText(episode.published);
    const QString title = oneLine(episode.title);
    if (!title.isEmpty())
        text += (text.isEmpty() ? QString() : QStringLiteral(" ")) + title;
    const QString duration = durationText(episode.duration);
    if (!duration.isEmpty())
        text += (text.isEmpty() ? QString() : lineSeparator()) + duration;
    return text;
}

QString lineSeparator()
{
    // The blank is the translation's source text, so each language may give its own separator.
    return QCoreApplication::translate("tolvanir::EpisodeText", "　", "between the parts of a line");
}

QString showTitleText(const QString& title)
{
    return oneLine(title);
}

QString episodeLineText(const QString& baseText, EpisodeFlags flags, Marker marker)
{
    QString text;
    // Both flags can show at once; the marker always comes last.
    if (flags.fresh)
        text += QCoreApplication::translate("tolvanir::EpisodeText", "新 ", "in front of a new episode");
    text += baseText;
    if (flags.heard)
        text += QCoreApplication::translate("tolvanir::EpisodeText", "済", "after an episode heard");
    return text + markerText(marker);
}

QString showLineText(const QString& title, int episodes, int fresh, const QDateTime& newest)
{
    const QString separator = lineSeparator();
    QString text = oneLine(title) + separator
        + QCoreApplication::translate("tolvanir::EpisodeText", "%n件", "a show's episodes", episodes);
    if (fresh > 0)
        text += separator + QCoreApplication::translate("tolvanir::EpisodeText", "新着 %n", "a show's new episodes", fresh);
    const QString date = episodeDateText(newest);
    if (!date.isEmpty())
        text += separator + QCoreApplication::translate("tolvanir::EpisodeText", "最新 %1", "the newest episode's date").arg(date);
    return text;
}

}  // namespace tolvanir
