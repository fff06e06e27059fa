// SPDX-License-Identifier: GPL-3.0-or-later
#include "lists/station_choice.h"

#include <QCoreApplication>

#include "core/settings.h"

namespace tolvanir {
namespace {

// The settings key under which the comma-separated numbers of the left-out stations are kept;
// readStationChoice and writeStationChoice are its only users here.
const QString kStationChoiceKey = QStringLiteral("skip_stations");

// A station's number as stored: digits only, 0 to 13; -1 otherwise.
int storedStation(QStringView text)
{
    // At most two characters are taken, so the number cannot grow past 99 and "013" is refused;
    // blanks and signs fail the digit test and give -1.
    if (text.isEmpty() || text.size() > 2)
        return -1;
    int number = 0;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
        // Builds the value digit by digit: "13" gives 0*10+1 = 1, then 1*10+3 = 13; "14" is built
        // but refused by isStation below.
        number = number * 10 + (c.unicode() - '0');
    }
    return isStation(number) ? number : -1;
}

}  // namespace

void StationChoice::setRead(int station, bool read)
{
    // The bit is kept inverted (set means left out), so a default-built choice, with every bit
    // clear, reads every station; numbers outside 0 to 13 are ignored.
    if (isStation(station))
        m_leftOut.set(size_t(station), !read);
}

QList<int> StationChoice::leftOut() const
{
    QList<int> out;
    // Walking the bits upward gives the stations in ascending order, which text() relies on for
    // its stored form.
    for (int station = 0; station < kStationCount; ++station) {
        if (m_leftOut.test(size_t(station)))
            out.append(station);
    }
    return out;
}

StationChoice StationChoice::fromText(const QString& text)
{
    StationChoice choice;
    const QString trimmed = text.trimmed();
    // Blank or all-whitespace text reads as every station.
    if (trimmed.isEmpty())
        return choice;
    for (const QStringView part : QStringView(trimmed).split(QLatin1Char(','))) {
        const int station = storedStation(part.trimmed());
        // One bad part throws the whole text away: "5,x", "5,,7" and "5," all read as every
        // station, not as station 5 left out; a repeat such as "5,5" sets the same bit twice and
        // stays valid.
        if (station < 0)
            return StationChoice();
        choice.m_leftOut.set(size_t(station));
    }
    return choice;
}

QString StationChoice::text() const
{
    QStringList numbers;
    for (const int station : leftOut())
        numbers.append(QString::number(station));
    // Stations 5 and 7 left out give "5,7"; none left out gives empty text, which fromText reads
    // back as every station.
    return numbers.join(QLatin1Char(','));
}

QString stationLeftOutText()
{
    return QCoreApplication::translate("tolvanir::StationChoice",
                                       "この放送局は読み込みません（設定の「放送局の選択」で外されています）");
}

QString stationChoiceText(int station, bool read)
{
    const QString name = stationMenuName(station);
    // The name comes from stationMenuName, so it is in the language on and carries no access key.
    return read ? QCoreApplication::translate("tolvanir::StationChoice", "%1を読み込みます").arg(name)
                : QCoreApplication::translate("tolvanir::StationChoice", "%1は読み込みません").arg(name);
}

StationChoice readStationChoice(const Settings& settings)
{
    // A missing key gives the empty default, which fromText turns into every station read.
    return StationChoice::fromText(settings.iniRead(kStationChoiceKey, QString()));
}

void writeStationChoice(Settings& settings, const StationChoice& choice)
{
    settings.iniWrite(kStationChoiceKey, choice.text());
}

}  // namespace tolvanir
