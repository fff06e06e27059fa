// SPDX-License-Identifier: GPL-3.0-or-later
#include "feed_server.h"

#include "core/curl_web_client.h"
#include "support/test_certificates.h"
#include "feeds/episode_line.h"
#include "feeds/feed_fetch.h"
#include "feeds/feed_refresh.h"
#include "library/database.h"
#include "library/library_file.h"
#include "library/library_store.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace tolvanir;
using test::FeedServer;

namespace {

// Upper bound for any single wait on a job or signal, so a hang fails the test after a minute
// instead of blocking the run.
constexpr int kWaitMs = 60000;

// Ends the run through qFatal when a fixture cannot be read, so no test starts from empty bytes.
QByteArray fixture(const QString& name)
{
    QFile file(QStringLiteral(TOLVANIR_FEED_FIXTURES "/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read fixture %s", qPrintable(name));
    return file.readAll();
}

// Builds a server answer from a body and optional validators. Both validators default to empty,
// which the rows without an ETag or a Last-Modified rely on.
FeedServer::Document document(const QByteArray& body, const QByteArray& etag = {}, const QByteArray& lastModified = {})
{
    FeedServer::Document d;
    d.body = body;
    d.etag = etag;
    d.lastModified = lastModified;
    return d;
}

QByteArray smallFeed(const QString& title, int episodes)
{
    QByteArray out = "<rss version=\"2.0\"><channel><title>" + title.toUtf8() + "</title>";
    for (int i = 1; i <= episodes; ++i) {
        out += "<item><title>" + QByteArray::number(i) + "</title><pubDate>0" + QByteArray::number(i)
            + " Apr 2025 10:00:00 GMT</pubDate><enclosure url=\"https://audio.example/" + title.toUtf8() + "-"
            + QByteArray::number(i) + ".mp3\" type=\"audio/mpeg\" length=\"1000\"/></item>";
    }
    return out + "</channel></rss>";
}

// A feed whose items carry notes: each item's guid, then its notes' HTML.
QByteArray feedWithNotes(const QList<std::pair<QByteArray, QByteArray>>& items)
{
    // The content namespace is declared so that content:encoded is read as the item's notes. Each
    // note's HTML sits in CDATA, so it reaches the reader as text, not as markup. The guid also
    // serves as the title and the file name.
    QByteArray out = "<rss version=\"2.0\" xmlns:content=\"http://purl.org/rss/1.0/modules/content/\"><channel>"
                     "<title>Notoj</title>";
    for (const auto& [guid, notes] : items) {
        out += "<item><title>" + guid + "</title><guid>" + guid + "</guid><enclosure url=\"https://audio.example/" + guid
            + ".mp3\" type=\"audio/mpeg\"/><content:encoded><![CDATA[" + notes + "]]></content:encoded></item>";
    }
    return out + "</channel></rss>";
}

// The spy is connected before isFinished is checked. A job that has already ended returns at once,
// and a later finished signal is still caught; the wait gives up after kWaitMs.
template <typename Job>
bool waitFor(Job& job)
{
    QSignalSpy spy(&job, &Job::finished);
    return job.isFinished() || spy.wait(kWaitMs);
}

FeedFetchResult fetch(WebClient& web, const QString& url, const QUrl& archive = {})
{
    // The archive address is passed on for archive.org embeds. A fetch that does not end aborts
    // the run, so result() is read only from a finished job.
    FeedFetch job(web, FeedFetchRequest{url, {}, {}, archive, 30});
    job.start();
    if (!waitFor(job))
        qFatal("the fetch did not end");
    return job.result();
}

// Turns episodes into their tab-separated lines with empty lines skipped, so whole lists can be
// compared.
QStringList lines(const QList<Episode>& episodes)
{
    return QString::fromUtf8(episodeLines(episodes)).split(u'\n', Qt::SkipEmptyParts);
}

}  // namespace

class TestFeedRefresh : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void discoveryAndArchiveEmbeds();
    void refusedOverTheWire_data();
    void refusedOverTheWire();
    void conditionalRefresh();
    void atMostSixAtOnce();
    void cancelKeepsWhatWasThere();
    void notesMadeTextForNewAndChangedItems();
    void overHttps();

private:
    // Holds the cache folders and the library file for the whole run. Each slot uses its own
    // subfolder or file so that they do not share state.
    QTemporaryDir m_dir;
    // One web client, shared by every slot.
    CurlWebClient m_web;
};

