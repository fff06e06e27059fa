// SPDX-License-Identifier: GPL-3.0-or-later
// What the reader keeps of an item besides its audio: the notes as readable
// text with their links, the chapters, the guid and the page; and the
// hostile shapes of each (scripts, control characters, ten megabytes of
// notes, chapters out of order or past the end, a guid repeated, a feed
// of 100,000 items).
#include "feeds/chapters.h"
#include "feeds/feed_reader.h"
#include "feeds/notes_source.h"
#include "feeds/notes_text.h"

#include <QFile>
#include <QTest>

using namespace tolvanir;

namespace {

// Tests the notes, chapter and feed-reading functions in process rather than through the program.
// rss() wraps items in a channel that declares the content, itunes and psc namespaces, and item()
// builds one item with a title, an optional guid and one mp3 enclosure named after its audio
// argument. read() parses through readFeed and only warns when the result is not a feed, so the
// test's own comparisons report the failure. kBase is the page address that relative note links
// are resolved against.
const QUrl kBase(QStringLiteral("https://kern.example/2025/04/kp-124/"));

QByteArray fixture(const QString& name)
{
    // Fixtures live under the folder the build passes as TOLVANIR_FEED_FIXTURES; a missing one
    // aborts the whole binary through qFatal.
    QFile file(QStringLiteral(TOLVANIR_FEED_FIXTURES "/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read fixture %s", qPrintable(name));
    return file.readAll();
}

QByteArray rss(const QByteArray& items)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<rss version=\"2.0\" "
           "xmlns:content=\"http://purl.org/rss/1.0/modules/content/\" "
           "xmlns:itunes=\"http://www.itunes.com/dtds/podcast-1.0.dtd\" "
           "xmlns:psc=\"http://podlove.org/simple-chapters\"><channel><title>Kern.punkto</title>"
        + items + "</channel></rss>";
}

QByteArray item(const QByteArray& guid, const QByteArray& audio, const QByteArray& more = QByteArray())
{
    QByteArray out = "<item><title>" + audio + "</title>";
    // With an empty guid argument the item gets no guid element at all.
    if (!guid.isEmpty())
        out += "<guid isPermaLink=\"false\">" + guid + "</guid>";
    return out + "<enclosure url=\"https://a.example/" + audio + ".mp3\" type=\"audio/mpeg\"/>" + more + "</item>";
}

Feed read(const QByteArray& bytes)
{
    // The feed's own address is passed so the reader can resolve relative addresses against it.
    const FeedReading reading = readFeed(bytes, QUrl("https://kern.example/feed/"));
    if (reading.kind != FeedReading::Kind::Feed)
        qWarning("not read: %s", qPrintable(reading.reason));
    return reading.feed;
}

QStringList chapterLines(const QList<Chapter>& chapters)
{
    QStringList out;
    // Each chapter becomes "startMs title", for example "90000 Temo" for a chapter starting at
    // 1:30.
    for (const Chapter& c : chapters)
        out.append(QString::number(c.startMs) + ' ' + c.title);
    return out;
}

}  // namespace

class TestFeedNotes : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void notesText_data();
    void notesText();
    void notesLinks_data();
    void notesLinks();
    void longNotesCut();
    void chapterStart_data();
    void chapterStart();
    void chaptersTidied_data();
    void chaptersTidied();
    void readerKeepsNotesChaptersGuidAndPage();
    void notesSources_data();
    void notesSources();
    void repeatedGuid();
    void hundredThousandItems();
    void notesMadeLaterAsAtOnce_data();
    void notesMadeLaterAsAtOnce();
};

