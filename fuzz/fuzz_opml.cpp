// SPDX-License-Identifier: GPL-3.0-or-later
// The OPML reader over any file: it gives feeds or a reason, never both;
// every feed has a web address and a one-line title, no address twice; what
// is written of them reads back the same. The episode cache reader over the
// same bytes takes them or refuses them, and what it takes is sane.
#include "feeds/audio_links.h"
#include "feeds/feed_cache.h"
#include "feeds/opml.h"
#include "fuzz_check.h"

#include <QSet>

#include <cstdint>

using namespace tolvanir;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const OpmlReading reading = readOpml(bytes);
    FUZZ_CHECK(reading.error.isEmpty() || reading.subscriptions.isEmpty());
    QSet<QString> seen;
    for (const Subscription& s : reading.subscriptions) {
        FUZZ_CHECK(isWebAddress(QUrl(s.url)));
        FUZZ_CHECK(!s.title.isEmpty() && !s.title.contains(QLatin1Char('\n')) && !s.title.contains(QLatin1Char('\r')));
        FUZZ_CHECK(!seen.contains(s.url));
        seen.insert(s.url);
    }
    if (reading.error.isEmpty()) {
        const OpmlReading again = readOpml(writeOpml(reading.subscriptions, QStringLiteral("x")));
        FUZZ_CHECK(again.error.isEmpty());
        FUZZ_CHECK(again.subscriptions == reading.subscriptions);
    }
    const QString url = QStringLiteral("https://c.example/feed/");
    if (const auto cached = FeedCache::decode(bytes, url)) {
        FUZZ_CHECK(cached->url == url);
        FUZZ_CHECK(!cached->etag.contains('\n') && !cached->lastModified.contains('\n'));
        for (const Episode& e : cached->feed.episodes)
            FUZZ_CHECK(isWebAddress(QUrl(e.audioUrl)));
    }
    return 0;
}
