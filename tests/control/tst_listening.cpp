// SPDX-License-Identifier: GPL-3.0-or-later
// What is chosen goes to the built-in player (unless the setting says the
// system's): addresses and saved files of the date lists and the episodes,
// a download's file once saved, an entry whose download runs from its
// address; at an episode's end, with "続けて再生", the next one.
#include "control/episode_downloads.h"
#include "control/listening.h"
#include "core/translations.h"
#include "library/memory_playback_store.h"
#include "player/player.h"
#include "podcasts/podcasts.h"
#include "support/audio_fixtures.h"
#include "support/playback_harness.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace tolvanir;
using tolvanir::test::PlaybackHarness;

namespace {

// Only the date, title and address are set; duration and length keep their defaults.
Episode episode(const QString& when, const QString& title, const QString& audio)
{
    Episode e;
    e.published = QDateTime::fromString(when, Qt::ISODate);
    e.title = title;
    e.audioUrl = audio;
    return e;
}

struct ListeningHarness : PlaybackHarness {
    // podcasts gets a database path inside config, so config must be declared, and therefore
    // constructed, before it.
    ListeningHarness()
        : podcasts(SubscriptionsFile(config.filePath("subs.opml")), FeedCache(config.filePath("cache")),
                   EpisodeFiles(config.filePath("episodes.json")), config.filePath("tolvanir.sqlite"))
    {
        EngineSettings engine;
        engine.audioOutput = "null";
        engine.untimedOutput = true;
        // The player writes positions and heard marks into the in-memory store, which
        // episodesPlayOn reads back through isHeard.
        player = std::make_unique<Player>(env.context, &store, engine);
        controller.listening().setPodcasts(&podcasts);
        controller.downloads().addSource(&episodes);
        controller.listening().setPlayer(player.get());
    }
    // The reply is registered on the "audio" server as audio/mpeg, and the full address of that
    // path is returned for adding to lists or episodes.
    QString serveTone(const QString& path, const QByteArray& tone)
    {
        test::Reply reply;
        reply.contentType = "audio/mpeg";
        reply.body = tone;
        server.setReply("audio", path, reply);
        return url(path);
    }

    QTemporaryDir config;
    Podcasts podcasts;
    EpisodeDownloads episodes{env.context, podcasts, controller.downloads()};
    MemoryPlaybackStore store;
    // Declared last, so it is destroyed first, before the store and podcasts it was given.
    std::unique_ptr<Player> player;
};

}  // namespace

class TestListening : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void addressesToThePlayer();
    void titlesFollowTheLanguage();
    void systemPlayerAsBefore();
    void downloadedThenPlayed();
    void streamedWhileItsDownloadRuns();
    void episodesPlayOn();

private:
    QTemporaryDir m_dir;
    QByteArray m_tone;
};

void TestListening::initTestCase()
{
    const QString path = m_dir.filePath("tone.mp3");
    // The tone is made once for all tests and its bytes are kept; a non-empty string is the error,
    // shown as the failure message.
    const QString made = test::makeAudio(path, 20);
    QVERIFY2(made.isEmpty(), qPrintable(made));
    m_tone = PlaybackHarness::contents(path);
}

void TestListening::addressesToThePlayer()
{
    ListeningHarness h;
    const QString url = h.serveTone("/pola/2013-03-12.mp3", m_tone);
    const int index = h.add(1, "2013-03-12(火)", url);
    h.broadcasts.choose(1, index);
    QCOMPARE(h.player->request().source, url);
    // A broadcast address is keyed as a stream, unlike episodes and saved files.
    QCOMPARE(h.player->request().key, MediaKey::stream(url));
    QVERIFY(h.player->request().title.text().endsWith(QStringLiteral("2013-03-12(火)")));
    QCOMPARE(h.window.urlText, url);
    QVERIFY(h.env.opener.opened.isEmpty());

    // A stream the player does not take (station 0's mms) goes to the system.
    const int mms = h.add(0, "2013-03-12", "mms://live.example/cri");
    h.broadcasts.choose(0, mms);
    QCOMPARE(h.env.opener.opened, QStringList{"mms://live.example/cri"});
}

