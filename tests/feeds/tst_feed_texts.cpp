// SPDX-License-Identifier: GPL-3.0-or-later
#include "feeds/archive_metadata.h"
#include "feeds/audio_links.h"
#include "feeds/episode_line.h"
#include "feeds/feed_dates.h"
#include "feeds/feed_download.h"
#include "feeds/feed_discovery.h"
#include "feeds/feed_numbers.h"
#include "feeds/html_text.h"

#include <QTest>

using namespace tolvanir;

namespace {

// A moment as "2025-04-06T20:22:57+02:00" (its own offset) or "" when invalid.
QString written(const QDateTime& d)
{
    return d.isValid() ? d.toString(Qt::ISODate) : QString();
}

// Writes each link as its URL, followed by " @identifier" when it came from an archive.org embed,
// so one string shows both.
QStringList addresses(const QList<AudioLink>& links)
{
    QStringList out;
    for (const AudioLink& l : links)
        out.append(l.url.toString() + (l.archiveIdentifier.isEmpty() ? QString() : " @" + l.archiveIdentifier));
    return out;
}

}  // namespace

class TestFeedTexts : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void dates_data();
    void dates();
    void durations_data();
    void durations();
    void lengths_data();
    void lengths();
    void titles_data();
    void titles();
    void audioInHtml_data();
    void audioInHtml();
    void archiveEmbeds_data();
    void archiveEmbeds();
    void discovery_data();
    void discovery();
    void archiveMetadata_data();
    void archiveMetadata();
    void lines_data();
    void lines();
    void newestFirst();
    void conditionalFields_data();
    void conditionalFields();
};

void TestFeedTexts::dates_data()
{
    // Each row pairs a date text with its expected ISO form; "" means feedDate gave an invalid
    // moment.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("RFC 822") << "Sun, 06 Apr 2025 20:22:57 +0000" << "2025-04-06T20:22:57Z";
    // The offset written in the text is kept in the result, not converted to UTC.
    QTest::newRow("offset kept") << "Sun, 06 Apr 2025 20:22:57 +0200" << "2025-04-06T20:22:57+02:00";
    QTest::newRow("no weekday") << "06 Apr 2025 20:22:57 -0000" << "2025-04-06T20:22:57Z";
    QTest::newRow("GMT") << "Sun, 6 Apr 2025 20:22:57 GMT" << "2025-04-06T20:22:57Z";
    QTest::newRow("UT") << "Sun, 06 Apr 2025 20:22:57 UT" << "2025-04-06T20:22:57Z";
    // Named zones map to fixed offsets: EST to -05:00, PDT to -07:00.
    QTest::newRow("EST") << "Sun, 06 Apr 2025 20:22:57 EST" << "2025-04-06T20:22:57-05:00";
    QTest::newRow("PDT") << "Sun, 06 Apr 2025 20:22:57 PDT" << "2025-04-06T20:22:57-07:00";
    QTest::newRow("military letter") << "Sun, 06 Apr 2025 20:22:57 Z" << "2025-04-06T20:22:57Z";
    // Two-digit years take their century from the value: 25 gives 2025, 98 gives 1998.
    QTest::newRow("two-digit year") << "Sun, 06 Apr 25 20:22:57 +0000" << "2025-04-06T20:22:57Z";
    QTest::newRow("last century") << "Thu, 01 Jan 98 00:00:00 GMT" << "1998-01-01T00:00:00Z";
    QTest::newRow("extra blanks") << "  Sun,   06  Apr   2025   20:22:57   +0000  " << "2025-04-06T20:22:57Z";
    QTest::newRow("no comma") << "Sun 06 Apr 2025 20:22:57 +0000" << "2025-04-06T20:22:57Z";
    QTest::newRow("full names, lower case") << "sunday, 06 april 2025 20:22:57 +0000" << "2025-04-06T20:22:57Z";
    // A missing seconds part reads as :00; below, a missing zone reads as UTC and a missing time
    // as midnight.
    QTest::newRow("no seconds") << "Sun, 06 Apr 2025 20:22 +0000" << "2025-04-06T20:22:00Z";
    QTest::newRow("no zone") << "Sun, 06 Apr 2025 20:22:57" << "2025-04-06T20:22:57Z";
    QTest::newRow("no time") << "06 Apr 2025" << "2025-04-06T00:00:00Z";
    // "GMT" followed by an offset takes the offset.
    QTest::newRow("GMT+offset") << "Sun, 06 Apr 2025 20:22:57 GMT+0200" << "2025-04-06T20:22:57+02:00";
    QTest::newRow("offset with colon") << "Sun, 06 Apr 2025 20:22:57 +02:00" << "2025-04-06T20:22:57+02:00";
    // The month may come before the day.
    QTest::newRow("month first") << "Sun, Apr 06 2025 20:22:57 +0000" << "2025-04-06T20:22:57Z";
    // Second 60 is held at 59 of the same minute, since QTime has no leap seconds.
    QTest::newRow("leap second") << "Sat, 31 Dec 2016 23:59:60 +0000" << "2016-12-31T23:59:59Z";
    QTest::newRow("RFC 3339") << "2025-04-06T20:22:57Z" << "2025-04-06T20:22:57Z";
    // Fractional seconds are dropped, and ISO texts take the same offset forms and defaults as the
    // mail-style dates.
    QTest::newRow("RFC 3339 offset") << "2025-04-06T21:10:00.000+02:00" << "2025-04-06T21:10:00+02:00";
    QTest::newRow("ISO offset without colon") << "2025-04-06T21:10:00+0200" << "2025-04-06T21:10:00+02:00";
    QTest::newRow("ISO blank, lower t") << "2025-04-06 21:10:00" << "2025-04-06T21:10:00Z";
    QTest::newRow("ISO lower t") << "2025-04-06t21:10:00z" << "2025-04-06T21:10:00Z";
    QTest::newRow("ISO date alone") << "2025-04-06" << "2025-04-06T00:00:00Z";
    QTest::newRow("ISO minutes only") << "2025-04-06T21:10+01:00" << "2025-04-06T21:10:00+01:00";
    // Text that is not a date, or that is empty, gives an invalid moment, and written() turns that
    // into "".
    QTest::newRow("no date") << "nevalida dato" << "";
    QTest::newRow("empty") << "" << "";
    // Days that do not exist, hours past 23, unknown zone names, offsets past 24 hours, junk after
    // the zone and three-digit years are all refused.
    QTest::newRow("31 February") << "31 Feb 2025 10:00:00 GMT" << "";
    QTest::newRow("hour 25") << "06 Apr 2025 25:00:00 GMT" << "";
    QTest::newRow("unknown zone") << "06 Apr 2025 10:00:00 XYZT" << "";
    QTest::newRow("offset too large") << "2025-04-06T10:00:00+25:00" << "";
    QTest::newRow("ISO junk after") << "2025-04-06T10:00:00Zjunk" << "";
    QTest::newRow("three-digit year") << "06 Apr 202 10:00:00 GMT" << "";
}