void TestFeedRefresh::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

// A blog's page names its Atom feed; the feed's audio lives only in
// archive.org embeds, which the metadata service (this server) resolves.
// An item the service does not know is left out and named.
void TestFeedRefresh::discoveryAndArchiveEmbeds()
{
    FeedServer server;
    FeedServer::Document page = document("<!DOCTYPE html><html><head><meta charset=utf-8><link rel=\"alternate\" "
                                         "type=\"application/atom+xml\" title=\"Retradio - Atom\" "
                                         "href=\"/feeds/posts/default\"></head><body><p>Saluton</body></html>");
    page.contentType = "text/html; charset=UTF-8";
    // The page is served as text/html, so the fetch must find the Atom link in it and resolve its
    // href against the page. That is why feedUrl below is the feeds path and not "/".
    server.set("/", page);
    server.set("/feeds/posts/default", document(fixture("blogger-archive.xml"), "\"b1\""));
    // The first file whose source is original and whose name is audio supplies the address, size
    // and length. The _meta.xml original is passed over because it is not audio, and the
    // derivative .ogg is never considered.
    server.set("/metadata/retradio-2025-04-06",
               document(R"({"files":[{"name":"retradio-2025-04-06_meta.xml","source":"original"},
                        {"name":"retradio 2025-04-06.mp3","source":"original","size":"7077888","length":"1474.6"},
                        {"name":"retradio 2025-04-06.ogg","source":"derivative"}]})"));
    // This item's only original file, a.ogg, has no size or length, so its line ends in two empty
    // fields. The fixture's third item, retradio-2025-04-05-b, has no metadata here and must come
    // back as a problem.
    server.set("/metadata/retradio-2025-04-05-a", document(R"({"files":[{"name":"a.ogg","source":"original"}]})"));
    // The server's own root is passed as the archive address, so metadata requests and download
    // links point at this server.
    const FeedFetchResult result = fetch(m_web, server.url("/"), QUrl(server.url("")));
    QCOMPARE(result.reason, QString());
    QCOMPARE(result.outcome, FeedFetchResult::Outcome::Read);
    QCOMPARE(result.feedUrl, server.url("/feeds/posts/default"));
    QCOMPARE(result.etag, QByteArray("\"b1\""));
    QCOMPARE(lines(result.feed.episodes),
             QStringList({"Retradio\t2025-04-06T19:10:00Z\tElsendo 2025-04-06\t" + server.url("/download/retradio-2025-04-06/retradio%202025-04-06.mp3") + "\t7077888\t1474",
                          "Retradio\t2025-04-05T18:00:00Z\tDu partoj (1/2)\t" + server.url("/download/retradio-2025-04-05-a/a.ogg") + "\t\t"}));
    // The unknown item is named as a problem, yet the fetch still reads the feed with the other
    // two episodes.
    QCOMPARE(result.problems.size(), 1);
    QVERIFY2(result.problems[0].startsWith("archive.org の情報を得られません（retradio-2025-04-05-b）: "), qPrintable(result.problems[0]));
    // This item's metadata was requested exactly once during the fetch.
    QCOMPARE(server.requests("/metadata/retradio-2025-04-06"), 1);
}

void TestFeedRefresh::refusedOverTheWire_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("reason");
    // The reader's limits applied to bodies that arrive over HTTP. The reason is checked with
    // contains, because the fetch may wrap the reader's message in text of its own.
    QTest::newRow("40 MB") << QByteArray(40 * 1024 * 1024, ' ') << "大きすぎます";
    QTest::newRow("0 bytes") << QByteArray() << "フィードが空です";
    // A page with no alternate feed link fails, unlike the page in discoveryAndArchiveEmbeds,
    // whose link is followed.
    QTest::newRow("a page without feeds") << QByteArray("<html><body>nenio</body></html>") << "フィードではなく、フィードへのリンクもないページです";
    // Replacing each of 300000 ampersands with "&a;" makes 300000 references to a 4000-byte
    // entity, 1.2 billion characters if expanded.
    QTest::newRow("entity bomb") << QByteArray("<!DOCTYPE rss [<!ENTITY a \"" + QByteArray(4000, 'a') + "\">]><rss>"
                                               + QByteArray(3 * 100000, '&').replace("&", "&a;") + "</rss>")
                                 << "フィードの実体の展開が大きすぎます";
}

