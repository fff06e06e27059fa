#include "lists/station_scraper.h"

#include "core/station_table.h"
#include "lists/stations/link_extractor_scrapers.h"

namespace tolvanir {
namespace {

QStringList noPages(const NetworkConfig&) { return {}; }
void noScrape(ScrapeContext&) {}

const StationScraper kScrapers[kStationCount] = {
    {0, noPages, noScrape},
    {1, noPages, noScrape},
    {2, pages3zzz, makeList3zzz},
    {3, pagesBoanova, makeListBoanova},
    {4, noPages, noScrape},
    {5, noPages, noScrape},
    {6, noPages, noScrape},
    {7, noPages, noScrape},
    {8, pagesVento, makeListVento},
    {9, pagesEsp, makeListEsp},
    {10, pagesAktiva, makeListAktiva},
    {11, noPages, noScrape},
    {12, noPages, noScrape},
    {13, noPages, noScrape},
};

}  // namespace

const StationScraper& stationScraper(int station)
{
    return kScrapers[station];
}

}  // namespace tolvanir
