// SPDX-License-Identifier: GPL-3.0-or-later
// The chapter reader over any lines: "start<TAB>title" each, the first line
// the episode's duration in seconds. Every start read is a time within a
// week; every title is one line of plain text within its length; the
// chapters kept stand in order of their start, none past the end, within
// their number; a start written as the reader reads it reads back the same.
#include "feeds/chapters.h"
#include "feeds/notes_text.h"
#include "fuzz_check.h"

#include <QStringList>

#include <cstdint>

using namespace tolvanir;

namespace {

QString startText(qint64 ms)
{
    return QStringLiteral("%1:%2:%3.%4")
        .arg(ms / 3600000)
        .arg(ms / 60000 % 60, 2, 10, QLatin1Char('0'))
        .arg(ms / 1000 % 60, 2, 10, QLatin1Char('0'))
        .arg(ms % 1000, 3, 10, QLatin1Char('0'));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    QStringList lines = text.split(u'\n');
    bool ok = false;
    const qint64 duration = lines.takeFirst().trimmed().toLongLong(&ok);
    QList<Chapter> chapters;
    for (qsizetype i = 0; i < lines.size() && i < 4 * kMostEpisodeChapters; ++i) {
        const qsizetype tab = lines[i].indexOf(u'\t');
        const QStringView start = QStringView(lines[i]).left(tab < 0 ? lines[i].size() : tab);
        const QStringView title = tab < 0 ? QStringView() : QStringView(lines[i]).mid(tab + 1);
        const auto chapter = chapterOf(start, title);
        if (!chapter)
            continue;
        FUZZ_CHECK(chapter->startMs >= 0 && chapter->startMs <= qint64(7) * 24 * 3600 * 1000);
        FUZZ_CHECK(chapterStartMs(startText(chapter->startMs)) == chapter->startMs);
        FUZZ_CHECK(chapter->title.size() <= kLongestChapterTitle);
        FUZZ_CHECK(!chapter->title.contains(u'\n'));
        for (const QChar c : chapter->title)
            FUZZ_CHECK(!isHiddenCharacter(c.unicode()));
        chapters.append(*chapter);
    }
    const qint64 seconds = ok && duration >= -1 && duration < qint64(1) << 40 ? duration : -1;
    const QList<Chapter> kept = tidyEpisodeChapters(chapters, seconds);
    FUZZ_CHECK(kept.size() <= kMostEpisodeChapters && kept.size() <= chapters.size());
    for (qsizetype i = 0; i < kept.size(); ++i) {
        if (i > 0)
            FUZZ_CHECK(kept[i - 1].startMs <= kept[i].startMs);
        if (seconds >= 0)
            FUZZ_CHECK(kept[i].startMs <= (seconds + 1) * 1000);
    }
    return 0;
}
