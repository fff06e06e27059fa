// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "player/mpv_engine.h"
#include "player/play_request.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <memory>
#include <optional>

namespace tolvanir {

struct AppContext;
class PlaybackStore;

// The one owner of playback: it plays what it is asked to (a request with
// its title, source, key and chapters), keeps the position in the library's
// store (every 5 seconds, at a pause, at every jump and when it stops, so a
// kill loses at most 5 seconds), starts a recording again where it was left
// ("前回の続き 12:34 から再生します"), marks an episode heard at its end,
// goes by the chapters, and announces every change the user makes in the
// chosen announcement mode. It makes no window: the player window shows it
// and turns keys into its intents, and so do the desktop's media keys.
class Player : public QObject {
    Q_OBJECT
public:
    // The volume and speed ranges and steps.
    static constexpr int kVolumeStep = 5;
    static constexpr int kLeastSpeedTenths = 5;
    static constexpr int kMostSpeedTenths = 30;

    Player(AppContext& context, PlaybackStore* store, EngineSettings settings, QObject* parent = nullptr);
    ~Player() override;

    // Where the positions are kept (the library's store; one in memory
    // until it is there).
    void setStore(PlaybackStore* store) { m_store = store; }

    // Plays the request, from where it was left. False when its source is
    // refused or gone (told with the reason).
    bool play(const PlayRequest& request);
    // Keeps the position and stops; the player has nothing then.
    void stop();

    // The user's intents; each is announced.
    void togglePause();
    void resume();
    void pause();
    void seekBy(qint64 deltaMs);
    void seekTo(qint64 positionMs);
    void toBeginning();
    void nextChapter();
    void previousChapter();
    void goToChapter(int index);
    void changeVolume(int steps);
    void changeSpeed(int tenths);
    void resetSpeed();
    // T: the position alone, said at once.
    void sayPosition();

    // What there is to show.
    bool hasMedia() const { return m_hasMedia; }
    bool isPaused() const { return m_paused; }
    bool isPlaying() const { return m_hasMedia && !m_paused; }
    const PlayRequest& request() const { return m_request; }
    qint64 position() const { return m_positionMs; }
    qint64 duration() const { return m_durationMs; }
    int volume() const { return m_volume; }
    int speedTenths() const { return m_speedTenths; }
    const QList<Chapter>& chapters() const { return m_chapters; }
    int currentChapter() const;
    QString positionText() const;
    QString speedText() const;
    QString volumeText() const;
    QString chapterText() const;

Q_SIGNALS:
    // A recording began (the window opens).
    void started();
    // Something shown changed: position, length, pause, speed, volume,
    // chapters, title.
    void changed();
    // A recording ended by itself: at its end (`reachedEnd`) or failed.
    void finished(const tolvanir::MediaKey& key, bool reachedEnd);

private:
    void positionChanged(qint64 positionMs);
    void durationChanged(qint64 durationMs);
    void chaptersChanged(const QList<Chapter>& fromFile);
    void loaded();
    void ended(bool failed, const QString& reason, bool cutOff, bool audioOutputFailed, const QString& audioReason);
    void jumpTo(qint64 positionMs);
    void storePosition();
    void storeEndReached();
    void writePosition(bool heard);
    void tellFailure(const QString& text);
    void say(const QString& text);
    qint64 clamped(qint64 positionMs) const;
    MpvEngine* engine();

    AppContext& m_context;
    PlaybackStore* m_store;
    EngineSettings m_settings;
    std::unique_ptr<MpvEngine> m_engine;
    QTimer m_keeper;  // keeps the position every 5 seconds
    PlayRequest m_request;
    QString m_stamp;
    QList<Chapter> m_chapters;
    bool m_hasMedia = false;
    bool m_fromWeb = false;
    bool m_loaded = false;
    bool m_paused = false;
    qint64 m_positionMs = 0;
    qint64 m_durationMs = -1;
    qint64 m_startMs = 0;
    // The first position after the start is looked at: a stream that cannot
    // be read from its middle starts from the beginning instead.
    bool m_startUnconfirmed = false;
    // Where the last jump goes, until it has landed (or a stream that
    // cannot jump has gone on where it was for a while).
    std::optional<qint64> m_jumpTarget;
    QElapsedTimer m_sinceJump;
    static constexpr qint64 kJumpLandsWithinMs = 3000;
    static constexpr qint64 kStartSlackMs = 5000;
    int m_volume = 100;
    int m_speedTenths = 10;
    int m_announcedChapter = -1;
    bool m_noSoundTold = false;
};

}  // namespace tolvanir
