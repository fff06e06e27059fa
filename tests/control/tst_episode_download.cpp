// SPDX-License-Identifier: GPL-3.0-or-later
// Episodes chosen, reserved and batched through the controller, over a
// loopback server: the same download as a broadcast's, saved under the
// address's own name unless another file holds it.
#include "control/episode_downloads.h"
#include "control/listening.h"
#include "podcasts/podcasts.h"
#include "support/playback_harness.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

using namespace tolvanir;
using tolvanir::test::PlaybackHarness;

// This makes DownloadMode usable as a QTest column type in modes_data and
// usedEpisodesAreNoLongerNew_data.
Q_DECLARE_METATYPE(tolvanir::DownloadMode)

namespace {

// Every episode built here lasts 4501 seconds, which each line shows as "1:15:01" (3600 + 15×60 +
// 1). Its declared length of 1 byte differs from every served body.
Episode episode(const QString& when, const QString& title, const QString& audio)
{
    Episode e;
    e.published = QDateTime::fromString(when, Qt::ISODate);
    e.title = title;
    e.audioUrl = audio;
    e.duration = 4501;
    e.length = 1;  // a declared length is only a hint
    return e;
}

// The harness with podcasts beside its date lists.
struct EpisodeHarness : PlaybackHarness {
    // Members are built in declaration order after the PlaybackHarness base. config therefore
    // exists before podcasts' constructor uses config.filePath, and podcasts exists before
    // episodes takes it. Then the podcasts are handed to listening, and episodes joins the
    // download sources after the date lists.
    EpisodeHarness()
        : podcasts(SubscriptionsFile(config.filePath("subs.opml")), FeedCache(config.filePath("cache")),
                   EpisodeFiles(config.filePath("episodes.json")), config.filePath("tolvanir.sqlite"))
    {
        controller.listening().setPodcasts(&podcasts);
        controller.downloads().addSource(&episodes);
        env.context.prefs.setDownloadMode(DownloadMode::IndividualNames);
    }

    int addShow(const QString& title, const QList<Episode>& episodes)
    {
        const int row = podcasts.shows().append({title, "https://" + title.toLower() + ".example/feed/"});
        podcasts.mergeEpisodes(row, episodes, folder.path());
        return row;
    }

    // Settling after the choice lets the download and any batch it starts finish before the test
    // checks anything.
    void chooseEpisode(int show, int row)
    {
        episodes.choose(show, row);
        settle();
    }

    QString line(int show, int row) const { return podcasts.shows().episodes(show).text(row); }

    // The podcasts opened on a library of their own, with no subscription:
    // a show added here is kept there, its first episode new.
    int addKeptShow(const QString& title, const QList<Episode>& episodes)
    {
        // Only the first call opens the podcasts: it saves an empty subscriptions file and fills
        // from the download folder. Later calls reuse the open library.
        if (!podcasts.isOpen()) {
            SubscriptionsFile(config.filePath("subs.opml")).save({});
            podcasts.fill(folder.path());
        }
        const QString url = "https://" + title.toLower() + ".example/feed/";
        // The feed is stored in the cache before the show is added, with empty byte arrays beside
        // the parsed Feed.
        podcasts.storeFeed(CachedFeed{url, QByteArray(), QByteArray(), Feed{title, episodes}});
        podcasts.addShow({title, url}, episodes, folder.path());
        // The row is found again by the feed address, not assumed to be the last one.
        return podcasts.shows().indexOf(url);
    }

    // Free space of the download folder's volume, in megabytes.
    void setFreeMegabytes(qint64 megabytes) { env.disk.info = ClusterInfo{1, 1024, megabytes * 1024}; }

    // This holds the subscriptions, feed cache, episode record and database, and is removed with
    // the harness.
    QTemporaryDir config;
    Podcasts podcasts;
    // This is built from podcasts and controller.downloads(), so it must stay declared after
    // podcasts.
    EpisodeDownloads episodes{env.context, podcasts, controller.downloads()};
};

}  // namespace

class TestEpisodeDownload : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void savedUnderItsOwnName();
    void nameTakenByAnotherFile();
    void nameOverTheByteLimitCut();
    void modes_data();
    void modes();
    void reservedEpisodesJoinTheBatch();
    void reserveAndRelease();
    void cancelled();
    void cutOffEpisodeResumed();
    void exitStopsTheEpisodesBatch();
    void usedEpisodesAreNoLongerNew_data();
    void usedEpisodesAreNoLongerNew();
    void automaticDownloadsKeepTheFreeSpace();
    void automaticDownloadsOnlyInModeTwo();
};

