// SPDX-License-Identifier: GPL-3.0-or-later
#include "lists/make_lists.h"

#include "lists/date_list.h"
#include "lists/saved_file_index.h"
#include "lists/station_scraper.h"
#include "lists/station_table.h"

namespace tolvanir {

void makeListSB(BroadcastLists& lists, PageSource& pages, const NetworkConfig& net, const QString& downloadFolder)
{
    const SavedFileIndex savedFiles(downloadFolder);  // one listing of the folder for the whole run
    for (int station = 0; station < kStationCount; ++station) {
        ScrapeContext context{lists[station], pages, net, downloadFolder, &savedFiles};
        stationRow(station).scrape(context);
    }
}

}  // namespace tolvanir