// The title a broadcast or an episode is shown under is made again in the
// language chosen while it plays: the station's name, the date line's
// weekday, the separator between a show and its episode.
void TestListening::titlesFollowTheLanguage()
{
    ListeningHarness h;
    const QString url = h.serveTone("/pola/2013-03-12.mp3", m_tone);
    h.broadcasts.choose(1, h.add(1, "2013-03-12(火)", url));
    // The Japanese title is captured first; inside the block Esperanto rebuilds the weekday, and
    // the check after the block expects the Japanese title again once that Translations object is
    // gone.
    const QString broadcast = h.player->request().title.text();
    QVERIFY2(broadcast.endsWith(QStringLiteral("2013-03-12(火)")), qPrintable(broadcast));
    {
        Translations translations;
        translations.apply(Language::Esperanto);
        const QString esperanto = h.player->request().title.text();
        QVERIFY2(esperanto.endsWith(QStringLiteral("2013-03-12 (mar)")) && !esperanto.contains(u'火'),
                 qPrintable(esperanto));
    }
    QCOMPARE(h.player->request().title.text(), broadcast);

    const QString audio = h.serveTone("/kp/kp-1.mp3", m_tone);
    const int show = h.podcasts.shows().append({"Kern.punkto", "https://kern.punkto.example/feed/"});
    h.podcasts.mergeEpisodes(show, {episode("2025-04-12T10:00:00Z", "Kern.punkto 124", audio)}, h.folder.path());
    h.episodes.choose(show, 0);
    // In Japanese the show and the episode title are joined by an ideographic space; the English
    // check below expects none.
    QCOMPARE(h.player->request().title.text(), QStringLiteral("Kern.punkto　Kern.punkto 124"));
    Translations translations;
    translations.apply(Language::English);
    QVERIFY2(!h.player->request().title.text().contains(u'　'), qPrintable(h.player->request().title.text()));
    // Japanese is applied again before the player stops.
    translations.apply(Language::Japanese);
    h.player->stop();
}

void TestListening::systemPlayerAsBefore()
{
    ListeningHarness h;
    h.env.context.prefs.setPlaybackMethod(PlaybackMethod::System);
    const QString url = h.serveTone("/pola/2013-03-12.mp3", m_tone);
    h.broadcasts.choose(1, h.add(1, "2013-03-12(火)", url));
    QCOMPARE(h.env.opener.opened, QStringList{url});
    // With the system method the player is never given media; the address goes only to the opener.
    QVERIFY(!h.player->hasMedia());
}

void TestListening::downloadedThenPlayed()
{
    ListeningHarness h;
    h.env.context.prefs.setDownloadMode(DownloadMode::IndividualNames);
    const QString url = h.serveTone("/pola/2013-03-12.mp3", m_tone);
    const int index = h.add(1, "2013-03-12(火)", url);
    // The harness's choose, not broadcasts.choose: afterwards the list shows Saved and the player
    // already holds the absolute saved path, whose bytes match the tone.
    h.choose(1, index);
    QCOMPARE(h.lists[1].marker(index), Marker::Saved);
    const QString saved = h.player->request().source;
    QVERIFY(QFileInfo(saved).isAbsolute());
    QCOMPARE(PlaybackHarness::contents(saved), m_tone);
    QCOMPARE(h.player->request().key, MediaKey::savedFile(saved));
    QVERIFY(h.env.clipboard.texts.contains(QStringLiteral("保存終了。再生を行います。")));
    h.player->stop();
    // Chosen again: its saved file, in the player.
    h.broadcasts.choose(1, index);
    QCOMPARE(h.player->request().source, saved);
    QVERIFY(h.env.opener.opened.isEmpty());
}

