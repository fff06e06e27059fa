// SPDX-License-Identifier: GPL-3.0-or-later
// Refreshing the shows and keeping the subscriptions, against a loopback
// feed host: what is told, what is kept, what is never lost.
#include "control/podcast_work.h"
#include "core/curl_web_client.h"
#include "core/translations.h"
#include "feed_server.h"
#include "podcasts/podcasts.h"
#include "support/fakes.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <chrono>

// Lets Language serve as a QTest column type, so toldInEachLanguage_data can list languages and
// toldInEachLanguage can QFETCH them.
Q_DECLARE_METATYPE(tolvanir::Language)

using namespace tolvanir;
using test::FeedServer;

namespace {

QByteArray feed(const QString& title, const QStringList& days)
{
    QByteArray out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<rss version=\"2.0\" "
                     "xmlns:itunes=\"http://www.itunes.com/dtds/podcast-1.0.dtd\"><channel><title>"
        + title.toUtf8() + "</title><link>https://example.org/</link>";
    for (const QString& day : days) {
        out += "<item><title>" + title.toUtf8() + " " + day.toUtf8() + "</title><pubDate>" + day.toUtf8()
            + " Apr 2025 09:00:00 +0200</pubDate><itunes:duration>1:15:01</itunes:duration>"
              "<enclosure url=\"https://audio.example/" + title.toUtf8() + "/" + day.toUtf8()
            + ".mp3\" length=\"123\" type=\"audio/mpeg\"/></item>";
    }
    // With an empty day list the channel holds only its title and link.
    return out + "</channel></rss>";
}

// Status defaults to 200. The content type is left as the Document default, so tests serving HTML
// set it themselves.
FeedServer::Document document(const QByteArray& body, int status = 200)
{
    FeedServer::Document d;
    d.body = body;
    d.status = status;
    return d;
}

// Runs the event loop until a timer started now fires `after` from now:
// every timer due before then (one left running) has fired by then, and
// what it started directly has begun.
bool runTimersDueWithin(std::chrono::milliseconds after)
{
    QTimer marker;
    marker.setSingleShot(true);
    // A precise timer keeps millisecond accuracy. The default coarse type may fire up to 5% early,
    // before a timer due at the same moment has run.
    marker.setTimerType(Qt::PreciseTimer);
    QSignalSpy fired(&marker, &QTimer::timeout);
    marker.start(after);
    // The spy's wait spins the event loop, so other due timers fire meanwhile. It returns false
    // only if the marker never fires within 30 s.
    return fired.wait(30000);
}

// Members are built in declaration order. settings exists before env and podcasts use its path,
// and work is built last over env.context and podcasts.
struct WorkHarness {
    // Podcasts keeps its subscriptions, feed cache, episode file and database all inside the
    // settings directory, so each harness starts empty.
    WorkHarness()
        : env(settings.path()),
          podcasts(SubscriptionsFile(settings.filePath("subs.opml")), FeedCache(settings.filePath("cache")),
                   EpisodeFiles(settings.filePath("episodes.json")), settings.filePath("tolvanir.sqlite"))
    {
        // Requests go through a real curl client to the loopback FeedServer.
        env.context.svc.web = &client;
        env.context.prefs.readModes();  // announcements on the clipboard
        // The download folder is checked in removalAsksAndKeepsFiles, where an episode-named file
        // must survive a removal.
        env.context.prefs.readDownloadFolder(folder.path());
        // Ten seconds keeps a failing request well inside the 30 s waits that every test uses.
        env.context.net.setPageTimeoutSeconds(10);
    }

    // Writes the OPML straight to subs.opml, so a later open() reads it as the saved
    // subscriptions. An empty list still writes a file.
    void subscribe(const QList<Subscription>& subscriptions)
    {
        QFile f(settings.filePath("subs.opml"));
        f.open(QIODevice::WriteOnly);
        f.write(writeOpml(subscriptions, "test"));
    }

    // The spy only counts refreshFinished emitted after this call. Because a refresh starts from
    // the event loop, calling this right after open() or refresh() still catches it.
    bool refreshed()
    {
        QSignalSpy spy(&work, &PodcastWork::refreshFinished);
        return spy.wait(30000);
    }

