// SPDX-License-Identifier: GPL-3.0-or-later
#include "feeds/feed_cache.h"
#include "feeds/opml.h"
#include "feeds/subscriptions_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <unistd.h>
#include <QTemporaryDir>
#include <QTest>

using namespace tolvanir;

namespace {

// Tests the feed files on disk. It covers readOpml and writeOpml, SubscriptionsFile creating
// defaults, merging imports and refusing to write over a file it cannot read, and FeedCache
// keeping one file per feed and refusing damaged ones. The helpers read or write a whole file,
// giving an empty array or false on failure, list subscription addresses, and build a two-episode
// CachedFeed. Each test works in its own QTemporaryDir.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// True only if the file opened and every byte was written.
bool writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

QStringList urls(const QList<Subscription>& list)
{
    QStringList out;
    for (const Subscription& s : list)
        out.append(s.url);
    return out;
}

// The first episode has a +02:00 offset so cacheRoundTrip can check the offset survives; the
// second has no date and -1 length and duration, the unknown values.
CachedFeed sampleCache()
{
    CachedFeed c;
    c.url = "https://c.example/feed/";
    c.etag = "\"abc-123\"";
    c.lastModified = "Sun, 06 Apr 2025 20:22:57 GMT";
    c.feed.title = "Kaŝmemoro";
    Episode e;
    e.feedTitle = c.feed.title;
    e.title = "Unu";
    e.audioUrl = "https://c.example/1.mp3";
    e.published = QDateTime(QDate(2025, 4, 6), QTime(22, 22, 57), Qt::OffsetFromUTC, 7200);
    e.length = 40614912;
    e.duration = 2537;
    c.feed.episodes.append(e);
    // The same Episode is reused, so feedTitle carries over to the second one.
    e.title = "Du, sen dato";
    e.audioUrl = "https://c.example/2.mp3";
    e.published = {};
    e.length = -1;
    e.duration = -1;
    c.feed.episodes.append(e);
    return c;
}

}  // namespace

class TestFeedFiles : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void opmlReading_data();
    void opmlReading();
    void opmlRoundTrip();
    void defaultsOnFirstStart();
    void importMerges();
    void unreadableFileIsNeverWritten_data();
    void unreadableFileIsNeverWritten();
    void cacheRoundTrip();
    void damagedCache_data();
    void damagedCache();
};

void TestFeedFiles::opmlReading_data()
{
    QTest::addColumn<QByteArray>("opml");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QStringList>("addresses");
    QTest::addColumn<QString>("error");
    QTest::newRow("podcast app export, nested, repeats")
        << QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<opml version=\"1.0\"><head><title>Abonoj</title></head><body>"
                      "<outline text=\"feeds\"><outline type=\"rss\" text=\"Unu\" xmlUrl=\"https://a.example/feed\" htmlUrl=\"https://a.example/\"/>"
                      "<outline text=\"Du (teksto)\" title=\"Du\" xmlurl=\" https://b.example/rss \"/></outline>"
                      "<outline text=\"Sen titolo\" xmlUrl=\"https://a.example/feed\"/>"
                      "<outline xmlUrl=\"http://c.example/x?a=1&amp;b=2\"/>"
                      "<outline text=\"Dosiero\" xmlUrl=\"file:///etc/passwd\"/><outline text=\"Nenio\"/>"
                      "<outline text=\"Linio&#10;rompita\" xmlUrl=\"https://d.example/\"/></body></opml>")
        << QStringList{"Unu", "Du", "http://c.example/x?a=1&b=2", "Linio rompita"}
        << QStringList{"https://a.example/feed", "https://b.example/rss", "http://c.example/x?a=1&b=2", "https://d.example/"} << "";
    QTest::newRow("not OPML") << QByteArray("<rss version=\"2.0\"/>") << QStringList{} << QStringList{}
                              << "OPML ファイルではありません（rss）";
    // The error carries the XML reader's line, column and message.
    QTest::newRow("not XML") << QByteArray("xmlUrl=https://a.example/") << QStringList{} << QStringList{}
                             << "OPML ファイルを XML として読めません（1 行 1 列: Start tag expected.）";
    QTest::newRow("empty") << QByteArray() << QStringList{} << QStringList{} << "OPML ファイルが空です";
    // Nested entities multiply the text; the reader stops with the expansion error instead of
    // reading any subscription.
    QTest::newRow("entity bomb")
        << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE opml [<!ENTITY a \"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\">"
                      "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">]>"
                      "<opml><body><outline text=\"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;"
                      "&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\" xmlUrl=\"https://a.example/\"/></body></opml>")
        << QStringList{} << QStringList{} << "OPML ファイルの実体の展開が大きすぎます";
}

