// SPDX-License-Identifier: GPL-3.0-or-later
#include "feeds/chapters.h"

#include "feeds/feed_numbers.h"
#include "feeds/notes_text.h"

#include <algorithm>

namespace tolvanir {
namespace {

// One week: 7*24*3600*1000 = 604,800,000 ms; a later start is refused.
constexpr qint64 kLongestStartMs = qint64(7) * 24 * 3600 * 1000;

}  // namespace

std::optional<qint64> chapterStartMs(QStringView text)
{
    text = text.trimmed();
    QStringView whole = text;
    qint64 fraction = 0;
    const qsizetype dot = text.indexOf(u'.');
    if (dot >= 0) {
        const QStringView digits = text.sliced(dot + 1);
        // The whole fraction is checked, with a limit of nine, though only its first three digits
        // are kept.
        const auto value = digitsNumber(digits, 9);
        if (!value)
            return std::nullopt;
        // Milliseconds from the first three digits of the fraction.
        const QStringView first = digits.left(3);
        fraction = *digitsNumber(first, 3);
        // A short fraction is scaled to milliseconds: ".5" reads 5 and becomes 500, ".05" becomes
        // 50, and ".1234" keeps 123.
        for (qsizetype i = first.size(); i < 3; ++i)
            fraction *= 10;
        whole = text.left(dot);
    }
    const QList<QStringView> fields = whole.split(u':');
    if (fields.size() > 3)
        return std::nullopt;
    qint64 seconds = 0;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        // The first field may be long (so "90" alone is 90 s, "75:00" is 4500 s); each later field
        // has at most two digits and must stay below 60.
        const auto value = digitsNumber(fields[i], i == 0 ? 9 : 2);
        if (!value || (i > 0 && *value >= 60))
            return std::nullopt;
        // Fields are folded from the left: "1:02:03" gives ((1*60)+2)*60+3 = 3723 s.
        seconds = seconds * 60 + *value;
    }
    // For "1:02:03.5": 3723*1000 + 500 = 3,723,500 ms.
    const qint64 ms = seconds * 1000 + fraction;
    if (ms > kLongestStartMs)
        return std::nullopt;
    return ms;
}

std::optional<Chapter> chapterOf(QStringView start, QStringView title)
{
    const auto ms = chapterStartMs(start);
    if (!ms)
        return std::nullopt;
    // Cut to four times the limit before cleaning, bounding the work oneLineText does on a huge
    // attribute.
    QString name = oneLineText(title.left(kLongestChapterTitle * 4));
    if (name.size() > kLongestChapterTitle) {
        name.truncate(kLongestChapterTitle);
        // A cut between a surrogate pair would leave half a character, so the high half is dropped
        // and the name ends one unit shorter.
        if (name.back().isHighSurrogate())
            name.chop(1);
    }
    return Chapter{*ms, name};
}

QList<Chapter> tidyEpisodeChapters(QList<Chapter> chapters, qint64 durationSeconds)
{
    std::stable_sort(chapters.begin(), chapters.end(),
                     [](const Chapter& a, const Chapter& b) { return a.startMs < b.startMs; });
    if (durationSeconds >= 0) {
        // One second of slack: with a duration of 60, a chapter at 61,000 ms is kept and one at
        // 61,001 is dropped.
        const qint64 endMs = (durationSeconds + 1) * 1000;  // a duration is often rounded down
        // Being sorted, every chapter from the first late one on is late, so one erase removes
        // them all.
        const auto past = std::find_if(chapters.begin(), chapters.end(),
                                       [endMs](const Chapter& c) { return c.startMs > endMs; });
        chapters.erase(past, chapters.end());
    }
    // Cut after sorting and the end check, so the earliest chapters are the ones kept.
    if (chapters.size() > kMostEpisodeChapters)
        chapters.resize(kMostEpisodeChapters);
    return chapters;
}

}  // namespace tolvanir
