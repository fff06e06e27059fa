// SPDX-License-Identifier: GPL-3.0-or-later
// The player with its real engine, headless: libmpv's null audio output,
// files made by ffmpeg for the run, a loopback http and https server.
#include "library/memory_playback_store.h"
#include "player/player.h"
#include "support/audio_fixtures.h"
#include "support/fakes.h"
#include "support/loopback_server.h"
#include "support/test_certificates.h"

#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <csignal>
#include <cstdio>

using namespace tolvanir;
using namespace tolvanir::test;

namespace {

// Used only as the feed part of episode keys. The media played under those keys is always a local
// file.
const QString kFeed = QStringLiteral("https://kern.punkto.info/feed/mp3/");

// A store that writes every position it is given to a file at once, as the
// library's database does: what a killed player kept can be read after it.
class FileBackedStore : public MemoryPlaybackStore {
public:
    // Used only by the child process, whose positions the parent reads from the file once the
    // child has been killed.
    explicit FileBackedStore(QString path) : m_path(std::move(path)) {}
    bool storePosition(const MediaKey& key, const PlaybackMemory& memory) override
    {
        QFile file(m_path);
        if (file.open(QIODevice::Append)) {
            // One decimal line per stored position. The flush puts it in the file at once, so a
            // kill right after it loses nothing.
            file.write(QByteArray::number(memory.positionMs) + '\n');
            file.flush();
        }
        // Also keeps the position in memory, so recall() works as in the base store.
        return MemoryPlaybackStore::storePosition(key, memory);
    }

private:
    QString m_path;
};

// The child of killedPlayerLosesAtMostFiveSeconds: plays a file until it is
// killed, and writes on its standard output, a line each, every position it
// shows, so that the test knows how far it played without a clock of its own.
int playUntilKilled(int argc, char** argv)
{
    // The child needs its own application object, because main returns here before making one.
    QCoreApplication app(argc, argv);
    QTemporaryDir settings;
    FakeEnvironment env(settings.path());
    // argv[2] is the recording and argv[3] the file where positions are kept; main only comes here
    // when argc is 4.
    FileBackedStore store(QString::fromLocal8Bit(argv[3]));
    EngineSettings engine;
    engine.audioOutput = "null";
    Player player(env.context, &store, engine);
    QObject::connect(&player, &Player::changed, [&player] {
        // stdout is a pipe to the parent, which makes it fully buffered, so each line is flushed
        // or the parent would see nothing before the kill.
        std::printf("%lld\n", static_cast<long long>(player.position()));
        std::fflush(stdout);
    });
    player.play({QStringLiteral("Longa"), QString::fromLocal8Bit(argv[2]),
                 MediaKey::savedFile(QString::fromLocal8Bit(argv[2])), {}});
    // Runs until the parent kills it; there is no normal way out.
    return app.exec();
}

}  // namespace

// Exercises the player end to end with the real engine. Each test function gets fresh settings, a
// fresh environment and an empty store from init.
class PlayerTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void playsPausesMovesAndEnds();
    void fileChaptersAndFeedChapters();
    void goesOnWhereItWasLeft();
    void changedFileStartsAgain();
    void httpsStream();
    void streamThatCannotGoOnWhereItWas();
    void jumpsNeverShowTheOldPlace();
    void failingStreams_data();
    void failingStreams();
    void goneFileAndRefusedAddress();
    void playlistIsNotFollowed();
    void growingFile();
    void noSoundTold();
    void killedPlayerLosesAtMostFiveSeconds();

private:
    // The default settings get the null audio output, so nothing is heard.
    std::unique_ptr<Player> makePlayer(EngineSettings engine = {});
    bool waitForPosition(Player& player, qint64 atLeastMs, int timeoutMs = 15000);
    // The texts announced so far, which the fake environment captures through its clipboard.
    QStringList announced() const { return m_env->clipboard.texts; }

    QTemporaryDir m_dir;
    QString m_tone;      // 12 s, two chapters of its own
    QString m_long;      // 90 s of silence
    TestCertificates m_certificates;
    std::unique_ptr<QTemporaryDir> m_settings;
    std::unique_ptr<FakeEnvironment> m_env;
    MemoryPlaybackStore m_store;
};

