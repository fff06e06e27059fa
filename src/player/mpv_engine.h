// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "player/failure_clues.h"
#include "player/play_request.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

#include <QHash>

#include <cstdint>
#include <functional>
#include <optional>

struct mpv_handle;
struct mpv_event;

namespace tolvanir {

struct MpvApi;

// How the engine is set up.
struct EngineSettings {
    // mpv's audio output ("null" in the tests); empty: mpv's own choice.
    QByteArray audioOutput;
    // A stream that sends nothing for this long fails.
    int networkTimeoutSeconds = 30;
    // Trusted certificates instead of the system's store (a file).
    QByteArray caFile;
    // The null output takes the sound as fast as it comes (tests and
    // benchmarks that play whole files).
    bool untimedOutput = false;
    // The library opened when the first engine starts (a name the dynamic
    // loader looks up; the tests name one that is not there).
    QByteArray libraryName = "libmpv.so.2";
    // For the tests: the name sent in place of "loadfile" (one the engine
    // refuses), and a call made on the shut-down's thread before the
    // engine is stopped (one that holds the stop back).
    QByteArray loadCommandName = "loadfile";
    std::function<void()> beforeShutdown;
};

// libmpv, audio only, without anything of mpv's own around it: no config
// files, no scripts, no key bindings, no youtube-dl, no video window. It is
// driven only through its asynchronous calls (commands as arrays of
// arguments, never a command string) and observed properties; its events
// come to this object's thread through mpv's wake-up callback, so no call
// ever waits for the engine's thread. Why libmpv: it plays every format the
// feeds use, files and http(s) streams with a cache, changes the speed with
// the pitch kept, and reads a file's chapters (ID3 CHAP, MP4, Ogg).
class MpvEngine : public QObject {
    Q_OBJECT
public:
    explicit MpvEngine(EngineSettings settings, QObject* parent = nullptr);
    // Hands the engine to a thread of its own to shut down: nothing waits.
    ~MpvEngine() override;

    // False when libmpv could not be opened or started at all; why, in the
    // user's words.
    bool isReady() const { return m_handle != nullptr; }
    QString startFailure() const { return m_startFailure; }

    // Plays a checked source (see MediaSource) from a position.
    void load(const QString& location, qint64 startMs);
    void stop();
    void setPaused(bool paused);
    void seekTo(qint64 positionMs);
    void setSpeed(double speed);
    void setVolume(int percent);

    // The engine's shut-downs still running (a program ends after them,
    // bounded: see waitForShutdowns).
    static int shutdownsRunning();
    // Waits at most `ms` for them (see endAfterEngineShutdowns).
    static bool waitForShutdowns(int ms);

Q_SIGNALS:
    void positionChanged(qint64 positionMs);
    void durationChanged(qint64 durationMs);  // -1: not known
    void pausedChanged(bool paused);
    void chaptersChanged(const QList<tolvanir::Chapter>& chapters);
    // The file is open and decoding starts.
    void loaded();
    // The sound reaches the output (the first time for this file).
    void audioStarted();
    // Playing goes on after a start or a jump: the positions told from now
    // on are those of the new place.
    void restarted();
    // The file ended by itself: reached its end, or failed (`reason` in the
    // user's words, empty at a clean end). `cutOff`: a stream that ended
    // before its whole length came. `audioOutputFailed`: the sound could
    // not go out at all, with `audioReason`.
    void ended(bool failed, const QString& reason, bool cutOff, bool audioOutputFailed, const QString& audioReason);
    // The engine refused a command other than a load (a refused load ends
    // its file as failed): why, in the user's words.
    void refused(const QString& reason);

private:
    void drainEvents();
    void handle(const mpv_event& event);
    void propertyChanged(uint64_t id, const void* data, int format);
    bool command(const QList<QByteArray>& arguments);
    void setProperty(const char* name, int format, void* value);
    void setOption(const char* name, const QByteArray& value);
    void replied(uint64_t request, int error);
    QString refusalText(const QByteArray& what, int error) const;
    void refuseLoad(const QString& reason);
    void setLavfOptions();

    void endFile(int reason, int error);
    void tellEnd();

    // A file's end, told once the log lines queued behind it are read.
    struct PendingEnd {
        bool failed = false;
        int error = 0;
        bool waitedForClues = false;
        QString refusal;  // the load itself was refused
    };

    const MpvApi* m_api = nullptr;
    mpv_handle* m_handle = nullptr;
    QString m_startFailure;
    QByteArray m_loadCommandName;
    std::function<void()> m_beforeShutdown;
    // The asynchronous requests whose answers are awaited, by number: what
    // each asked for (a refusal names it).
    QHash<uint64_t, QByteArray> m_requests;
    uint64_t m_lastRequest = 0;
    uint64_t m_loadRequest = 0;  // the load asked for last
    FailureClues m_clues;
    std::optional<PendingEnd> m_pendingEnd;
    int64_t m_currentEntry = -1;  // the playlist entry of the file loaded last
    bool m_loading = false;       // a load was asked for and has not ended
    bool m_audioTold = false;
    bool m_draining = false;
    bool m_drainAgain = false;
};

// The program's end: lets the engines' shut-downs finish (their sound
// devices closed cleanly), `boundMs` at most, and returns `status` for
// main to return. One still stopping after that (a hung sound device, a
// stalled stream) keeps working in libmpv and the libraries under it: the
// program then ends here, without tearing down static objects under it.
int endAfterEngineShutdowns(int status, int boundMs);

}  // namespace tolvanir
