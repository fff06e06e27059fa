// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/station_table.h"

#include <array>

namespace tolvanir {
namespace {

// One station's row: the prefix is plain Latin-1 text, the display name UTF-16 so it can hold
// Japanese.
struct StationRow {
    const char* prefix;
    const char16_t* name;
    int capacity;
};

// Indexed by station number, so row 0 is station 0 with its empty prefix; the array's size is
// kStationCount, the same bound isStation checks.
constexpr std::array<StationRow, kStationCount> kStations{{
    {"", u"中国国際放送", 501},
    {"pola-", u"ポーランド放送", 111},
    {"3zzz-", u"Radio 3ZZZ", 201},
    {"boanova-", u"Radio Boa Nova", 201},
    {"vatikana-", u"バチカン放送", 151},
    {"kubo-", u"キューバ放送", 201},
    {"esret-", u"Esp Retradio", 511},
    {"verda-", u"Radio Verda", 101},
    {"vento-", u"Varsovia Vento", 101},
    {"esp-", u"Radio Esperanto", 101},
    {"aktiva-", u"Radio Altive", 101},
    {"vej-", u"Vocxoj el Japanio", 101},
    {"cxerizo-", u"Radio Cxerizo", 101},
    {"eduka-", u"Radio Cxerizo Eduka", 101},
}};

// Index 0 is Sunday, so weekday 1 reads kWeekdays[0].
constexpr std::array<const char16_t*, 7> kWeekdays{u"日", u"月", u"火", u"水", u"木", u"金", u"土"};

}  // namespace

QString stationPrefix(int station)
{
    // The range check comes first, so an index outside 0 to 13 never reads the array and gives
    // empty text, the same as station 0's empty prefix.
    return isStation(station) ? QString::fromLatin1(kStations[station].prefix) : QString();
}

QString stationName(int station)
{
    return isStation(station) ? QString::fromUtf16(kStations[station].name) : QString();
}

int stationCapacity(int station)
{
    return isStation(station) ? kStations[station].capacity : 0;
}

QString weekdayName(int weekday)
{
    // Example: weekday 7 reads kWeekdays[6], Saturday; 0 or 8 give empty text.
    return weekday >= 1 && weekday <= 7 ? QString::fromUtf16(kWeekdays[weekday - 1]) : QString();
}

}  // namespace tolvanir