// The saved file takes the address's last path segment. Choosing the episode again opens that file
// without a new request.
void TestEpisodeDownload::savedUnderItsOwnName()
{
    EpisodeHarness h;
    const QString url = h.serve("/kp/kp-123.mp3", 70000, 'k');
    const int show = h.addShow("Kern", {episode("2025-04-06T09:00:00+02:00", "Kern.punkto 123", url)});
    h.chooseEpisode(show, 0);

    const QString path = h.saved("kp-123.mp3");
    QCOMPARE(h.contents(path), QByteArray(70000, 'k'));
    // The line shows the date with its weekday, the title, a full-width space, the duration and
    // then the marker.
    QCOMPARE(h.line(show, 0), QString("2025-04-06(日) Kern.punkto 123　1:15:01*"));
    QCOMPARE(h.env.clipboard.texts, (QStringList{"ダウンロード開始", "保存終了。再生を行います。"}));
    QCOMPARE(h.env.opener.opened, QStringList{path});
    QCOMPARE(h.window.statusTexts, (QStringList{"ダウンロード中．．．", " 保存中．．．", ""}));
    QVERIFY(!QFile::exists(path + ".part"));
    QCOMPARE(h.podcasts.files().fileOf(h.folder.path(), url), QString("kp-123.mp3"));

    // Chosen again, the saved file opens; nothing is fetched.
    const int requests = h.audioRequests().size();
    h.chooseEpisode(show, 0);
    QCOMPARE(h.audioRequests().size(), requests);
    QCOMPARE(h.env.opener.opened.last(), path);
}

// A file of that name the program did not write stays as it is.
void TestEpisodeDownload::nameTakenByAnotherFile()
{
    EpisodeHarness h;
    // The user's file already holds "audio.mp3" before either episode is downloaded.
    h.write(h.saved("audio.mp3"), "the user's own");
    const QString a = h.serve("/a/audio.mp3", 60000, 'a');
    const QString b = h.serve("/b/audio.mp3", 60000, 'b');
    const int show = h.addShow("Kern", {episode("2025-04-06T09:00:00+02:00", "A", a),
                                        episode("2025-03-30T09:00:00+02:00", "B", b)});
    h.chooseEpisode(show, 0);
    h.chooseEpisode(show, 1);
    QCOMPARE(h.contents(h.saved("audio.mp3")), QByteArray("the user's own"));
    // When the own name is taken, the fallback is the show, the date and the name. Both episodes
    // fall back, since neither may write over the user's file.
    QCOMPARE(h.contents(h.saved("Kern 2025-04-06 audio.mp3")), QByteArray(60000, 'a'));
    QCOMPARE(h.contents(h.saved("Kern 2025-03-30 audio.mp3")), QByteArray(60000, 'b'));
    QVERIFY(h.line(show, 0).endsWith('*'));
    QVERIFY(h.line(show, 1).endsWith('*'));
}