void PlayerTest::initTestCase()
{
    m_tone = m_dir.filePath(QStringLiteral("tone.mp3"));
    m_long = m_dir.filePath(QStringLiteral("long.mp3"));
    const QString made = makeAudio(m_tone, 12, {{0, QStringLiteral("Enkonduko")}, {6, QStringLiteral("Dua parto")}});
    QVERIFY2(made.isEmpty(), qPrintable(made));
    const QString madeLong = makeAudio(m_long, 90, {}, 0);
    QVERIFY2(madeLong.isEmpty(), qPrintable(madeLong));
    // Both the https test and the certificate row of failingStreams need these certificates.
    QVERIFY2(m_certificates.isValid(), qPrintable(m_certificates.error()));
}

void PlayerTest::init()
{
    // Fresh settings and a fresh environment for each test, so messages and announcements always
    // start empty.
    m_settings = std::make_unique<QTemporaryDir>();
    m_env = std::make_unique<FakeEnvironment>(m_settings->path());
    m_env->context.prefs.readModes();  // the clipboard
    // Replaces the store, so positions kept by one test cannot resume playback in the next.
    m_store = MemoryPlaybackStore();
}

void PlayerTest::cleanup()
{
    m_env.reset();
}

std::unique_ptr<Player> PlayerTest::makePlayer(EngineSettings engine)
{
    // Fills in the output only when the caller left it empty; noSoundTold asks for "pulse"
    // instead.
    if (engine.audioOutput.isEmpty())
        engine.audioOutput = "null";
    return std::make_unique<Player>(m_env->context, &m_store, engine);
}

bool PlayerTest::waitForPosition(Player& player, qint64 atLeastMs, int timeoutMs)
{
    // Also needs hasMedia(), so the wait fails rather than passing on a stale position once the
    // media has ended.
    return QTest::qWaitFor([&] { return player.hasMedia() && player.position() >= atLeastMs; }, timeoutMs);
}

void PlayerTest::playsPausesMovesAndEnds()
{
    auto player = makePlayer();
    QSignalSpy finished(player.get(), &Player::finished);
    const MediaKey key = MediaKey::savedFile(m_tone);
    QVERIFY(player->play({QStringLiteral("Tono"), m_tone, key, {}}));
    QVERIFY(waitForPosition(*player, 500));
    QTRY_COMPARE(player->duration() / 1000, 12);
    // The 12 s duration formatted as m:ss; right(7) takes just " / 0:12".
    QCOMPARE(player->positionText().right(7), QStringLiteral(" / 0:12"));

    player->pause();
    QCOMPARE(announced().last(), QStringLiteral("一時停止"));
    QVERIFY(m_store.recall(key));  // kept at the pause
    const qint64 paused = player->position();
    QTest::qWait(600);
    // During 600 ms of pause the position must move less than 200 ms.
    QVERIFY(player->position() - paused < 200);
    player->togglePause();
    QCOMPARE(announced().last(), QStringLiteral("再生"));

    // From about 0.5 s, a 5 s jump is announced with a position under ten seconds, hence the "0:0"
    // prefix.
    player->seekBy(5000);
    QVERIFY(announced().last().startsWith(QStringLiteral("0:0")));
    QVERIFY(waitForPosition(*player, 5000));

    player->changeVolume(-1);
    QCOMPARE(announced().last(), QStringLiteral("音量 95"));
    // However far the volume is raised, the result is held at 100.
    player->changeVolume(5);
    QCOMPARE(player->volume(), 100);
    // Speed moves in steps of 0.1: 1.0 + 3 × 0.1 = 1.3. It is held at 3.0 above and 0.5 below,
    // whatever the step count.
    player->changeSpeed(3);
    QCOMPARE(announced().last(), QStringLiteral("速度 1.3倍"));
    player->changeSpeed(100);
    QCOMPARE(announced().last(), QStringLiteral("速度 3.0倍"));
    player->changeSpeed(-100);
    QCOMPARE(announced().last(), QStringLiteral("速度 0.5倍"));
    player->resetSpeed();
    QCOMPARE(announced().last(), QStringLiteral("速度 1.0倍"));
    // 1.0 + 20 × 0.1 = 3.0, so after the jump back to the start the 12 s tone ends in about 4 s,
    // well within the 20 s wait.
    player->changeSpeed(20);

    player->toBeginning();
    QCOMPARE(announced().last(), QStringLiteral("0:00"));
    QTRY_VERIFY_WITH_TIMEOUT(finished.size() == 1, 20000);
    // The second argument of finished is true when the media played to its end; the failure tests
    // expect false.
    QCOMPARE(finished[0][1].toBool(), true);
    QVERIFY(m_store.isHeard(key));
    QCOMPARE(announced().last(), QStringLiteral("再生終了"));
    QVERIFY(!player->hasMedia());
    QVERIFY(m_env->dialogs.messages.isEmpty());
}

