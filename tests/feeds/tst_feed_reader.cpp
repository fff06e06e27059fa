// SPDX-License-Identifier: GPL-3.0-or-later
#include "feeds/episode_line.h"
#include "feeds/feed_reader.h"

#include <QFile>
#include <QTest>

using namespace tolvanir;

namespace {

// Reads a fixture from the folder the build names in TOLVANIR_FEED_FIXTURES. A missing or
// unreadable file ends the whole run through qFatal, so a test never receives empty bytes and
// mistakes them for an empty feed.
QByteArray fixture(const QString& name)
{
    QFile file(QStringLiteral(TOLVANIR_FEED_FIXTURES "/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read fixture %s", qPrintable(name));
    return file.readAll();
}

// Joins piece to itself times times; zero times gives an empty array. Reserving the space first
// means the large documents, such as the feed of over 40 MB, are not built through repeated
// reallocation.
QByteArray repeated(const QByteArray& piece, qsizetype times)
{
    QByteArray out;
    out.reserve(piece.size() * times);
    for (qsizetype i = 0; i < times; ++i)
        out += piece;
    return out;
}

// Builds nested entities ten levels deep: lol1 holds ten references to lol, and each lolN holds
// ten references to lol(N-1). Expanding &lol9; in the title would give 10^9 copies of "lol", about
// 3 GB of text.
QByteArray billionLaughs()
{
    QByteArray doc = "<?xml version=\"1.0\"?>\n<!DOCTYPE rss [\n<!ENTITY lol \"lol\">\n";
    for (int level = 1; level <= 9; ++level) {
        doc += "<!ENTITY lol" + QByteArray::number(level) + " \"";
        // Level 1 refers to the base entity by its bare name; every later level refers to the
        // level just below it.
        const QByteArray inner = level == 1 ? "&lol;" : "&lol" + QByteArray::number(level - 1) + ";";
        doc += repeated(inner, 10) + "\">\n";
    }
    return doc + "]>\n<rss version=\"2.0\"><channel><title>&lol9;</title></channel></rss>\n";
}

// One long entity referred to many times: each expansion stays under the
// XML reader's own limit, together they would not.
QByteArray quadraticBlowup()
{
    // 200000 references to one 4000-byte entity would expand to 800 million characters, while the
    // document itself stays at about 600 KB.
    return "<?xml version=\"1.0\"?><!DOCTYPE rss [<!ENTITY a \"" + QByteArray(4000, 'a') + "\">]>"
        + "<rss version=\"2.0\"><channel><title>" + repeated("&a;", 200000) + "</title></channel></rss>";
}

QByteArray hugeFeed()
{
    const QByteArray item = "<item><title>x</title><enclosure url=\"https://big.example/x.mp3\" type=\"audio/mpeg\"/></item>\n";
    QByteArray doc = "<rss version=\"2.0\"><channel><title>big</title>\n";
    // The division rounds down and the added one makes up for it, so the items alone reach at
    // least 40 * 1024 * 1024 bytes, past the 32 MB limit that the refusal reason names.
    doc += repeated(item, 40 * 1024 * 1024 / item.size() + 1);
    return doc + "</channel></rss>";
}

QByteArray binaryData()
{
    // Fills 64 KiB from a xorshift generator with a fixed seed and fixed shifts, so every run
    // reads the same bytes and a failure can be reproduced.
    QByteArray out(64 * 1024, '\0');
    quint32 x = 2463534242u;
    for (char& c : out) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        c = char(x & 0xFF);
    }
    return out;
}

}  // namespace

// Each _data slot fills the rows that the slot with the same name but without the suffix runs once
// per row.
class TestFeedReader : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void shapes_data();
    void shapes();
    void refusals_data();
    void refusals();
    void htmlPages_data();
    void htmlPages();
    void externalEntitiesAreNeverRead();
    void declaredEntitiesWithinBounds();
    void charactersXmlDoesNotAllow();
};

