// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "library/playback_store.h"

#include <QString>

#include <optional>

namespace tolvanir {

// The last part of a recording that counts as its end: a position kept
// there starts it again from the beginning, and playing up to there makes
// an episode heard.
constexpr qint64 kEndStretchMs = 30'000;

// A time as the player shows and says it: "0:05", "12:34", "1:02:03".
// A negative time is 0:00.
QString clockText(qint64 ms);

// "12:34 / 45:00"; the position alone while the length is not known.
QString positionText(qint64 positionMs, qint64 durationMs);

// Where a recording starts when it is chosen again: the position kept for
// it, or 0 when there is none, when it is out of range (negative, past the
// end, within the last 30 seconds), or when it was kept for a file that has
// changed since (`currentStamp` differs from the stamp kept).
qint64 resumePosition(const std::optional<PlaybackMemory>& memory, const QString& currentStamp,
                      qint64 knownDurationMs = -1);

// Played this far, a recording of that length is heard.
bool reachedEnd(qint64 positionMs, qint64 durationMs);

}  // namespace tolvanir