void TestFeedNotes::notesText_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("text");
    QTest::newRow("paragraphs") << "<p>Unu.</p><p>Du.</p>" << "Unu.\n\nDu.";
    QTest::newRow("a line break") << "Unu<br>du<br/>tri" << "Unu\ndu\ntri";
    QTest::newRow("inline tags join") << "Ep<b>isodo</b> <i>42</i>" << "Episodo 42";
    // A list item becomes a line starting with "・", and the list is set off from the paragraph
    // before it by a blank line.
    QTest::newRow("a list") << "<p>Temoj:</p><ul><li>unu</li><li>du</li></ul>" << "Temoj:\n\n・unu\n・du";
    QTest::newRow("headings") << "<h2>Titolo</h2>Teksto" << "Titolo\n\nTeksto";
    // References are decoded only once, so &lt;b&gt; becomes the literal text "<b>" and is not
    // taken for a tag.
    QTest::newRow("references") << "<p>Ĉu &lt;b&gt; &amp; &scirc;i &#x16D; &hellip;?</p>" << "Ĉu <b> & ŝi ŭ …?";
    QTest::newRow("references in plain text") << "Tom &amp; Jerry &hellip;" << "Tom & Jerry …";
    // Runs of spaces, newlines and tabs inside HTML collapse to one space, and the ends are
    // trimmed.
    QTest::newRow("blanks made one") << "<p>  multe \n\t spaco  </p>" << "multe spaco";
    QTest::newRow("scripts and styles left out")
        << "<style>p{color:red}</style><p>Bona</p><script>alert('<p>x</p>')</script><p>teksto</p>"
        << "Bona\n\nteksto";
    // An unclosed script drops everything after its opening tag.
    QTest::newRow("an unclosed script") << "<p>Antaŭe</p><script>document.write('x')" << "Antaŭe";
    QTest::newRow("comments and declarations") << "<!-- kaŝita --><!DOCTYPE html><?xml x?>Videbla" << "Videbla";
    // C0 controls, DEL and U+0085 are removed, but the printable "[31m" left from an escape
    // sequence stays as text.
    QTest::newRow("control characters") << QString("Unu\x01\x07" "du\x1b" "[31mtri\x7f\u0085") << "Unudu[31mtri";
    QTest::newRow("direction overrides") << QString("Bon\u202Eeco \u2066x\u2069") << "Boneco x";
    // A < that does not start a tag stays in the text, and so does the >.
    QTest::newRow("a stray <") << "1 < 2 kaj 3 > 2" << "1 < 2 kaj 3 > 2";
    // A tag cut off at the end of the input is dropped together with its unfinished attribute.
    QTest::newRow("a tag cut off") << "<p>Fino<a href=\"https://a.example/" << "Fino";
    // Text without tags keeps its line breaks, and three newlines in a row shrink to one blank
    // line.
    QTest::newRow("plain text keeps its lines") << "Unu linio\nDua linio\n\n\nNova alineo" << "Unu linio\nDua linio\n\nNova alineo";
    QTest::newRow("plain text with CR LF") << "Unu\r\nDu\r\n\r\nTri" << "Unu\nDu\n\nTri";
    QTest::newRow("nothing") << "" << "";
    QTest::newRow("only tags") << "<p></p><div><br></div>" << "";
}

void TestFeedNotes::notesText()
{
    QFETCH(QString, html);
    QFETCH(QString, text);
    QCOMPARE(notesOfHtml(html, kBase).text, text);
}

void TestFeedNotes::notesLinks_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QStringList>("links");
    // Double quotes, single quotes and unquoted values are all read, and the repeated address
    // appears only once, at its first position.
    QTest::newRow("in order, each once")
        << "<a href=\"https://uea.org/\">UEA</a> <a href='https://tejo.org/'>TEJO</a> <a href=https://uea.org/>ree</a>"
        << QStringList{"https://uea.org/", "https://tejo.org/"};
    // "../kp-123/" is resolved from kBase's /2025/04/kp-124/ to /2025/04/kp-123/, and "/pri/" from
    // the host root.
    QTest::newRow("resolved against the page") << "<a href=\"../kp-123/\">antaŭa</a> <a href=\"/pri/\">pri</a>"
                                               << QStringList{"https://kern.example/2025/04/kp-123/",
                                                              "https://kern.example/pri/"};
    // Addresses with other schemes, here javascript, mailto and file, are left out of the links.
    QTest::newRow("only web addresses")
        << "<a href=\"javascript:alert(1)\">x</a><a href=\"mailto:a@b.example\">y</a><a href=\"file:///etc/passwd\">z</a>"
        << QStringList{};
    // A > inside a quoted attribute value does not end the tag, so the href after it is still
    // found.
    QTest::newRow("a quoted >") << "<a title=\"1 > 0\" href=\"https://a.example/\">a</a>" << QStringList{"https://a.example/"};
}

