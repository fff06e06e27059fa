// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's media keys: MPRIS2 on a private session bus that the test
// starts itself, driven as the desktop drives it.
#include "library/memory_playback_store.h"
#include "player/mpris_service.h"
#include "player/player.h"
#include "support/audio_fixtures.h"
#include "support/fakes.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace tolvanir;
using namespace tolvanir::test;

// Drives the player's MPRIS2 service the way the desktop does, over a bus daemon that this test
// starts. The connections are registered by the names "service", "desktop" and "second", and they
// are dropped again in cleanupTestCase.
class MprisTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Starts the one bus daemon that both test functions share, and makes the chaptered tone they
    // play.
    void initTestCase();
    void cleanupTestCase();
    void mediaKeys();
    void nameTakenLeavesTheProgramWorking();

private:
    // A property of the player's interface, read over the bus.
    QVariant property(const QString& name);
    // Calls a method and waits for its answer (the service answers from
    // this same event loop).
    bool call(const QString& method, const QVariantList& arguments = {});

    // Holds the tone, and also the socket of the bus, so both go away with the directory.
    QTemporaryDir m_dir;
    QString m_tone;
    QProcess m_bus;
    // The bus address that the daemon printed, used for every connectToBus.
    QString m_address;
};

void MprisTest::initTestCase()
{
    m_tone = m_dir.filePath(QStringLiteral("tone.mp3"));
    // A 20 s tone with chapters at 0 s and 10 s, so Next and Previous have a chapter to move to.
    const QString made = makeAudio(m_tone, 20, {{0, QStringLiteral("Enkonduko")}, {10, QStringLiteral("Dua parto")}});
    QVERIFY2(made.isEmpty(), qPrintable(made));
    // With --nofork the daemon stays this process's child, so terminate() in cleanupTestCase stops
    // it. --print-address writes the address that is read at 313.
    m_bus.start(QStringLiteral("dbus-daemon"),
                {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address"),
                 QStringLiteral("--address=unix:path=") + m_dir.filePath(QStringLiteral("bus"))});
    QVERIFY2(m_bus.waitForStarted(), "dbus-daemon (Debian package dbus)");
    QVERIFY(m_bus.waitForReadyRead(10000));
    // Only the first line is read; trimmed() drops its newline.
    m_address = QString::fromLocal8Bit(m_bus.readLine()).trimmed();
    QVERIFY(!m_address.isEmpty());
}

void MprisTest::cleanupTestCase()
{
    // Named connections stay registered from one test function to the next, so they are removed
    // here, before the daemon goes away.
    QDBusConnection::disconnectFromBus(QStringLiteral("service"));
    QDBusConnection::disconnectFromBus(QStringLiteral("desktop"));
    QDBusConnection::disconnectFromBus(QStringLiteral("second"));
    m_bus.terminate();
    m_bus.waitForFinished(5000);
}

namespace {

// Calls without introspecting first: the service answers from this same
// thread, which a blocking call would hold up.
QDBusPendingCall asyncCall(const QString& interface, const QString& method, const QVariantList& arguments)
{
    // Both the bus name and the object path come from the service's own constants, so the calls
    // follow wherever the service registers.
    QDBusMessage message = QDBusMessage::createMethodCall(QString::fromLatin1(MprisService::kServiceName),
                                                          QString::fromLatin1(MprisService::kObjectPath), interface,
                                                          method);
    message.setArguments(arguments);
    // Looks up by name the connection that mediaKeys opened. Calls made before it exists, or after
    // it is gone, end as errors rather than hanging, and each call has a 5 s timeout.
    return QDBusConnection(QStringLiteral("desktop")).asyncCall(message, 5000);
}

}  // namespace

QVariant MprisTest::property(const QString& name)
{
    // Get answers with a variant wrapped in QDBusVariant, which is unwrapped at 348.
    QDBusPendingReply<QDBusVariant> reply =
        asyncCall(QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
                  {QStringLiteral("org.mpris.MediaPlayer2.Player"), name});
    // qWaitFor runs the event loop, which lets the service answer. On a timeout or an error the
    // result is an invalid QVariant, so the comparisons that follow fail instead of waiting.
    if (!QTest::qWaitFor([&] { return reply.isFinished(); }, 5000) || reply.isError())
        return {};
    return reply.value().variant();
}

bool MprisTest::call(const QString& method, const QVariantList& arguments)
{
    QDBusPendingCall pending = asyncCall(QStringLiteral("org.mpris.MediaPlayer2.Player"), method, arguments);
    // True only when an answer came within 5 s and was not an error. It does not check whether the
    // player acted on the call.
    return QTest::qWaitFor([&] { return pending.isFinished(); }, 5000) && !pending.isError();
}

