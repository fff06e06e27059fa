// SPDX-License-Identifier: GPL-3.0-or-later
// Documents made to hurt each reader of the feed engine: nested far deeper
// than any real feed (fewer than 20 levels), one level past the readers'
// bound and at it, very wide, very large. Every reader reads such a
// document or refuses it with its reason in words; none runs out of stack.
// The XML readers (feeds, OPML, their entities) refuse a document nested
// past kDeepestNesting; the readers of HTML go through the tags one after
// another and take any nesting; the JSON answers are bounded by Qt's reader
// (1024 levels).
#include "feeds/archive_metadata.h"
#include "feeds/audio_links.h"
#include "feeds/feed_cache.h"
#include "feeds/feed_discovery.h"
#include "feeds/feed_reader.h"
#include "feeds/html_text.h"
#include "feeds/notes_text.h"
#include "feeds/opml.h"

#include <QTest>

#include <functional>

using namespace tolvanir;

namespace {

const QUrl kPage(QStringLiteral("https://page.example/"));
const QString kCacheUrl = QStringLiteral("https://c.example/feed/");

// Builds `depth` copies of `open`, then `inside`, then `depth` copies of `close`. For example,
// nested("[", "]", 2, "") gives "[[]]", and a depth of 0 gives `inside` alone.
QByteArray nested(const QByteArray& open, const QByteArray& close, int depth, const QByteArray& inside)
{
    return open.repeated(depth) + inside + close.repeated(depth);
}

QByteArray enclosure(const QByteArray& name = "profunde")
{
    return "<enclosure url=\"https://a.example/" + name + ".mp3\" type=\"audio/mpeg\"/>";
}

// Builds an item with a title and one audio enclosure, so a feed holding it reads as one episode.
// `more` goes after the enclosure, just before the closing tag.
QByteArray rssItem(const QByteArray& more = {})
{
    return "<item><title>Profunde</title>" + enclosure() + more + "</item>";
}

// An RSS feed whose item stands inside `channels` nested channels: its
// enclosure is at depth channels + 3.
QByteArray rssNested(int channels, const QByteArray& item = rssItem())
{
    // Traced depths: rssNested(253) puts the enclosure at depth 256, where it is read.
    // rssNested(254) puts it at 257, where it is refused.
    return "<rss version=\"2.0\">" + nested("<channel>", "</channel>", channels, "<title>Profundo</title>" + item) + "</rss>";
}

// Depths: feed 1, entry 2, content 3, and the divs 4 to divs + 3. So 200 divs reach depth 203 and
// are read, while 300 reach depth 303 and are refused.
QByteArray atomWithXhtml(int divs)
{
    return "<feed xmlns=\"http://www.w3.org/2005/Atom\"><title>A</title><entry><title>x</title>"
           "<link rel=\"enclosure\" href=\"https://a.example/x.mp3\" type=\"audio/mpeg\"/><content type=\"xhtml\">"
        + nested("<div xmlns=\"http://www.w3.org/1999/xhtml\">", "</div>", divs, "profunde")
        + "</content></entry></feed>";
}

// Entities that each name the one declared before them, `depth` in all;
// the feed's title names the last.
QByteArray chainedEntities(const QByteArray& root, int depth, const QByteArray& body)
{
    // Only e0 holds literal text, so expanding the last entity walks through all `depth` of them
    // before any text appears.
    QByteArray declarations = "<!ENTITY e0 \"profunde\">";
    for (int i = 1; i < depth; ++i)
        declarations += "<!ENTITY e" + QByteArray::number(i) + " \"&e" + QByteArray::number(i - 1) + ";\">";
    // The copy of `body` is needed because replace() works in place and `body` is const. `root`
    // must name the document's root element for the DOCTYPE to apply.
    return "<?xml version=\"1.0\"?><!DOCTYPE " + root + " [" + declarations + "]>"
        + QByteArray(body).replace("ENTITY", "&e" + QByteArray::number(depth - 1) + ";");
}

QByteArray latin1Nested(int channels)
{
    // The title holds bytes above 0x7F, so the reader must decode the declared encoding before it
    // meets the nesting. This shows the bound holds on that path too.
    return "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><rss version=\"2.0\">"
        + nested("<channel>", "</channel>", channels, "<title>Esperanto \xe6\xf8</title>" + rssItem()) + "</rss>";
}

QByteArray wideRss(int siblings)
{
    // The `<x/>` siblings all stand at the same depth inside one item, so they make the document
    // wide, not deep.
    return rssNested(1, "<item><title>Larĝe</title>" + QByteArray("<x/>").repeated(siblings) + enclosure() + "</item>");
}

QByteArray largeNotesRss(qsizetype bytes)
{
    const QByteArray paragraph = "<p>Granda noto kun <a href=\"https://a.example/\">ligilo</a>.</p>\n";
    // Integer division keeps the CDATA at or under `bytes`. The shortfall is less than one
    // paragraph, so kMaxFeedBytes + 1024 still lands past kMaxFeedBytes. CDATA keeps the markup
    // out of the XML reader's tree.
    return rssNested(1, rssItem("<description><![CDATA[" + paragraph.repeated(bytes / paragraph.size()) + "]]></description>"));
}

QByteArray opml(const QByteArray& body)
{
    // Outlines placed in the body start at depth 3 (opml 1, body 2). So opmlNested(253) puts the
    // feed at 256, and 254 puts it at 257.
    return "<opml version=\"2.0\"><head><title>x</title></head><body>" + body + "</body></opml>";
}

// An outline with a feed inside `folders` nested outlines: at depth folders + 3.
QByteArray opmlNested(int folders)
{
    return opml(nested("<outline text=\"dosierujo\">", "</outline>", folders,
                       "<outline text=\"Profunde\" xmlUrl=\"https://x.example/feed/\"/>"));
}

QByteArray opmlWide(int feeds)
{
    QByteArray outlines;
    // Each xmlUrl carries its index, so no two outlines share a feed. Each outline is about 50
    // bytes, so 100,000 of them pass 4 MB.
    for (int i = 0; i < feeds; ++i)
        outlines += "<outline text=\"f\" xmlUrl=\"https://x.example/" + QByteArray::number(i) + "\"/>";
    return opml(outlines);
}

QByteArray repeatedLinks(const QByteArray& before, int count, const QByteArray& after)
{
    QByteArray out;
    // Numbering keeps every link distinct. For example, ("<a href=\"/", 2, "\">l</a> ") gives <a
    // href="/0">l</a> <a href="/1">l</a>.
    for (int i = 0; i < count; ++i)
        out += before + QByteArray::number(i) + after;
    return out;
}

// JSON arrays nested `depth` deep beside the metadata's own files.
QByteArray archiveJson(int depth, const QByteArray& moreFiles = {})
{
    // Counting the outer object, depth 1023 gives 1024 levels and depth 1024 gives 1025. That
    // matches the rows at and past Qt's bound. `moreFiles` must end in a comma, since the final
    // file follows it.
    return "{\"deep\":" + nested("[", "]", depth, "") + ",\"files\":[" + moreFiles
        + "{\"name\":\"a.mp3\",\"source\":\"original\"}]}";
}

QByteArray cacheJson(int depth)
{
    // The "url" field is built from kCacheUrl, the same URL cacheOutcome passes to decode, so only
    // the nesting differs between rows.
    return "{\"format\":1,\"url\":\"" + kCacheUrl.toUtf8() + "\",\"deep\":" + nested("[", "]", depth, "")
        + ",\"title\":\"K\",\"episodes\":[{\"title\":\"Unu\",\"audio\":\"https://c.example/1.mp3\"}]}";
}

// What a reader made of a document, in a line.
using Outcome = std::function<QString(const QByteArray&)>;

QString feedOutcome(const QByteArray& document)
{
    const FeedReading reading = readFeed(document, QUrl(QStringLiteral("https://a.example/feed/")));
    // The outcome is a refusal with its reason, an HTML page, or an episode count. ", notes cut"
    // is added when the first episode's notes end with notesCutText().
    if (reading.kind == FeedReading::Kind::Failed)
        return QStringLiteral("refused: ") + reading.reason;
    if (reading.kind == FeedReading::Kind::HtmlPage)
        return QStringLiteral("an HTML page");
    QString out = QStringLiteral("episodes: %1").arg(reading.feed.episodes.size());
    if (!reading.feed.episodes.isEmpty() && reading.feed.episodes[0].notes.endsWith(notesCutText()))
        out += QStringLiteral(", notes cut");
    return out;
}

QString opmlOutcome(const QByteArray& document)
{
    const OpmlReading reading = readOpml(document);
    return reading.error.isEmpty() ? QStringLiteral("feeds: %1").arg(reading.subscriptions.size())
                                   : QStringLiteral("refused: ") + reading.error;
}

QString notesOutcome(const QByteArray& document)
{
    const NotesText notes = notesOfHtml(QString::fromUtf8(document), kPage);
    // Text longer than 200 characters is reduced to "cut" or "long", so huge texts are never
    // compared whole. Shorter text is compared as it stands.
    const QString text = notes.text.size() > 200 ? (notes.text.endsWith(notesCutText()) ? QStringLiteral("cut") : QStringLiteral("long"))
                                                 : notes.text;
    return QStringLiteral("links: %1, text: %2").arg(notes.links.size()).arg(text);
}

QString titleOutcome(const QByteArray& document)
{
    return QStringLiteral("text: ") + plainTextOfHtml(QString::fromUtf8(document));
}

QString urls(const QList<QUrl>& found)
{
    // More than three URLs are shown as a count only. Three or fewer are joined with spaces, which
    // keeps huge results small while single results stay exact.
    if (found.size() > 3)
        return QString::number(found.size());
    QStringList out;
    for (const QUrl& url : found)
        out.append(url.toString());
    return out.join(u' ');
}

QString discoveryOutcome(const QByteArray& document)
{
    return QStringLiteral("feeds: ") + urls(discoveredFeeds(QString::fromUtf8(document), kPage));
}

QString audioOutcome(const QByteArray& document)
{
    QList<QUrl> found;
    for (const AudioLink& link : audioLinksInHtml(QString::fromUtf8(document), kPage))
        found.append(link.url);
    return QStringLiteral("audio: ") + urls(found);
}

QString archiveOutcome(const QByteArray& document)
{
    const ArchiveAudio audio =
        firstOriginalAudio(document, QUrl(QStringLiteral("https://archive.example")), QStringLiteral("ident"));
    return audio.error.isEmpty() ? QStringLiteral("audio: ") + audio.url : QStringLiteral("refused: ") + audio.error;
}

QString cacheOutcome(const QByteArray& document)
{
    // A refused cache gives no reason, so the outcome is only "refused".
    const auto cached = FeedCache::decode(document, kCacheUrl);
    return cached ? QStringLiteral("episodes: %1").arg(cached->feed.episodes.size()) : QStringLiteral("refused");
}

const QHash<QString, Outcome>& outcomes()
{
    // Built once on first use. The keys are the values the "reader" column may take.
    static const QHash<QString, Outcome> readers = {
        {"feed", feedOutcome},         {"opml", opmlOutcome},   {"notes", notesOutcome},
        {"title", titleOutcome},       {"discovery", discoveryOutcome}, {"audio", audioOutcome},
        {"archive", archiveOutcome},   {"cache", cacheOutcome},
    };
    return readers;
}

}  // namespace

