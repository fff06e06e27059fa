// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "player/failure_clues.h"
#include "player/play_request.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

#include <cstdint>
#include <optional>

struct mpv_handle;
struct mpv_event;

namespace tolvanir {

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

    // False when libmpv could not be started at all.
    bool isReady() const { return m_handle != nullptr; }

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
    // Waits at most `ms` for them; for the program's very end only.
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

private:
    void drainEvents();
    void handle(const mpv_event& event);
    void propertyChanged(uint64_t id, const void* data, int format);
    void command(const QList<QByteArray>& arguments);
    void setOption(const char* name, const QByteArray& value);
    void setLavfOptions();

    void endFile(int reason, int error);
    void tellEnd();

    // A file's end, told once the log lines queued behind it are read.
    struct PendingEnd {
        bool failed = false;
        int error = 0;
        bool waitedForClues = false;
    };

    mpv_handle* m_handle = nullptr;
    FailureClues m_clues;
    std::optional<PendingEnd> m_pendingEnd;
    int64_t m_currentEntry = -1;  // the playlist entry of the file loaded last
    bool m_loading = false;       // a load was asked for and has not ended
    bool m_audioTold = false;
    bool m_draining = false;
    bool m_drainAgain = false;
};

}  // namespace tolvanir
