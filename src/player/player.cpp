// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/player.h"

#include "core/announce.h"
#include "core/app_context.h"
#include "core/dialogs.h"
#include "core/program_info.h"
#include "library/playback_store.h"
#include "player/chapters.h"
#include "player/media_source.h"
#include "player/playback_times.h"

#include <QDateTime>

#include <algorithm>

namespace tolvanir {
namespace {

// The interval of m_keeper; a kill loses at most this much of the position.
constexpr int kKeepEveryMs = 5000;
// PageUp this far into a chapter goes to its beginning, else to the one before.
constexpr qint64 kChapterRestartMs = 3000;

}  // namespace

Player::Player(AppContext& context, PlaybackStore* store, EngineSettings settings, QObject* parent)
    : QObject(parent), m_context(context), m_store(store), m_settings(std::move(settings))
{
    m_keeper.setInterval(kKeepEveryMs);
    // Keeps only while playing; a pause has already stored the position.
    connect(&m_keeper, &QTimer::timeout, this, [this] {
        if (isPlaying())
            storePosition();
    });
}

Player::~Player()
{
    // Keeps the position of a recording still loaded when the player goes away.
    if (m_hasMedia)
        storePosition();
}

MpvEngine* Player::engine()
{
    if (m_engine)
        return m_engine.get();
    // Made on the first call and reused after that; its signals are connected to the private
    // handlers only here.
    m_engine = std::make_unique<MpvEngine>(m_settings);
    connect(m_engine.get(), &MpvEngine::positionChanged, this, &Player::positionChanged);
    connect(m_engine.get(), &MpvEngine::durationChanged, this, &Player::durationChanged);
    connect(m_engine.get(), &MpvEngine::chaptersChanged, this, &Player::chaptersChanged);
    connect(m_engine.get(), &MpvEngine::loaded, this, &Player::loaded);
    // When the engine restarts, the pending jump target is dropped, so the next position it
    // reports is taken as it is.
    connect(m_engine.get(), &MpvEngine::restarted, this, [this] { m_jumpTarget.reset(); });
    connect(m_engine.get(), &MpvEngine::ended, this, &Player::ended);
    connect(m_engine.get(), &MpvEngine::refused, this, &Player::tellFailure);
    return m_engine.get();
}

bool Player::play(const PlayRequest& request)
{
    // stop stores the old recording's position before the new one replaces it.
    if (m_hasMedia)
        stop();
    const MediaSource source = checkedMediaSource(request.source);
    if (source.kind == MediaSource::Kind::MissingFile) {
        tellFailure(tr("再生できません：ファイルがありません") + cr + source.location);
        return false;
    }
    if (!source.playable()) {
        tellFailure(tr("再生できません：開けないアドレスです") + cr + request.source.left(200));
        return false;
    }
    // engine() creates the engine here if it does not exist yet. The lines below use m_engine
    // directly and rely on this call having come first.
    if (!engine()->isReady()) {
        tellFailure(tr("再生できません：再生の仕組み（libmpv）を開始できません") + cr + engine()->startFailure() + cr
                    + tr("設定の「再生方法」で「システムのプレーヤー」を選ぶこともできます。"));
        return false;
    }
    m_request = request;
    // Kept as the checked location, so a replay through togglePause uses it.
    m_request.source = source.location;
    m_fromWeb = source.kind == MediaSource::Kind::Web;
    m_stamp = request.key.kind == MediaKey::Kind::SavedFile ? fileStamp(source.location) : QString();
    const std::optional<PlaybackMemory> memory = m_store ? m_store->recall(request.key) : std::nullopt;
    // No known length is passed here, so resumePosition uses the length stored in the memory.
    m_startMs = resumePosition(memory, m_stamp);
    m_chapters = tidyChapters(request.chapters);
    m_hasMedia = true;
    m_loaded = false;
    m_jumpTarget.reset();
    m_paused = false;
    m_positionMs = m_startMs;
    // The stored length counts only when the file stamp still matches; otherwise it is -1 until
    // the engine reports one.
    m_durationMs = memory && memory->fileStamp == m_stamp ? memory->durationMs : -1;
    // Set to the chapter of the starting point, so the first position report does not announce the
    // chapter it starts in.
    m_announcedChapter = chapterAt(m_chapters, m_startMs);
    // Speed and volume are set before load, so the new file plays with the values chosen earlier.
    m_engine->setSpeed(m_speedTenths / 10.0);
    m_engine->setVolume(m_volume);
    m_engine->load(source.location, m_startMs);
    // The first position report is checked only when playback starts partway in.
    m_startUnconfirmed = m_startMs > 0;
    if (m_startMs > 0)
        say(tr("前回の続き %1 から再生します").arg(clockText(m_startMs)));
    m_keeper.start();
    Q_EMIT started();
    Q_EMIT changed();
    return true;
}

void Player::stop()
{
    if (!m_hasMedia)
        return;
    // Stored before m_hasMedia is cleared, because storePosition does nothing without media.
    storePosition();
    m_hasMedia = false;
    m_keeper.stop();
    if (m_engine)
        m_engine->stop();
    Q_EMIT changed();
}

// ---- what the engine tells ----

void Player::loaded()
{
    if (!m_hasMedia)
        return;
    m_loaded = true;
    // jumpTo only moves m_positionMs while the file is opening; this difference is what makes the
    // seek happen once the file has loaded.
    if (m_positionMs != m_startMs) {
        m_jumpTarget = m_positionMs;  // a jump asked for while it opened
        m_sinceJump.start();
        m_engine->seekTo(m_positionMs);
    }
    storePosition();  // an episode played is no longer new
}

void Player::positionChanged(qint64 positionMs)
{
    if (!m_hasMedia || !m_loaded)
        return;
    // Until a jump has landed, the engine may still tell where it was.
    if (m_jumpTarget) {
        // A report more than 5 s from the target is dropped for up to 3 s after the jump, and
        // accepted after that. For example, with a target of 600,000, a report of 120,000 after 1
        // s is dropped, but after 3.2 s it is accepted.
        if (std::abs(positionMs - *m_jumpTarget) > kStartSlackMs && m_sinceJump.elapsed() < kJumpLandsWithinMs)
            return;
        m_jumpTarget.reset();
    }
    if (m_startUnconfirmed) {
        m_startUnconfirmed = false;
        // A server that cannot send a recording from its middle: it plays
        // from the beginning, and the listener hears so.
        if (m_startMs > 0 && m_positionMs == m_startMs && positionMs + kStartSlackMs < m_startMs) {
            m_startMs = 0;
            say(tr("この録音は途中から再生できません。最初から再生します"));
        }
    }
    const qint64 shownBefore = m_positionMs / 1000;
    m_positionMs = positionMs;
    const int chapter = currentChapter();
    if (chapter != m_announcedChapter) {
        m_announcedChapter = chapter;
        // A new chapter is said only while playing; -1, before the first chapter, is never said.
        if (chapter >= 0 && !m_paused)
            say(chapterName(m_chapters, chapter));
    }
    // changed fires only when the whole second changes, not at every report.
    if (positionMs / 1000 != shownBefore)
        Q_EMIT changed();
}

void Player::durationChanged(qint64 durationMs)
{
    if (!m_hasMedia)
        return;
    if (durationMs <= 0)
        return;  // not known, or no longer: the file is ending
    m_durationMs = durationMs;
    Q_EMIT changed();
}

void Player::chaptersChanged(const QList<Chapter>& fromFile)
{
    if (!m_hasMedia)
        return;
    // The announced chapter is set to the current one, so replacing the list is not itself
    // announced.
    m_chapters = chosenChapters(m_request.chapters, fromFile);
    m_announcedChapter = currentChapter();
    Q_EMIT changed();
}

void Player::ended(bool failed, const QString& reason, bool cutOff, bool audioOutputFailed, const QString& audioReason)
{
    if (!m_hasMedia)
        return;
    const MediaKey key = m_request.key;
    // Cleared first so that nothing else stores for this recording. Writes below go through
    // writePosition and storeEndReached, because storePosition checks m_hasMedia.
    m_hasMedia = false;
    m_keeper.stop();
    if (audioOutputFailed) {
        // The dialog is shown only once in the player's life; later sound failures are only
        // spoken, and no position is written for them.
        if (!m_noSoundTold) {
            m_noSoundTold = true;
            tellFailure(tr("音声を出力できません") + cr + audioReason + cr
                        + tr("設定の「再生方法」で「システムのプレーヤー」を選ぶこともできます。"));
        } else {
            say(tr("音声を出力できません"));
        }
        Q_EMIT changed();
        Q_EMIT finished(key, false);
        return;
    }
    // A stream that ends far before the length it declared was cut off,
    // whatever the engine made of it.
    const bool shortOfEnd = m_fromWeb && m_durationMs > 0 && !reachedEnd(m_positionMs, m_durationMs);
    // A recording is whole unless the engine failed, or it was cut off or ended short without
    // reaching the end stretch. For example, a web stream of 1,800,000 ms ending at 900,000 is not
    // whole, while a cut-off at 1,780,000 still counts as whole.
    const bool whole = !failed && !((cutOff || shortOfEnd) && !reachedEnd(m_positionMs, m_durationMs));
    if (!whole) {
        writePosition(false);  // the position reached is kept all the same
        tellFailure(tr("再生できません：%1").arg(failed ? reason : tr("受信が途中で切れました")));
        Q_EMIT changed();
        Q_EMIT finished(key, false);
        return;
    }
    if (m_durationMs > 0)
        m_positionMs = m_durationMs;
    storeEndReached();
    say(tr("再生終了"));
    Q_EMIT changed();
    Q_EMIT finished(key, true);
}

// ---- the user's intents ----

void Player::togglePause()
{
    if (!m_hasMedia) {
        // With nothing loaded, the last request plays again, and play resumes it from the stored
        // position.
        if (!m_request.source.isEmpty())
            play(m_request);  // again, from where it was left
        return;
    }
    if (m_paused)
        resume();
    else
        pause();
}

void Player::resume()
{
    if (!m_hasMedia) {
        // Without media, resume goes through togglePause, which plays the last request again.
        togglePause();
        return;
    }
    m_paused = false;
    m_engine->setPaused(false);
    say(tr("再生"));
    Q_EMIT changed();
}

void Player::pause()
{
    if (!m_hasMedia || m_paused)
        return;
    m_paused = true;
    m_engine->setPaused(true);
    storePosition();
    say(tr("一時停止"));
    Q_EMIT changed();
}

qint64 Player::clamped(qint64 positionMs) const
{
    positionMs = std::max<qint64>(0, positionMs);
    // The position is held to 0 and above, and capped at the length only when the length is known.
    return m_durationMs > 0 ? std::min(positionMs, m_durationMs) : positionMs;
}

void Player::jumpTo(qint64 positionMs)
{
    m_positionMs = positionMs;
    m_announcedChapter = currentChapter();
    // Before the file has loaded, only the position changes; loaded() seeks to it later.
    if (m_loaded) {
        m_jumpTarget = positionMs;
        m_sinceJump.start();
        m_engine->seekTo(positionMs);
    }
    storePosition();
    Q_EMIT changed();
}

void Player::seekBy(qint64 deltaMs)
{
    if (!m_hasMedia)
        return;
    const qint64 target = clamped(m_positionMs + deltaMs);
    jumpTo(target);
    say(clockText(target));
}

void Player::seekTo(qint64 positionMs)
{
    if (!m_hasMedia)
        return;
    const qint64 target = clamped(positionMs);
    jumpTo(target);
    say(clockText(target));
}

void Player::toBeginning()
{
    seekTo(0);
}

void Player::nextChapter()
{
    if (!m_hasMedia)
        return;
    if (m_chapters.isEmpty()) {
        say(tr("チャプターはありません"));
        return;
    }
    // Before the first chapter, currentChapter is -1, so the next one is 0.
    const int next = currentChapter() + 1;
    if (next >= m_chapters.size()) {
        say(tr("最後のチャプターです"));
        return;
    }
    goToChapter(next);
}

void Player::previousChapter()
{
    if (!m_hasMedia)
        return;
    if (m_chapters.isEmpty()) {
        say(tr("チャプターはありません"));
        return;
    }
    const int current = currentChapter();
    // More than 3 s into the current chapter goes back to its start, otherwise to the one before
    // it. Before the first chapter, max(0, -2) gives 0. For example, a chapter starting at 60,000
    // with the position at 62,000 goes to the previous chapter.
    const bool intoIt = current >= 0 && m_positionMs - m_chapters[current].startMs > kChapterRestartMs;
    goToChapter(std::max(0, intoIt ? current : current - 1));
}

void Player::goToChapter(int index)
{
    if (!m_hasMedia || index < 0 || index >= m_chapters.size())
        return;
    jumpTo(clamped(m_chapters[index].startMs));
    // Set after jumpTo, which works the chapter out from the clamped position, so the chapter said
    // is the one asked for and positionChanged does not say it again.
    m_announcedChapter = index;
    say(chapterName(m_chapters, index));
}

void Player::changeVolume(int steps)
{
    // Kept from 0 to 100 in steps of 5. Without an engine the value is only kept, and play applies
    // it later.
    m_volume = std::clamp(m_volume + steps * kVolumeStep, 0, 100);
    if (m_engine)
        m_engine->setVolume(m_volume);
    say(volumeText());
    Q_EMIT changed();
}

void Player::changeSpeed(int tenths)
{
    // Tenths from 5 to 30, that is 0.5 to 3.0 times.
    m_speedTenths = std::clamp(m_speedTenths + tenths, kLeastSpeedTenths, kMostSpeedTenths);
    if (m_engine)
        m_engine->setSpeed(m_speedTenths / 10.0);
    say(speedText());
    Q_EMIT changed();
}

void Player::resetSpeed()
{
    // The difference that brings the speed back to 1.0.
    changeSpeed(10 - m_speedTenths);
}

void Player::sayPosition()
{
    // After a stop the last position is still said, as long as a request is remembered.
    if (m_hasMedia || !m_request.source.isEmpty())
        say(clockText(m_positionMs));
}

// ---- what there is to show ----

int Player::currentChapter() const
{
    return chapterAt(m_chapters, m_positionMs);
}

QString Player::positionText() const
{
    return tolvanir::positionText(m_positionMs, m_durationMs);
}

QString Player::speedText() const
{
    // Always one decimal: 15 gives "1.5".
    return tr("速度 %1倍").arg(QString::number(m_speedTenths / 10.0, 'f', 1));
}

QString Player::volumeText() const
{
    return tr("音量 %1").arg(m_volume);
}

QString Player::chapterText() const
{
    return chapterName(m_chapters, currentChapter());
}

// ---- the store and the user ----

void Player::storePosition()
{
    if (m_hasMedia)
        writePosition(reachedEnd(m_positionMs, m_durationMs));
}

void Player::storeEndReached()
{
    writePosition(true);
}

// The position goes to the store; an episode played to its end is heard.
void Player::writePosition(bool heard)
{
    // Without a store, no position is kept.
    if (!m_store)
        return;
    PlaybackMemory memory;
    memory.positionMs = m_positionMs;
    memory.durationMs = m_durationMs;
    memory.lastPlayed = QDateTime::currentDateTimeUtc();
    memory.fileStamp = m_stamp;
    m_store->storePosition(m_request.key, memory);
    if (heard)
        m_store->markHeard(m_request.key);
}

// Told in a box from the event loop, never from inside the engine's events.
void Player::tellFailure(const QString& text)
{
    // Queued to this object, so the message is shown later from the event loop, on the player's
    // thread.
    QMetaObject::invokeMethod(this, [this, text] {
        if (m_context.svc.dialogs)
            m_context.svc.dialogs->message(text);
    }, Qt::QueuedConnection);
}

void Player::say(const QString& text)
{
    announce(m_context, text);
}

}  // namespace tolvanir