void TestFeedRefresh::refusedOverTheWire()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, reason);
    FeedServer server;
    server.set("/feed", document(body));
    const FeedFetchResult result = fetch(m_web, server.url("/feed"));
    QCOMPARE(result.outcome, FeedFetchResult::Outcome::Failed);
    QVERIFY2(result.reason.contains(reason), qPrintable(result.reason));
}

// Three feeds: one with an ETag, one with a Last-Modified, one that fails.
// The second refresh asks the first two conditionally and keeps their
// episodes on 304; when a feed fails later, it keeps its last episodes.
void TestFeedRefresh::conditionalRefresh()
{
    FeedServer server;
    // /a carries an ETag, /b a Last-Modified date, and /c answers 500.
    server.set("/a", document(smallFeed("a", 2), "\"a-1\""));
    server.set("/b", document(smallFeed("b", 1), {}, "Sun, 06 Apr 2025 20:22:57 GMT"));
    FeedServer::Document broken = document("oops");
    broken.status = 500;
    server.set("/c", broken);
    // Each subscription pairs a display title with a feed address; feeds() reports them in this
    // order.
    const QList<Subscription> subscriptions = {{"A", server.url("/a")}, {"B", server.url("/b")}, {"C", server.url("/c")}};
    const QString cacheFolder = m_dir.filePath("conditional-cache");
    // Every refresh gets a new FeedCache over the same folder, so validators and episodes reach
    // the next refresh only through what an earlier one wrote to disk.
    const RefreshSettings settings{QUrl(server.url("")), 30};

    FeedRefresh first(m_web, FeedCache(cacheFolder), subscriptions, settings);
    QSignalSpy perFeed(&first, &FeedRefresh::feedFinished);
    first.start();
    QVERIFY(waitFor(first));
    // feedFinished is emitted once for each feed, the failing one included.
    QCOMPARE(perFeed.size(), 3);
    QCOMPARE(first.feeds()[0].status, FeedState::Status::Fresh);
    QCOMPARE(first.feeds()[1].status, FeedState::Status::Fresh);
    QCOMPARE(first.feeds()[2].status, FeedState::Status::Failed);
    QCOMPARE(first.feeds()[2].reason, QString("サーバーの内部エラーです（HTTP 500）"));
    // The merged list is newest first: A's episode 2 (2 April) comes before the two 1 April
    // episodes, which here appear in subscription order, A before B.
    const QStringList firstLines = lines(first.allEpisodes());
    QCOMPARE(firstLines.size(), 3);
    // The declared length of 1000 fills the fifth field; the feed gives no duration, so the last
    // field is empty.
    QCOMPARE(firstLines[0], QString("A\t2025-04-02T10:00:00Z\t2\thttps://audio.example/a-2.mp3\t1000\t"));
    QVERIFY(firstLines[1].startsWith("A\t2025-04-01T10:00:00Z\t1\t"));
    QVERIFY(firstLines[2].startsWith("B\t2025-04-01T10:00:00Z\t1\t"));
    // The first refresh has nothing cached, so neither feed is asked conditionally.
    QCOMPARE(server.conditionalRequests("/a") + server.conditionalRequests("/b"), 0);

    FeedRefresh second(m_web, FeedCache(cacheFolder), subscriptions, settings);
    second.start();
    QVERIFY(waitFor(second));
    QCOMPARE(server.conditionalRequests("/a"), 1);
    QCOMPARE(server.conditionalRequests("/b"), 1);
    QCOMPARE(server.notModifiedAnswers("/a"), 1);
    QCOMPARE(server.notModifiedAnswers("/b"), 1);
    // On a 304 answer the status is Unchanged and the episodes come from the cache, so the merged
    // list equals the first one.
    QCOMPARE(second.feeds()[0].status, FeedState::Status::Unchanged);
    QCOMPARE(second.feeds()[1].status, FeedState::Status::Unchanged);
    QCOMPARE(lines(second.allEpisodes()), firstLines);

    // /a now answers 404. The feed fails with that reason, but it keeps its cached episodes, and
    // the merged list stays the same.
    FeedServer::Document gone = document("");
    gone.status = 404;
    server.set("/a", gone);
    FeedRefresh third(m_web, FeedCache(cacheFolder), subscriptions, settings);
    third.start();
    QVERIFY(waitFor(third));
    QCOMPARE(third.feeds()[0].status, FeedState::Status::Failed);
    QCOMPARE(third.feeds()[0].reason, QString("ページが見つかりません（HTTP 404）"));
    QCOMPARE(lines(third.feeds()[0].episodes), lines(first.feeds()[0].episodes));
    QCOMPARE(lines(third.allEpisodes()), firstLines);
}

