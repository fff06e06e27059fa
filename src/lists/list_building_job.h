// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/job.h"
#include "lists/page_failures.h"
#include "lists/station_choice.h"

#include <QString>

#include <memory>
#include <vector>

namespace tolvanir {

class BroadcastLists;
class NetworkConfig;
class SavedFileIndex;
class StationPages;
class WebClient;

// The list building run: every chosen station's pages are fetched at once;
// as soon as all pages of one station are in, its scraper fills its date
// list from them, so that a station whose host does not answer holds up no
// other. A station left out is not asked for anything. Succeeds when any
// list holds an entry; fails ("リストが作成できません") when none does.
class ListBuildingJob : public Job {
    Q_OBJECT
public:
    ListBuildingJob(BroadcastLists& lists, WebClient& web, const NetworkConfig& net, QString downloadFolder,
                    StationChoice stations = StationChoice());
    ~ListBuildingJob() override;

    // The stations read whose every page failed, in station order; complete
    // once the run has finished.
    const QList<int>& unreachedStations() const { return m_unreached; }

Q_SIGNALS:
    // Each page that could not be fetched: its station, its address and the
    // reason in words.
    void pageFailed(const tolvanir::PageFailure& failure);
    // A station's pages are in and its scraper has filled its list.
    void stationListed(int station);

protected:
    void begin() override;
    void stop() override;

private:
    void stationPagesIn(int station);

    BroadcastLists& m_lists;
    WebClient& m_web;
    const NetworkConfig& m_net;
    QString m_downloadFolder;
    StationChoice m_stations;
    QList<int> m_unreached;
    std::unique_ptr<SavedFileIndex> m_savedFiles;  // one listing of the folder for the whole run
    std::vector<std::unique_ptr<StationPages>> m_pages;  // by station; none for a station left out
    int m_stationsRead = 0;
    int m_stationsLeft = 0;
};

}  // namespace tolvanir
