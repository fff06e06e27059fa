// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "control/download_target.h"

namespace tolvanir {

struct AppContext;
class BroadcastLists;
class DownloadQueue;
class MainWindowView;

// The stations' broadcasts as a source of downloads: Enter on an entry of
// a date list, its reservation with "#" (S, Space and the reserve button;
// station 0's entries are never reserved), and the batch's walk over the
// reserved entries, station by station, each list from its top. The
// number of a list's entries is taken once when the batch reaches it: an
// entry reserved behind the walk waits for the next batch. Each entry is
// saved under the name its station and text make.
class BroadcastDownloads : public DownloadSource {
    Q_OBJECT
public:
    BroadcastDownloads(AppContext& context, BroadcastLists& lists, MainWindowView& view, DownloadQueue& queue,
                       QObject* parent = nullptr);

    // Enter or a double click on an entry: opens it, or downloads it first.
    void choose(int station, int index);
    // S and Space in a date list.
    void reserve(int station, int index);
    void unreserve(int station, int index);
    // The reserve button: the selected entry of the date list that last had
    // the focus (-1: none had it), then the focus goes back to that list.
    void reserveFromButton(int lastListStation);

    std::unique_ptr<ReservedScan> scanReserved() override;

private:
    std::unique_ptr<DownloadTarget> target(int station, int index);

    AppContext& m_context;
    BroadcastLists& m_lists;
    MainWindowView& m_view;
    DownloadQueue& m_queue;
};

}  // namespace tolvanir