void TestFeedTexts::dates()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(written(feedDate(text)), expected);
}

void TestFeedTexts::durations_data()
{
    QTest::addColumn<QString>("text");
    // Seconds that durationSeconds gives for each text; -1 means refused.
    QTest::addColumn<qint64>("seconds");
    QTest::newRow("seconds") << "3600" << qint64(3600);
    // Fractions are cut off, not rounded: 3600.75 gives 3600.
    QTest::newRow("fraction") << "3600.75" << qint64(3600);
    QTest::newRow("M:SS") << "9:05" << qint64(545);
    // Two parts are minutes and seconds, with no cap on the minutes: 75:30 is 75 * 60 + 30 = 4530.
    // Three parts add hours: 1:02:03 is 3600 + 120 + 3 = 3723.
    QTest::newRow("MM:SS over an hour") << "75:30" << qint64(4530);
    QTest::newRow("H:MM:SS") << "1:02:03" << qint64(3723);
    QTest::newRow("HH:MM:SS") << "00:42:17" << qint64(2537);
    QTest::newRow("with blanks") << " 00:42:17 " << qint64(2537);
    // The seconds part must be below 60, so "1:75" is refused.
    QTest::newRow("seconds over 59") << "1:75" << qint64(-1);
    QTest::newRow("words") << "42 minutoj" << qint64(-1);
    QTest::newRow("negative") << "-5" << qint64(-1);
    QTest::newRow("four parts") << "1:2:3:4" << qint64(-1);
    // 999999999 seconds is about 31 years, so the row is refused as longer than a week.
    QTest::newRow("longer than a week") << "999999999" << qint64(-1);
    QTest::newRow("empty") << "" << qint64(-1);
}

void TestFeedTexts::durations()
{
    QFETCH(QString, text);
    QFETCH(qint64, seconds);
    QCOMPARE(durationSeconds(text), seconds);
}