class TestHostileDocuments : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readOrRefused_data();
    void readOrRefused();
};

// Each row names a reader, a hostile document, and the one-line outcome that reader must produce.
// QtTest runs readOrRefused once per row.
void TestHostileDocuments::readOrRefused_data()
{
    QTest::addColumn<QString>("reader");
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QString>("outcome");

    // Shared by every feed row refused for depth, whether channels, unknown elements, XHTML or
    // decoded Latin-1 made the depth.
    const QString tooDeep = QStringLiteral("refused: フィードの入れ子が深すぎます（256 階層を超えています）");
    QTest::newRow("feed: 50,000 nested channels") << "feed" << rssNested(50000) << tooDeep;
    QTest::newRow("feed: an enclosure one level past the bound") << "feed" << rssNested(254) << tooDeep;
    QTest::newRow("feed: an enclosure at the bound") << "feed" << rssNested(253) << "episodes: 1";
    // Here the depth comes from elements the feed format does not know. They still count against
    // the bound.
    QTest::newRow("feed: 50,000 nested elements in an item")
        << "feed" << rssNested(1, rssItem(nested("<x>", "</x>", 50000, ""))) << tooDeep;
    QTest::newRow("feed: XHTML notes nested past the bound") << "feed" << atomWithXhtml(300) << tooDeep;
    QTest::newRow("feed: XHTML notes nested within it") << "feed" << atomWithXhtml(200) << "episodes: 1";
    QTest::newRow("feed: decoded from ISO-8859-1, nested past the bound") << "feed" << latin1Nested(50000) << tooDeep;
    // 50,000 chained entities are refused for the size of their expansion, not for nesting. The
    // 200-deep chain on the next row is read.
    QTest::newRow("feed: entities named 50,000 deep")
        << "feed" << chainedEntities("rss", 50000, rssNested(1, "<item><title>ENTITY</title>" + enclosure() + "</item>"))
        << "refused: フィードの実体の展開が大きすぎます";
    QTest::newRow("feed: entities named 200 deep")
        << "feed" << chainedEntities("rss", 200, rssNested(1, "<item><title>ENTITY</title>" + enclosure() + "</item>"))
        << "episodes: 1";
    QTest::newRow("feed: 200,000 elements side by side") << "feed" << wideRss(200000) << "episodes: 1";
    // Twenty megabytes stays under kMaxFeedBytes, so the feed is read and only the notes are cut.
    QTest::newRow("feed: 20 MB of notes in one item") << "feed" << largeNotesRss(20 * 1024 * 1024) << "episodes: 1, notes cut";
    QTest::newRow("feed: over 32 MB") << "feed" << largeNotesRss(kMaxFeedBytes + 1024)
                                      << "refused: フィードが大きすぎます（32 MB を超えています）";

    const QString opmlTooDeep = QStringLiteral("refused: OPML ファイルの入れ子が深すぎます（256 階層を超えています）");
    QTest::newRow("opml: 50,000 nested outlines") << "opml" << opmlNested(50000) << opmlTooDeep;
    QTest::newRow("opml: a feed one level past the bound") << "opml" << opmlNested(254) << opmlTooDeep;
    QTest::newRow("opml: a feed at the bound") << "opml" << opmlNested(253) << "feeds: 1";
    QTest::newRow("opml: entities named 50,000 deep")
        << "opml"
        << chainedEntities("opml", 50000, opml("<outline text=\"ENTITY\" xmlUrl=\"https://x.example/feed/\"/>"))
        << "refused: OPML ファイルの実体の展開が大きすぎます";
    // The row expects 10000 feeds out of 20,000 distinct ones, so the reader keeps that many and
    // stops.
    QTest::newRow("opml: 20,000 feeds side by side") << "opml" << opmlWide(20000) << "feeds: 10000";
    QTest::newRow("opml: over 4 MB") << "opml" << opmlWide(100000) << "refused: OPML ファイルが大きすぎます（4 MB を超えています）";

    // The HTML readers walk tags one after another, so 50,000 levels still give the inner text.
    QTest::newRow("notes: 50,000 nested blocks") << "notes" << nested("<div>", "</div>", 50000, "profunde")
                                                 << "links: 0, text: profunde";
    QTest::newRow("notes: 50,000 nested lists around a link")
        << "notes" << nested("<ul><li>", "</li></ul>", 50000, "<a href=\"/x\">x</a>") << "links: 1, text: ・x";
    QTest::newRow("notes: 100,000 paragraphs") << "notes" << QByteArray("<p>Vorto</p>").repeated(100000)
                                               << "links: 0, text: cut";
    // The row expects 200 links out of 100,000. The text is over 200 characters yet not cut, so it
    // reads as "long".
    QTest::newRow("notes: 100,000 links") << "notes" << repeatedLinks("<a href=\"/", 100000, "\">l</a> ")
                                          << "links: 200, text: long";
    // 20 MiB divided by the six bytes of "vorto " gives just under 3.5 million copies.
    QTest::newRow("notes: 20 MB of plain text") << "notes" << QByteArray("vorto ").repeated(20 * 1024 * 1024 / 6)
                                                << "links: 0, text: cut";

    QTest::newRow("title: 50,000 nested tags") << "title" << nested("<b>", "</b>", 50000, "profunde")
                                               << "text: profunde";
    QTest::newRow("discovery: a feed link 50,000 levels deep")
        << "discovery"
        << nested("<div>", "</div>", 50000, "<link rel=\"alternate\" type=\"application/rss+xml\" href=\"/feed/\">")
        << "feeds: https://page.example/feed/";
    QTest::newRow("discovery: 20,000 feed links")
        << "discovery" << repeatedLinks("<link rel=\"alternate\" type=\"application/rss+xml\" href=\"/f", 20000, "/\">")
        << "feeds: 20000";
    QTest::newRow("audio: a player 50,000 levels deep")
        << "audio" << nested("<div>", "</div>", 50000, "<audio src=\"a.mp3\"></audio>") << "audio: https://page.example/a.mp3";
    QTest::newRow("audio: 100,000 links") << "audio" << repeatedLinks("<a href=\"/", 100000, ".mp3\">l</a>")
                                          << "audio: 100000";

    // Qt's JSON reader refuses a document nested deeper than 1024 levels.
    const QString archiveUnread = QStringLiteral("refused: archive.org の情報を読めません（ident）");
    QTest::newRow("archive: 50,000 nested arrays") << "archive" << archiveJson(50000) << archiveUnread;
    QTest::newRow("archive: one level past Qt's bound") << "archive" << archiveJson(1024) << archiveUnread;
    QTest::newRow("archive: at Qt's bound") << "archive" << archiveJson(1023)
                                            << "audio: https://archive.example/download/ident/a.mp3";
    QTest::newRow("archive: 100,000 files")
        << "archive" << repeatedLinks("{\"name\":\"", 100000, ".txt\",\"source\":\"original\"},").prepend("{\"files\":[").append("{\"name\":\"a.mp3\",\"source\":\"original\"}]}")
        << "audio: https://archive.example/download/ident/a.mp3";
    // 3 Mi copies of "{}," make 9 MiB of empty file objects, past the archive reader's size bound.
    QTest::newRow("archive: over 8 MB") << "archive" << archiveJson(1, QByteArray("{},").repeated(3 * 1024 * 1024))
                                        << "refused: archive.org の情報が大きすぎます（ident）";
    QTest::newRow("cache: 50,000 nested arrays") << "cache" << cacheJson(50000) << "refused";
    QTest::newRow("cache: one level past Qt's bound") << "cache" << cacheJson(1024) << "refused";
    QTest::newRow("cache: at Qt's bound") << "cache" << cacheJson(1023) << "episodes: 1";
}

void TestHostileDocuments::readOrRefused()
{
    QFETCH(QString, reader);
    QFETCH(QByteArray, document);
    QFETCH(QString, outcome);
    // Checked first because value() on a missing key gives an empty std::function. Calling that
    // would throw std::bad_function_call instead of failing the row plainly.
    QVERIFY(outcomes().contains(reader));
    QCOMPARE(outcomes().value(reader)(document), outcome);
}

// Runs the rows without creating a GUI application.
QTEST_GUILESS_MAIN(TestHostileDocuments)
#include "tst_hostile_documents.moc"
