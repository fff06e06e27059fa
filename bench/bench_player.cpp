// SPDX-License-Identifier: GPL-3.0-or-later
// The built-in player beside the mpv command line (Debian's mpv), on the
// same files and addresses in the same run:
//   - from the request to play (Enter, or MPRIS Play) to the first sound
//     reaching the output, for a local file and for a loopback https
//     stream; the output is a private PulseAudio's null sink, whose monitor
//     is read as it comes, so both players are timed to the same ear
//     (goal: at most 1.2 times the command line's time); and the first
//     Enter of a program that has not played yet, which opens libmpv (a
//     child process of this benchmark, started before and told when);
//   - a seek within a local file to its sound (goal: at most 100 ms);
//   - the peak memory growth while a 3-hour file plays through (the null
//     output taking the sound as fast as it comes; goal: at most 40 MB);
//   - the processor time while a file plays for 15 s (goal: at most 1.2
//     times the command line's).
// Needs ffmpeg, mpv, pulseaudio and parec (pulseaudio-utils). Each time is
// the median of five runs.
#include "core/app_context.h"
#include "library/memory_playback_store.h"
#include "player/mpv_library.h"
#include "player/player.h"
#include "support/audio_fixtures.h"
#include "support/fakes.h"
#include "support/loopback_server.h"
#include "support/test_certificates.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <cstdio>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

using namespace tolvanir;
using namespace tolvanir::test;

namespace {

constexpr int kRuns = 5;
constexpr int kLoud = 2000;

template <class Condition>
bool waitFor(Condition done, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
    }
    return true;
}

// The null sink's monitor: tells when sound first comes after being armed.
class Ear {
public:
    explicit Ear(const QString& server)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PULSE_SERVER"), server);
        m_parec.setProcessEnvironment(env);
        QObject::connect(&m_parec, &QProcess::readyReadStandardOutput, [this] { read(); });
        m_parec.start(QStringLiteral("parec"),
                      {QStringLiteral("-d"), QStringLiteral("bench.monitor"), QStringLiteral("--raw"),
                       QStringLiteral("--format=s16le"), QStringLiteral("--rate=8000"), QStringLiteral("--channels=1"),
                       QStringLiteral("--latency-msec=5")});
        m_parec.waitForStarted();
    }
    ~Ear()
    {
        m_parec.kill();
        m_parec.waitForFinished(2000);
    }
    void arm()
    {
        m_clock.start();
        m_heardAt = -1;
    }
    qint64 heardAt() const { return m_heardAt; }
    bool silentFor(int ms)
    {
        m_loudSeen = false;
        QElapsedTimer clock;
        clock.start();
        waitFor([&] { return clock.elapsed() > ms; }, ms + 100);
        return !m_loudSeen;
    }

private:
    void read()
    {
        const QByteArray data = m_parec.readAllStandardOutput();
        const auto* samples = reinterpret_cast<const qint16*>(data.constData());
        for (qsizetype i = 0; i < data.size() / 2; ++i) {
            if (std::abs(int(samples[i])) > kLoud) {
                m_loudSeen = true;
                if (m_clock.isValid() && m_heardAt < 0)
                    m_heardAt = m_clock.elapsed();
                return;
            }
        }
    }

    QProcess m_parec;
    QElapsedTimer m_clock;
    qint64 m_heardAt = -1;
    bool m_loudSeen = false;
};