void TestFeedTexts::lengths_data()
{
    QTest::addColumn<QString>("text");
    // Bytes that declaredLength gives for each text; -1 means unknown.
    QTest::addColumn<qint64>("bytes");
    QTest::newRow("plain") << "40614912" << qint64(40614912);
    QTest::newRow("blanks") << " 123 " << qint64(123);
    // 0 and 1 both give -1, so a declared length counts only from 2 bytes up. Units and numbers
    // beyond qint64 are refused as well.
    QTest::newRow("zero is unknown") << "0" << qint64(-1);
    QTest::newRow("one is unknown") << "1" << qint64(-1);
    QTest::newRow("negative") << "-5" << qint64(-1);
    QTest::newRow("with unit") << "12 MB" << qint64(-1);
    QTest::newRow("absurd") << "99999999999999999999" << qint64(-1);
}

void TestFeedTexts::lengths()
{
    QFETCH(QString, text);
    QFETCH(qint64, bytes);
    QCOMPARE(declaredLength(text), bytes);
}

void TestFeedTexts::titles_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("text");
    // Runs of white space shrink to one and the ends are trimmed. Inline tags join their
    // neighbours with nothing, while br and p separate words with a space.
    QTest::newRow("tags and blanks") << "  <b>Novaĵoj</b>   de <i>hodiaŭ</i> " << "Novaĵoj de hodiaŭ";
    QTest::newRow("inline tags join") << "Ep<b>1</b>" << "Ep1";
    QTest::newRow("breaks separate") << "Unu<br/>Du<p>Tri</p>" << "Unu Du Tri";
    // Numeric references (decimal and hex) and named ones decode alike; an unknown name and a bare
    // ampersand stay as written.
    QTest::newRow("references") << "&amp; &lt;3 &#233; &#xE9; &eacute; &scirc;&ubreve; &hellip;" << "& <3 é é é ŝŭ …";
    QTest::newRow("unknown reference stays") << "a &foo; b & c" << "a &foo; b & c";
    QTest::newRow("escaped tags stay text") << "&lt;b&gt;" << "<b>";
    // NUL, a lone surrogate and a code point past the Unicode range each become U+FFFD.
    QTest::newRow("bad numbers") << "&#0;&#xD800;&#99999999;" << "\uFFFD\uFFFD\uFFFD";
    // A "<" or ">" that does not belong to a tag stays text, and comments vanish.
    QTest::newRow("lone angle") << "1 < 2 > 0" << "1 < 2 > 0";
    QTest::newRow("comment") << "a<!-- b -->c" << "ac";
    // An unclosed tag at the end drops everything from its "<" on.
    QTest::newRow("cut-off tag") << "a<b c=\"" << "a";
}

void TestFeedTexts::titles()
{
    QFETCH(QString, html);
    QFETCH(QString, text);
    QCOMPARE(plainTextOfHtml(html), text);
}

