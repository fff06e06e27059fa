// SPDX-License-Identifier: GPL-3.0-or-later
#include "playback/reserved_batch.h"

#include "lists/date_list.h"
#include "lists/station_table.h"

namespace tolvanir {

ReservedBatch::ReservedBatch(const BroadcastLists& lists, StartEntry startEntry)
    : m_lists(lists), m_startEntry(std::move(startEntry))
{
}

void ReservedBatch::entryDone()
{
    // A report with no entry running, or after the batch finished, is ignored, so a late or
    // repeated report neither counts twice nor restarts the scan.
    if (!m_entryRunning || isFinished())
        return;
    m_entryRunning = false;
    ++m_done;
    next();
}

void ReservedBatch::next()
{
    while (!isFinished() && m_station < kStationCount) {
        // The count is taken on the first pass over a station only; m_count stays set until the
        // scan leaves that list.
        if (m_count < 0)
            m_count = m_lists[m_station].count();
        ++m_index;
        if (m_index >= m_count) {
            ++m_station;
            m_index = -1;
            m_count = -1;
            continue;
        }
        if (m_lists[m_station].marker(m_index) != Marker::Reserved)
            continue;
        m_entryRunning = true;
        // True means a download runs: the scan stops here until entryDone(). False clears the
        // running flag and the loop moves to the next entry.
        if (m_startEntry(m_station, m_index))
            return;
        m_entryRunning = false;
    }
    if (isFinished())
        return;
    // Past the last station, station() reports -1 (no entry) before the job succeeds.
    m_station = -1;
    succeed();
}

}  // namespace tolvanir
