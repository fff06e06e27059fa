// SPDX-License-Identifier: GPL-3.0-or-later
#include "podcasts/notes_page.h"

#include "feeds/notes_text.h"
#include "podcasts/episode_text.h"

#include <QStringList>

namespace tolvanir {
namespace {

const QString kWideBlank = QStringLiteral("　");

QString dateLine(const Episode& episode)
{
    QStringList parts;
    const QString date = episodeDateText(episode.published);
    if (!date.isEmpty())
        parts.append(date);
    const QString duration = durationText(episode.duration);
    if (!duration.isEmpty())
        parts.append(duration);
    return parts.join(kWideBlank);
}

QStringList chapterLines(const QList<Chapter>& chapters)
{
    QStringList lines;
    for (const Chapter& chapter : chapters)
        lines.append(durationText(chapter.startMs / 1000) + kWideBlank + chapter.title);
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
    blocks.append(episode.notes.isEmpty() ? QStringLiteral("説明はありません。") : episode.notes);
    const QStringList chapters = chapterLines(episode.chapters);
    if (!chapters.isEmpty())
        blocks.append(QStringLiteral("チャプター\n") + chapters.join(QLatin1Char('\n')));
    const QStringList links = linkLines(episode);
    if (!links.isEmpty())
        blocks.append(QStringLiteral("リンク\n") + links.join(QLatin1Char('\n')));
    return blocks.join(QStringLiteral("\n\n"));
}

}  // namespace tolvanir