void TestFeedNotes::notesLinks()
{
    QFETCH(QString, html);
    QFETCH(QStringList, links);
    QCOMPARE(notesOfHtml(html, kBase).links, links);
}

// Ten megabytes of notes are read in one pass and cut at a line's end.
void TestFeedNotes::longNotesCut()
{
    QString html;
    html.reserve(10 * 1024 * 1024);
    // Each paragraph's link ends in the text's current length, so every link is different and the
    // link cap must be what limits the count.
    while (html.size() < 10 * 1024 * 1024)
        html += QStringLiteral("<p>Longa alineo pri la kongreso, kun <a href=\"https://a.example/%1\">ligilo</a>.</p>")
                    .arg(html.size());
    const NotesText notes = notesOfHtml(html, kBase);
    // The allowance of 2 is the "\n\n" that separates the cut text from the notesCutText() marker.
    QVERIFY(notes.text.size() <= kLongestNotes + notesCutText().size() + 2);
    QVERIFY(notes.text.endsWith("\n\n" + notesCutText()));
    // The text is cut after a whole paragraph, so it ends in "ligilo." right before the separator.
    QVERIFY(notes.text.chopped(notesCutText().size() + 2).endsWith("ligilo."));
    // Exactly kMostNoteLinks links are kept, even though far more distinct links appear.
    QCOMPARE(notes.links.size(), kMostNoteLinks);
}

void TestFeedNotes::chapterStart_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("ms");  // -1: no time
    // 1 h (3,600,000) + 2 min (120,000) + 3 s (3,000) + 456 ms = 3,723,456 ms.
    QTest::newRow("hh:mm:ss.mmm") << "01:02:03.456" << qint64(3723456);
    QTest::newRow("h:mm:ss") << "1:02:03" << qint64(3723000);
    QTest::newRow("mm:ss") << "02:03" << qint64(123000);
    QTest::newRow("seconds") << "75" << qint64(75000);
    // ".5" is read as a decimal fraction, 500 ms, not as 5 ms.
    QTest::newRow("a short fraction") << "00:00:01.5" << qint64(1500);
    // Only milliseconds are kept from a longer fraction: .123456 gives 123.
    QTest::newRow("a long fraction") << "00:00:01.123456" << qint64(1123);
    QTest::newRow("blanks around") << " 00:01:00 " << qint64(60000);
    // Minutes and seconds must be below 60, so this is refused rather than read as an hour.
    QTest::newRow("minutes past 59") << "00:60:00" << qint64(-1);
    QTest::newRow("a negative") << "-00:01:00" << qint64(-1);
    QTest::newRow("letters") << "1h2m" << qint64(-1);
    QTest::newRow("four fields") << "1:2:3:4" << qint64(-1);
    QTest::newRow("empty") << "" << qint64(-1);
    QTest::newRow("two dots") << "1.2.3" << qint64(-1);
    // 170 hours is more than a week's 168 hours (604,800,000 ms), so it is refused.
    QTest::newRow("beyond a week") << "170:00:00" << qint64(-1);
    // A number too large for the millisecond range is refused rather than allowed to overflow.
    QTest::newRow("huge") << "99999999999999999999" << qint64(-1);
}

void TestFeedNotes::chapterStart()
{
    QFETCH(QString, text);
    QFETCH(qint64, ms);
    // value_or(-1) turns "no time" into the table's -1.
    QCOMPARE(chapterStartMs(text).value_or(-1), ms);
}