void TestFeedTexts::audioInHtml_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QStringList>("expected");
    const QString base = "https://b.example/dir/page.html";
    QTest::newRow("audio and source") << "<audio src=\"a.mp3\"></audio><audio controls><source src=\"/s\" type=\"audio/ogg\"><source src=\"v.webm\"></audio>"
                                      << QStringList{"https://b.example/dir/a.mp3", "https://b.example/s", "https://b.example/dir/v.webm"};
    // A source outside audio counts only with an audio type, so the one inside video is left out.
    QTest::newRow("source outside audio needs a type") << "<video><source src=\"v.mp4\"></video><source src=\"x\" type=\"audio/mpeg\">"
                                                       << QStringList{"https://b.example/dir/x"};
    // Links count by the extension of their path, in any case; the query and fragment are ignored
    // for the match but kept in the address, and z.html is skipped.
    QTest::newRow("links by extension, query ignored")
        << "<a href='x.MP3?dl=1'>a</a><A HREF=y.m4a>b</A><a href=\"z.html\">c</a><a href=\"w.opus#t\">d</a>"
        << QStringList{"https://b.example/dir/x.MP3?dl=1", "https://b.example/dir/y.m4a", "https://b.example/dir/w.opus#t"};
    // Eight extensions count; .mp4 is not among them.
    QTest::newRow("every extension") << "<a href=1.mp3><a href=2.m4a><a href=3.ogg><a href=4.opus><a href=5.oga><a href=6.aac><a href=7.flac><a href=8.wav><a href=9.mp4>"
                                     << QStringList{"https://b.example/dir/1.mp3", "https://b.example/dir/2.m4a", "https://b.example/dir/3.ogg",
                                                    "https://b.example/dir/4.opus", "https://b.example/dir/5.oga", "https://b.example/dir/6.aac",
                                                    "https://b.example/dir/7.flac", "https://b.example/dir/8.wav"};
    // Entities in attribute values are decoded before the address is resolved.
    QTest::newRow("entities in addresses") << "<a href=\"a.mp3?x=1&amp;y=2\">"
                                           << QStringList{"https://b.example/dir/a.mp3?x=1&y=2"};
    // Only web addresses count: javascript:, file: and data: are dropped.
    QTest::newRow("only web addresses") << "<a href=\"javascript:play('a.mp3')\"><a href=\"file:///a.mp3\"><audio src=\"data:audio/mpeg;base64,AA\"></audio>"
                                        << QStringList{};
    // An archive.org embed iframe becomes a link tagged with its item identifier; other iframes
    // are ignored.
    QTest::newRow("archive.org embeds") << "<iframe src=\"https://archive.org/embed/abc-1\"></iframe><iframe src=\"https://www.youtube.com/embed/x\"></iframe>"
                                        << QStringList{"https://archive.org/embed/abc-1 @abc-1"};
    // Text inside comments and script elements is not searched for links.
    QTest::newRow("scripts and comments are no HTML") << "<!-- <a href=c.mp3> --><script>var a='<a href=s.mp3>'</script><a href=real.mp3>"
                                                      << QStringList{"https://b.example/dir/real.mp3"};
    // A tag left open at the very end still gives its link.
    QTest::newRow("text with angles") << "1 < 2 and <a href=\"a.mp3\"" << QStringList{"https://b.example/dir/a.mp3"};
}

void TestFeedTexts::audioInHtml()
{
    QFETCH(QString, html);
    QFETCH(QStringList, expected);
    QCOMPARE(addresses(audioLinksInHtml(html, QUrl("https://b.example/dir/page.html"))), expected);
}

void TestFeedTexts::archiveEmbeds_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("identifier");
    QTest::newRow("plain") << "https://archive.org/embed/retradio-2025" << "retradio-2025";
    QTest::newRow("www, more path, query") << "http://www.archive.org/embed/a_b.c/file.mp3?autoplay=1" << "a_b.c";
    // A details path, a host that only begins with archive.org, an empty segment, percent-encoded
    // characters like these and 101 characters all give "".
    QTest::newRow("details page") << "https://archive.org/details/x" << "";
    QTest::newRow("other host") << "https://archive.org.example/embed/x" << "";
    QTest::newRow("empty identifier") << "https://archive.org/embed/" << "";
    QTest::newRow("odd characters") << "https://archive.org/embed/a%2F..%2Fb" << "";
    QTest::newRow("too long") << "https://archive.org/embed/" + QString(101, 'a') << "";
}

void TestFeedTexts::archiveEmbeds()
{
    QFETCH(QString, url);
    QFETCH(QString, identifier);
    QCOMPARE(archiveEmbedIdentifier(QUrl(url)), identifier);
}

void TestFeedTexts::discovery_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QStringList>("feeds");
    // discoveredFeeds keeps links with rel alternate and an RSS or Atom type, in page order,
    // resolved against the page; the stylesheet link is skipped.
    QTest::newRow("WordPress head")
        << "<head><link rel=\"alternate\" type=\"application/rss+xml\" title=\"Feed\" href=\"https://w.example/feed/\" />"
           "<link rel=\"alternate\" type=\"application/rss+xml\" title=\"Comments\" href=\"https://w.example/comments/feed/\" />"
           "<link rel='stylesheet' href='x.css'></head>"
        << QStringList{"https://w.example/feed/", "https://w.example/comments/feed/"};
    QTest::newRow("Blogger Atom, relative") << "<link rel=\"alternate\" type=\"application/atom+xml\" href=\"/feeds/posts/default\">"
                                            << QStringList{"https://p.example/feeds/posts/default"};
    // Upper-case names, a type in another case with parameters, a different attribute order and
    // extra rel words are all accepted; "f.xml" resolves into /blog/.
    QTest::newRow("case, order, charset") << "<LINK TYPE=\"Application/RSS+XML; charset=utf-8\" HREF=f.xml REL=\"Alternate Home\">"
                                          << QStringList{"https://p.example/blog/f.xml"};
    // A base element changes what relative hrefs resolve against.
    QTest::newRow("base element") << "<base href=\"https://cdn.example/x/\"><link rel=alternate type=application/rss+xml href=f>"
                                   << QStringList{"https://cdn.example/x/f"};
    // rel self and non-feed types are skipped.
    QTest::newRow("not alternate or not a feed") << "<link rel=\"self\" type=\"application/rss+xml\" href=a><link rel=alternate type=text/html href=b>"
                                                 << QStringList{};
    // The same resolved address is reported once, even under two types.
    QTest::newRow("repeats once") << "<link rel=alternate type=application/rss+xml href=/f><link rel=alternate type=application/atom+xml href=/f>"
                                  << QStringList{"https://p.example/f"};
    // Non-web schemes are dropped.
    QTest::newRow("no web address") << "<link rel=alternate type=application/rss+xml href=\"file:///etc/x\">" << QStringList{};
}