    QTemporaryDir settings;
    QTemporaryDir folder;
    FeedServer server;
    CurlWebClient client;
    test::FakeEnvironment env;
    Podcasts podcasts;
    PodcastWork work{env.context, podcasts};
};

}  // namespace

class TestPodcastWork : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void firstOpenRefreshesWithOneFailureAnnouncement();
    void laterRefreshAddsOnlyNewLines();
    void subscriptionByPageAddress();
    void subscriptionRefused_data();
    void subscriptionRefused();
    void removalAsksAndKeepsFiles();
    void opmlOutAndIn();
    void periodicRefresh();
    void marksToldAndKept();
    void newEpisodesOfAutomaticShows();
    void toldInEachLanguage_data();
    void toldInEachLanguage();
};

// The cached episodes at once; the refresh from the event loop; the feeds
// that failed named in one announcement, each with its reason.
void TestPodcastWork::firstOpenRefreshesWithOneFailureAnnouncement()
{
    WorkHarness h;
    h.server.set("/kern/", document(feed("Kern", {"06", "13"})));
    // A truncated document served with status 200, so this show fails on parsing rather than on
    // HTTP.
    h.server.set("/broken/", document("<rss><channel><item>", 200));
    // "/gone/" is never set on the server.
    h.subscribe({{"Kern.punkto", h.server.url("/kern/")},
                 {"Rompita", h.server.url("/broken/")},
                 {"Forigita", h.server.url("/gone/")}});
    h.work.open();
    // The shows are listed by open() itself, before any feed is fetched.
    QCOMPARE(h.podcasts.shows().count(), 3);
    QVERIFY(h.env.clipboard.texts.isEmpty());  // nothing before the event loop
    QVERIFY(h.refreshed());

    QCOMPARE(h.env.clipboard.texts.size(), 3);
    QCOMPARE(h.env.clipboard.texts[0], QString("更新開始"));
    // The count is of episodes not read before, here both of Kern's. It differs from the fresh
    // mark, which goes only to the newest.
    QCOMPARE(h.env.clipboard.texts[1], QString("更新完了　新しいエピソード 2 件"));
    const QString failures = h.env.clipboard.texts[2];
    // Failed shows come in subscription order, Rompita before Forigita, each as "name: reason" on
    // its own line.
    QVERIFY2(failures.startsWith("更新できなかった番組 2 件\nRompita: "), qPrintable(failures));
    QVERIFY2(failures.contains("\nForigita: "), qPrintable(failures));
    QVERIFY(h.env.dialogs.messages.isEmpty());  // never a box per feed

    // A show's first reading: only its newest episode is new.
    const EpisodeList& kern = h.podcasts.shows().episodes(0);
    // Newest first: fresh mark, date with weekday, title, a full-width space, then duration.
    QCOMPARE(kern.text(0), QString("新 2025-04-13(日) Kern 13　1:15:01"));
    QCOMPARE(kern.text(1), QString("2025-04-06(日) Kern 06　1:15:01"));
    // Show line: name, episode count, fresh count and latest date.
    QCOMPARE(h.podcasts.shows().text(0), QString("Kern.punkto　2件　新着 1　最新 2025-04-13(日)"));

    // A second opening in the run reads nothing and refreshes nothing, not
    // even from the event loop.
    const QStringList told = h.env.clipboard.texts;
    h.work.open();
    // Delivers any posted event, such as a queued refresh, without waiting. The request count then
    // proves the feed was fetched only once.
    QCoreApplication::sendPostedEvents();
    QVERIFY(!h.work.isRefreshing());
    QCOMPARE(h.env.clipboard.texts, told);
    QCOMPARE(h.server.requests("/kern/"), 1);
}