void PlayerTest::fileChaptersAndFeedChapters()
{
    auto player = makePlayer();
    QVERIFY(player->play({QStringLiteral("Tono"), m_tone, MediaKey::savedFile(m_tone), {}}));
    // The chapters are read after the file is opened, hence the wait.
    QTRY_COMPARE(player->chapters().size(), 2);
    QCOMPARE(player->chapterText(), QStringLiteral("Enkonduko"));
    player->nextChapter();
    QCOMPARE(announced().last(), QStringLiteral("Dua parto"));
    QVERIFY(waitForPosition(*player, 6000));
    // Already in the last chapter: no move is made, and this is said instead.
    player->nextChapter();
    QCOMPARE(announced().last(), QStringLiteral("最後のチャプターです"));
    player->previousChapter();  // within its first seconds: the one before
    QCOMPARE(announced().last(), QStringLiteral("Enkonduko"));
    QVERIFY(player->position() < 6000);

    // The feed's chapters go before the file's own; a chapter reached by
    // playing is announced.
    const QList<Chapter> feed{{0, QStringLiteral("Saluto")}, {1500, QStringLiteral("Novaĵoj")}};
    // Under an episode key the feed's chapters are given. "Novaĵoj" starts at 1500 ms, so plain
    // playing reaches it in about 1.5 s.
    QVERIFY(player->play({QStringLiteral("Tono"), m_tone, MediaKey::episode(kFeed, QStringLiteral("tone")), feed}));
    QTRY_VERIFY_WITH_TIMEOUT(announced().contains(QStringLiteral("Novaĵoj")), 10000);
    QCOMPARE(player->chapters(), feed);
}

