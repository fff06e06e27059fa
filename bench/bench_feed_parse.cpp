// SPDX-License-Identifier: GPL-3.0-or-later
// Parsing speed of the feed reader on a feed rich in notes, as today's feeds
// are: 12 MB of RSS, 3000 items of a few KB each, most as WordPress and
// Podlove write them (content:encoded, HTML in CDATA), some as Blogger and
// Libsyn do (the description, HTML escaped): paragraphs, links, a list,
// headings, an audio player, character references; an enclosure, a guid,
// iTunes fields. Read several times; prints MB/s of the processor time the
// fastest read took (what other programs on a shared machine change least)
// and of its time on the clock. The goal is at least 50 MB/s for the
// reading that --feed and a refresh do. Given a file's name, writes the feed there
// instead, for timing the program itself on it (tolvanir --feed FILE).
#include "feeds/feed_reader.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QXmlStreamReader>

#include <algorithm>
#include <cstdio>
#include <ctime>

using namespace tolvanir;

namespace {

// An item's notes as a blog writes them: about `bytes` of HTML.
QByteArray notesHtml(int n, const QByteArray& audio, qsizetype bytes)
{
    const QByteArray number = QByteArray::number(n);
    QByteArray html = "<p>En la elsendo " + number + " ni parolas pri la kongreso, la libroj de la monato kaj la "
                      "novaĵoj el la movado. Aŭskultu kaj diskonigu!</p>\n<audio class=\"wp-audio-shortcode\" "
                      "controls=\"controls\"><source type=\"audio/mpeg\" src=\"" + audio + "?_=" + number + "\" /><a href=\""
                      + audio + "\">" + audio + "</a></audio>\n<h3>Enhavo</h3>\n<ul>\n<li>Novaĵoj el Pollando &#8211; "
                      "la <a href=\"https://bench.example/novajxoj/" + number + "/\">tuta teksto</a></li>\n"
                      "<li>Intervjuo kun <strong>Ana</strong> pri lingvaj rajtoj</li>\n<li>Muziko: "
                      "<em>Kajto</em> &amp; <em>Persone</em></li>\n</ul>\n";
    const QByteArray paragraph = "<p>Hodiaŭ&nbsp;ni parolas pri la <a href=\"https://bench.example/temo/\">temo</a> de la "
                                 "semajno, kun <strong>gastoj</strong> el pluraj landoj &amp; multaj aŭskultantoj. "
                                 "Legu pli en <a href=\"https://bench.example/blogo/\" target=\"_blank\" rel=\"noopener\">"
                                 "nia blogo</a>.</p>\n";
    while (html.size() < bytes)
        html += paragraph;
    return html + "<p>Subtenu nin: <a href=\"https://bench.example/subteno/\">subteno</a></p>";
}

QByteArray escaped(QByteArray html)
{
    return html.replace('&', "&amp;").replace('<', "&lt;").replace('>', "&gt;").replace('"', "&quot;");
}

QByteArray item(int n, qsizetype notesBytes)
{
    const QByteArray number = QByteArray::number(n);
    const QByteArray audio = "https://bench.example/wp-content/uploads/2025/04/elsendo-" + number + ".mp3";
    const QByteArray html = notesHtml(n, audio, notesBytes);
    // Most items as WordPress and Podlove write them (HTML in CDATA), one in
    // ten as Blogger and Libsyn do (HTML escaped in the description).
    const QByteArray notes = n % 10 != 0
        ? "<description><![CDATA[Mallonga priskribo de la elsendo.]]></description><content:encoded><![CDATA[" + html
            + "]]></content:encoded>"
        : "<description>" + escaped(html) + "</description><itunes:summary>Mallonga priskribo.</itunes:summary>";
    return "<item><title>Elsendo " + number + " &#8211; aprilo</title><link>https://bench.example/" + number
        + "/</link><pubDate>Sun, 06 Apr 2025 20:22:57 +0000</pubDate><guid isPermaLink=\"false\">https://bench.example/?p="
        + number + "</guid>" + notes + "<enclosure url=\"" + audio + "\" length=\"14155776\" type=\"audio/mpeg\" />"
        + "<itunes:duration>00:42:17</itunes:duration><itunes:explicit>false</itunes:explicit></item>\n";
}

QByteArray feed(qsizetype bytes, int items)
{
    QByteArray out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><rss version=\"2.0\" "
                     "xmlns:content=\"http://purl.org/rss/1.0/modules/content/\" "
                     "xmlns:itunes=\"http://www.itunes.com/dtds/podcast-1.0.dtd\"><channel><title>Benchmark</title>\n";
    const qsizetype notesBytes = bytes / items - 750;
    for (int n = 0; n < items; ++n)
        out += item(n, n % 2 == 0 ? notesBytes * 5 / 4 : notesBytes * 3 / 4);
    return out + "</channel></rss>\n";
}

double processorSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

constexpr int kRounds = 5;

struct Speed {
    double processor = 0;  // seconds, the fastest read
    double clock = 0;
};

template <typename Read>
Speed timed(Read read)
{
    Speed fastest{1e9, 1e9};
    for (int i = 0; i < kRounds; ++i) {
        QElapsedTimer timer;
        timer.start();
        const double processorStart = processorSeconds();
        read();
        fastest.processor = std::min(fastest.processor, processorSeconds() - processorStart);
        fastest.clock = std::min(fastest.clock, double(timer.nsecsElapsed()) / 1e9);
    }
    return fastest;
}

void readAll(QXmlStreamReader& xml)
{
    while (!xml.atEnd())
        xml.readNext();
}

void print(const char* what, const Speed& speed, double megabytes)
{
    std::printf("%-48s %.3f s a read, %5.1f MB/s processor time, %5.1f MB/s on the clock\n", what, speed.processor,
                megabytes / speed.processor, megabytes / speed.clock);
}

}  // namespace

