// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/job.h"

#include <functional>

namespace tolvanir {

class BroadcastLists;

// The batch of reserved entries that follows every download: each entry
// reserved with "#", station by station, each list from its top, is
// downloaded in turn. The number of a list's entries is taken once when the
// batch reaches the list; an entry reserved behind the scan waits for the
// next batch. Whoever runs the batch downloads each entry and tells it when
// that download is over.
class ReservedBatch : public Job {
    Q_OBJECT
public:
    // Starts the download of a reserved entry; false when none started (the
    // entry then is no longer reserved), and the batch goes on at once.
    using StartEntry = std::function<bool(int station, int index)>;

    ReservedBatch(const BroadcastLists& lists, StartEntry startEntry);

    // The download of the entry last started is over: on with the next.
    void entryDone();

    // The entry whose download runs; station -1 when none.
    int station() const { return m_station; }
    int index() const { return m_index; }
    bool isEntryRunning() const { return m_entryRunning; }

protected:
    void begin() override { next(); }
    void stop() override {}  // the entry's download is cancelled by whoever started it

private:
    void next();

    const BroadcastLists& m_lists;
    StartEntry m_startEntry;
    int m_station = 0;
    int m_index = -1;
    int m_count = -1;  // the entries of m_station's list, counted when the scan reached it
    int m_done = 0;
    bool m_entryRunning = false;
};

}  // namespace tolvanir