void PlayerTest::goesOnWhereItWasLeft()
{
    const MediaKey key = MediaKey::episode(kFeed, QStringLiteral("long"));
    // 40 s of 90 s kept earlier, so play() resumes from there.
    m_store.storePosition(key, {40'000, 90'000, QDateTime::currentDateTimeUtc(), QString()});
    auto player = makePlayer();
    QVERIFY(player->play({QStringLiteral("Longa"), m_long, key, {}}));
    // The resume is announced before play() returns.
    QCOMPARE(announced().first(), QStringLiteral("前回の続き 0:40 から再生します"));
    QVERIFY(waitForPosition(*player, 40'100));
    // Resumed near 40 s, not from the start.
    QVERIFY(player->position() < 45'000);
    player->seekTo(55'000);
    QVERIFY(waitForPosition(*player, 55'000));
    player->stop();
    // Stop keeps the position; it is checked in whole seconds.
    QCOMPARE(m_store.recall(key)->positionMs / 1000, 55);
    // Stopped at 55 s of 90 s, 35 s remain, which is more than the 30 s that count as heard.
    QVERIFY(!m_store.isHeard(key));

    // Stopped within the last 30 seconds: heard, and the next time it
    // starts from the beginning.
    m_env->clipboard.texts.clear();
    QVERIFY(player->play({QStringLiteral("Longa"), m_long, key, {}}));
    QCOMPARE(announced().value(0), QStringLiteral("前回の続き 0:55 から再生します"));
    // 80 s of 90 s leaves 10 s, within the last 30 s, so stopping marks it heard.
    player->seekTo(80'000);
    player->stop();
    QVERIFY(m_store.isHeard(key));
    m_env->clipboard.texts.clear();
    QVERIFY(player->play({QStringLiteral("Longa"), m_long, key, {}}));
    // A heard item starts from 0 with no resume announcement.
    QVERIFY(announced().isEmpty());
    QCOMPARE(player->position(), 0);
}

void PlayerTest::changedFileStartsAgain()
{
    const QString copy = m_dir.filePath(QStringLiteral("changing.mp3"));
    QVERIFY(QFile::copy(m_long, copy));
    const MediaKey key = MediaKey::savedFile(copy);
    auto player = makePlayer();
    QVERIFY(player->play({QStringLiteral("Ŝanĝiĝanta"), copy, key, {}}));
    player->seekTo(30'000);
    player->stop();
    // A kept position for a saved file carries a stamp of the file.
    QVERIFY(!m_store.recall(key)->fileStamp.isEmpty());
    // Another recording under the same name.
    QVERIFY(QFile::remove(copy));
    // The same path and key, but 12 s of different audio in place of 90 s, so the kept 30 s is
    // dropped.
    QVERIFY(QFile::copy(m_tone, copy));
    m_env->clipboard.texts.clear();
    QVERIFY(player->play({QStringLiteral("Ŝanĝiĝanta"), copy, key, {}}));
    QCOMPARE(player->position(), 0);
    QVERIFY(announced().isEmpty());
}

void PlayerTest::httpsStream()
{
    QFile tone(m_tone);
    QVERIFY(tone.open(QIODevice::ReadOnly));
    LoopbackServer server;
    server.addTlsSite(QStringLiteral("secure"), m_certificates.server());
    Reply reply;
    reply.contentType = "audio/mpeg";
    reply.body = tone.readAll();
    server.setReply(QStringLiteral("secure"), QStringLiteral("/kp.mp3"), reply);
    EngineSettings engine;
    // Tells the engine to trust the test CA; failingStreams leaves this out, so there the same
    // certificate is refused.
    engine.caFile = m_certificates.caFile().toLocal8Bit();
    auto player = makePlayer(engine);
    const QString url = server.url(QStringLiteral("secure"), QStringLiteral("/kp.mp3"));
    QVERIFY(player->play({QStringLiteral("Tono"), url, MediaKey::stream(url), {}}));
    QVERIFY(waitForPosition(*player, 1000));
    // The chapters come from the stream too.
    QTRY_COMPARE(player->chapters().size(), 2);
    // From at least 1 s, a 6 s jump reaches at least 7 s.
    player->seekBy(6000);
    QVERIFY(waitForPosition(*player, 7000));
    QVERIFY(m_env->dialogs.messages.isEmpty());
}

// A server that sends no part of a recording but the whole: "前回の続き"
// cannot be kept, the listener is told, and the position kept follows what
// is heard.
void PlayerTest::streamThatCannotGoOnWhereItWas()
{
    QFile recording(m_long);
    QVERIFY(recording.open(QIODevice::ReadOnly));
    LoopbackServer server;
    server.addSite(QStringLiteral("web"));
    Reply reply;
    reply.contentType = "audio/mpeg";
    reply.body = recording.readAll();
    server.setReply(QStringLiteral("web"), QStringLiteral("/longa.mp3"), reply);
    const QString url = server.url(QStringLiteral("web"), QStringLiteral("/longa.mp3"));
    const MediaKey key = MediaKey::stream(url);
    // A kept 40 s that the server, sending only whole bodies, cannot resume from.
    m_store.storePosition(key, {40'000, 90'000, QDateTime::currentDateTimeUtc(), QString()});
    auto player = makePlayer();
    QVERIFY(player->play({QStringLiteral("Longa"), url, key, {}}));
    QTRY_COMPARE_WITH_TIMEOUT(announced(), (QStringList{"前回の続き 0:40 から再生します",
                                                        "この録音は途中から再生できません。最初から再生します"}),
                              15000);
    QVERIFY(player->position() < 10'000);
    player->stop();
    // What is kept follows what was heard, under 10 s, not the old 40 s.
    QVERIFY(m_store.recall(key)->positionMs < 10'000);
}

// After a jump the engine may still tell the place it left: the position
// shown (and said by T, kept in the store) is the new one from the start.
void PlayerTest::jumpsNeverShowTheOldPlace()
{
    auto player = makePlayer();
    QVERIFY(player->play({QStringLiteral("Longa"), m_long, MediaKey::savedFile(m_long), {}}));
    QVERIFY(waitForPosition(*player, 500));
    qint64 target = 0;
    QList<qint64> shownAfterJump;
    // Only records positions shown after the first jump has been asked for.
    connect(player.get(), &Player::changed, this, [&] {
        if (target > 0)
            shownAfterJump.append(player->position());
    });
    // Jumps forward to 10, 25, 40, 55 and 70 s, with 250 ms of playing between them.
    for (target = 10'000; target <= 70'000; target += 15'000) {
        player->seekTo(target);
        QTest::qWait(250);
    }
    QVERIFY(!shownAfterJump.isEmpty());
    qint64 least = 0;
    for (qint64 shown : shownAfterJump) {
        // Each position shown may be at most 5 s below the highest one before it. For example,
        // 10'100 shown after 25'000 fails, since 15'100 < 25'000.
        QVERIFY2(shown + 5000 >= least, qPrintable(QStringLiteral("%1 after a jump to %2").arg(shown).arg(least)));
        least = std::max(least, shown);
    }
}

void PlayerTest::failingStreams_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    // kind picks how the server fails, and reason is the start the message must have; the stall
    // row checks only the common prefix.
    QTest::newRow("404") << "404" << "再生できません：ページが見つかりません（HTTP 404）";
    QTest::newRow("not audio") << "html" << "再生できません：音声のファイルではありません";
    QTest::newRow("refused") << "refused" << "再生できません：接続が拒否されました";
    QTest::newRow("untrusted certificate") << "tls" << "再生できません：サーバーの証明書を信頼できません";
    QTest::newRow("no answer") << "stall" << "再生できません：";
    QTest::newRow("cut off") << "cut" << "再生できません：受信が途中で切れました";
}

void PlayerTest::failingStreams()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QFile tone(m_long);
    QVERIFY(tone.open(QIODevice::ReadOnly));
    LoopbackServer server;
    server.addSite(QStringLiteral("web"));
    server.addTlsSite(QStringLiteral("secure"), m_certificates.server());
    Reply reply;
    reply.contentType = "audio/mpeg";
    QString url = server.url(QStringLiteral("web"), QStringLiteral("/a.mp3"));
    if (kind == u"404") {
        reply.status = 404;
        reply.reason = "Not Found";
        reply.body = "<html>no</html>";
    } else if (kind == u"html") {
        reply.contentType = "text/html";
        reply.body = QByteArray("<html><body>") + QByteArray(20000, 'x') + "</body></html>";
    } else if (kind == u"refused") {
        // Nothing listens on this port, so the connection is refused.
        url = QStringLiteral("http://127.0.0.1:%1/a.mp3").arg(LoopbackServer::closedPort());
    } else if (kind == u"tls") {
        url = server.url(QStringLiteral("secure"), QStringLiteral("/a.mp3"));  // its CA is not trusted
        reply.body = tone.readAll();
    } else if (kind == u"stall") {
        reply.stall = true;
    } else if (kind == u"cut") {
        reply.body = tone.readAll();
        // Sends a third of the body, then resets the connection.
        reply.dropAfterBytes = reply.body.size() / 3;
        reply.reset = true;
    }
    // The same reply goes to both sites, so whichever address the row picked answers alike.
    server.setReply(QStringLiteral("web"), QStringLiteral("/a.mp3"), reply);
    server.setReply(QStringLiteral("secure"), QStringLiteral("/a.mp3"), reply);
    EngineSettings engine;
    // A 2 s network timeout lets the stall row end well within the 20 s wait.
    engine.networkTimeoutSeconds = 2;
    engine.untimedOutput = true;
    auto player = makePlayer(engine);
    QSignalSpy finished(player.get(), &Player::finished);
    QVERIFY(player->play({QStringLiteral("Rompita"), url, MediaKey::stream(url), {}}));
    QTRY_VERIFY_WITH_TIMEOUT(finished.size() == 1, 20000);
    QCOMPARE(finished[0][1].toBool(), false);
    QTRY_COMPARE(m_env->dialogs.messages.size(), 1);
    QVERIFY2(m_env->dialogs.messages[0].startsWith(reason), qPrintable(m_env->dialogs.messages[0]));
    // The message shown is checked to contain no text naming ffmpeg.
    QVERIFY(!m_env->dialogs.messages[0].contains(QLatin1String("ffmpeg")));
    // A stream that failed is not marked heard.
    QVERIFY(!m_store.isHeard(MediaKey::stream(url)));
}

void PlayerTest::goneFileAndRefusedAddress()
{
    auto player = makePlayer();
    const QString gone = m_dir.filePath(QStringLiteral("gone.mp3"));
    // A missing file fails at once, before the engine gets it.
    QVERIFY(!player->play({QStringLiteral("For"), gone, MediaKey::savedFile(gone), {}}));
    // An address with the mpv scheme is refused, and play() returns false.
    QVERIFY(!player->play({QStringLiteral("mpv"), QStringLiteral("mpv://quit"), MediaKey::stream(QString()), {}}));
    QTRY_COMPARE(m_env->dialogs.messages.size(), 2);
    // The reason, a CRLF, then the missing path.
    QCOMPARE(m_env->dialogs.messages[0], QStringLiteral("再生できません：ファイルがありません\r\n") + gone);
    QVERIFY(m_env->dialogs.messages[1].startsWith(QStringLiteral("再生できません：開けないアドレスです")));
    QVERIFY(!player->hasMedia());
}

void PlayerTest::playlistIsNotFollowed()
{
    // A stream that is a playlist naming a local file: never played.
    LoopbackServer server;
    server.addSite(QStringLiteral("web"));
    Reply reply;
    reply.contentType = "audio/x-mpegurl";
    // A playlist naming the local tone twice, once as a plain path and once as a file URL.
    reply.body = "#EXTM3U\n#EXTINF:12,Tono\n" + m_tone.toUtf8() + "\nfile://" + m_tone.toUtf8() + "\n";
    server.setReply(QStringLiteral("web"), QStringLiteral("/list.m3u"), reply);
    auto player = makePlayer();
    QSignalSpy finished(player.get(), &Player::finished);
    const QString url = server.url(QStringLiteral("web"), QStringLiteral("/list.m3u"));
    QVERIFY(player->play({QStringLiteral("Listo"), url, MediaKey::stream(url), {}}));
    QTRY_VERIFY_WITH_TIMEOUT(finished.size() == 1, 15000);
    QCOMPARE(finished[0][1].toBool(), false);
    // A further 500 ms, so that a late following of the playlist would show as media or chapters.
    QTest::qWait(500);
    QVERIFY(!player->hasMedia());
    QVERIFY(player->chapters().isEmpty());  // the tone's chapters were never read
}

void PlayerTest::growingFile()
{
    // A file that is still being written (as a download's): what is there
    // plays, and the player ends without hanging when it runs out.
    QFile whole(m_long);
    QVERIFY(whole.open(QIODevice::ReadOnly));
    const QByteArray bytes = whole.readAll();
    const QString growing = m_dir.filePath(QStringLiteral("growing.mp3"));
    QFile file(growing);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Only the first quarter of the bytes is there when playback starts.
    file.write(bytes.left(bytes.size() / 4));
    file.flush();
    EngineSettings engine;
    engine.untimedOutput = true;
    auto player = makePlayer(engine);
    QSignalSpy finished(player.get(), &Player::finished);
    QVERIFY(player->play({QStringLiteral("Kreskanta"), growing, MediaKey::savedFile(growing), {}}));
    // A second quarter is added while it plays, so half of the file is there in the end.
    file.write(bytes.mid(bytes.size() / 4, bytes.size() / 4));
    file.flush();
    QTRY_VERIFY_WITH_TIMEOUT(finished.size() == 1, 20000);
    // Played at least 20 s of what had been written before it finished.
    QVERIFY(player->position() >= 20'000);
}

void PlayerTest::noSoundTold()
{
    // A sound server that is not there: told once, with the reason; the
    // player goes on taking requests.
    qputenv("PULSE_SERVER", QByteArray("unix:") + m_dir.filePath(QStringLiteral("no-server")).toLocal8Bit());
    EngineSettings engine;
    engine.audioOutput = "pulse";
    auto player = makePlayer(engine);
    QSignalSpy finished(player.get(), &Player::finished);
    QVERIFY(player->play({QStringLiteral("Tono"), m_tone, MediaKey::savedFile(m_tone), {}}));
    QTRY_VERIFY_WITH_TIMEOUT(finished.size() == 1, 15000);
    // A second request is taken and fails the same way, yet the dialog count at 897 stays 1.
    QVERIFY(player->play({QStringLiteral("Tono"), m_tone, MediaKey::savedFile(m_tone), {}}));
    QTRY_VERIFY_WITH_TIMEOUT(finished.size() == 2, 15000);
    QCoreApplication::sendPostedEvents();  // a box is posted before the end is told
    qunsetenv("PULSE_SERVER");
    QCOMPARE(m_env->dialogs.messages.size(), 1);
    QVERIFY(m_env->dialogs.messages[0].startsWith(QStringLiteral("音声を出力できません\r\n")));
    QCOMPARE(announced().last(), QStringLiteral("音声を出力できません"));
}

// Killed without a word after 8 s of playing: what it kept is at most about
// 5 s (one keeping's interval) behind the position it had shown.
void PlayerTest::killedPlayerLosesAtMostFiveSeconds()
{
    const QString kept = m_dir.filePath(QStringLiteral("kept.txt"));
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Runs this same test binary as a child; main sends the --play-until-killed arguments to
    // playUntilKilled.
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--play-until-killed"), m_long, kept});
    QVERIFY(child.waitForStarted());
    qint64 shown = 0;
    // Reads every complete line, keeping the largest position shown.
    const auto readShown = [&] {
        while (child.canReadLine())
            shown = std::max(shown, child.readLine().trimmed().toLongLong());
        return shown;
    };
    // The child has shown at least 8 s of playing.
    QTRY_VERIFY_WITH_TIMEOUT(readShown() >= 8000, 60000);
    // On Unix this is SIGKILL, so the child gets no chance to keep its position on the way out.
    child.kill();
    QVERIFY(child.waitForFinished(5000));
    readShown();  // to the last position it showed before it was killed
    QFile file(kept);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().trimmed().split('\n');
    // The last position written to the file before the kill.
    const qint64 last = lines.last().toLongLong();
    QVERIFY2(lines.size() >= 2, "kept every 5 seconds while it played");
    // One 5 s interval plus 500 ms of slack. For example, shown 8'200 with kept 5'000 gives 3'200,
    // which passes.
    QVERIFY2(shown - last <= 5500, qPrintable(QStringLiteral("played to %1 ms, kept %2 ms").arg(shown).arg(last)));
}

int main(int argc, char** argv)
{
    // argc 4: the program, the flag, the recording and the file for kept positions.
    if (argc == 4 && qstrcmp(argv[1], "--play-until-killed") == 0)
        return playUntilKilled(argc, argv);
    QCoreApplication app(argc, argv);
    PlayerTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_player.moc"