int main(int argc, char* argv[])
{
    const QByteArray bytes = feed(12 * 1024 * 1024, 3000);
    if (argc > 1) {
        QFile file(QString::fromLocal8Bit(argv[1]));
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() ? 0 : 1;
    }
    const QUrl address(QStringLiteral("https://bench.example/feed/"));
    const FeedReading warmUp = readFeed(bytes, address);
    if (warmUp.kind != FeedReading::Kind::Feed || warmUp.feed.episodes.size() != 3000
        || warmUp.feed.episodes[1].notes.isEmpty()) {
        std::fprintf(stderr, "the benchmark feed was not read: %s\n", qPrintable(warmUp.reason));
        return 1;
    }
    const double megabytes = double(bytes.size()) / (1024.0 * 1024.0);
    std::printf("feed of %.1f MB, %lld episodes with %.1f MB of notes' text, the fastest of %d reads each\n", megabytes,
                qlonglong(warmUp.feed.episodes.size()),
                [&] {
                    qsizetype chars = 0;
                    for (const Episode& e : warmUp.feed.episodes)
                        chars += e.notes.size();
                    return double(chars) / (1024.0 * 1024.0);
                }(),
                kRounds);
    // As --feed and a refresh read: the notes kept as the feed wrote them.
    const Speed reader = timed([&] { readFeed(bytes, address, NotesAs::Source); });
    print("the feed reader, notes kept as written", reader, megabytes);
    // Every item's notes made text as well, as when all of them are new.
    const Speed withText = timed([&] { readFeed(bytes, address); });
    print("the feed reader, every item's notes made text", withText, megabytes);
    // The ceiling: Qt's XML reader alone over the same bytes, every token
    // read and nothing done with it; given them through a device, as the
    // feed reader does, and given them whole, which it decodes whole first.
    const Speed bare = timed([&] {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        QXmlStreamReader xml(&buffer);
        readAll(xml);
    });
    print("Qt's XML reader alone, through a device", bare, megabytes);
    const Speed whole = timed([&] {
        QXmlStreamReader xml(bytes);
        readAll(xml);
    });
    print("Qt's XML reader alone, given the bytes whole", whole, megabytes);
    std::printf("goal: at least 50 MB/s\n");
    return megabytes / reader.processor >= 50.0 ? 0 : 1;
}
