// SPDX-License-Identifier: GPL-3.0-or-later
// Parsing speed of the feed reader: a WordPress-like RSS feed of 12 MB with
// 1000 items, each with its HTML (paragraphs, an audio player, links),
// an enclosure and iTunes fields, read several times. Prints MB/s of the
// processor time the reads took (what other programs on a shared machine do
// not change) and of the time on the clock; the goal is at least 50.
#include "feeds/feed_reader.h"

#include <QElapsedTimer>
#include <QXmlStreamReader>

#include <cstdio>
#include <ctime>

using namespace tolvanir;

namespace {

QByteArray item(int n, qsizetype htmlBytes)
{
    const QByteArray number = QByteArray::number(n);
    const QByteArray audio = "https://bench.example/wp-content/uploads/2025/04/elsendo-" + number + ".mp3";
    QByteArray html = "<p>Elsendo " + number + ": novaĵoj, intervjuo kaj muziko.</p>\n<audio class=\"wp-audio-shortcode\" "
                      "controls=\"controls\"><source type=\"audio/mpeg\" src=\"" + audio + "?_=" + number + "\" /><a href=\""
                      + audio + "\">" + audio + "</a></audio>\n";
    const QByteArray paragraph = "<p>Hodiaŭ ni parolas pri la <a href=\"https://bench.example/temo/\">temo</a> de la semajno, "
                                 "kun <strong>gastoj</strong> el pluraj landoj &amp; multaj aŭskultantoj.</p>\n";
    while (html.size() < htmlBytes)
        html += paragraph;
    return "<item><title>Elsendo " + number + " &#8211; aprilo</title><link>https://bench.example/" + number
        + "/</link><pubDate>Sun, 06 Apr 2025 20:22:57 +0000</pubDate><guid isPermaLink=\"false\">https://bench.example/?p="
        + number + "</guid><description><![CDATA[Mallonga priskribo.]]></description><content:encoded><![CDATA[" + html
        + "]]></content:encoded><enclosure url=\"" + audio + "\" length=\"14155776\" type=\"audio/mpeg\" />"
        + "<itunes:duration>00:42:17</itunes:duration></item>\n";
}

QByteArray feed(qsizetype bytes, int items)
{
    QByteArray out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><rss version=\"2.0\" "
                     "xmlns:content=\"http://purl.org/rss/1.0/modules/content/\" "
                     "xmlns:itunes=\"http://www.itunes.com/dtds/podcast-1.0.dtd\"><channel><title>Benchmark</title>\n";
    const qsizetype htmlBytes = bytes / items - 700;
    for (int n = 0; n < items; ++n)
        out += item(n, htmlBytes);
    return out + "</channel></rss>\n";
}

double processorSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

}  // namespace

int main()
{
    const QByteArray bytes = feed(12 * 1024 * 1024, 1000);
    const QUrl address(QStringLiteral("https://bench.example/feed/"));
    const FeedReading warmUp = readFeed(bytes, address);
    if (warmUp.kind != FeedReading::Kind::Feed || warmUp.feed.episodes.size() != 1000) {
        std::fprintf(stderr, "the benchmark feed was not read: %s\n", qPrintable(warmUp.reason));
        return 1;
    }
    constexpr int kRounds = 5;
    QElapsedTimer timer;
    timer.start();
    const double processorStart = processorSeconds();
    for (int i = 0; i < kRounds; ++i)
        readFeed(bytes, address);
    const double processor = (processorSeconds() - processorStart) / kRounds;
    const double clock = double(timer.nsecsElapsed()) / 1e9 / kRounds;
    const double megabytes = double(bytes.size()) / (1024.0 * 1024.0);
    std::printf("feed of %.1f MB, %lld episodes, %d reads\n", megabytes, qlonglong(warmUp.feed.episodes.size()), kRounds);
    std::printf("processor time: %.3f s a read, %.1f MB/s (goal: at least 50 MB/s)\n", processor, megabytes / processor);
    std::printf("clock time:     %.3f s a read, %.1f MB/s\n", clock, megabytes / clock);
    // The ceiling: Qt's XML reader alone over the same bytes, every token
    // read and nothing done with it.
    const double bareStart = processorSeconds();
    for (int i = 0; i < kRounds; ++i) {
        QXmlStreamReader xml(bytes);
        while (!xml.atEnd())
            xml.readNext();
    }
    const double bare = (processorSeconds() - bareStart) / kRounds;
    std::printf("the XML reader alone: %.3f s a read, %.1f MB/s (processor time)\n", bare, megabytes / bare);
    return megabytes / processor >= 50.0 ? 0 : 1;
}