void TestPodcastWork::laterRefreshAddsOnlyNewLines()
{
    WorkHarness h;
    h.server.set("/kern/", document(feed("Kern", {"06"})));
    h.subscribe({{"Kern.punkto", h.server.url("/kern/")}});
    h.work.open();
    QVERIFY(h.refreshed());
    const EpisodeList& kern = h.podcasts.shows().episodes(0);
    // Spies on the episode model itself, to show the new episodes arrive as inserted rows rather
    // than as a reset.
    QSignalSpy inserted(&kern, &QAbstractItemModel::rowsInserted);
    QSignalSpy resets(&kern, &QAbstractItemModel::modelReset);
    h.server.set("/kern/", document(feed("Kern", {"06", "13", "20"})));
    // Cleared so only this refresh's announcements are compared.
    h.env.clipboard.texts.clear();
    h.work.refresh();
    QVERIFY(h.refreshed());
    QCOMPARE(h.env.clipboard.texts, (QStringList{"更新開始", "更新完了　新しいエピソード 2 件"}));
    QCOMPARE(kern.count(), 3);
    QCOMPARE(resets.count(), 0);
    QVERIFY(inserted.count() >= 1);
    // Rows run 20, 13, 06, so the oldest episode sits last.
    QCOMPARE(kern.episode(2).title, QString("Kern 06"));
}

// A web page that names its feed: the feed is read once and followed.
void TestPodcastWork::subscriptionByPageAddress()
{
    WorkHarness h;
    // An empty subscription file; the first refresh over nothing must finish before the address is
    // added.
    h.subscribe({});
    h.work.open();
    QVERIFY(h.refreshed());
    h.server.set("/feed.xml", document(feed("Movado", {"06"})));
    // The page's alternate link is relative. It must be resolved against the page's address to
    // reach server.url("/feed.xml").
    FeedServer::Document page = document(
        "<!DOCTYPE html><html><head><title>Movado</title><link rel=\"alternate\" type=\"application/rss+xml\" "
        "title=\"Movado\" href=\"/feed.xml\"></head><body>Saluton</body></html>");
    page.contentType = "text/html; charset=UTF-8";
    h.server.set("/", page);
    // Queued answer to the address prompt that addSubscription() with no argument shows.
    h.env.dialogs.inputs.append(h.server.url("/"));
    QSignalSpy added(&h.work, &PodcastWork::subscriptionAdded);
    h.work.addSubscription();
    QVERIFY(added.wait(30000));
    QCOMPARE(h.podcasts.shows().count(), 1);
    // The name comes from the feed's title and the address is the feed's, not the page's.
    QCOMPARE(h.podcasts.shows().subscription(0), (Subscription{"Movado", h.server.url("/feed.xml")}));
    QCOMPARE(h.podcasts.shows().episodes(0).count(), 1);
    QCOMPARE(h.env.clipboard.texts.last(), QString("購読を追加しました: Movado"));
    QFile saved(h.settings.filePath("subs.opml"));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    // The saved file must match the list shown.
    QCOMPARE(readOpml(saved.readAll()).subscriptions, h.podcasts.shows().subscriptions());
    // The library records a reading under the feed's address.
    QVERIFY(h.podcasts.library()->lastReading(h.server.url("/feed.xml")).has_value());
}

void TestPodcastWork::subscriptionRefused_data()
{
    QTest::addColumn<QString>("path");  // empty: an address that is none
    QTest::addColumn<QString>("message");
    // "/missing" is never set on the server.
    QTest::newRow("missing") << "/missing" << "購読を追加できません: ";
    QTest::newRow("no feed in the page") << "/plain.html" << "購読を追加できません: ";
    // An empty path stands for an ftp address, which is refused before any request.
    QTest::newRow("not a web address") << "" << "購読を追加できません: ウェブのアドレス";
}

void TestPodcastWork::subscriptionRefused()
{
    QFETCH(QString, path);
    QFETCH(QString, message);
    WorkHarness h;
    h.subscribe({});
    h.work.open();
    QVERIFY(h.refreshed());
    FeedServer::Document page = document("<html><head><title>x</title></head><body>nenio</body></html>");
    page.contentType = "text/html";
    h.server.set("/plain.html", page);
    // Given an address, addSubscription shows no prompt.
    h.work.addSubscription(path.isEmpty() ? QString("ftp://example.org/feed") : h.server.url(path));
    // Polls isAdding, because the refused cases are checked through the message box, not a signal.
    QVERIFY(QTest::qWaitFor([&] { return !h.work.isAdding(); }, 30000));
    QCoreApplication::sendPostedEvents();  // nothing more comes of it from the event loop
    QCOMPARE(h.env.dialogs.messages.size(), 1);
    QVERIFY2(h.env.dialogs.messages[0].startsWith(message), qPrintable(h.env.dialogs.messages[0]));
    QCOMPARE(h.podcasts.shows().count(), 0);
}