void TestFeedFiles::opmlReading()
{
    QFETCH(QByteArray, opml);
    QFETCH(QStringList, titles);
    QFETCH(QStringList, addresses);
    QFETCH(QString, error);
    const OpmlReading reading = readOpml(opml);
    QCOMPARE(reading.error, error);
    QStringList gotTitles;
    for (const Subscription& s : reading.subscriptions)
        gotTitles.append(s.title);
    QCOMPARE(gotTitles, titles);
    QCOMPARE(urls(reading.subscriptions), addresses);
}

// Ampersands, angle brackets, quotes and non-ASCII text must survive escaping in titles and
// addresses.
void TestFeedFiles::opmlRoundTrip()
{
    const QList<Subscription> list = {{"Unu & du <tri>", "https://a.example/feed?x=1&y=2"}, {"Ĉiuĵaŭde \"citaĵo\"", "https://b.example/"}};
    const QByteArray written = writeOpml(list, "Tolvanir");
    QVERIFY(written.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    QVERIFY(written.contains("<opml version=\"2.0\">"));
    const OpmlReading back = readOpml(written);
    QCOMPARE(back.error, QString());
    // Subscriptions compare equal, title and address, after writing and reading back.
    QCOMPARE(back.subscriptions, list);
}

void TestFeedFiles::defaultsOnFirstStart()
{
    QTemporaryDir dir;
    // The config folder does not exist yet, so the first load must make it as well as the file.
    const QString path = dir.filePath("config/tolvanir-subscriptions.opml");
    const SubscriptionsFile file(path);
    const SubscriptionsFile::Load first = file.load();
    QVERIFY(first.ok);
    QVERIFY(first.created);
    QCOMPARE(first.error, QString());
    QCOMPARE(first.subscriptions, SubscriptionsFile::defaults());
    QCOMPARE(urls(first.subscriptions),
             QStringList({"https://pola-retradio.org/feed/", "https://www.podkasto.net/feed/", "https://kern.punkto.info/feed/mp3/",
                          "https://movada-vid.punkto.info/feed/mp3/", "https://esperantaretradio.blogspot.com/feeds/posts/default",
                          "https://www.vaticannews.va/eo/podcast/esperanto-programo.podcast.xml"}));
    // The file written on disk holds exactly the defaults.
    QCOMPARE(readOpml(readAll(path)).subscriptions, SubscriptionsFile::defaults());
    // The second start reads what the first wrote, and writes nothing.
    const SubscriptionsFile::Load second = file.load();
    QVERIFY(second.ok);
    QVERIFY(!second.created);
    QCOMPARE(second.subscriptions, SubscriptionsFile::defaults());
}

void TestFeedFiles::importMerges()
{
    QTemporaryDir dir;
    const SubscriptionsFile file(dir.filePath("subs.opml"));
    QVERIFY(file.load().ok);
    // Kern.punkto's address is already among the defaults, under another title; only Nova is new.
    const QByteArray opml = writeOpml({{"Kern.punkto (alia nomo)", "https://kern.punkto.info/feed/mp3/"}, {"Nova", "https://nova.example/feed"}}, "x");
    const SubscriptionsFile::Import first = file.import(opml);
    QVERIFY(first.ok);
    QCOMPARE(first.added, 1);
    const QList<Subscription> after = file.load().subscriptions;
    QCOMPARE(after.size(), 7);
    QCOMPARE(after.last(), Subscription({"Nova", "https://nova.example/feed"}));
    // The existing subscription keeps its title, and the new one goes at the end: six defaults
    // plus one is seven.
    QCOMPARE(after[2].title, QString("Kern.punkto"));
    // The same again adds nothing and leaves the file as it was.
    const QByteArray before = readAll(file.path());
    const SubscriptionsFile::Import again = file.import(opml);
    QVERIFY(again.ok);
    QCOMPARE(again.added, 0);
    // Importing nothing new leaves the file's bytes as they were.
    QCOMPARE(readAll(file.path()), before);
    // A document that is no OPML is refused.
    const SubscriptionsFile::Import bad = file.import("<html/>");
    QVERIFY(!bad.ok);
    QCOMPARE(readAll(file.path()), before);
}

void TestFeedFiles::unreadableFileIsNeverWritten_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("obstacle");
    // Rows: a readable OPML made write-only, a folder where the file should be, text that is not
    // OPML, and OPML cut to 60 bytes.
    QTest::newRow("no permission") << writeOpml({{"Mia", "https://mia.example/"}}, "x") << "permission";
    QTest::newRow("a folder in its place") << QByteArray() << "folder";
    QTest::newRow("not OPML") << QByteArray("[TOLVANIR]\nmp3= 1\n") << "";
    QTest::newRow("cut off") << writeOpml({{"Mia", "https://mia.example/"}}, "x").left(60) << "";
}

