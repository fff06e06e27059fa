// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <array>

namespace tolvanir {

class NetworkConfig;
struct ScrapeContext;

inline constexpr int kStationCount = 14;

inline bool isStation(int station) { return station >= 0 && station < kStationCount; }

// How a station's scraper finds its broadcasts (the sources under
// lists/stations/ are split the same way).
enum class ScraperFamily { LinkExtractor, DelimitedLink, FixedPrefix, DateDriven };

// Which part of an entry names its saved file.
enum class NamePart {
    FirstTenCharacters,  // the date (or the first ten characters of the name)
    WholeBaseText,
};

// A page of a station's web site: the host key (see NetworkConfig) and the path.
struct StationPage {
    const char* hostKey;
    const char* path;
};

// Everything the program knows about one station. Adding or retiring a
// station is one row of the table in station_table.cpp.
struct StationRow {
    int index;                     // the number in objectNames: Commandc_<n>, list1_<n>, stacioMB_<n>
    // The texts the interface gives it, marked for the catalogues (context
    // "tolvanir::Stations"); read them through the functions below, which
    // give them in the language on.
    const char* buttonCaption;     // its button in the main window
    const char* menuCaption;       // its item in the focus menu
    const char* name;              // display name: its date list, the F1 report
    const char* focusName;         // announced when its date list gets the focus
    const char* prefix;            // file-name prefix of the station
    const char* savedFilePrefix;   // prefix of its saved files' names
    const char* markPrefix;        // prefix its scraper looks for when marking saved entries
    NamePart namePart;
    int capacity;                  // how many entries its date list can hold
    StationPage homePage;          // what its button opens
    std::array<const char*, 2> hostKeys;  // the hosts its pages and broadcasts come from (nullptr: none)
    ScraperFamily family;
    QStringList (*pageUrls)(const NetworkConfig& net);  // the pages its scraper reads, declared up front
    void (*scrape)(ScrapeContext& context);              // fills its date list from those pages
};

// The row of a station, 0 to 13.
const StationRow& stationRow(int station);

// The objectName of a station's control of that kind ("list1" gives list1_3).
QString stationObjectName(const char* control, int station);

// The row's texts, those the interface gives in the language on; empty text
// outside 0 to 13. They are read anew on every call, so a window that shows
// them sets them again when the language changes.
QString stationButtonCaption(int station);
// The focus menu's item, with its access key ("ｷｭｰﾊﾞ放送(&K)").
QString stationMenuCaption(int station);
QString stationName(int station);
QString stationPrefix(int station);
QString stationFocusName(int station);
// The station as its item in the focus menu names it, without the access
// key: "ｷｭｰﾊﾞ放送" for "ｷｭｰﾊﾞ放送(&K)", "Radio Aktiva" for "Radio &Aktiva".
QString stationMenuName(int station);
int stationCapacity(int station);

// The address of a station's home page (its button).
QString stationPageUrl(const NetworkConfig& net, int station);

}  // namespace tolvanir