void TestPodcastWork::removalAsksAndKeepsFiles()
{
    WorkHarness h;
    h.server.set("/a/", document(feed("A", {"06"})));
    h.server.set("/b/", document(feed("B", {"06"})));
    h.subscribe({{"A", h.server.url("/a/")}, {"B", h.server.url("/b/")}});
    // An empty file with the same name as an episode's audio, in the download folder.
    QFile own(h.folder.filePath("06.mp3"));
    QVERIFY(own.open(QIODevice::WriteOnly));
    own.close();
    h.work.open();
    QVERIFY(h.refreshed());
    // Answers are used in order: the first question gets no, the second yes.
    h.env.dialogs.answers = {false, true};
    h.work.removeSubscription(0);
    QCOMPARE(h.podcasts.shows().count(), 2);
    h.work.removeSubscription(0);
    QCOMPARE(h.env.dialogs.questions.size(), 2);
    // Both questions are about A, since index 0 is still A after the first refusal.
    QCOMPARE(h.env.dialogs.questions[0], QString("「A」の購読を解除しますか？\nダウンロードしたファイルは残ります。"));
    QCOMPARE(h.podcasts.shows().subscriptions(), (QList<Subscription>{{"B", h.server.url("/b/")}}));
    QVERIFY(QFile::exists(h.folder.filePath("06.mp3")));
    QFile saved(h.settings.filePath("subs.opml"));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(readOpml(saved.readAll()).subscriptions.size(), 1);
}

void TestPodcastWork::opmlOutAndIn()
{
    WorkHarness h;
    h.server.set("/a/", document(feed("A", {"06"})));
    h.server.set("/b/", document(feed("B", {"13"})));
    h.subscribe({{"A", h.server.url("/a/")}});
    h.work.open();
    QVERIFY(h.refreshed());
    const QString out = h.settings.filePath("out.opml");
    h.work.exportOpml(out);
    QCOMPARE(h.env.clipboard.texts.last(), QString("OPMLに 1 件の番組を書き出しました"));

    const QString in = h.settings.filePath("in.opml");
    QFile f(in);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // A is already subscribed, so only B is new; the show count goes from 1 to 2.
    f.write(writeOpml({{"A", h.server.url("/a/")}, {"B", h.server.url("/b/")}}, "mine"));
    f.close();
    h.work.importOpml(in);
    // Importing starts a refresh, which reads B's episode at index 1.
    QVERIFY(h.refreshed());
    QCOMPARE(h.podcasts.shows().count(), 2);
    QVERIFY(h.env.clipboard.texts.contains("OPMLから 1 件の番組を追加しました"));
    QCOMPARE(h.podcasts.shows().episodes(1).count(), 1);

    // A file that does not exist is reported in a message box, not on the clipboard.
    h.work.importOpml(h.settings.filePath("none.opml"));
    QVERIFY(h.env.dialogs.messages.last().startsWith("OPMLファイルを読めません: "));
}

