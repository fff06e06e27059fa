// SPDX-License-Identifier: GPL-3.0-or-later
#include "control/broadcast_downloads.h"

#include "control/download_queue.h"
#include "control/listening.h"
#include "control/main_window_view.h"
#include "core/announce.h"
#include "core/app_context.h"
#include "lists/date_list.h"
#include "lists/dates.h"
#include "lists/saved_files.h"
#include "lists/station_table.h"
#include "playback/address_check.h"
#include "playback/reservations.h"
#include "playback/temporary_file.h"

namespace tolvanir {
namespace {

// An entry of a station's date list (its place never changes).
class BroadcastTarget : public DownloadTarget {
public:
    // The target keeps only the station and the index and reaches the list through BroadcastLists
    // on every call, so it sees the current marker and text.
    BroadcastTarget(AppContext& context, BroadcastLists& lists, MainWindowView& view, int station, int index)
        : m_context(context), m_lists(lists), m_view(view), m_station(station), m_index(index)
    {
    }

    Marker marker() const override { return list().marker(m_index); }
    void setMarker(Marker marker) override { list().setMarker(m_index, marker); }

    Choice choice(DownloadMode mode, bool workRunning) const override
    {
        // The action (open, download or refuse) is decided from the station, the entry's current
        // marker, the mode and whether other work runs.
        return chooseEntry(m_station, marker(), mode, workRunning);
    }

    QString open(ChoiceAction action, Listening& listening) override
    {
        // A saved entry plays from disk and is keyed by its path; the empty return means nothing
        // needs telling.
        if (action == ChoiceAction::OpenSavedFile) {
            const QString path = savedFilePath(m_lists, m_context.prefs.downloadFolder(), m_station, m_index);
            listening.playFile(path, title(), MediaKey::savedFile(path));
            return QString();
        }
        const QString address = entryAddress(m_lists, m_station, m_index);
        // The address is checked against the entry's own page URL; a refused address returns a
        // text for the caller to tell, and nothing is played.
        const auto url = checkedAddress(address, list().pageUrl(m_index), AddressUse::Open);
        if (!url)
            return refusedAddressText(address);
        listening.playAddress(*url, title(), MediaKey::stream(*url));
        return QString();
    }

    DownloadOrder order(bool toTemporaryFile) override
    {
        const QString address = entryAddress(m_lists, m_station, m_index);
        const auto url = checkedAddress(address, list().pageUrl(m_index), AddressUse::Download);
        // The trim runs before the saved path is derived below, and it runs even when the address
        // is refused.
        list().trimBaseText(m_index);  // the saved file is named after the text without blanks around it
        if (!url)
            return {std::nullopt, refusedAddressText(address)};
        // A temporary destination means the download is only for listening, so the date list's
        // saved path is left alone.
        const QString destination = toTemporaryFile
            ? temporaryFile()
            : savedFilePath(m_lists, m_context.prefs.downloadFolder(), m_station, m_index);
        return {DownloadJob::Request{*url, destination, m_station}, QString()};
    }

    void reached() override { m_view.selectEntry(m_station, m_index); }

    // A download into a temporary file clears the marker to None instead of marking the entry
    // Saved.
    void saved(const QString& path) override { setMarker(isTemporaryFile(path) ? Marker::None : Marker::Saved); }

private:
    DateList& list() const { return m_lists[m_station]; }

    // The station's name and the date line are the language's.
    LiveText title() const
    {
        // The lambda captures the station and the trimmed text by value, so the title does not
        // read the list again when it is remade.
        return LiveText::made([station = m_station, base = list().baseText(m_index).trimmed()] {
            return BroadcastDownloads::tr("%1　%2", "a station's name and a broadcast's date")
                .arg(stationName(station), shownDateLine(base));
        });
    }

    AppContext& m_context;
    BroadcastLists& m_lists;
    MainWindowView& m_view;
    int m_station;
    int m_index;
};

// The batch's walk: station by station, each list from its top, counted
// when the walk reaches it.
class BroadcastScan : public ReservedScan {
public:
    BroadcastScan(AppContext& context, BroadcastLists& lists, MainWindowView& view)
        : m_context(context), m_lists(lists), m_view(view)
    {
    }

    // The walk resumes where the last call stopped. Example: station 0 has 2 entries and entry 1
    // is Reserved. The count is taken as 2, the index goes 0 then 1, and entry 1 is returned. On
    // the next call the index becomes 2, which is not below 2, so the walk moves to station 1 with
    // the index and count reset to -1.
    std::unique_ptr<DownloadTarget> next() override
    {
        while (m_station < kStationCount) {
            if (m_count < 0)
                m_count = m_lists[m_station].count();
            ++m_index;
            if (m_index >= m_count) {
                ++m_station;
                m_index = -1;
                m_count = -1;
                continue;
            }
            if (m_lists[m_station].marker(m_index) == Marker::Reserved)
                return std::make_unique<BroadcastTarget>(m_context, m_lists, m_view, m_station, m_index);
        }
        return nullptr;
    }

private:
    AppContext& m_context;
    BroadcastLists& m_lists;
    MainWindowView& m_view;
    // The index starts at -1 so that the first increment lands on entry 0.
    int m_station = 0;
    int m_index = -1;
    int m_count = -1;  // the entries of m_station's list, counted when the walk reached it
};

}  // namespace

BroadcastDownloads::BroadcastDownloads(AppContext& context, BroadcastLists& lists, MainWindowView& view,
                                       DownloadQueue& queue, QObject* parent)
    : DownloadSource(parent), m_context(context), m_lists(lists), m_view(view), m_queue(queue)
{
}

std::unique_ptr<DownloadTarget> BroadcastDownloads::target(int station, int index)
{
    // A station or index out of range gives null, and that null is still handed to the queue's
    // choose.
    if (!isStation(station) || index < 0 || index >= m_lists[station].count())
        return nullptr;
    return std::make_unique<BroadcastTarget>(m_context, m_lists, m_view, station, index);
}

std::unique_ptr<ReservedScan> BroadcastDownloads::scanReserved()
{
    return std::make_unique<BroadcastScan>(m_context, m_lists, m_view);
}

void BroadcastDownloads::choose(int station, int index)
{
    m_queue.choose(target(station, index));
}

void BroadcastDownloads::reserve(int station, int index)
{
    // Station 0 is refused here, and the queue is told only when reserveEntry reports that the
    // entry changed.
    if (station != 0 && isStation(station) && reserveEntry(m_lists[station], index))
        m_queue.tellReservation(true);
}

void BroadcastDownloads::unreserve(int station, int index)
{
    if (station != 0 && isStation(station) && unreserveEntry(m_lists[station], index))
        m_queue.tellReservation(false);
}

void BroadcastDownloads::reserveFromButton(int lastListStation)
{
    const int s = lastListStation;
    // Station 0 and -1 (no list had the focus) reserve nothing; with -1 the focus goes to station
    // 0's list.
    if (s > 0 && isStation(s)) {
        const int index = m_view.selectedEntry(s);
        if (index >= 0 && tolvanir::reserveFromButton(m_lists[s], index))
            announce(m_context, tr("予約しました"));
    }
    m_view.focusDateList(s >= 0 ? s : 0);
}

}  // namespace tolvanir