void TestFeedTexts::discovery()
{
    QFETCH(QString, html);
    QFETCH(QStringList, feeds);
    QStringList found;
    for (const QUrl& url : discoveredFeeds(html, QUrl("https://p.example/blog/index.html")))
        found.append(url.toString());
    QCOMPARE(found, feeds);
}

void TestFeedTexts::archiveMetadata_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("url");
    QTest::addColumn<qint64>("length");
    QTest::addColumn<qint64>("duration");
    QTest::addColumn<QString>("error");
    // The first original audio file wins: the metadata file and derivatives are passed over, and
    // so is the later second.mp3. Its address is the base, then /download/x/, then the name
    // percent-encoded (space %20, parentheses %28 and %29); a size of 14155776 gives the length,
    // and 1769.84 gives 1769 seconds.
    QTest::newRow("first original audio")
        << QByteArray(R"({"created":1,"dir":"/1/items/x","files":[
            {"name":"x_meta.xml","source":"original","format":"Metadata"},
            {"name":"x.png","source":"derivative","format":"PNG"},
            {"name":"x_vbr.mp3","source":"derivative","format":"VBR MP3","size":"1000"},
            {"name":"Elsendo 6 (aprilo).mp3","source":"original","format":"VBR MP3","size":"14155776","length":"1769.84"},
            {"name":"second.mp3","source":"original","format":"VBR MP3"}],"metadata":{"identifier":"x"}})")
        << "https://archive.org/download/x/Elsendo%206%20%28aprilo%29.mp3" << qint64(14155776) << qint64(1769) << "";
    // A folder in the name stays a path segment. A length of 29:30 reads as 29 * 60 + 30 = 1770
    // seconds, and no size gives -1.
    QTest::newRow("in a folder, minutes") << QByteArray(R"({"files":[{"name":"2025/a.ogg","source":"original","length":"29:30"}]})")
                                          << "https://archive.org/download/x/2025/a.ogg" << qint64(-1) << qint64(1770) << "";
    // An empty object means the item does not exist; every error names the identifier, "x" here.
    QTest::newRow("unknown item") << QByteArray("{}") << "" << qint64(-1) << qint64(-1) << "archive.org にその項目がありません（x）";
    QTest::newRow("no audio") << QByteArray(R"({"files":[{"name":"a.pdf","source":"original"}]})") << "" << qint64(-1) << qint64(-1)
                              << "archive.org の項目に音声ファイルがありません（x）";
    // Names that begin with "../" or "/" would point outside the item and are skipped, so this
    // item counts as having no audio.
    QTest::newRow("names that leave the item") << QByteArray(R"({"files":[{"name":"../y/a.mp3","source":"original"},{"name":"/a.mp3","source":"original"}]})")
                                               << "" << qint64(-1) << qint64(-1) << "archive.org の項目に音声ファイルがありません（x）";
    // A body that is not JSON gives its own error.
    QTest::newRow("not JSON") << QByteArray("<html>") << "" << qint64(-1) << qint64(-1) << "archive.org の情報を読めません（x）";
}

void TestFeedTexts::archiveMetadata()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, url);
    QFETCH(qint64, length);
    QFETCH(qint64, duration);
    QFETCH(QString, error);
    const ArchiveAudio audio = firstOriginalAudio(json, QUrl("https://archive.org"), "x");
    QCOMPARE(audio.error, error);
    QCOMPARE(audio.url, url);
    QCOMPARE(audio.length, length);
    QCOMPARE(audio.duration, duration);
}

