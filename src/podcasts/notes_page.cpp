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

// The notes as the reader keeps them in the library, with the two marks it
// writes there in Japanese shown in the language on: a list item's "・" at a
// line's start and the line that says the notes were cut. (They stay
// Japanese in the library, which compares notes to know what changed.)
QString shownNotes(const QString& notes)
{
    const QString bullet = QCoreApplication::translate("tolvanir::NotesPage", "・", "a list item's mark at a line's start");
    const QString cut = notesCutText();
    const QString shownCut = QCoreApplication::translate("tolvanir::NotesPage", "（長すぎるため、ここから先は省略しました）");
    if (bullet == QStringLiteral("・") && shownCut == cut)
        return notes;
    QString shown;
    shown.reserve(notes.size());
    qsizetype start = 0;
    while (start <= notes.size()) {
        qsizetype end = notes.indexOf(QLatin1Char('\n'), start);
        if (end < 0)
            end = notes.size();
        const QStringView line = QStringView(notes).mid(start, end - start);
        if (line == cut) {
            shown += shownCut;
        } else if (line.startsWith(u'・')) {
            shown += bullet;
            shown += line.mid(1);
        } else {
            shown += line;
        }
        if (end < notes.size())
            shown += QLatin1Char('\n');
        start = end + 1;
    }
    return shown;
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
    const QString noNotes = QCoreApplication::translate("tolvanir::NotesPage", "説明はありません。");
    blocks.append(episode.notes.isEmpty() ? noNotes : shownNotes(episode.notes));
    const QStringList chapters = chapterLines(episode.chapters);
    if (!chapters.isEmpty()) {
        const QString heading = QCoreApplication::translate("tolvanir::NotesPage", "チャプター");
        blocks.append(heading + QLatin1Char('\n') + chapters.join(QLatin1Char('\n')));
    }
    const QStringList links = linkLines(episode);
    if (!links.isEmpty()) {
        const QString heading = QCoreApplication::translate("tolvanir::NotesPage", "リンク");
        blocks.append(heading + QLatin1Char('\n') + links.join(QLatin1Char('\n')));
    }
    return blocks.join(QStringLiteral("\n\n"));
}

}  // namespace tolvanir
