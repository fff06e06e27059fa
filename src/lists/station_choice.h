// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lists/station_table.h"

#include <QList>
#include <QString>

#include <bitset>

namespace tolvanir {

class Settings;

// Which stations the list building run reads. A station left out keeps its
// controls, disabled, and none of its pages is asked for.
class StationChoice {
public:
    // Every station is read.
    StationChoice() = default;

    bool isRead(int station) const { return isStation(station) && !m_leftOut.test(size_t(station)); }
    void setRead(int station, bool read);
    bool readsAll() const { return m_leftOut.none(); }
    // The stations left out, in station order.
    QList<int> leftOut() const;

    // The stored form: the numbers of the stations left out, in order,
    // separated by commas ("5,7"; empty when every station is read). A text
    // that is not of this form, or names a number outside 0 to 13, reads as
    // every station.
    static StationChoice fromText(const QString& text);
    QString text() const;

    friend bool operator==(const StationChoice&, const StationChoice&) = default;

private:
    std::bitset<kStationCount> m_leftOut;
};

// What F1 and the screen reader are told of a station left out.
QString stationLeftOutText();
// Said when a station is chosen to be read, or left out.
QString stationChoiceText(int station, bool read);

// The choice kept in tolvanir.ini (key "skip_stations"): every station when
// the key is missing or cannot be read.
StationChoice readStationChoice(const Settings& settings);
void writeStationChoice(Settings& settings, const StationChoice& choice);

}  // namespace tolvanir
