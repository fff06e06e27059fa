// SPDX-License-Identifier: GPL-3.0-or-later
// The player's engine where it fails: a library that is not there, a
// command it refuses, and the program's end while it is still stopping.
#include "player/mpv_engine.h"
#include "player/player.h"
#include "library/memory_playback_store.h"
#include "support/audio_fixtures.h"
#include "support/fakes.h"

#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace tolvanir;
using namespace tolvanir::test;

class EngineTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void missingLibraryTold();
    void refusedLoadEndsAsFailure();
    void refusedCommandsTold_data();
    void refusedCommandsTold();
    void programEndsWhileStopHeldBack_data();
    void programEndsWhileStopHeldBack();

private:
    std::unique_ptr<Player> makePlayer(EngineSettings engine);

    QTemporaryDir m_dir;
    QString m_tone;
    std::unique_ptr<QTemporaryDir> m_settings;
    std::unique_ptr<FakeEnvironment> m_env;
    MemoryPlaybackStore m_store;
};

void EngineTest::initTestCase()
{
    m_tone = m_dir.filePath(QStringLiteral("tone.mp3"));
    const QString made = makeAudio(m_tone, 6);
    QVERIFY2(made.isEmpty(), qPrintable(made));
}

void EngineTest::init()
{
    m_settings = std::make_unique<QTemporaryDir>();
    m_env = std::make_unique<FakeEnvironment>(m_settings->path());
    m_store = MemoryPlaybackStore();
}

void EngineTest::cleanup()
{
    m_env.reset();
}

std::unique_ptr<Player> EngineTest::makePlayer(EngineSettings engine)
{
    engine.audioOutput = "null";
    return std::make_unique<Player>(m_env->context, &m_store, engine);
}

void EngineTest::missingLibraryTold()
{
    // Opened when playback is first asked for: its absence is told then,
    // with what can be done instead.
    EngineSettings engine;
    engine.libraryName = "libmpv-not-installed.so.2";
    auto player = makePlayer(engine);
    QVERIFY(!player->play({QStringLiteral("Tono"), m_tone, MediaKey::savedFile(m_tone), {}}));
    QTRY_COMPARE(m_env->dialogs.messages.size(), 1);
    const QString message = m_env->dialogs.messages[0];
    QVERIFY2(message.startsWith(QStringLiteral("再生できません：再生の仕組み（libmpv）を開始できません\r\n"
                                               "libmpv が見つかりません\r\n")),
             qPrintable(message));
    QVERIFY(message.contains(QStringLiteral("libmpv-not-installed.so.2")));
    QVERIFY(message.endsWith(QStringLiteral("設定の「再生方法」で「システムのプレーヤー」を選ぶこともできます。")));
    QVERIFY(!player->hasMedia());
}

void EngineTest::refusedLoadEndsAsFailure()
{
    // A load the engine refuses (as an mpv that reads loadfile's arguments
    // otherwise would): the file ends as failed, told in words, and the
    // player takes the next request.
    EngineSettings engine;
    engine.loadCommandName = "loadfile-unknown";
    auto player = makePlayer(engine);
    QSignalSpy finished(player.get(), &Player::finished);
    QVERIFY(player->play({QStringLiteral("Tono"), m_tone, MediaKey::savedFile(m_tone), {}}));
    QVERIFY(finished.wait(15000));
    QCOMPARE(finished[0][1].toBool(), false);
    QVERIFY(!player->hasMedia());
    QTRY_COMPARE(m_env->dialogs.messages.size(), 1);
    QVERIFY2(m_env->dialogs.messages[0].startsWith(
                 QStringLiteral("再生できません：再生の仕組み（libmpv）が命令を受け付けません：loadfile-unknown（")),
             qPrintable(m_env->dialogs.messages[0]));
}

void EngineTest::refusedCommandsTold_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("named");
    QTest::newRow("seek with nothing loaded") << 0 << QStringLiteral("seek");
    QTest::newRow("volume out of range") << 1 << QStringLiteral("volume");
    QTest::newRow("speed out of range") << 2 << QStringLiteral("speed");
}

void EngineTest::refusedCommandsTold()
{
    // Refusals that come as the engine's answers, later.
    QFETCH(int, command);
    QFETCH(QString, named);
    EngineSettings settings;
    settings.audioOutput = "null";
    MpvEngine engine(settings);
    QVERIFY(engine.isReady());
    QSignalSpy refused(&engine, &MpvEngine::refused);
    switch (command) {
    case 0:
        engine.seekTo(1000);
        break;
    case 1:
        engine.setVolume(100'000);
        break;
    default:
        engine.setSpeed(-4.0);
        break;
    }
    QVERIFY(refused.wait(15000));
    QCOMPARE(refused.size(), 1);
    const QString reason = refused[0][0].toString();
    QVERIFY2(reason.startsWith(QStringLiteral("再生の仕組み（libmpv）が命令を受け付けません：") + named + QStringLiteral("（")),
             qPrintable(reason));
}

void EngineTest::programEndsWhileStopHeldBack_data()
{
    QTest::addColumn<QString>("hold");
    QTest::newRow("held past the end's bound") << QStringLiteral("held");
    QTest::newRow("held within it") << QStringLiteral("brief");
}

void EngineTest::programEndsWhileStopHeldBack()
{
    // The probe is built with AddressSanitizer: a stop that goes on while
    // the program ends must touch nothing freed, and the end must not wait
    // for a stop held back longer than its bound (the probe would hang).
    QFETCH(QString, hold);
    QProcess probe;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0:abort_on_error=0:exitcode=66"));
    probe.setProcessEnvironment(environment);
    probe.start(QStringLiteral(TOLVANIR_ENGINE_EXIT_PROBE), {m_tone, hold});
    QVERIFY(probe.waitForFinished(60000));
    const QByteArray errors = probe.readAllStandardError();
    QVERIFY2(!errors.contains("AddressSanitizer"), errors.constData());
    QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
    QCOMPARE(probe.exitCode(), 7);
}

QTEST_GUILESS_MAIN(EngineTest)
#include "tst_engine.moc"