void TestFeedRefresh::atMostSixAtOnce()
{
    FeedServer server;
    QList<Subscription> subscriptions;
    // Fifteen feeds, each delayed 200 ms. The server's highest count of simultaneous requests must
    // stay within kMostAtOnce, and reaching at least 2 shows that the fetches do overlap.
    for (int i = 0; i < 15; ++i) {
        FeedServer::Document d = document(smallFeed(QString::number(i), 1));
        d.delayMs = 200;
        server.set("/" + QString::number(i), d);
        subscriptions.append({"F" + QString::number(i), server.url("/" + QString::number(i))});
    }
    FeedRefresh refresh(m_web, FeedCache(m_dir.filePath("six-cache")), subscriptions, RefreshSettings{QUrl(server.url("")), 30});
    refresh.start();
    QVERIFY(waitFor(refresh));
    for (const FeedState& feed : refresh.feeds())
        QCOMPARE(feed.status, FeedState::Status::Fresh);
    QCOMPARE(refresh.allEpisodes().size(), 15);
    QVERIFY(server.mostAtOnce() <= FeedRefresh::kMostAtOnce);
    QVERIFY(server.mostAtOnce() >= 2);
}

void TestFeedRefresh::cancelKeepsWhatWasThere()
{
    FeedServer server;
    server.set("/fast", document(smallFeed("fast", 1)));
    FeedServer::Document slow = document(smallFeed("slow", 1));
    // A 20-second delay keeps the slow feed running long after the fast one ends.
    slow.delayMs = 20000;
    server.set("/slow", slow);
    const QList<Subscription> subscriptions = {{"Fast", server.url("/fast")}, {"Slow", server.url("/slow")}};
    // Default settings are enough here, since both feeds carry plain enclosures and need no
    // archive address.
    FeedRefresh refresh(m_web, FeedCache(m_dir.filePath("cancel-cache")), subscriptions, RefreshSettings{});
    QSignalSpy finished(&refresh, &FeedRefresh::finished);
    QSignalSpy perFeed(&refresh, &FeedRefresh::feedFinished);
    refresh.start();
    // Waits for the first per-feed signal, which comes from the fast feed.
    QVERIFY(perFeed.wait(kWaitMs));
    // cancel emits finished before it returns: the count is already 1 with no wait. The slow feed
    // is marked Cancelled, and the fast one stays Fresh.
    refresh.cancel();
    QCOMPARE(finished.size(), 1);
    QCOMPARE(refresh.feeds()[0].status, FeedState::Status::Fresh);
    QCOMPARE(refresh.feeds()[1].status, FeedState::Status::Cancelled);
    QCOMPARE(refresh.feeds()[1].reason, QString("取り消しました"));
    // A second cancel on a finished refresh must not emit finished again; the short wait lets any
    // queued signal arrive before the count is checked.
    refresh.cancel();
    QTest::qWait(50);
    QCOMPARE(finished.size(), 1);
}