void TestFeedFiles::unreadableFileIsNeverWritten()
{
    QFETCH(QByteArray, contents);
    QFETCH(QString, obstacle);
    // The root user ignores permission bits, so the permission row cannot fail to read.
    if (obstacle == "permission" && geteuid() == 0)
        QSKIP("root reads every file");
    QTemporaryDir dir;
    const QString path = dir.filePath("subs.opml");
    if (obstacle == "folder")
        QVERIFY(QDir().mkpath(path + "/inside"));
    else
        QVERIFY(writeAll(path, contents));
    if (obstacle == "permission")
        QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
    const SubscriptionsFile file(path);
    const SubscriptionsFile::Load load = file.load();
    QVERIFY(!load.ok);
    QVERIFY(load.error.startsWith("購読ファイルを読めません: " + path));
    const SubscriptionsFile::Import import = file.import(writeOpml({{"Nova", "https://nova.example/"}}, "x"));
    QVERIFY(!import.ok);
    // The import is refused and its error ends by saying the file is left unchanged.
    QVERIFY(import.error.endsWith("購読ファイルは書き換えません。"));
    // Read permission comes back so the contents can be compared and the temporary folder removed.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (obstacle == "folder")
        QVERIFY(QFileInfo(path + "/inside").isDir());
    else
        QCOMPARE(readAll(path), contents);
}

void TestFeedFiles::cacheRoundTrip()
{
    QTemporaryDir dir;
    const FeedCache cache(dir.filePath("feeds"));
    const CachedFeed sample = sampleCache();
    // Nothing is loaded for a feed never stored; store() returns an empty string on success.
    QVERIFY(!cache.load(sample.url));
    QCOMPARE(cache.store(sample), QString());
    const auto back = cache.load(sample.url);
    QVERIFY(back);
    QCOMPARE(back->etag, sample.etag);
    QCOMPARE(back->lastModified, sample.lastModified);
    QCOMPARE(back->feed.title, sample.feed.title);
    // Episodes compare equal, the missing date and -1 values included.
    QCOMPARE(back->feed.episodes, sample.feed.episodes);
    // The offset is kept as +02:00, not converted to UTC.
    QCOMPARE(back->feed.episodes[0].published.offsetFromUtc(), 7200);
    // One file per feed, named by a hash of its address.
    QCOMPARE(QDir(dir.filePath("feeds")).entryList(QDir::Files).size(), 1);
    // Different addresses give different files, and the other address loads nothing.
    QVERIFY(cache.fileOf(sample.url) != cache.fileOf(sample.url + "x"));
    QVERIFY(!cache.load(sample.url + "x"));
}

void TestFeedFiles::damagedCache_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // The damaged rows edit the encoding's own text. If a replaced piece is absent from it, the
    // good bytes stay, load() succeeds and the row fails.
    const QByteArray good = FeedCache::encode(sampleCache());
    QTest::newRow("cut off") << good.left(good.size() / 2);
    // A file stating another feed's address than the one asked for is refused.
    QTest::newRow("another address") << QByteArray(good).replace("https://c.example/feed/", "https://d.example/feed/");
    QTest::newRow("another format") << QByteArray(good).replace("\"format\":1", "\"format\":2");
    QTest::newRow("audio that is no web address") << QByteArray(good).replace("https://c.example/1.mp3", "file:///etc/passwd");
    // The escaped CR LF puts a line break inside the stored ETag, which must be refused.
    QTest::newRow("validator with a line break") << QByteArray(good).replace("abc-123", "a\\r\\nX-Evil: 1");
    QTest::newRow("bad date") << QByteArray(good).replace("2025-04-06T22:22:57+02:00", "yesterday");
    QTest::newRow("binary") << QByteArray("\x00\x01\x02\xff", 4);
}

void TestFeedFiles::damagedCache()
{
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    const FeedCache cache(dir.path());
    // The bytes go exactly where load() looks for this feed.
    QVERIFY(writeAll(cache.fileOf(sampleCache().url), bytes));
    QVERIFY(!cache.load(sampleCache().url));
}

QTEST_GUILESS_MAIN(TestFeedFiles)
#include "tst_feed_files.moc"