pid_t spawn(const QStringList& arguments)
{
    std::vector<QByteArray> bytes;
    for (const QString& a : arguments)
        bytes.push_back(a.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& b : bytes)
        argv.push_back(b.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

double reap(pid_t pid, bool stop)
{
    if (stop)
        kill(pid, SIGTERM);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

qint64 statusKb(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    status.open(QIODevice::ReadOnly);
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

qint64 median(std::vector<qint64> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? -1 : values[values.size() / 2];
}

QStringList mpvCommand(const QString& source, const QString& caFile)
{
    QStringList command{QStringLiteral("mpv"), QStringLiteral("--no-config"), QStringLiteral("--vid=no"),
                        QStringLiteral("--ao=pulse"), QStringLiteral("--really-quiet")};
    if (!caFile.isEmpty())
        command << QStringLiteral("--tls-verify=yes") << QStringLiteral("--tls-ca-file=") + caFile;
    command << source;
    return command;
}

qint64 commandLineFirstSound(Ear& ear, const QString& source, const QString& caFile)
{
    ear.silentFor(300);
    ear.arm();
    const pid_t pid = spawn(mpvCommand(source, caFile));
    waitFor([&] { return ear.heardAt() >= 0; }, 10000);
    const qint64 at = ear.heardAt();
    reap(pid, true);
    return at;
}

qint64 playerFirstSound(Ear& ear, AppContext& context, const QString& source, const QString& caFile)
{
    ear.silentFor(300);
    MemoryPlaybackStore store;
    EngineSettings engine;
    engine.caFile = caFile.toLocal8Bit();
    ear.arm();
    // As Enter does: the player and its engine are made on the first request.
    Player player(context, &store, engine);
    player.play({QStringLiteral("bench"), source, MediaKey::stream(source), {}});
    waitFor([&] { return ear.heardAt() >= 0; }, 10000);
    const qint64 at = ear.heardAt();
    player.stop();
    return at;
}

// The child of firstEnterSound: a program that has not played yet. Says
// "ready", waits for a line, then plays as the first Enter does, until it
// is ended.
int firstEnterChild(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir settings;
    FakeEnvironment env(settings.path());
    MemoryPlaybackStore store;
    std::printf("ready\n");
    std::fflush(stdout);
    char line[16];
    if (!std::fgets(line, sizeof line, stdin))
        return 1;
    EngineSettings engine;
    engine.caFile = QByteArray(argv[3]);
    Player player(env.context, &store, engine);
    const QString source = QString::fromLocal8Bit(argv[2]);
    player.play({QStringLiteral("bench"), source, MediaKey::stream(source), {}});
    return app.exec();
}

qint64 firstEnterSound(Ear& ear, const QString& source, const QString& caFile)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--first-enter"), source, caFile});
    if (!child.waitForReadyRead(10000))
        return -1;
    child.readAllStandardOutput();
    ear.silentFor(300);
    ear.arm();
    child.write("go\n");
    waitFor([&] { return ear.heardAt() >= 0; }, 10000);
    const qint64 at = ear.heardAt();
    child.kill();
    child.waitForFinished(3000);
    return at;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && qstrcmp(argv[1], "--first-enter") == 0)
        return firstEnterChild(argc, argv);
    QCoreApplication app(argc, argv);
    QTemporaryDir dir(QDir::current().filePath(QStringLiteral("bench-player-XXXXXX")));
    const QString tone = dir.filePath(QStringLiteral("tone.mp3"));
    const QString silentThenTone = dir.filePath(QStringLiteral("seek.mp3"));
    const QString long3h = dir.filePath(QStringLiteral("three-hours.mp3"));
    for (const auto& [path, seconds, frequency] :
         {std::tuple{tone, 60, 440}, std::tuple{long3h, 3 * 3600, 0}}) {
        const QString made = makeAudio(path, seconds, {}, frequency);
        if (!made.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(made));
            return 1;
        }
    }
    QProcess ffmpeg;
    ffmpeg.start(ffmpegProgram(), {QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-y"),
                                   QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                                   QStringLiteral("sine=frequency=440:sample_rate=22050:duration=120"),
                                   QStringLiteral("-af"), QStringLiteral("volume=enable='lt(t,60)':volume=0"),
                                   QStringLiteral("-ac"), QStringLiteral("1"), QStringLiteral("-b:a"),
                                   QStringLiteral("32k"), silentThenTone});
    ffmpeg.waitForFinished(60000);

    // A private sound server with a null sink.
    const QString socket = dir.filePath(QStringLiteral("pulse.sock"));
    QFile script(dir.filePath(QStringLiteral("pulse.pa")));
    script.open(QIODevice::WriteOnly);
    script.write("load-module module-null-sink sink_name=bench rate=44100\nset-default-sink bench\n"
                 "load-module module-native-protocol-unix auth-anonymous=1 socket=" + socket.toLocal8Bit() + "\n");
    script.close();
    QProcess pulse;
    pulse.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    pulse.start(QStringLiteral("pulseaudio"), {QStringLiteral("-n"), QStringLiteral("--daemonize=no"),
                                               QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--use-pid-file=no"),
                                               QStringLiteral("-F"), script.fileName(), QStringLiteral("--log-level=0")});
    waitFor([&] { return QFile::exists(socket); }, 10000);
    const QString server = QStringLiteral("unix:") + socket;
    qputenv("PULSE_SERVER", server.toLocal8Bit());

    TestCertificates certificates;
    LoopbackServer web;
    web.addTlsSite(QStringLiteral("secure"), certificates.server());
    QFile toneFile(tone);
    toneFile.open(QIODevice::ReadOnly);
    Reply reply;
    reply.contentType = "audio/mpeg";
    reply.body = toneFile.readAll();
    web.setReply(QStringLiteral("secure"), QStringLiteral("/tone.mp3"), reply);
    const QString stream = web.url(QStringLiteral("secure"), QStringLiteral("/tone.mp3"));

    QTemporaryDir settings;
    FakeEnvironment env(settings.path());

    // First, while no engine ran in the process yet: memory while a 3-hour
    // file plays through (libmpv opened before, as its own libraries are
    // not what playing takes).
    openMpvLibrary("libmpv.so.2");
    {
        MemoryPlaybackStore store;
        EngineSettings engine;
        engine.audioOutput = "null";
        engine.untimedOutput = true;
        Player player(env.context, &store, engine);
        const qint64 before = statusKb("VmRSS:");
        QFile clear(QStringLiteral("/proc/self/clear_refs"));
        if (clear.open(QIODevice::WriteOnly)) {
            clear.write("5");  // the peak starts again from here
            clear.close();
        }
        bool ended = false;
        QObject::connect(&player, &Player::finished, [&] { ended = true; });
        QElapsedTimer clock;
        clock.start();
        player.play({QStringLiteral("3 h"), long3h, MediaKey::savedFile(long3h), {}});
        waitFor([&] { return ended; }, 600'000);
        const qint64 peak = statusKb("VmHWM:");
        std::printf("3-hour file played through in %.1f s: peak memory growth %.1f MB\n", clock.elapsed() / 1000.0,
                    (peak - before) / 1024.0);
    }

    Ear ear(server);
    waitFor([] { return false; }, 500);

    std::printf("first sound (median of %d, ms)   mpv command line   Tolvanir   ratio\n", kRuns);
    for (const auto& [name, source, ca] : {std::tuple{"local file", tone, QString()},
                                           std::tuple{"https stream", stream, certificates.caFile()}}) {
        std::vector<qint64> cli, ours;
        for (int run = 0; run < kRuns; ++run) {
            cli.push_back(commandLineFirstSound(ear, source, ca));
            ours.push_back(playerFirstSound(ear, env.context, source, ca));
        }
        const qint64 c = median(cli), o = median(ours);
        std::printf("%-32s %10lld %12lld %8.2f\n", name, (long long)c, (long long)o, c > 0 ? double(o) / c : 0.0);
    }
    {
        std::vector<qint64> cli, ours;
        for (int run = 0; run < kRuns; ++run) {
            cli.push_back(commandLineFirstSound(ear, tone, QString()));
            ours.push_back(firstEnterSound(ear, tone, QString()));
        }
        const qint64 c = median(cli), o = median(ours);
        std::printf("%-32s %10lld %12lld %8.2f\n", "first Enter (libmpv opened)", (long long)c, (long long)o,
                    c > 0 ? double(o) / c : 0.0);
    }

    // A seek from the silent half to the sounding one.
    {
        MemoryPlaybackStore store;
        Player player(env.context, &store, EngineSettings());
        std::vector<qint64> seeks;
        for (int run = 0; run < kRuns; ++run) {
            player.play({QStringLiteral("seek"), silentThenTone, MediaKey::savedFile(silentThenTone), {}});
            waitFor([&] { return player.position() > 500; }, 5000);
            ear.silentFor(300);
            ear.arm();
            player.seekTo(60'000 + run * 5'000);
            waitFor([&] { return ear.heardAt() >= 0; }, 5000);
            seeks.push_back(ear.heardAt());
            player.seekTo(0);
            player.stop();
        }
        std::printf("seek to sound, local file (median, ms): %lld\n", (long long)median(seeks));
    }

    // Processor time while playing for 15 s.
    {
        constexpr int kSeconds = 15;
        const pid_t pid = spawn({QStringLiteral("mpv"), QStringLiteral("--no-config"), QStringLiteral("--vid=no"),
                                 QStringLiteral("--ao=pulse"), QStringLiteral("--really-quiet"),
                                 QStringLiteral("--length=%1").arg(kSeconds), tone});
        const double cli = reap(pid, false);
        MemoryPlaybackStore store;
        Player player(env.context, &store, EngineSettings());
        const double before = cpuSeconds();
        player.play({QStringLiteral("cpu"), tone, MediaKey::savedFile(tone), {}});
        // Waits asleep: the benchmark's own waiting must not count.
        QEventLoop sleep;
        QTimer::singleShot(kSeconds * 1000, &sleep, &QEventLoop::quit);
        sleep.exec();
        player.stop();
        const double ours = cpuSeconds() - before;
        std::printf("processor time for %d s of playing: mpv command line %.3f s, Tolvanir %.3f s, ratio %.2f\n",
                    kSeconds, cli, ours, cli > 0 ? ours / cli : 0.0);
    }
    pulse.terminate();
    pulse.waitForFinished(3000);
    return 0;
}