// Every so often while the program runs, each refresh told as one asked for;
// stopped, and never with the setting 0: a timer left running would have
// started a refresh before a later one fires.
void TestPodcastWork::periodicRefresh()
{
    WorkHarness h;
    h.server.set("/kern/", document(feed("Kern", {"06"})));
    h.subscribe({{"Kern.punkto", h.server.url("/kern/")}});
    // There is no open() here. The check at the end that podcasts are open shows the periodic
    // refresh opens them by itself.
    QSignalSpy finished(&h.work, &PodcastWork::refreshFinished);
    const std::chrono::milliseconds interval(200);
    h.work.setRefreshInterval(interval);
    QVERIFY(QTest::qWaitFor([&] { return finished.size() >= 2; }, 30000));
    // Zero stops the timer.
    h.work.setRefreshInterval(std::chrono::milliseconds(0));
    QTRY_VERIFY_WITH_TIMEOUT(!h.work.isRefreshing(), 30000);  // one under way still ends
    const qsizetype after = finished.size();
    const QStringList told = h.env.clipboard.texts;
    // Twice the interval: a timer left running would have fired in this time.
    QVERIFY(runTimersDueWithin(2 * interval));
    QVERIFY(!h.work.isRefreshing());
    QCOMPARE(h.env.clipboard.texts, told);
    QCOMPARE(finished.size(), after);
    // The first timed refresh reads Kern's one episode as new and the second finds none, told in
    // the same words as a requested refresh.
    QCOMPARE(h.env.clipboard.texts.mid(0, 4),
             (QStringList{"更新開始", "更新完了　新しいエピソード 1 件", "更新開始", "更新完了　新しいエピソード 0 件"}));
    QVERIFY(h.podcasts.isOpen());
    // The setting: 0 is never.
    h.env.context.settings.iniWrite("koshin", "0");
    h.work.startPeriodicRefresh();
    QVERIFY(runTimersDueWithin(2 * interval));
    QVERIFY(!h.work.isRefreshing());
    QCOMPARE(h.env.clipboard.texts, told);
    QCOMPARE(finished.size(), after);
}

void TestPodcastWork::marksToldAndKept()
{
    WorkHarness h;
    h.server.set("/kern/", document(feed("Kern", {"06", "13", "20"})));
    h.subscribe({{"Kern.punkto", h.server.url("/kern/")}});
    h.work.open();
    QVERIFY(h.refreshed());
    h.server.set("/kern/", document(feed("Kern", {"06", "13", "20", "27"})));
    h.work.refresh();
    QVERIFY(h.refreshed());
    const EpisodeList& kern = h.podcasts.shows().episodes(0);
    // After the first reading only 20 is fresh; 27 arrives fresh too, giving 2.
    QCOMPARE(kern.freshCount(), 2);
    h.env.clipboard.texts.clear();
    // Rows are 27, 20, 13, 06. Episode -1 stands for every episode of the show. The trace: 27
    // loses fresh, 20 becomes heard, all become heard, 13 loses heard, and all lose fresh.
    h.work.markFresh(0, 0, false);
    h.work.markHeard(0, 1, true);
    h.work.markHeard(0, -1, true);
    h.work.markHeard(0, 2, false);
    h.work.markFresh(0, -1, false);
    QCOMPARE(h.env.clipboard.texts,
             (QStringList{"新着の印を消しました", "済の印を付けました", "番組のすべてのエピソードに済の印を付けました",
                          "済の印を消しました", "番組のすべてのエピソードの新着の印を消しました"}));
    // 27 ends heard and not fresh, shown by the trailing "済".
    QCOMPARE(kern.text(0), QString("2025-04-27(日) Kern 27　1:15:01済"));
    QCOMPARE(kern.text(2), QString("2025-04-13(日) Kern 13　1:15:01"));
    // The library's writer keeps them as soon as it can.
    const auto kept = [&h](const QString& audio) {
        return h.podcasts.library()->flagsOf(h.server.url("/kern/")).value(audio);
    };
    // Flags are keyed by audio URL. By the trace above, 27 is not fresh but heard, and 13 is
    // neither. QTRY retries while the writer catches up.
    QTRY_COMPARE(kept("https://audio.example/Kern/27.mp3"), (EpisodeFlags{false, true}));
    QTRY_COMPARE(kept("https://audio.example/Kern/13.mp3"), (EpisodeFlags{false, false}));
    // Sorted by news, and kept in the settings.
    h.work.setNewsFirst(true);
    QVERIFY(h.podcasts.shows().isNewsFirst());
    // The order is kept under "shinchaku" as "1".
    QCOMPARE(h.env.context.settings.iniRead("shinchaku", "0"), QString("1"));
}

