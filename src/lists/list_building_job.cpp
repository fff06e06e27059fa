// SPDX-License-Identifier: GPL-3.0-or-later
#include "lists/list_building_job.h"

#include "core/network_config.h"
#include "lists/date_list.h"
#include "lists/saved_file_index.h"
#include "lists/station_pages.h"
#include "lists/station_scraper.h"
#include "lists/station_table.h"

#include <QCoreApplication>
#include <algorithm>

namespace tolvanir {

ListBuildingJob::ListBuildingJob(BroadcastLists& lists, WebClient& web, const NetworkConfig& net,
                                 QString downloadFolder, StationChoice stations)
    : m_lists(lists), m_web(web), m_net(net), m_downloadFolder(std::move(downloadFolder)), m_stations(stations)
{
}

ListBuildingJob::~ListBuildingJob() = default;

void ListBuildingJob::begin()
{
    // The index is made before any page is asked for, and every station's scraper in the run
    // shares this one listing.
    m_savedFiles = std::make_unique<SavedFileIndex>(m_downloadFolder);
    // Indexed by station number; a station left out keeps a null slot, which the loops below skip.
    m_pages.resize(kStationCount);
    for (int station = 0; station < kStationCount; ++station) {
        if (!m_stations.isRead(station))
            continue;
        auto pages = std::make_unique<StationPages>(m_web, station, stationRow(station).pageUrls(m_net),
                                                    m_net.pageTimeoutSeconds());
        // The lambda keeps the station number, since allIn itself carries none.
        connect(pages.get(), &StationPages::allIn, this, [this, station] { stationPagesIn(station); });
        m_pages[station] = std::move(pages);
        ++m_stationsLeft;
    }
    // m_stationsRead stays fixed as the total that progress counts against, while m_stationsLeft
    // counts down.
    m_stationsRead = m_stationsLeft;
    // With no station chosen nothing is fetched and the run fails at once.
    if (m_stationsRead == 0) {
        fail(QCoreApplication::translate("tolvanir::ListBuilding", "リストが作成できません"));
        return;
    }
    // Pages are started only once every station is counted, so a station reporting in early cannot
    // bring m_stationsLeft to 0 before the rest are counted.
    for (const auto& pages : m_pages) {
        if (pages)
            pages->start();
    }
    Q_EMIT progress(0, m_stationsRead);
}

void ListBuildingJob::stop()
{
    // Only the stations that were read have pages to cancel.
    for (const auto& pages : m_pages) {
        if (pages)
            pages->cancel();
    }
}

void ListBuildingJob::stationPagesIn(int station)
{
    StationPages& pages = *m_pages[station];
    for (const PageFailure& failure : pages.failures())
        Q_EMIT pageFailed(failure);
    // A station whose every page failed is still scraped, over whatever texts its pages hold.
    if (pages.allFailed())
        m_unreached.append(station);
    ScrapeContext context{m_lists[station], pages, m_net, m_downloadFolder, m_savedFiles.get()};
    stationRow(station).scrape(context);
    Q_EMIT stationListed(station);
    --m_stationsLeft;
    // Example: with 3 stations read, the first one in gives progress(1, 3).
    Q_EMIT progress(m_stationsRead - m_stationsLeft, m_stationsRead);
    if (m_stationsLeft > 0)
        return;
    // Stations come in by arrival, not by number; the sort gives the station order
    // unreachedStations() promises.
    std::sort(m_unreached.begin(), m_unreached.end());
    // Success depends on the lists as a whole: one entry in any station is enough.
    if (m_lists.anyEntries())
        succeed();
    else
        fail(QCoreApplication::translate("tolvanir::ListBuilding", "リストが作成できません"));
}

}  // namespace tolvanir
