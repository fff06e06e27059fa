// SPDX-License-Identifier: GPL-3.0-or-later
#include "lists/make_lists.h"

#include "core/network_config.h"
#include "core/station_table.h"
#include "lists/date_list.h"
#include "lists/page_source.h"
#include "lists/saved_file_index.h"
#include "lists/station_scraper.h"

namespace tolvanir {

void makeListSB(BroadcastLists& lists, PageSource& pages, const NetworkConfig& net, const QString& downloadFolder)
{
    const SavedFileIndex savedFiles(downloadFolder);  // one listing of the folder for the whole run
    for (int station = 0; station < kStationCount; ++station) {
        ScrapeContext context{lists[station], pages, net, downloadFolder, &savedFiles};
        stationScraper(station).run(context);
    }
}

void makeListsFromWeb(BroadcastLists& lists, WebClient& web, const NetworkConfig& net, const QString& downloadFolder,
                      std::function<void(const QString&)> reportFailure)
{
    WebPageSource pages(web, net.pageTimeoutSeconds(), std::move(reportFailure));
    QStringList urls;
    for (int station = 0; station < kStationCount; ++station) {
        // Stations that find entries already in their list fetch nothing.
        if (lists[station].count() == 0)
            urls += stationScraper(station).pageUrls(net);
    }
    pages.prefetch(urls);
    makeListSB(lists, pages, net, downloadFolder);
}

}  // namespace tolvanir