void TestFeedTexts::lines_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("line");
    QTest::newRow("plain") << "Ep 1" << "https://a.example/1.mp3" << "F\t2025-04-06T20:22:57Z\tEp 1\thttps://a.example/1.mp3\t100\t60\n";
    // Tabs, line breaks, backslashes and other control characters in the title or address are
    // escaped (\t, \n, \r, \\, \x01), so a value cannot add a field or a line.
    QTest::newRow("forged fields and lines") << "a\tb\nc\rd\\e\x01" << "https://a.example/x\ty.mp3"
                                             << "F\t2025-04-06T20:22:57Z\ta\\tb\\nc\\rd\\\\e\\x01\thttps://a.example/x\\ty.mp3\t100\t60\n";
}

void TestFeedTexts::lines()
{
    QFETCH(QString, title);
    QFETCH(QString, url);
    QFETCH(QString, line);
    Episode e;
    e.feedTitle = "F";
    // The published time 22:22:57 at +02:00 is written as 20:22:57Z, so lines always carry UTC.
    // The fields are feed title, date, title, address, length and duration.
    e.published = QDateTime(QDate(2025, 4, 6), QTime(22, 22, 57), Qt::OffsetFromUTC, 7200);
    e.title = title;
    e.audioUrl = url;
    e.length = 100;
    e.duration = 60;
    QCOMPARE(episodeLine(e), line);
    e.published = {};
    e.length = -1;
    e.duration = -1;
    // With no date and -1 for length and duration, those fields are empty but their tabs remain,
    // so each line keeps six fields.
    QCOMPARE(episodeLine(e), line.section('\t', 0, 0) + "\t\t" + line.section('\t', 2, 3) + "\t\t\n");
}

void TestFeedTexts::newestFirst()
{
    QList<Episode> episodes(5);
    // Episodes 1 and 3 have no date (-1).
    const int days[] = {2, -1, 5, -1, 3};
    for (int i = 0; i < 5; ++i) {
        episodes[i].title = QString::number(i);
        if (days[i] >= 0)
            episodes[i].published = QDateTime(QDate(2025, 4, days[i]), QTime(12, 0), Qt::UTC);
    }
    // The same moment in another offset sorts by the moment.
    episodes[4].published = QDateTime(QDate(2025, 4, 3), QTime(23, 0), Qt::OffsetFromUTC, 12 * 3600);
    sortNewestFirst(episodes);
    QStringList order;
    for (const Episode& e : episodes)
        order.append(e.title);
    // The newest is 5 April (2). Next comes episode 4, whose 23:00 at +12:00 is 11:00 UTC on 3
    // April, then 2 April (0). The undated episodes follow last in their original order (1, 3).
    QCOMPARE(order, QStringList({"2", "4", "0", "1", "3"}));
}

void TestFeedTexts::conditionalFields_data()
{
    QTest::addColumn<QByteArray>("etag");
    QTest::addColumn<QByteArray>("lastModified");
    QTest::addColumn<QByteArray>("fields");
    // One header line for each validator present, each ended by CRLF, If-None-Match first.
    QTest::newRow("both") << QByteArray("\"v1\"") << QByteArray("Sun, 06 Apr 2025 20:22:57 GMT")
                          << QByteArray("If-None-Match: \"v1\"\r\nIf-Modified-Since: Sun, 06 Apr 2025 20:22:57 GMT\r\n");
    // A weak tag is sent as given.
    QTest::newRow("weak tag only") << QByteArray("W/\"x\"") << QByteArray() << QByteArray("If-None-Match: W/\"x\"\r\n");
    QTest::newRow("none") << QByteArray() << QByteArray() << QByteArray();
    // Values that hold a line break or another control character give no fields here, so a value
    // cannot add a header of its own.
    QTest::newRow("a line break cannot add a field") << QByteArray("\"a\"\r\nX-Evil: 1") << QByteArray("x\ny")
                                                     << QByteArray();
    QTest::newRow("other control characters") << QByteArray("\"a\x00\"", 4) << QByteArray("\x7f") << QByteArray();
}

void TestFeedTexts::conditionalFields()
{
    QFETCH(QByteArray, etag);
    QFETCH(QByteArray, lastModified);
    QFETCH(QByteArray, fields);
    // conditionalFields is called on the class, with no download object.
    QCOMPARE(FeedDownload::conditionalFields(etag, lastModified), fields);
}

QTEST_GUILESS_MAIN(TestFeedTexts)
#include "tst_feed_texts.moc"
