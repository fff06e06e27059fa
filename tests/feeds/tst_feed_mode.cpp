// SPDX-License-Identifier: GPL-3.0-or-later
#include "feed_server.h"
#include "support/test_certificates.h"

#include "feeds/opml.h"
#include "feeds/subscriptions_file.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace tolvanir;
using test::FeedServer;

namespace {

// Runs the built program as a child process and checks its exit code, its standard output lines
// and its standard error lines. init() runs before every test function. It gives each test a fresh
// temporary home and a FeedServer on loopback that serves two fixture feeds with ETags, and it
// writes a hosts file that points the program's archive host at that server. run() points the XDG
// config, cache and data folders into that home, starts the binary and gathers the results into a
// Run. Most runs use a Japanese locale, so most messages are compared in Japanese; usageErrors
// switches to C.UTF-8.
struct Run {
    // Stays -1 when the process does not finish within run()'s timeout, so any exit-code
    // comparison then fails.
    int exitCode = -1;
    // Output split into lines with empty lines dropped; a trailing newline adds no empty entry.
    QStringList out;
    QStringList err;
    // The unsplit output bytes, kept for byte-exact comparison with the OPML file the program
    // writes.
    QByteArray rawOut;
};

QByteArray fixture(const QString& name)
{
    // Fixtures live under the folder the build passes as TOLVANIR_FEED_FIXTURES.
    QFile file(QStringLiteral(TOLVANIR_FEED_FIXTURES "/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read fixture %s", qPrintable(name));
    return file.readAll();
}

// An RSS feed whose one episode stands inside `channels` nested channels.
QByteArray nestedFeed(int channels)
{
    // Depth traced for 252 channels: rss (1) + 252 channels + item (1) + enclosure (1) = 255
    // levels, the "255 levels deep" row that must still be read under the 256-level bound.
    return "<rss version=\"2.0\">" + QByteArray("<channel>").repeated(channels)
        + "<title>Profunde</title><item><title>Profunda epizodo</title><pubDate>Sun, 06 Apr 2025 20:22:57 +0000</pubDate>"
          "<enclosure url=\"https://a.example/profunde.mp3\" type=\"audio/mpeg\" length=\"100\"/></item>"
        + QByteArray("</channel>").repeated(channels) + "</rss>";
}

// Entities that each name the one declared before them, 50,000 deep.
QByteArray chainedEntitiesFeed()
{
    // e0 is the only literal entity. Each later entity expands to the one before it, so resolving
    // the title's &e49999; takes 50,000 nested steps.
    QByteArray declarations = "<!ENTITY e0 \"profunde\">";
    for (int i = 1; i < 50000; ++i)
        declarations += "<!ENTITY e" + QByteArray::number(i) + " \"&e" + QByteArray::number(i - 1) + ";\">";
    return "<?xml version=\"1.0\"?><!DOCTYPE rss [" + declarations
        + "]><rss version=\"2.0\"><channel><title>&e49999;</title></channel></rss>";
}

// Passes an empty ETag unless one is given; oneFeedOverHttps and hostileFeeds call it with the
// body alone.
FeedServer::Document document(const QByteArray& body, const QByteArray& etag = {})
{
    FeedServer::Document d;
    d.body = body;
    d.etag = etag;
    return d;
}

}  // namespace

// The real program's feed commands, with a configuration and a cache folder
// of their own, against a feed host on loopback.
class TestFeedMode : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // QTest calls init() before each test function, and resetting the unique_ptrs destroys the
    // previous home and server first.
    void init();
    void oneFeed_data();
    void oneFeed();
    void oneFeedOverHttps();
    void firstStartCreatesTheDefaults();
    void importAndExport();
    void refreshTwice();
    void hostileFeeds_data();
    void hostileFeeds();
    void usageErrors_data();
    void usageErrors();

private:
    Run run(const QStringList& arguments, const QProcessEnvironment& more = {}) const;
    // The config folder here is the one run() exports as XDG_CONFIG_HOME, so the tests expect the
    // program to keep its subscriptions at this path.
    QString subscriptionsPath() const { return m_home->filePath("config/tolvanir-subscriptions.opml"); }

    // Owned here so the folder, with everything the program wrote, is deleted when init() replaces
    // it or the test object is destroyed.
    std::unique_ptr<QTemporaryDir> m_home;
    std::unique_ptr<FeedServer> m_server;
};

