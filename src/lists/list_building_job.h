// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/job.h"

#include <QString>

#include <memory>
#include <vector>

namespace tolvanir {

class BroadcastLists;
class NetworkConfig;
class SavedFileIndex;
class StationPages;
class WebClient;

// The list building run: every station's pages are fetched at once; as soon
// as all pages of one station are in, its scraper fills its date list from
// them, so that a station whose host does not answer holds up no other.
// Succeeds when any list holds an entry; fails ("リストが作成できません")
// when none does.
class ListBuildingJob : public Job {
    Q_OBJECT
public:
    ListBuildingJob(BroadcastLists& lists, WebClient& web, const NetworkConfig& net, QString downloadFolder);
    ~ListBuildingJob() override;

Q_SIGNALS:
    // Each page that could not be fetched, with the reason in words.
    void pageFailed(const QString& reason);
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
    std::unique_ptr<SavedFileIndex> m_savedFiles;  // one listing of the folder for the whole run
    std::vector<std::unique_ptr<StationPages>> m_pages;
    int m_stationsLeft = 0;
};

}  // namespace tolvanir