void TestFeedNotes::chaptersTidied_data()
{
    QTest::addColumn<QByteArray>("chapters");
    QTest::addColumn<QByteArray>("duration");
    QTest::addColumn<QStringList>("kept");
    QTest::newRow("in order") << QByteArray("<psc:chapter start=\"0\" title=\"Enkonduko\"/>"
                                            "<psc:chapter start=\"00:01:30\" title=\"Temo\"/>")
                              << QByteArray("10:00") << QStringList{"0 Enkonduko", "90000 Temo"};
    QTest::newRow("out of order") << QByteArray("<psc:chapter start=\"00:05:00\" title=\"C\"/>"
                                                "<psc:chapter start=\"00:00:00\" title=\"A\"/>"
                                                "<psc:chapter start=\"00:02:00\" title=\"B\"/>")
                                  << QByteArray("10:00") << QStringList{"0 A", "120000 B", "300000 C"};
    QTest::newRow("past the end") << QByteArray("<psc:chapter start=\"00:00:00\" title=\"A\"/>"
                                                "<psc:chapter start=\"00:09:59\" title=\"B\"/>"
                                                "<psc:chapter start=\"00:30:00\" title=\"Z\"/>")
                                  << QByteArray("10:00") << QStringList{"0 A", "599000 B"};
    QTest::newRow("no duration keeps them") << QByteArray("<psc:chapter start=\"05:00:00\" title=\"Z\"/>") << QByteArray()
                                            << QStringList{"18000000 Z"};
    QTest::newRow("bad starts left out") << QByteArray("<psc:chapter start=\"x\" title=\"X\"/>"
                                                       "<psc:chapter title=\"sen komenco\"/>"
                                                       "<psc:chapter start=\"1\" title=\"Bona\"/>")
                                         << QByteArray() << QStringList{"1000 Bona"};
    QTest::newRow("titles made one line")
        << QByteArray("<psc:chapter start=\"0\" title=\"Unu&#10;du&#9;tri&#x202E;\"/>") << QByteArray()
        << QStringList{"0 Unu du tri"};
}

void TestFeedNotes::chaptersTidied()
{
    QFETCH(QByteArray, chapters);
    QFETCH(QByteArray, duration);
    QFETCH(QStringList, kept);
    // The duration element is added only when the row gives one, so the "no duration" rows really
    // have none.
    const QByteArray more = (duration.isEmpty() ? QByteArray() : "<itunes:duration>" + duration + "</itunes:duration>")
        + "<psc:chapters version=\"1.2\">" + chapters + "</psc:chapters>";
    const Feed feed = read(rss(item("g", "a", more)));
    QCOMPARE(feed.episodes.size(), 1);
    QCOMPARE(chapterLines(feed.episodes[0].chapters), kept);
}

void TestFeedNotes::readerKeepsNotesChaptersGuidAndPage()
{
    const Feed feed = read(fixture("podlove.xml"));
    QVERIFY(feed.episodes.size() >= 2);
    const Episode& e = feed.episodes[0];
    // The guid is kept exactly as the fixture writes it.
    QCOMPARE(e.guid, QString("podlove-2025-04-05t06:00:00+00:00-abc123"));
    QCOMPARE(e.link, QString("https://kern.example/kp042-lingvaj-rajtoj/"));
    QCOMPARE(e.notes, QString("Ni parolas pri lingvaj rajtoj. Aŭskultu ankaŭ la antaŭan epizodon."));
    QCOMPARE(e.links, QStringList{"https://kern.example/kp041-antauxa/"});
    QCOMPARE(chapterLines(e.chapters), (QStringList{"0 Enkonduko", "90000 Temo"}));
    // When an item's guid is unique, the episode's identity is the guid itself.
    QCOMPARE(episodeIdentity(e), e.guid);
    // An item without notes or chapters.
    QVERIFY(feed.episodes[1].notes.isEmpty());
    QVERIFY(feed.episodes[1].chapters.isEmpty());
}

// The notes come from content:encoded, else the description, else the
// iTunes summary; several files of one item share them and the guid is
// told apart for each.
void TestFeedNotes::notesSources_data()
{
    QTest::addColumn<QByteArray>("more");
    QTest::addColumn<QString>("notes");
    // The content wins even though it comes last in the item, so the priority order decides, not
    // the element order.
    QTest::newRow("content first") << QByteArray("<itunes:summary>resumo</itunes:summary><description>priskribo</description>"
                                                 "<content:encoded><![CDATA[<p>enhavo</p>]]></content:encoded>")
                                   << "enhavo";
    // The escaped HTML in the description is decoded first and then made text, which leaves only
    // "priskribo".
    QTest::newRow("then the description") << QByteArray("<itunes:summary>resumo</itunes:summary>"
                                                        "<description>&lt;p&gt;priskribo&lt;/p&gt;</description>")
                                          << "priskribo";
    // A summary without tags keeps its line break.
    QTest::newRow("then the summary") << QByteArray("<itunes:summary>resumo\nkun du linioj</itunes:summary>")
                                      << "resumo\nkun du linioj";
    // Content that holds only whitespace counts as empty, so the description is used instead.
    QTest::newRow("an empty content passed over") << QByteArray("<content:encoded> </content:encoded><description>ĉi</description>")
                                                  << "ĉi";
}

