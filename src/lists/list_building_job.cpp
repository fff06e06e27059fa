// SPDX-License-Identifier: GPL-3.0-or-later
#include "lists/list_building_job.h"

#include "core/network_config.h"
#include "lists/date_list.h"
#include "lists/saved_file_index.h"
#include "lists/station_pages.h"
#include "lists/station_scraper.h"
#include "lists/station_table.h"

namespace tolvanir {

ListBuildingJob::ListBuildingJob(BroadcastLists& lists, WebClient& web, const NetworkConfig& net,
                                 QString downloadFolder)
    : m_lists(lists), m_web(web), m_net(net), m_downloadFolder(std::move(downloadFolder))
{
}

ListBuildingJob::~ListBuildingJob() = default;

void ListBuildingJob::begin()
{
    m_savedFiles = std::make_unique<SavedFileIndex>(m_downloadFolder);
    m_stationsLeft = kStationCount;
    for (int station = 0; station < kStationCount; ++station) {
        auto pages = std::make_unique<StationPages>(m_web, stationRow(station).pageUrls(m_net),
                                                    m_net.pageTimeoutSeconds());
        connect(pages.get(), &StationPages::allIn, this, [this, station] { stationPagesIn(station); });
        m_pages.push_back(std::move(pages));
    }
    for (const auto& pages : m_pages)
        pages->start();
    Q_EMIT progress(0, kStationCount);
}

void ListBuildingJob::stop()
{
    for (const auto& pages : m_pages)
        pages->cancel();
}

void ListBuildingJob::stationPagesIn(int station)
{
    StationPages& pages = *m_pages[station];
    for (const QString& reason : pages.failures())
        Q_EMIT pageFailed(reason);
    ScrapeContext context{m_lists[station], pages, m_net, m_downloadFolder, m_savedFiles.get()};
    stationRow(station).scrape(context);
    Q_EMIT stationListed(station);
    --m_stationsLeft;
    Q_EMIT progress(kStationCount - m_stationsLeft, kStationCount);
    if (m_stationsLeft > 0)
        return;
    if (m_lists.anyEntries())
        succeed();
    else
        fail(QStringLiteral("リストが作成できません"));
}

}  // namespace tolvanir