void MprisTest::mediaKeys()
{
    QTemporaryDir settings;
    FakeEnvironment env(settings.path());
    // As in PlayerTest::init, reading the modes sends announcements to env.clipboard, which the
    // checks below read.
    env.context.prefs.readModes();
    MemoryPlaybackStore store;
    EngineSettings engine;
    engine.audioOutput = "null";
    Player player(env.context, &store, engine);
    // The service and the desktop side at 370 use separate connections, so every call really
    // crosses the bus.
    MprisService service(player, QDBusConnection::connectToBus(m_address, QStringLiteral("service")));
    int raised = 0;
    // Counts the times Raise reaches the hook; checked at 411.
    service.setRaise([&] { ++raised; });
    QVERIFY(service.start());
    QDBusConnection desktop = QDBusConnection::connectToBus(m_address, QStringLiteral("desktop"));
    QVERIFY(desktop.isConnected());

    QCOMPARE(property(QStringLiteral("PlaybackStatus")).toString(), QStringLiteral("Stopped"));
    QVERIFY(player.play({QStringLiteral("Kern.punkto 124"), m_tone, MediaKey::savedFile(m_tone), {}}));
    // QTRY: the status changes only once the engine has started playing.
    QTRY_COMPARE(property(QStringLiteral("PlaybackStatus")).toString(), QStringLiteral("Playing"));
    QTRY_VERIFY(player.duration() > 0);
    const QVariantMap metadata = qdbus_cast<QVariantMap>(property(QStringLiteral("Metadata")));
    QCOMPARE(metadata.value(QStringLiteral("xesam:title")).toString(), QStringLiteral("Kern.punkto 124"));
    // mpris:length is in microseconds: 20'000'000 / 1'000'000 gives the tone's 20 s.
    QCOMPARE(metadata.value(QStringLiteral("mpris:length")).toLongLong() / 1'000'000, 20);
    // The current track's id, which SetPosition must name for the move to be taken.
    const QString track = qdbus_cast<QDBusObjectPath>(metadata.value(QStringLiteral("mpris:trackid"))).path();

    QVERIFY(call(QStringLiteral("PlayPause")));
    QCOMPARE(env.clipboard.last(), QStringLiteral("一時停止"));
    QCOMPARE(property(QStringLiteral("PlaybackStatus")).toString(), QStringLiteral("Paused"));
    QVERIFY(call(QStringLiteral("Play")));
    QCOMPARE(env.clipboard.last(), QStringLiteral("再生"));

    // Waits for the chapters to be read, because Next has nothing to move to before then.
    QTRY_VERIFY(property(QStringLiteral("CanGoNext")).toBool());
    // Moves from the chapter at 0 s to the one at 10 s; Previous then returns to 0 s, and each
    // move is announced by the chapter's title.
    QVERIFY(call(QStringLiteral("Next")));  // the next chapter
    QCOMPARE(env.clipboard.last(), QStringLiteral("Dua parto"));
    QVERIFY(call(QStringLiteral("Previous")));
    QCOMPARE(env.clipboard.last(), QStringLiteral("Enkonduko"));

    // Seek is relative and in microseconds. From about 0 s after Previous, 5'000'000 µs gives
    // about 5 s, and the integer division absorbs the part of a second played meanwhile.
    QVERIFY(call(QStringLiteral("Seek"), {qlonglong(5'000'000)}));
    QCOMPARE(player.position() / 1000, 5);
    // An absolute move to 12 s, accepted because the track id matches.
    QVERIFY(call(QStringLiteral("SetPosition"), {QVariant::fromValue(QDBusObjectPath(track)), qlonglong(12'000'000)}));
    QCOMPARE(player.position() / 1000, 12);
    // Compared with >= because playback goes on after the move.
    QVERIFY(property(QStringLiteral("Position")).toLongLong() >= 12'000'000);
    // Another recording's track, or a position past the end, moves nothing.
    QVERIFY(call(QStringLiteral("SetPosition"), {QVariant::fromValue(QDBusObjectPath(QStringLiteral("/x"))),
                                                 qlonglong(1'000'000)}));
    // 99 s lies past the 20 s end; like the unknown track above, the call succeeds on the bus and
    // the position stays at 12 s or later.
    QVERIFY(call(QStringLiteral("SetPosition"), {QVariant::fromValue(QDBusObjectPath(track)), qlonglong(99'000'000)}));
    QVERIFY(player.position() >= 12'000);

    // Nothing from the bus is opened.
    QVERIFY(call(QStringLiteral("OpenUri"), {QStringLiteral("file:///etc/passwd")}));
    // The call is answered, but the player's request still names the tone.
    QCOMPARE(player.request().source, m_tone);

    // Raise belongs to the root interface, not to the Player interface that call() uses, so it is
    // sent directly.
    QDBusPendingCall raise = asyncCall(QStringLiteral("org.mpris.MediaPlayer2"), QStringLiteral("Raise"), {});
    QTRY_VERIFY(raise.isFinished());
    QCOMPARE(raised, 1);

    QVERIFY(call(QStringLiteral("Stop")));
    QCOMPARE(property(QStringLiteral("PlaybackStatus")).toString(), QStringLiteral("Stopped"));
    // Stopping keeps the position in the store; the two are compared in whole seconds.
    QCOMPARE(store.recall(MediaKey::savedFile(m_tone))->positionMs / 1000, player.position() / 1000);
}

// Only one service can own the well-known name. A second connection and one that never connected
// both fail to start, while the first keeps working.
void MprisTest::nameTakenLeavesTheProgramWorking()
{
    QTemporaryDir settings;
    FakeEnvironment env(settings.path());
    EngineSettings engine;
    engine.audioOutput = "null";
    // A player with no store, since nothing is played here.
    Player player(env.context, nullptr, engine);
    MprisService first(player, QDBusConnection::connectToBus(m_address, QStringLiteral("service")));
    QVERIFY(first.start());
    MprisService second(player, QDBusConnection::connectToBus(m_address, QStringLiteral("second")));
    // Same bus, same name already owned by first: start() returns false.
    QVERIFY(!second.start());
    // A QDBusConnection made from a name that was never registered is not connected.
    MprisService none(player, QDBusConnection(QStringLiteral("not connected")));
    QVERIFY(!none.start());
}

// Runs under QCoreApplication; no GUI is needed.
QTEST_GUILESS_MAIN(MprisTest)
#include "tst_mpris.moc"
