// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/chapters.h"

#include <QCoreApplication>

#include <algorithm>

namespace tolvanir {
namespace {

// Longest title kept; tidyTitle stops copying once this many characters are in.
constexpr qsizetype kLongestTitle = 200;

QString tidyTitle(const QString& title)
{
    QString out;
    out.reserve(std::min(title.size(), kLongestTitle));
    for (const QChar c : title) {
        // Control characters are C0 (below 0x20) and DEL through C1 (0x7f to 0x9f); each one
        // becomes a space.
        const bool control = c.unicode() < 0x20 || (c.unicode() >= 0x7f && c.unicode() <= 0x9f);
        out.append(control ? QLatin1Char(' ') : c);
        if (out.size() >= kLongestTitle)
            break;
    }
    // simplified() trims and merges runs of blanks, so "A\tB\n" comes out as "A B"; the result
    // stays within 200 characters.
    return out.simplified();
}

}  // namespace

QList<Chapter> tidyChapters(QList<Chapter> chapters)
{
    // The cut keeps the first entries in the given order, before sorting, not those with the
    // earliest starts.
    if (chapters.size() > kMostChapters)
        chapters.resize(kMostChapters);
    for (Chapter& chapter : chapters) {
        chapter.startMs = std::max<qint64>(0, chapter.startMs);
        chapter.title = tidyTitle(chapter.title);
    }
    // The sort is stable, so chapters with equal starts keep their given order; chapterAt then
    // picks the last of them.
    std::stable_sort(chapters.begin(), chapters.end(),
                     [](const Chapter& a, const Chapter& b) { return a.startMs < b.startMs; });
    return chapters;
}

QList<Chapter> chosenChapters(const QList<Chapter>& fromFeed, const QList<Chapter>& fromFile)
{
    // Only emptiness decides: a non-empty feed list wins even when the file has more chapters.
    return tidyChapters(fromFeed.isEmpty() ? fromFile : fromFeed);
}

int chapterAt(const QList<Chapter>& chapters, qint64 positionMs, int* startsCompared)
{
    // Needs a list sorted by start, as tidyChapters gives. upper_bound finds the first chapter
    // that starts after the position.
    const auto after = std::upper_bound(chapters.cbegin(), chapters.cend(), positionMs,
                                        [startsCompared](qint64 position, const Chapter& c) {
                                            if (startsCompared)
                                                ++*startsCompared;
                                            return position < c.startMs;
                                        });
    // Example: starts 0, 60000 and 120000 with position 90000; the first later start is at 2, so
    // chapter 1. A position before the first start gives -1.
    return int(after - chapters.cbegin()) - 1;
}

QString chapterName(const QList<Chapter>& chapters, int index)
{
    if (index < 0 || index >= chapters.size())
        return {};
    const QString& title = chapters[index].title;
    // The fallback numbers chapters from 1, so index 2 is shown as chapter 3.
    return title.isEmpty() ? QCoreApplication::translate("tolvanir::Chapters", "チャプター %1").arg(index + 1) : title;
}

}  // namespace tolvanir
