// SPDX-License-Identifier: GPL-3.0-or-later
// The feed reader over any document: it ends with a feed, an HTML page or a
// reason; every episode it gives has a web address and prints as exactly
// one line of six fields; its notes kept as the feed wrote them and made
// text later read exactly as those it makes text at once. The HTML helpers
// it uses hold the same rules on the same text.
#include "feeds/audio_links.h"
#include "feeds/episode_line.h"
#include "feeds/feed_dates.h"
#include "feeds/feed_discovery.h"
#include "feeds/feed_numbers.h"
#include "feeds/feed_reader.h"
#include "feeds/html_text.h"
#include "feeds/notes_source.h"
#include "fuzz_check.h"

#include <cstdint>

using namespace tolvanir;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QUrl base(QStringLiteral("https://fuzz.example/feed/"));
    const FeedReading reading = readFeed(bytes, base);
    FUZZ_CHECK((reading.kind == FeedReading::Kind::Failed) == !reading.reason.isEmpty());
    for (const Episode& e : reading.feed.episodes) {
        FUZZ_CHECK(isWebAddress(QUrl(e.audioUrl)));
        FUZZ_CHECK(!e.title.isEmpty());
        FUZZ_CHECK(e.length >= -1 && e.duration >= -1);
        const QString line = episodeLine(e);
        FUZZ_CHECK(line.count(QLatin1Char('\t')) == 5);
        FUZZ_CHECK(line.count(QLatin1Char('\n')) == 1 && line.endsWith(QLatin1Char('\n')));
        FUZZ_CHECK(!line.contains(QLatin1Char('\r')));
    }
    FeedReading later = readFeed(bytes, base, NotesAs::Source);
    FUZZ_CHECK(later.kind == reading.kind && later.feed.episodes.size() == reading.feed.episodes.size());
    for (qsizetype i = 0; i < later.feed.episodes.size(); ++i) {
        Episode& e = later.feed.episodes[i];
        FUZZ_CHECK(e.notesSource.size() <= kLongestNotesSource);
        makeNotesText(e);
        FUZZ_CHECK(e == reading.feed.episodes[i]);
    }
    const QString text = QString::fromUtf8(bytes);
    for (const AudioLink& link : audioLinksInHtml(text, base))
        FUZZ_CHECK(isWebAddress(link.url));
    for (const QUrl& url : discoveredFeeds(text, base))
        FUZZ_CHECK(isWebAddress(url));
    const QString plain = plainTextOfHtml(text);
    FUZZ_CHECK(!plain.contains(QLatin1Char('\n')) && plain == plain.trimmed());
    const QDateTime date = feedDate(text.left(64));
    FUZZ_CHECK(!date.isValid() || date.date().isValid());
    FUZZ_CHECK(durationSeconds(text.left(32)) >= -1);
    return 0;
}