// An episode whose own name would take 298 bytes is saved under that name
// cut to fit, its extension kept, with room for its part file's ending;
// the cut name is the one recorded, and the episode gets "*".
void TestEpisodeDownload::nameOverTheByteLimitCut()
{
    const QString title = QString("世界のエスペラント放送を聞く").repeated(7);  // 294 bytes
    EpisodeHarness h;
    // The path is percent-encoded, so its last segment decodes to the title plus ".mp3", which is
    // 294 + 4 = 298 bytes.
    const QString url =
        h.serve("/jp/" + QString::fromLatin1(QUrl::toPercentEncoding(title + ".mp3")), 70000, 'j');
    const int show = h.addShow("Kern", {episode("2025-04-06T09:00:00+02:00", "Kern.punkto 123", url)});
    h.chooseEpisode(show, 0);
    QVERIFY2(h.env.dialogs.messages.isEmpty(), qPrintable(h.env.dialogs.messages.join('|')));
    // 81 characters at 3 bytes is 243, plus ".mp3" makes 247. One more character would make 250.
    const QString name = title.left(81) + ".mp3";  // 247 bytes
    QCOMPARE(QDir(h.folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
    QCOMPARE(h.contents(h.saved(name)), QByteArray(70000, 'j'));
    // The recorded file name is the cut one, so the episode's file can be found again by that
    // name.
    QCOMPARE(h.podcasts.files().fileOf(h.folder.path(), url), name);
    QVERIFY(h.line(show, 0).endsWith('*'));
}

void TestEpisodeDownload::modes_data()
{
    QTest::addColumn<DownloadMode>("mode");
    QTest::addColumn<QString>("opened");  // "address", "temp" or "saved"
    QTest::newRow("0: the address to the player") << DownloadMode::Open << "address";
    QTest::newRow("1: temp.mp3") << DownloadMode::TempFile << "temp";
    QTest::newRow("2: the download folder") << DownloadMode::IndividualNames << "saved";
}

// The current folder is swapped for a fresh temporary one so that "temp.mp3" lands there. It is
// restored before any assertion can return early.
void TestEpisodeDownload::modes()
{
    QFETCH(DownloadMode, mode);
    QFETCH(QString, opened);
    EpisodeHarness h;
    QTemporaryDir current;
    const QString before = QDir::currentPath();
    QDir::setCurrent(current.path());
    h.env.context.prefs.setDownloadMode(mode);
    const QString url = h.serve("/m/mode.mp3", 60000);
    const int show = h.addShow("Kern", {episode("2025-04-06T09:00:00Z", "M", url)});
    h.chooseEpisode(show, 0);
    QDir::setCurrent(before);
    // In Open mode the address goes to the player, nothing is fetched and no marker is added. In
    // temp mode the file goes to the current folder with no marker and nothing in the download
    // folder. Only the individual-names mode saves, opens the saved file and adds "*".
    if (opened == "address") {
        QCOMPARE(h.env.opener.opened, QStringList{url});
        QVERIFY(h.audioRequests().isEmpty());
        QCOMPARE(h.line(show, 0), QString("2025-04-06(日) M　1:15:01"));
    } else if (opened == "temp") {
        QCOMPARE(h.env.opener.opened, QStringList{"temp.mp3"});
        QCOMPARE(QFileInfo(current.filePath("temp.mp3")).size(), 60000);
        QCOMPARE(h.line(show, 0), QString("2025-04-06(日) M　1:15:01"));
        QVERIFY(!QFile::exists(h.saved("mode.mp3")));
    } else {
        QCOMPARE(h.env.opener.opened, QStringList{h.saved("mode.mp3")});
        QCOMPARE(h.line(show, 0), QString("2025-04-06(日) M　1:15:01*"));
    }
}

// After a download: the reserved date-list entries, then the reserved
// episodes, show by show, newest first, each saved and not played.
void TestEpisodeDownload::reservedEpisodesJoinTheBatch()
{
    // The chosen episode is fetched first. Then come the reserved date entry and show Unua newest
    // first, then Dua's other episode. The episodes are reserved in a different order from that.
    EpisodeHarness h;
    const int entry = h.add(3, "2013-03-01#", h.serve("/boa.mp3", 60000));
    const QString old = h.serve("/x/old.mp3", 60000);
    const QString fresh = h.serve("/x/new.mp3", 60000);
    const QString other = h.serve("/y/other.mp3", 60000);
    const QString chosen = h.serve("/y/chosen.mp3", 60000);
    const int first = h.addShow("Unua", {episode("2025-03-01T09:00:00Z", "old", old),
                                         episode("2025-04-01T09:00:00Z", "new", fresh)});
    const int second = h.addShow("Dua", {episode("2025-04-02T09:00:00Z", "other", other),
                                         episode("2025-01-01T09:00:00Z", "chosen", chosen)});
    // Row 0 is each show's newest episode, whatever order addShow was given, so these reserve
    // Dua's "other" and then Unua's "old" and "new".
    h.episodes.reserve(second, 0);
    h.episodes.reserve(first, 1);
    h.episodes.reserve(first, 0);
    QCOMPARE(h.line(first, 0), QString("2025-04-01(火) new　1:15:01#"));
    h.chooseEpisode(second, 1);

    QCOMPARE(h.audioRequests(), (QStringList{"/y/chosen.mp3", "/boa.mp3", "/x/new.mp3", "/x/old.mp3", "/y/other.mp3"}));
    // Only the chosen episode is opened; the batch's downloads are saved but not played.
    QCOMPARE(h.env.opener.opened, QStringList{h.saved("chosen.mp3")});
    QCOMPARE(h.lists[3].text(entry), QString("2013-03-01*"));
    for (int show : {first, second}) {
        for (int row : {0, 1})
            QVERIFY2(h.line(show, row).endsWith('*'), qPrintable(h.line(show, row)));
    }
    QCOMPARE(h.controller.workState(), WorkState::Idle);
}

void TestEpisodeDownload::reserveAndRelease()
{
    EpisodeHarness h;
    // The address is never served, so neither reserving nor releasing fetches anything.
    const int show = h.addShow("Kern", {episode("2025-04-06T09:00:00Z", "R", "https://a.example/r.mp3")});
    h.episodes.reserve(show, 0);
    // The second reserve changes nothing: the line shows one "#", and only two announcements are
    // expected below.
    h.episodes.reserve(show, 0);  // once only
    QCOMPARE(h.line(show, 0), QString("2025-04-06(日) R　1:15:01#"));
    h.episodes.unreserve(show, 0);
    QCOMPARE(h.line(show, 0), QString("2025-04-06(日) R　1:15:01"));
    QCOMPARE(h.env.clipboard.texts, (QStringList{"#マークを付けました", "#マークを消しました"}));
}

// Esc during the transfer: the marker as before, nothing in the folder.
void TestEpisodeDownload::cancelled()
{
    EpisodeHarness h;
    // The download is cancelled from inside the status callback, as soon as the receiving label
    // appears and before the 400,000 delayed bytes can arrive.
    const QString url = h.serve("/slow/slow.mp3", 400000, 's', 300);
    const int show = h.addShow("Kern", {episode("2025-04-06T09:00:00Z", "S", url)});
    h.window.onStatus = [&](const QString& text) {
        if (text == "ダウンロード中．．．")
            h.controller.cancel();
    };
    h.chooseEpisode(show, 0);
    QCOMPARE(h.line(show, 0), QString("2025-04-06(日) S　1:15:01"));
    QVERIFY(!QFile::exists(h.saved("slow.mp3")));
    QVERIFY(h.env.clipboard.texts.contains("ダウンロード中止"));
    // Nothing is recorded for the address, so a later choice will not treat a file as saved.
    QVERIFY(h.podcasts.files().fileOf(h.folder.path(), url).isEmpty());
}

// Cut off half-way, the episode's part file is kept with its resume note;
// the next Enter asks for the rest only, under the same name.
void TestEpisodeDownload::cutOffEpisodeResumed()
{
    EpisodeHarness h;
    // Each byte depends on its position: byte 1 is 13, and byte 97 is (1261 + 1) & 0xff = 238. A
    // misplaced or repeated range therefore fails the final comparison.
    QByteArray original(200000, '\0');
    for (int i = 0; i < original.size(); ++i)
        original[i] = char((i * 13 + i / 97) & 0xff);
    test::Reply first;
    first.contentType = "audio/mpeg";
    first.body = original;
    // Range support and a validator let the second transfer resume, and the first transfer is cut
    // after 90,000 bytes.
    first.acceptRanges = true;
    first.validator = "\"ep-v1\"";
    first.dropAfterBytes = 90000;
    h.server.setReply("audio", "/kp/kp-0412.mp3", first);
    const QString url = h.url("/kp/kp-0412.mp3");
    const int show = h.addShow("Kern", {episode("2025-04-12T18:00:00+02:00", "K", url)});
    h.chooseEpisode(show, 0);
    QCOMPARE(h.env.dialogs.messages.size(), 1);
    // The first attempt leaves no final file, no "*" and one dialog, while the part file is kept
    // for the next attempt.
    QVERIFY(!QFile::exists(h.saved("kp-0412.mp3")));
    QCOMPARE(h.line(show, 0), QString("2025-04-12(土) K　1:15:01"));

    // This copies the first reply with the cut switched off, so the same validator is sent again.
    test::Reply rest = first;
    rest.dropAfterBytes = -1;
    h.server.setReply("audio", "/kp/kp-0412.mp3", rest);
    // The clipboard is cleared so that only the second attempt's announcements are compared.
    h.env.clipboard.texts.clear();
    h.chooseEpisode(show, 0);
    QCOMPARE(h.env.clipboard.texts, (QStringList{"ダウンロード再開", "保存終了。再生を行います。"}));
    // HTTP 206 means the server answered a range request, so only the rest was asked for.
    QCOMPARE(h.server.requestDetails().last().answeredStatus, 206);
    // The whole file must equal the generated body: the 90,000 kept bytes followed by the rest.
    QCOMPARE(h.contents(h.saved("kp-0412.mp3")), original);
    QCOMPARE(h.line(show, 0), QString("2025-04-12(土) K　1:15:01*"));
}

// Asked twice to exit while the reserved episodes' batch runs, and told
// yes: the program ends, the episode downloading keeps its reservation and
// the next one is never asked for.
void TestEpisodeDownload::exitStopsTheEpisodesBatch()
{
    EpisodeHarness h;
    const QString chosen = h.serve("/c/chosen.mp3", 60000);
    const QString slow = h.serve("/s/slow.mp3", 400000, 's', 300);
    const QString next = h.serve("/n/next.mp3", 60000);
    // The chosen episode is the oldest, row 2; rows 0 (slow) and 1 (next) are reserved, and the
    // batch takes them newest first.
    const int show = h.addShow("Kern", {episode("2025-04-12T09:00:00Z", "slow", slow),
                                        episode("2025-04-05T09:00:00Z", "next", next),
                                        episode("2025-03-29T09:00:00Z", "chosen", chosen)});
    h.episodes.reserve(show, 0);
    h.episodes.reserve(show, 1);
    int receiving = 0;
    h.window.onStatus = [&](const QString& text) {
        // The first receiving label is the chosen episode's, and the second is the slow reserved
        // one's.
        if (text == "ダウンロード中．．．" && ++receiving == 2) {
            // A zero-delay timer makes the exit requests run from the event loop rather than
            // inside the status callback. The yes answer is queued between the two requests, and
            // one question is expected to be asked in all.
            QTimer::singleShot(0, &h.controller, [&] {
                h.controller.requestExit();
                h.env.dialogs.answers = {true};
                h.controller.requestExit();
            });
        }
    };
    h.chooseEpisode(show, 2);
    QCOMPARE(h.controller.workState(), WorkState::Ended);
    QCOMPARE(h.env.program.ends, 1);
    QCOMPARE(h.env.dialogs.questions, QStringList{"ダウンロードを中止して終了しますか？"});
    QCOMPARE(receiving, 2);  // the chosen episode's and the slow one's
    QVERIFY(h.audioRequests().contains("/c/chosen.mp3"));
    QVERIFY(!h.audioRequests().contains("/n/next.mp3"));
    QTRY_COMPARE(h.line(show, 0), QString("2025-04-12(土) slow　1:15:01#"));  // its end comes from the event loop
    QCOMPARE(h.line(show, 1), QString("2025-04-05(土) next　1:15:01#"));
    QVERIFY(!QFile::exists(h.saved("slow.mp3")));
    // The test waits 100 ms to catch a request for the next episode that could start late.
    QTest::qWait(100);
    QVERIFY(!h.audioRequests().contains("/n/next.mp3"));
}

// The three ways an episode counts as used: played by address, downloaded and played, or
// downloaded by the batch.
void TestEpisodeDownload::usedEpisodesAreNoLongerNew_data()
{
    QTest::addColumn<DownloadMode>("mode");
    QTest::addColumn<bool>("batch");  // downloaded by the batch of reservations
    QTest::newRow("played by address") << DownloadMode::Open << false;
    QTest::newRow("downloaded and played") << DownloadMode::IndividualNames << false;
    QTest::newRow("downloaded by the batch") << DownloadMode::IndividualNames << true;
}

void TestEpisodeDownload::usedEpisodesAreNoLongerNew()
{
    QFETCH(DownloadMode, mode);
    QFETCH(bool, batch);
    EpisodeHarness h;
    h.env.context.prefs.setDownloadMode(mode);
    const QString other = h.serve("/o/other.mp3", 60000);
    const QString used = h.serve("/u/used.mp3", 60000);
    const int show = h.addKeptShow("Kern", {episode("2025-04-12T09:00:00Z", "U", used),
                                            episode("2025-04-05T09:00:00Z", "O", other)});
    // "新" marks the kept show's new first episode, and using it must clear that flag.
    QCOMPARE(h.line(show, 0), QString("新 2025-04-12(土) U　1:15:01"));
    if (batch) {
        h.episodes.reserve(show, 0);
        // In the batch row, row 0 is reserved and row 1 chosen, so row 0 is downloaded only by the
        // batch that follows.
        h.chooseEpisode(show, 1);
    } else {
        h.chooseEpisode(show, 0);
    }
    // The flag is checked both in the loaded show and in the library. The library is polled
    // because its write may come later.
    QVERIFY(!h.podcasts.shows().episodes(show).flags(0).fresh);
    QTRY_VERIFY(!h.podcasts.library()->flagsOf("https://kern.example/feed/").value(used).fresh);
}

// The new episodes of a show that downloads them by itself are reserved
// and downloaded at once; one that would leave less free space than the
// setting asks for stays reserved, and that is told once.
void TestEpisodeDownload::automaticDownloadsKeepTheFreeSpace()
{
    EpisodeHarness h;
    // The free-space setting is written as 1024, which the message below reports as 1 GB.
    h.env.context.settings.iniWrite("aki", "1024");
    // With 2000 MB free, the 100 MB episode leaves 1900 MB and is taken. The 1500 MB one would
    // leave 500 MB and the 1200 MB one 800 MB, both under 1024, so both stay reserved.
    h.setFreeMegabytes(2000);
    const QString small = h.serve("/a/small.mp3", 60000);
    const QString big = h.serve("/a/big.mp3", 60000);
    const QString big2 = h.serve("/a/big2.mp3", 60000);
    Episode fits = episode("2025-04-12T09:00:00Z", "small", small);
    // Declared lengths are in bytes. The served bodies are only 60,000 bytes, so the check goes by
    // the declared length.
    fits.length = 100 * 1024 * 1024;
    Episode tooBig = episode("2025-04-05T09:00:00Z", "big", big);
    tooBig.length = 1500 * 1024 * 1024;
    Episode alsoBig = episode("2025-03-29T09:00:00Z", "big2", big2);
    alsoBig.length = 1200 * 1024 * 1024;
    const int show = h.addKeptShow("Auto", {fits, tooBig, alsoBig});
    const QString feed = h.podcasts.shows().subscription(show).url;
    // Each pair is a feed address and an episode's audio address.
    h.episodes.downloadAutomatically({{feed, small}, {feed, big}, {feed, big2}});
    h.settle();
    QCOMPARE(h.audioRequests(), QStringList{"/a/small.mp3"});
    QVERIFY(h.line(show, 0).endsWith('*'));
    QVERIFY(h.line(show, 1).endsWith('#'));
    QVERIFY(h.line(show, 2).endsWith('#'));
    // Two episodes are held back, but the message is told only once.
    QCOMPARE(h.env.clipboard.texts.count("保存先の空き容量が 1 GB を下回るため、自動ダウンロードを止めました"), 1);
    QVERIFY(h.env.opener.opened.isEmpty());  // nothing is played

    // With room again, the next refresh's end takes them.
    h.setFreeMegabytes(10000);
    // An empty list brings no new episodes, yet the ones still reserved are taken now that 10000
    // MB are free.
    h.episodes.downloadAutomatically({});
    h.settle();
    QVERIFY(h.line(show, 1).endsWith('*'));
    QVERIFY(h.line(show, 2).endsWith('*'));
}

// In TempFile mode automatic downloads do not run: nothing is fetched, and the episode stays new
// and unreserved.
void TestEpisodeDownload::automaticDownloadsOnlyInModeTwo()
{
    EpisodeHarness h;
    h.env.context.prefs.setDownloadMode(DownloadMode::TempFile);
    h.setFreeMegabytes(10000);
    const QString url = h.serve("/a/x.mp3", 60000);
    const int show = h.addKeptShow("Auto", {episode("2025-04-12T09:00:00Z", "x", url)});
    h.episodes.downloadAutomatically({{h.podcasts.shows().subscription(show).url, url}});
    h.settle();
    QVERIFY(h.audioRequests().isEmpty());
    QCOMPARE(h.line(show, 0), QString("新 2025-04-12(土) x　1:15:01"));
}

QTEST_GUILESS_MAIN(TestEpisodeDownload)
#include "tst_episode_download.moc"