// Each fixture with the lines its episodes give, in document order.
void TestFeedReader::shapes_data()
{
    // Each row names a fixture stem: stem.xml is read as the feed and stem.tsv holds its expected
    // episode lines. The address is passed to readFeed as the address the feed was taken from.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("address");
    QTest::newRow("WordPress, audio players and links") << "wordpress-audio" << "https://vento.example/feed/";
    QTest::newRow("Podlove, enclosures and durations") << "podlove" << "https://kern.example/feed/mp3/";
    QTest::newRow("Blogger Atom, archive.org embeds") << "blogger-archive" << "https://retradio.example/feeds/posts/default";
    QTest::newRow("Atom enclosure links, xml:base, XHTML") << "atom-enclosures" << "https://atom.example/atom.xml";
    QTest::newRow("Media RSS groups and contents") << "media-rss" << "https://vatikano.example/podcast.xml";
    QTest::newRow("RSS 1.0") << "rss1" << "https://rdf.example/index.rdf";
    QTest::newRow("missing titles and dates, odd dates, duplicates") << "odd-items" << "https://odd.example/feeds/odd-items.xml";
    QTest::newRow("ISO-8859-3") << "encoding-latin3" << "https://enc.example/feed";
    QTest::newRow("windows-1252") << "encoding-windows-1252" << "https://enc.example/feed";
    QTest::newRow("UTF-16 with a mark") << "encoding-utf16-bom" << "https://enc.example/feed";
    QTest::newRow("UTF-8 mark over a declaration") << "encoding-utf8-bom" << "https://enc.example/feed";
    QTest::newRow("prefixes never declared") << "undeclared-prefix" << "https://prefix.example/feed";
}

void TestFeedReader::shapes()
{
    QFETCH(QString, name);
    QFETCH(QString, address);
    const FeedReading reading = readFeed(fixture(name + ".xml"), QUrl(address));
    // The reason is compared first, so a failed read prints its own reason instead of only a
    // mismatch of kinds.
    QCOMPARE(reading.reason, QString());
    QCOMPARE(reading.kind, FeedReading::Kind::Feed);
    // Both sides are split on newlines with empty parts skipped, so a trailing newline in the .tsv
    // file or in the output adds no line.
    const QStringList lines = QString::fromUtf8(episodeLines(reading.feed.episodes)).split(u'\n', Qt::SkipEmptyParts);
    const QStringList expected = QString::fromUtf8(fixture(name + ".tsv")).split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines, expected);
}

void TestFeedReader::refusals_data()
{
    // The reason is only a prefix, checked with startsWith, because several messages go on with
    // the parser's own detail.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    QTest::newRow("0 bytes") << QByteArray() << "フィードが空です";
    QTest::newRow("40 MB") << hugeFeed() << "フィードが大きすぎます（32 MB を超えています）";
    QTest::newRow("binary data") << binaryData() << "フィードを XML として読めません（";
    QTest::newRow("billion laughs") << billionLaughs() << "フィードの実体の展開が大きすぎます";
    QTest::newRow("one entity, many references") << quadraticBlowup() << "フィードの実体の展開が大きすぎます";
    // Plain text fails at its very first character, so this row also pins the position that opens
    // the message.
    QTest::newRow("plain text") << QByteArray("Service Unavailable\n") << "フィードを XML として読めません（1 行 1 列: ";
    QTest::newRow("JSON") << QByteArray("{\"version\": \"https://jsonfeed.org/version/1.1\"}") << "フィードを XML として読めません（";
    // The first 3000 bytes of a valid fixture: a document cut off midway must fail as unreadable
    // XML rather than yield the episodes read so far.
    QTest::newRow("cut off") << fixture("podlove.xml").left(3000) << "フィードを XML として読めません（";
    // This XML is well formed, but its root is neither RSS nor Atom; the reason names that root.
    QTest::newRow("another XML") << QByteArray("<?xml version=\"1.0\"?><svg xmlns=\"http://www.w3.org/2000/svg\"/>")
                                 << "RSS でも Atom でもありません（svg）";
    // An encoding name that no codec knows is refused by name.
    QTest::newRow("unknown encoding") << QByteArray("<?xml version=\"1.0\" encoding=\"x-nenia\"?><rss/>")
                                      << "対応していない文字コードです（x-nenia）";
    // A comment alone has no root element, so it is not a well-formed document.
    QTest::newRow("comment only") << QByteArray("<!-- nenio -->") << "フィードを XML として読めません（";
}

void TestFeedReader::refusals()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    // Every row is read against the same address. A refusal must also leave the episode list
    // empty, not partly filled.
    const FeedReading reading = readFeed(bytes, QUrl("https://hostile.example/feed"));
    QCOMPARE(reading.kind, FeedReading::Kind::Failed);
    QVERIFY2(reading.reason.startsWith(reason), qPrintable(reading.reason));
    QVERIFY(reading.feed.episodes.isEmpty());
}

