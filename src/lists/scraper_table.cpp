// SPDX-License-Identifier: GPL-3.0-or-later
#include "lists/station_scraper.h"

#include "core/station_table.h"
#include "lists/stations/date_driven_scrapers.h"
#include "lists/stations/delimited_link_scrapers.h"
#include "lists/stations/fixed_prefix_scrapers.h"
#include "lists/stations/link_extractor_scrapers.h"

namespace tolvanir {
namespace {

// The rows stand in station order, each opening with its own station number, so that indexing by
// the number gives that station's page list and scraper; the same pairs appear in the rows of
// station_table.cpp.
const StationScraper kScrapers[kStationCount] = {
    {0, pagesCri, makeListCri},
    {1, pagesPola, makeListPola},
    {2, pages3zzz, makeList3zzz},
    {3, pagesBoanova, makeListBoanova},
    {4, pagesVatikana, makeListVatikana},
    {5, pagesKubo, makeListKubo},
    {6, pagesEsret, makeListEsret},
    {7, pagesVerda, makeListVerda},
    {8, pagesVento, makeListVento},
    {9, pagesEsp, makeListEsp},
    {10, pagesAktiva, makeListAktiva},
    {11, pagesVej, makeListVej},
    {12, pagesCxerizo, makeListCxerizo},
    {13, pagesEduka, makeListEduka},
};

}  // namespace

// The station must be 0 to 13: the array is indexed directly, with no check, unlike stationRow.
const StationScraper& stationScraper(int station)
{
    return kScrapers[station];
}

}  // namespace tolvanir