void TestListening::streamedWhileItsDownloadRuns()
{
    ListeningHarness h;
    h.env.context.prefs.setDownloadMode(DownloadMode::IndividualNames);
    const QString url = h.serve("/pola/slow.mp3", 200000, 'm', 300);
    const int index = h.add(1, "2013-03-12(火)", url);
    h.broadcasts.choose(1, index);
    // The second choose is made only once the marker shows Downloading, so it hits an entry whose
    // download is still running; that choice plays the address itself.
    QTRY_COMPARE(h.lists[1].marker(index), Marker::Downloading);
    h.broadcasts.choose(1, index);  // Enter again while it downloads
    QCOMPARE(h.player->request().source, url);
    QVERIFY(!h.env.dialogs.messages.contains(QStringLiteral("ダウンロード中")));
    // The download is cancelled and allowed to settle before the harness is destroyed.
    h.controller.cancel();
    h.settle();
}

void TestListening::episodesPlayOn()
{
    ListeningHarness h;
    const QString newest = h.serveTone("/kp/kp-3.mp3", m_tone);
    const QString middle = h.serveTone("/kp/kp-2.mp3", m_tone);
    const QString oldest = h.serveTone("/kp/kp-1.mp3", m_tone);
    const int show = h.podcasts.shows().append({"Kern.punkto", "https://kern.punkto.example/feed/"});
    h.podcasts.mergeEpisodes(show,
                    {episode("2025-04-12T10:00:00Z", "Kern.punkto 3", newest),
                     episode("2025-04-05T10:00:00Z", "Kern.punkto 2", middle),
                     episode("2025-03-29T10:00:00Z", "Kern.punkto 1", oldest)},
                    h.folder.path());
    // Row 2 is the oldest, because the list runs newest first.
    h.episodes.choose(show, 2);
    QCOMPARE(h.player->request().source, oldest);
    QCOMPARE(h.player->request().key, MediaKey::episode("https://kern.punkto.example/feed/", oldest));
    QCOMPARE(h.player->request().title.text(), QStringLiteral("Kern.punkto　Kern.punkto 1"));
    // Off by default: the end is the end.
    QTRY_VERIFY_WITH_TIMEOUT(!h.player->hasMedia(), 15000);
    // The 200 ms wait leaves room for a following episode to start; the source must still be the
    // oldest, and the store must mark it heard.
    QTest::qWait(200);
    QCOMPARE(h.player->request().source, oldest);
    QVERIFY(h.store.isHeard(MediaKey::episode("https://kern.punkto.example/feed/", oldest)));

    // On: the next newer one follows, to the newest; a reserved one goes
    // before the others.
    QStringList played;
    // Each started signal records the source, so the order of play can be compared.
    QObject::connect(h.player.get(), &Player::started, [&] { played.append(h.player->request().source); });
    h.env.context.prefs.setContinuousPlay(true);
    h.episodes.choose(show, 2);
    QTRY_VERIFY_WITH_TIMEOUT(played.size() == 3 && !h.player->hasMedia(), 20000);
    // Starting from row 2, continuous play runs through rows 1 and 0: oldest, middle, newest.
    QCOMPARE(played, (QStringList{oldest, middle, newest}));
    played.clear();
    h.episodes.reserve(show, 0);
    h.episodes.choose(show, 2);
    QTRY_VERIFY_WITH_TIMEOUT(played.size() == 2 && !h.player->hasMedia(), 20000);
    // The 300 ms wait gives the middle episode time to start if it were going to; the expected
    // list holds only the oldest and the reserved newest one.
    QTest::qWait(300);
    QCOMPARE(played, (QStringList{oldest, newest}));
    QVERIFY(h.env.dialogs.messages.isEmpty());
}

QTEST_GUILESS_MAIN(TestListening)
#include "tst_listening.moc"