// A show that downloads by itself: the new episodes of a refresh are handed
// on at its end; the shows that do not, never.
void TestPodcastWork::newEpisodesOfAutomaticShows()
{
    WorkHarness h;
    h.server.set("/auto/", document(feed("Auto", {"06"})));
    h.server.set("/mana/", document(feed("Mana", {"06"})));
    h.subscribe({{"Auto", h.server.url("/auto/")}, {"Mana", h.server.url("/mana/")}});
    h.work.open();
    QVERIFY(h.refreshed());
    h.work.setAutoDownload(0, true);
    QCOMPARE(h.env.clipboard.texts.last(), QString("「Auto」の新しいエピソードを自動でダウンロードします"));
    QVERIFY(h.podcasts.shows().autoDownload(0));
    // The library's copy is written off the window's thread, so it is polled.
    QTRY_VERIFY(h.podcasts.library()->shows()[0].autoDownload);  // written off the window's thread
    h.server.set("/auto/", document(feed("Auto", {"06", "13", "20"})));
    // Auto gains 13 and 20. Mana gains 13 but is not automatic, so its episode must not appear.
    h.server.set("/mana/", document(feed("Mana", {"06", "13"})));
    QSignalSpy found(&h.work, &PodcastWork::automaticDownloadsFound);
    h.work.refresh();
    QVERIFY(h.refreshed());
    // One signal for the whole refresh, carrying (feed URL, audio URL) pairs, newest first.
    QCOMPARE(found.size(), 1);
    const auto episodes = found[0][0].value<QList<std::pair<QString, QString>>>();
    QCOMPARE(episodes, (QList<std::pair<QString, QString>>{{h.server.url("/auto/"), "https://audio.example/Auto/20.mp3"},
                                                           {h.server.url("/auto/"), "https://audio.example/Auto/13.mp3"}}));
}

void TestPodcastWork::toldInEachLanguage_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QStringList>("told");
    QTest::newRow("ja") << Language::Japanese
                        << QStringList{"更新開始", "更新完了　新しいエピソード 2 件", "更新できなかった番組 1 件",
                                       "「Kern.punkto」の新しいエピソードを自動でダウンロードします",
                                       "新着のある番組を先に並べます", "OPMLに 2 件の番組を書き出しました"};
    QTest::newRow("eo") << Language::Esperanto
                        << QStringList{"Ĝisdatigo komenciĝis", "Ĝisdatigo finita, 2 novaj epizodoj",
                                       "1 podkasto ne ĝisdatiĝis:",
                                       "Novaj epizodoj de „Kern.punkto“ estos elŝutataj aŭtomate",
                                       "Podkastoj kun novaj epizodoj unue", "2 podkastoj eksportitaj al OPML"};
    QTest::newRow("en") << Language::English
                        << QStringList{"Update started", "Update finished, 2 new episodes",
                                       "1 podcast could not be updated:",
                                       "New episodes of “Kern.punkto” will be downloaded automatically",
                                       "Podcasts with new episodes first", "Exported 2 podcasts to OPML"};
}

// A refresh, a show's setting, the order and an export, told in the language
// on (of the failures' report, its first line: the feeds' own reasons
// follow).
void TestPodcastWork::toldInEachLanguage()
{
    QFETCH(Language, language);
    QFETCH(QStringList, told);
    Translations translations;
    // Applied before the harness is built, so every text from PodcastWork comes in this language.
    translations.apply(language);
    WorkHarness h;
    h.server.set("/kern/", document(feed("Kern", {"06", "13"})));
    // Forigita fails, so the third text is the failures report.
    h.subscribe({{"Kern.punkto", h.server.url("/kern/")}, {"Forigita", h.server.url("/gone/")}});
    h.work.open();
    QVERIFY(h.refreshed());
    h.work.setAutoDownload(0, true);
    h.work.setNewsFirst(true);
    h.work.exportOpml(h.settings.filePath("out.opml"));
    QStringList texts = h.env.clipboard.texts;
    QCOMPARE(texts.size(), told.size());
    // Only the report's first line is compared; the reasons after it come from the failed request
    // and differ by run.
    texts[2] = texts[2].section(QLatin1Char('\n'), 0, 0);
    QCOMPARE(texts, told);
}

QTEST_GUILESS_MAIN(TestPodcastWork)
#include "tst_podcast_work.moc"
