// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/mpris_adaptors.h"

#include "player/mpris_service.h"
#include "player/player.h"

#include <cmath>

namespace tolvanir {

// The adaptor is a child of the service, which it also calls for every property and method.
MprisRootAdaptor::MprisRootAdaptor(MprisService* service) : QDBusAbstractAdaptor(service), m_service(service) {}

void MprisRootAdaptor::Raise()
{
    m_service->raise();
}

MprisPlayerAdaptor::MprisPlayerAdaptor(MprisService* service) : QDBusAbstractAdaptor(service), m_service(service)
{
    // Signals are not relayed from the service; Seeked is emitted here by hand after each seek.
    setAutoRelaySignals(false);
}

QString MprisPlayerAdaptor::playbackStatus() const
{
    return m_service->playbackStatus();
}

double MprisPlayerAdaptor::rate() const
{
    // The player keeps speed in tenths, so 12 is reported as 1.2.
    return m_service->player().speedTenths() / 10.0;
}

void MprisPlayerAdaptor::setRate(double rate)
{
    if (!std::isfinite(rate) || rate <= 0)
        return;
    // changeSpeed takes a difference: rate 1.5 at speed 10 gives 15 tenths and changeSpeed(5).
    const int tenths = int(std::lround(rate * 10.0));
    m_service->player().changeSpeed(tenths - m_service->player().speedTenths());
}

QVariantMap MprisPlayerAdaptor::metadata() const
{
    return m_service->metadata();
}

double MprisPlayerAdaptor::volume() const
{
    // The player's percent is reported on the 0 to 1 scale.
    return m_service->player().volume() / 100.0;
}

void MprisPlayerAdaptor::setVolume(double volume)
{
    if (!std::isfinite(volume))
        return;
    // Clamped to 0 to 100 percent. The integer division drops any remainder, so a change smaller
    // than one step leaves the volume as it is.
    const int percent = std::clamp(int(std::lround(volume * 100.0)), 0, 100);
    const int steps = (percent - m_service->player().volume()) / Player::kVolumeStep;
    if (steps != 0)
        m_service->player().changeVolume(steps);
}

qlonglong MprisPlayerAdaptor::position() const
{
    return m_service->positionMicroseconds();
}

bool MprisPlayerAdaptor::canGoNext() const
{
    // Next and Previous move between chapters, so both need loaded media with chapters.
    return m_service->player().hasMedia() && !m_service->player().chapters().isEmpty();
}

bool MprisPlayerAdaptor::canGoPrevious() const
{
    return canGoNext();
}

bool MprisPlayerAdaptor::canPlay() const
{
    // A kept request source can be played even when nothing is loaded now.
    return m_service->player().hasMedia() || !m_service->player().request().source.isEmpty();
}

bool MprisPlayerAdaptor::canPause() const
{
    return m_service->player().hasMedia();
}

bool MprisPlayerAdaptor::canSeek() const
{
    return m_service->player().hasMedia();
}

void MprisPlayerAdaptor::Next()
{
    m_service->player().nextChapter();
}

void MprisPlayerAdaptor::Previous()
{
    m_service->player().previousChapter();
}

void MprisPlayerAdaptor::Pause()
{
    m_service->player().pause();
}

void MprisPlayerAdaptor::PlayPause()
{
    m_service->player().togglePause();
}

void MprisPlayerAdaptor::Stop()
{
    m_service->player().stop();
}

void MprisPlayerAdaptor::Play()
{
    Player& player = m_service->player();
    // Toggles only when nothing is loaded or playback is paused, so Play while playing does
    // nothing.
    if (!player.hasMedia() || player.isPaused())
        player.togglePause();
}

void MprisPlayerAdaptor::Seek(qlonglong offset)
{
    // The offset is in microseconds and the player works in milliseconds; the division truncates
    // toward zero.
    m_service->player().seekBy(offset / 1000);
    Q_EMIT Seeked(m_service->positionMicroseconds());
}

void MprisPlayerAdaptor::SetPosition(const QDBusObjectPath& trackId, qlonglong position)
{
    // Only for the recording playing now, and within it.
    if (trackId.path() != m_service->trackId() || position < 0)
        return;
    const qint64 duration = m_service->player().duration();
    // An unknown duration (0 or less) skips the upper check; otherwise a position past the end is
    // ignored.
    if (duration > 0 && position / 1000 > duration)
        return;
    m_service->player().seekTo(position / 1000);
    Q_EMIT Seeked(m_service->positionMicroseconds());
}

// Nothing from the bus is opened.
void MprisPlayerAdaptor::OpenUri(const QString&) {}

}  // namespace tolvanir
