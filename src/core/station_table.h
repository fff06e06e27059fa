// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace tolvanir {

inline constexpr int kStationCount = 14;

inline bool isStation(int station) { return station >= 0 && station < kStationCount; }

// File-name prefix of a station's saved broadcasts ("pola-", ...); station 0
// has none. Empty text outside 0 to 13.
QString stationPrefix(int station);

// Display name of a station ("中国国際放送", ...). Empty text outside 0 to 13.
QString stationName(int station);

// How many addresses a station's list can hold (highest index + 1).
int stationCapacity(int station);

// Weekday names, 1 = Sunday to 7 = Saturday; empty text for other indexes.
QString weekdayName(int weekday);

}  // namespace tolvanir
