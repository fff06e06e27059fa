// SPDX-License-Identifier: GPL-3.0-or-later
#include "podcasts/notes_page.h"

#include <QCoreApplication>

#include "feeds/notes_text.h"
#include "podcasts/episode_text.h"

#include <QStringList>

namespace tolvanir {
namespace {

QString dateLine(const Episode& episode)
{
    QStringList parts;
    const QString date = episodeDateText(episode.published);
    if (!date.isEmpty())
        parts.append(date);
    const QString duration = durationText(episode.duration);
    if (!duration.isEmpty())
        parts.append(duration);
    return parts.join(lineSeparator());
}

QStringList chapterLines(const QList<Chapter>& chapters)
{
    QStringList lines;
    for (const Chapter& chapter : chapters)
        lines.append(durationText(chapter.startMs / 1000) + lineSeparator() + chapter.title);
    return lines;
}

// The episode's own page, then the notes' links, each once.
QStringList linkLines(const Episode& episode)
{
    QStringList lines;
    if (!episode.link.isEmpty())
        lines.append(episode.link);
    for (const QString& link : episode.links) {
        if (!lines.contains(link))
            lines.append(link);
    }
    return lines;
}

}  // namespace

QString notesPageText(const Episode& episode)
{
    QStringList blocks;
    QString head = oneLineText(episode.title);
    const QString date = dateLine(episode);
    if (!date.isEmpty())
        head += QLatin1Char('\n') + date;
    blocks.append(head);
    blocks.append(episode.notes.isEmpty() ? QCoreApplication::translate("tolvanir::NotesPage", "説明はありません。") : episode.notes);
    const QStringList chapters = chapterLines(episode.chapters);
    if (!chapters.isEmpty())
        blocks.append(QCoreApplication::translate("tolvanir::NotesPage", "チャプター") + QLatin1Char('\n') + chapters.join(QLatin1Char('\n')));
    const QStringList links = linkLines(episode);
    if (!links.isEmpty())
        blocks.append(QCoreApplication::translate("tolvanir::NotesPage", "リンク") + QLatin1Char('\n') + links.join(QLatin1Char('\n')));
    return blocks.join(QStringLiteral("\n\n"));
}

}  // namespace tolvanir