// A refresh into the podcast library makes the notes of an item text when
// the item is new or its notes changed; an item whose notes came again as
// they were keeps the text the library has. That text is marked between
// the refreshes, so that a text made again would show.
void TestFeedRefresh::notesMadeTextForNewAndChangedItems()
{
    FeedServer server;
    server.set("/notoj", document(feedWithNotes({{"unu", "<p>Unua <b>noto</b></p>"}, {"du", "<p>Dua noto</p>"}})));
    const QList<Subscription> subscriptions = {{"Notoj", server.url("/notoj")}};
    // The library lives in a SQLite file in the temporary folder, and these refreshes write into
    // it instead of into a FeedCache.
    LibraryStore library(openLibrary(m_dir.filePath("notes.sqlite")).db);
    // Each call runs a whole refresh of the one feed and is true only if the refresh ended and the
    // feed was read fresh.
    const auto refresh = [&] {
        FeedRefresh job(m_web, library, subscriptions, RefreshSettings{QUrl(server.url("")), 30});
        job.start();
        return waitFor(job) && job.feeds()[0].status == FeedState::Status::Fresh;
    };
    const auto notes = [&](const QString& guid) {
        const auto episode = library.withNotes(server.url("/notoj"), guid);
        return episode ? episode->notes : QStringLiteral("<none>");
    };
    QVERIFY(refresh());
    // The notes' HTML was made plain text: the tags are dropped, so "<b>noto</b>" gives "noto".
    QCOMPARE(notes("unu"), QString("Unua noto"));
    QCOMPARE(notes("du"), QString("Dua noto"));
    // Appends " (kept)" to every stored note directly in the database. A note that the next
    // refresh makes text again loses the mark, and a note it leaves alone keeps it.
    QVERIFY(library.database().exec("UPDATE episodes SET notes = notes || ' (kept)'"));

    // Second version of the feed: "unu" unchanged, "du" edited, "tri" new.
    server.set("/notoj", document(feedWithNotes({{"unu", "<p>Unua <b>noto</b></p>"},
                                                 {"du", "<p>Dua noto, korektita</p>"},
                                                 {"tri", "<p>Tria noto</p>"}})));
    QVERIFY(refresh());
    QCOMPARE(notes("unu"), QString("Unua noto (kept)"));
    QCOMPARE(notes("du"), QString("Dua noto, korektita"));
    QCOMPARE(notes("tri"), QString("Tria noto"));
}

// A feed over https, from a server whose certificate a CA made for this
// run signed. The CA is trusted the ways the web client may look for it.
void TestFeedRefresh::overHttps()
{
    const test::TestCertificates certificates;
    // Makes a CA and a server certificate for this run; error() says why when they could not be
    // made.
    QVERIFY2(certificates.isValid(), qPrintable(certificates.error()));
    // The client trusts the run's CA through SSL_CERT_FILE, as curl reads it;
    // CURL_CA_BUNDLE would hide it.
    const QByteArray bundle = qgetenv("CURL_CA_BUNDLE");
    // Both variables are saved before they change, so they can be set back once the fetch ends.
    const QByteArray file = qgetenv("SSL_CERT_FILE");
    qunsetenv("CURL_CA_BUNDLE");
    qputenv("SSL_CERT_FILE", certificates.caFile().toLocal8Bit());
    // The server answers with the certificate that the run's CA signed.
    FeedServer server(test::serverConfiguration(certificates.server()));
    server.set("/feed/mp3/", document(fixture("podlove.xml")));
    const FeedFetchResult result = fetch(m_web, server.url("/feed/mp3/"));
    // The variables are set back right after the fetch, before any check that could leave the slot
    // early.
    qputenv("CURL_CA_BUNDLE", bundle);
    qputenv("SSL_CERT_FILE", file);
    QCOMPARE(result.reason, QString());
    // The server listens on the loopback address, and the feed address keeps its https scheme.
    QVERIFY(result.feedUrl.startsWith("https://127.0.0.1:"));
    // Over https the podlove fixture gives the same lines as the reader test gets from the same
    // bytes.
    QCOMPARE(lines(result.feed.episodes), QString::fromUtf8(fixture("podlove.tsv")).split(u'\n', Qt::SkipEmptyParts));
}

QTEST_GUILESS_MAIN(TestFeedRefresh)
#include "tst_feed_refresh.moc"