void TestFeedNotes::notesSources()
{
    QFETCH(QByteArray, more);
    QFETCH(QString, notes);
    const Feed feed = read(rss(item("g", "a", more)));
    QCOMPARE(feed.episodes.size(), 1);
    QCOMPARE(feed.episodes[0].notes, notes);
}

// A guid an earlier item had: the later item is known by its audio
// address. The files of one item: "#2" after the guid.
void TestFeedNotes::repeatedGuid()
{
    const Feed feed = read(rss(item("same", "a") + item("same", "b")
                               + "<item><title>du</title><guid>two</guid>"
                                 "<enclosure url=\"https://a.example/c.mp3\" type=\"audio/mpeg\"/>"
                                 "<enclosure url=\"https://a.example/d.mp3\" type=\"audio/mpeg\"/></item>"));
    // Four episodes come from three items, because the last item's two enclosures each become an
    // episode.
    QCOMPARE(feed.episodes.size(), 4);
    QCOMPARE(episodeIdentity(feed.episodes[0]), QString("same"));
    // The second "same" gets its audio address as its identity instead of the guid.
    QCOMPARE(episodeIdentity(feed.episodes[1]), QString("https://a.example/b.mp3"));
    QCOMPARE(episodeIdentity(feed.episodes[2]), QString("two"));
    // The first file of the two-file item keeps the bare guid, and the second gets "#2" appended.
    QCOMPARE(episodeIdentity(feed.episodes[3]), QString("two#2"));
}

void TestFeedNotes::hundredThousandItems()
{
    QByteArray items;
    // About 120 bytes per item are reserved so the buffer is not reallocated over and over while
    // 100,000 items are appended.
    items.reserve(100000 * 120);
    for (int i = 0; i < 100000; ++i)
        items += item(QByteArray::number(i), "e" + QByteArray::number(i), "<description>n" + QByteArray::number(i) + "</description>");
    const Feed feed = read(rss(items));
    QCOMPARE(feed.episodes.size(), 100000);
    // The last item's description is its notes, which also shows that item order is kept all the
    // way to the end.
    QCOMPARE(feed.episodes.last().notes, QString("n99999"));
}

// Notes kept as the feed wrote them and made text where they are used read
// exactly as notes made text while the feed is read, in every fixture.
void TestFeedNotes::notesMadeLaterAsAtOnce_data()
{
    QTest::addColumn<QString>("name");
    // The list covers every feed dialect and encoding among the fixtures, so both notes paths see
    // the same range of inputs.
    for (const char* name : {"wordpress-audio.xml", "podlove.xml", "blogger-archive.xml", "atom-enclosures.xml",
                             "media-rss.xml", "odd-items.xml", "rss1.xml", "undeclared-prefix.xml",
                             "encoding-latin3.xml", "encoding-windows-1252.xml"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestFeedNotes::notesMadeLaterAsAtOnce()
{
    QFETCH(QString, name);
    const QUrl address("https://kern.example/feed/");
    const FeedReading atOnce = readFeed(fixture(name), address);
    // NotesAs::Source keeps the notes as the feed wrote them, and makeNotesText below then turns
    // each into text.
    FeedReading later = readFeed(fixture(name), address, NotesAs::Source);
    QCOMPARE(later.kind, FeedReading::Kind::Feed);
    for (Episode& e : later.feed.episodes)
        makeNotesText(e);
    // Whole episodes are compared, so making notes text later must also leave every other field as
    // the one-pass reading sets it.
    QCOMPARE(later.feed.episodes, atOnce.feed.episodes);
}

// Uses a QCoreApplication, since these tests need no display.
QTEST_GUILESS_MAIN(TestFeedNotes)
#include "tst_feed_notes.moc"
