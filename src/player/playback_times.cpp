// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/playback_times.h"

namespace tolvanir {
namespace {

// Nothing plays for two days: a position beyond that is no position.
constexpr qint64 kLongestPositionMs = 48LL * 3600 * 1000;
// Less than this into a recording is its beginning: nothing to go on from.
constexpr qint64 kLeastResumeMs = 1000;

QString twoDigits(qint64 n)
{
    // For example, 5 gives "05" and 34 stays "34".
    return QString::number(n).rightJustified(2, QLatin1Char('0'));
}

}  // namespace

QString clockText(qint64 ms)
{
    // Zero or a negative time counts as 0, and milliseconds are cut down to whole seconds. For
    // example, 3,723,999 ms is 3723 s, which gives "1:02:03"; under an hour the minutes are not
    // padded, so 65,000 ms gives "1:05".
    const qint64 seconds = ms > 0 ? ms / 1000 : 0;
    const qint64 hours = seconds / 3600;
    const qint64 minutes = seconds / 60 % 60;
    if (hours > 0)
        return QString::number(hours) + QLatin1Char(':') + twoDigits(minutes) + QLatin1Char(':') + twoDigits(seconds % 60);
    return QString::number(minutes) + QLatin1Char(':') + twoDigits(seconds % 60);
}

QString positionText(qint64 positionMs, qint64 durationMs)
{
    // A length of zero or less means it is not known.
    if (durationMs <= 0)
        return clockText(positionMs);
    return clockText(positionMs) + QStringLiteral(" / ") + clockText(durationMs);
}

qint64 resumePosition(const std::optional<PlaybackMemory>& memory, const QString& currentStamp,
                      qint64 knownDurationMs)
{
    if (!memory)
        return 0;
    if (memory->fileStamp != currentStamp)
        return 0;
    const qint64 position = memory->positionMs;
    if (position < kLeastResumeMs || position > kLongestPositionMs)
        return 0;
    // A length given by the caller takes the place of the stored one; the default of -1 falls back
    // to the memory's. For example, a position of 1,790,000 with a length of 1,800,000 lies within
    // the last 30 seconds, so the result is 0.
    const qint64 duration = knownDurationMs > 0 ? knownDurationMs : memory->durationMs;
    if (duration > 0 && reachedEnd(position, duration))
        return 0;
    return position;
}

bool reachedEnd(qint64 positionMs, qint64 durationMs)
{
    // For example, a 1,800,000 ms recording is heard from 1,770,000 on. An unknown length is never
    // at its end.
    return durationMs > 0 && positionMs >= durationMs - kEndStretchMs;
}

}  // namespace tolvanir