void TestFeedMode::init()
{
    m_home = std::make_unique<QTemporaryDir>();
    QVERIFY(QDir().mkpath(m_home->filePath("config")));
    m_server = std::make_unique<FeedServer>();
    // The ETags let the second run in refreshTwice ask conditionally for both feeds.
    m_server->set("/vento/feed/", document(fixture("wordpress-audio.xml"), "\"v1\""));
    m_server->set("/kern/feed/mp3/", document(fixture("podlove.xml"), "\"k1\""));
    // Every host the program knows stays on loopback.
    QFile hosts(m_home->filePath("config/tolvanir-hosts.ini"));
    QVERIFY(hosts.open(QIODevice::WriteOnly));
    // url("") gives the server's base address, so "archive" resolves to the loopback server. The
    // file is flushed and closed when `hosts` goes out of scope at the end of init().
    hosts.write(("[hosts]\narchive=" + m_server->url("") + "\n").toUtf8());
}

Run TestFeedMode::run(const QStringList& arguments, const QProcessEnvironment& more) const
{
    QProcess process;
    // Starts from the tester's environment so PATH and similar settings still reach the program.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The program's reports in Japanese, as a Japanese desktop has them.
    env.insert("LC_ALL", "ja_JP.UTF-8");
    // `more` is inserted after LC_ALL so a caller can override the locale, as usageErrors does,
    // but before the XDG variables, so a caller cannot move the program's folders out of the
    // temporary home.
    env.insert(more);
    env.insert("XDG_CONFIG_HOME", m_home->filePath("config"));
    env.insert("XDG_CACHE_HOME", m_home->filePath("cache"));
    env.insert("XDG_DATA_HOME", m_home->filePath("data"));
    // LANGUAGE is removed so a value in the tester's environment cannot choose the message
    // language instead of LC_ALL.
    env.remove("LANGUAGE");
    // With both display variables removed, the feed commands run without any graphical session.
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    process.setProcessEnvironment(env);
    process.start(TOLVANIR_BINARY, arguments);
    Run out;
    // Waits up to two minutes. On timeout the process is killed and a default Run is returned,
    // which fails every later comparison.
    if (!process.waitForFinished(120000)) {
        process.kill();
        return out;
    }
    out.exitCode = process.exitCode();
    out.rawOut = process.readAllStandardOutput();
    out.out = QString::fromUtf8(out.rawOut).split(u'\n', Qt::SkipEmptyParts);
    out.err = QString::fromUtf8(process.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts);
    return out;
}

void TestFeedMode::oneFeed_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("out");
    QTest::addColumn<QString>("error");
    const QString rdf = QStringLiteral(TOLVANIR_FEED_FIXTURES "/rss1.xml");
    // The expected lines come from a .tsv fixture beside the feed, split the same way run() splits
    // the output.
    QTest::newRow("a file") << rdf << 0 << QString::fromUtf8(fixture("rss1.tsv")).split(u'\n', Qt::SkipEmptyParts) << "";
    QTest::newRow("a file's address") << QUrl::fromLocalFile(rdf).toString() << 0
                                      << QString::fromUtf8(fixture("rss1.tsv")).split(u'\n', Qt::SkipEmptyParts) << "";
    // A source that is neither readable nor an address gives exit code 1 and nothing on standard
    // output.
    QTest::newRow("no such file") << "/nonexistent/feed.xml" << 1 << QStringList{}
                                  << "tolvanir: フィードのアドレスでも読めるファイルでもありません: /nonexistent/feed.xml";
}

void TestFeedMode::oneFeed()
{
    QFETCH(QString, source);
    QFETCH(int, exitCode);
    QFETCH(QStringList, out);
    QFETCH(QString, error);
    const Run result = run({"--feed", source});
    QCOMPARE(result.exitCode, exitCode);
    QCOMPARE(result.out, out);
    // An empty expected error stands for "no standard error at all", not for one empty line.
    QCOMPARE(result.err, error.isEmpty() ? QStringList() : QStringList{error});
}

// The program reads a feed over https from a host whose certificate a CA
// made for this run signed, trusted through SSL_CERT_FILE as curl reads it.
void TestFeedMode::oneFeedOverHttps()
{
    const test::TestCertificates certificates;
    // Stops here with the certificate tool's error message, because nothing below means anything
    // without a valid CA and server certificate.
    QVERIFY2(certificates.isValid(), qPrintable(certificates.error()));
    FeedServer secure(test::serverConfiguration(certificates.server()));
    secure.set("/feed/mp3/", document(fixture("podlove.xml")));
    QProcessEnvironment trust;
    trust.insert("SSL_CERT_FILE", certificates.caFile());
    // The same CA file is also offered through CURL_CA_BUNDLE.
    trust.insert("CURL_CA_BUNDLE", certificates.caFile());
    const Run result = run({"--feed", secure.url("/feed/mp3/")}, trust);
    QCOMPARE(result.err, QStringList());
    QCOMPARE(result.exitCode, 0);
    // Confirms that the address really uses https, so this test exercises TLS rather than plain
    // HTTP.
    QVERIFY(secure.url("/feed/mp3/").startsWith("https://"));
    QCOMPARE(result.out, QString::fromUtf8(fixture("podlove.tsv")).split(u'\n', Qt::SkipEmptyParts));

    // Without the CA the certificate is refused, with its reason.
    const Run untrusted = run({"--feed", secure.url("/feed/mp3/")});
    QCOMPARE(untrusted.exitCode, 1);
    // The standard error lines are joined so the reason is found even if the message spans several
    // lines.
    QVERIFY2(untrusted.err.join(' ').contains("サーバーの証明書を信頼できません"), qPrintable(untrusted.err.join(' ')));
}