void TestFeedReader::htmlPages_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // Three pages are to be told apart from feeds: well-formed XHTML, HTML as browsers accept it
    // (unquoted attributes, void elements without a slash, which XML rejects), and a fragment with
    // no html element.
    QTest::newRow("well-formed") << QByteArray("<html><head><title>x</title></head><body/></html>");
    QTest::newRow("as browsers take it")
        << QByteArray("<!DOCTYPE html>\n<html lang=eo><head><meta charset=utf-8><link rel=alternate "
                      "type=application/rss+xml href=/feed/></head><body><p>Saluton<br></body></html>");
    QTest::newRow("without an html element") << QByteArray("<head><title>x</title><body><p>a<p>b</body>");
}

void TestFeedReader::htmlPages()
{
    QFETCH(QByteArray, bytes);
    const FeedReading reading = readFeed(bytes, QUrl("https://page.example/"));
    QCOMPARE(reading.kind, FeedReading::Kind::HtmlPage);
    // A page is not a failure: its kind is HtmlPage and it carries no reason.
    QCOMPARE(reading.reason, QString());
}

void TestFeedReader::externalEntitiesAreNeverRead()
{
    // One external entity names a local file and the other a local port. The title must come out
    // as "ab", so each reference expands to nothing.
    const QByteArray doc = "<?xml version=\"1.0\"?><!DOCTYPE rss [<!ENTITY x SYSTEM \"file:///etc/passwd\">"
                           "<!ENTITY y SYSTEM \"http://127.0.0.1:9/\">]><rss version=\"2.0\"><channel><title>a&x;&y;b"
                           "</title><item><title>t</title><enclosure url=\"https://e.example/a.mp3\" type=\"audio/mpeg\"/>"
                           "</item></channel></rss>";
    const FeedReading reading = readFeed(doc, QUrl("https://e.example/"));
    QCOMPARE(reading.kind, FeedReading::Kind::Feed);
    QCOMPARE(reading.feed.title, QString("ab"));
    // The item after the entities is still read, so skipping the external entities does not end
    // the parse.
    QCOMPARE(reading.feed.episodes.size(), 1);
}

void TestFeedReader::declaredEntitiesWithinBounds()
{
    // Small internal entities expand normally, including one whose value is itself a character
    // reference.
    const QByteArray doc = "<?xml version=\"1.0\"?><!DOCTYPE rss [<!ENTITY eo \"Esperanto\"><!ENTITY nbsp \"&#160;\">]>"
                           "<rss version=\"2.0\"><channel><title>Radio en &eo;</title><item><title>&eo;&nbsp;hodiaŭ</title>"
                           "<enclosure url=\"https://e.example/a.mp3\" type=\"audio/mpeg\"/></item></channel></rss>";
    const FeedReading reading = readFeed(doc, QUrl("https://e.example/"));
    QCOMPARE(reading.kind, FeedReading::Kind::Feed);
    QCOMPARE(reading.feed.title, QString("Radio en Esperanto"));
    QCOMPARE(reading.feed.episodes.value(0).title, QString("Esperanto hodiaŭ"));
}

// Control characters that slipped into a title (as blog software lets
// them): the feed is read without them, whatever its encoding.
void TestFeedReader::charactersXmlDoesNotAllow()
{
    // The bytes 0x0b, 0x01 and 0x1f decode to the same control characters in both encodings, and
    // they must be dropped whichever decoder read them.
    for (const char* encoding : {"UTF-8", "ISO-8859-1"}) {
        const QByteArray doc = QByteArray("<?xml version=\"1.0\" encoding=\"") + encoding
            + "\"?><rss version=\"2.0\"><channel><title>Radio\x0b</title><item><title>Ep\x01 1\x1f</title>"
              "<enclosure url=\"https://e.example/a.mp3\" type=\"audio/mpeg\"/></item></channel></rss>";
        const FeedReading reading = readFeed(doc, QUrl("https://e.example/"));
        QCOMPARE(reading.reason, QString());
        QCOMPARE(reading.feed.title, QString("Radio"));
        // "Ep\x01 1\x1f" becomes "Ep 1": the control characters are removed rather than replaced,
        // and the real space between them stays.
        QCOMPARE(reading.feed.episodes.value(0).title, QString("Ep 1"));
    }
}

// Runs the slots under a QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(TestFeedReader)
#include "tst_feed_reader.moc"