void TestFeedMode::firstStartCreatesTheDefaults()
{
    // init() creates only the config folder, so no subscriptions file exists before this run.
    QVERIFY(!QFile::exists(subscriptionsPath()));
    const Run result = run({"--export-opml"});
    QCOMPARE(result.exitCode, 0);
    QVERIFY(QFile::exists(subscriptionsPath()));
    // The OPML on standard output must hold exactly the default subscriptions.
    QCOMPARE(readOpml(result.rawOut).subscriptions, SubscriptionsFile::defaults());
    QFile file(subscriptionsPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The export must be byte-for-byte the file the first start wrote.
    QCOMPARE(file.readAll(), result.rawOut);
}

void TestFeedMode::importAndExport()
{
    const QString opml = m_home->filePath("mine.opml");
    QFile file(opml);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(writeOpml({{"Vento", m_server->url("/vento/feed/")}, {"Pola Retradio", "https://pola-retradio.org/feed/"}}, "x"));
    file.close();
    const Run imported = run({"--import-opml", opml});
    QCOMPARE(imported.exitCode, 0);
    // Only one of the two entries counts as added. Together with the 7 exported entries ending in
    // the Vento address, this expects the other entry to be among the defaults already.
    QCOMPARE(imported.out, QStringList{"1 件の購読を加えました。"});
    const Run exported = run({"--export-opml"});
    QCOMPARE(exported.exitCode, 0);
    const QList<Subscription> list = readOpml(exported.rawOut).subscriptions;
    QCOMPARE(list.size(), 7);
    QCOMPARE(list.last().url, m_server->url("/vento/feed/"));
    // An unreadable subscriptions file is reported and left as it is.
    QFile broken(subscriptionsPath());
    QVERIFY(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
    broken.write("ne OPML");
    broken.close();
    const Run refused = run({"--import-opml", opml});
    // The import is refused with exit code 1, and the next lines check that the unreadable file
    // was not overwritten.
    QCOMPARE(refused.exitCode, 1);
    QVERIFY(broken.open(QIODevice::ReadOnly));
    QCOMPARE(broken.readAll(), QByteArray("ne OPML"));
}

// Two subscriptions that read and one that fails: every episode is printed,
// newest first, the failure on standard error; the second run asks
// conditionally, gets 304 and prints the same.
void TestFeedMode::refreshTwice()
{
    QFile file(subscriptionsPath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(writeOpml({{"Vento", m_server->url("/vento/feed/")},
                          {"Kern.punkto", m_server->url("/kern/feed/mp3/")},
                          {"Neniu", m_server->url("/missing/")}}, "x"));
    file.close();
    const Run first = run({"--feeds"});
    // Exit code 1 because one subscription failed, even though the other two printed all their
    // episodes.
    QCOMPARE(first.exitCode, 1);
    // Seven lines from the two feeds, sorted by date across feeds rather than grouped by feed:
    // Vento 2025-04-06 first, Kern.punkto 2025-04-05 at index 3, Kern.punkto 2025-03-22 last.
    QCOMPARE(first.out.size(), 7);
    QVERIFY(first.out[0].startsWith("Vento\t2025-04-06T20:22:57Z\tElsendo de la 6-a de aprilo (1/3)\t"));
    QVERIFY(first.out[3].startsWith("Kern.punkto\t2025-04-05T06:00:00Z\tKP042 Lingvaj rajtoj\t"));
    QVERIFY(first.out[6].startsWith("Kern.punkto\t2025-03-22T07:00:00Z\tKP040 Horoj\t"));
    // A subscription failure is reported as "tolvanir: name <address>: reason", with the HTTP
    // status in the reason.
    QCOMPARE(first.err, QStringList{"tolvanir: Neniu <" + m_server->url("/missing/") + ">: ページが見つかりません（HTTP 404）"});

    const Run second = run({"--feeds"});
    QCOMPARE(second.exitCode, 1);
    QCOMPARE(second.out, first.out);
    // Exactly one conditional request per feed means only the second run sent a validator.
    // Identical output after two 304 answers means the second run printed episodes kept from the
    // first run.
    QCOMPARE(m_server->conditionalRequests("/vento/feed/"), 1);
    QCOMPARE(m_server->conditionalRequests("/kern/feed/mp3/"), 1);
    QCOMPARE(m_server->notModifiedAnswers("/vento/feed/"), 1);
    QCOMPARE(m_server->notModifiedAnswers("/kern/feed/mp3/"), 1);
}

// Feeds nested far deeper than any real one (a 950 KB file of 50,000
// nested channels, entities that name one another 50,000 deep) are refused
// with their reason, read from a file or subscribed, and the others are
// still printed; one nested just within the bound is read.
void TestFeedMode::hostileFeeds_data()
{
    QTest::addColumn<QByteArray>("feed");
    QTest::addColumn<QString>("reason");  // empty: read
    // The expected reason names the 256-level bound.
    QTest::newRow("50,000 nested channels") << nestedFeed(50000) << "フィードの入れ子が深すぎます（256 階層を超えています）";
    QTest::newRow("entities named 50,000 deep") << chainedEntitiesFeed() << "フィードの実体の展開が大きすぎます";
    // 252 channels put the enclosure at level 255 (see nestedFeed), one below the bound, so an
    // empty reason means it must be read.
    QTest::newRow("an episode 255 levels deep") << nestedFeed(252) << "";
}

void TestFeedMode::hostileFeeds()
{
    QFETCH(QByteArray, feed);
    QFETCH(QString, reason);
    const QString path = m_home->filePath("hostile.xml");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(feed);
    file.close();
    // The expected line is tab-separated: feed title, UTC date, episode title, audio address,
    // length, and an empty last field after the final tab.
    const QString line = "Profunde\t2025-04-06T20:22:57Z\tProfunda epizodo\thttps://a.example/profunde.mp3\t100\t";

    // First the file is read directly, so an error names the file path.
    const Run one = run({"--feed", path});
    QCOMPARE(one.exitCode, reason.isEmpty() ? 0 : 1);
    QCOMPARE(one.out, reason.isEmpty() ? QStringList{line} : QStringList());
    QCOMPARE(one.err, reason.isEmpty() ? QStringList() : QStringList{"tolvanir: " + path + ": " + reason});

    // Then the same bytes are served over HTTP and subscribed next to Kern.punkto, so an error
    // names the subscription and its address.
    m_server->set("/hostile/", document(feed));
    QFile subscriptions(subscriptionsPath());
    QVERIFY(subscriptions.open(QIODevice::WriteOnly));
    subscriptions.write(writeOpml({{"Kern.punkto", m_server->url("/kern/feed/mp3/")}, {"Profunde", m_server->url("/hostile/")}}, "x"));
    subscriptions.close();
    const Run all = run({"--feeds"});
    QCOMPARE(all.exitCode, reason.isEmpty() ? 0 : 1);
    // Kern.punkto contributes three lines, and a readable Profunde adds one.
    QCOMPARE(all.out.size(), reason.isEmpty() ? 4 : 3);
    QCOMPARE(all.out.contains(line), reason.isEmpty());
    // Profunde's 2025-04-06 episode is newer than every Kern.punkto episode, so when it is read it
    // sorts before them and the last line is still Kern.punkto's.
    QVERIFY(all.out.last().startsWith("Kern.punkto\t"));
    QCOMPARE(all.err, reason.isEmpty() ? QStringList()
                                       : QStringList{"tolvanir: Profunde <" + m_server->url("/hostile/") + ">: " + reason});
}

void TestFeedMode::usageErrors_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("reason");
    // Each message here is English because usageErrors runs with C.UTF-8.
    QTest::newRow("--feed without a value") << QStringList{"--feed"} << "tolvanir: --feed needs a value";
    QTest::newRow("two modes") << QStringList{"--feeds", "--list"}
                               << "tolvanir: give only one of --list, --feed, --feeds, --import-opml, --export-opml";
    QTest::newRow("--export-opml with a value") << QStringList{"--export-opml=x"} << "tolvanir: --export-opml takes no value";
    QTest::newRow("an OPML file that is not there") << QStringList{"--import-opml", "/nonexistent.opml"}
                                                     << "tolvanir: cannot read the OPML file: /nonexistent.opml";
}

void TestFeedMode::usageErrors()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, reason);
    QProcessEnvironment english;
    english.insert("LC_ALL", "C.UTF-8");
    const Run result = run(arguments, english);
    // Usage errors exit with 2, which keeps them apart from the 1 that feed and file failures
    // give.
    QCOMPARE(result.exitCode, 2);
    QVERIFY(result.out.isEmpty());
    // value(0) gives an empty string when nothing was printed, so the comparison fails instead of
    // reading out of range.
    QCOMPARE(result.err.value(0), reason);
    // A refused command line must not trigger the first-start creation of the default
    // subscriptions that firstStartCreatesTheDefaults checks.
    QVERIFY(!QFile::exists(subscriptionsPath()));
}

// Uses a QCoreApplication, so the tests need no display.
QTEST_GUILESS_MAIN(TestFeedMode)
#include "tst_feed_mode.moc"
