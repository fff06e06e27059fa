// SPDX-License-Identifier: GPL-3.0-or-later
#include "playback/play_entry.h"

#include "core/app_context.h"
#include "core/desktop_services.h"
#include "core/dialogs.h"
#include "core/main_window_view.h"
#include "core/station_table.h"
#include "lists/date_list.h"
#include "lists/saved_files.h"
#include "playback/address_check.h"
#include "playback/download_entry.h"
#include "playback/temporary_file.h"
#include "playback/web_pages.h"

namespace tolvanir {
namespace {

// This is shown when another download holds the work flag or this entry is already being received.
void showDownloading(AppContext& context)
{
    context.svc.dialogs->message(QStringLiteral("ダウンロード中"));
}

// The entry's address made absolute and checked; refused with a message
// otherwise.
std::optional<QString> usableAddress(AppContext& context, const BroadcastLists& lists, int station, int index,
                                     const QString& address, AddressUse use)
{
    // A relative address is resolved against the page address of this entry's list.
    const auto checked = checkedAddress(address, lists[station].pageUrl(index), use);
    if (!checked)
        context.svc.dialogs->message(refusedAddressText(address));
    return checked;
}

void openAddress(AppContext& context, BroadcastLists& lists, MainWindowView& window, int station, int index,
                 const QString& address)
{
    if (const auto url = usableAddress(context, lists, station, index, address, AddressUse::Open))
        sendURL(context, window, *url);
}

// Downloads the entry when its address passes the check. A refused address
// ends as a failed download does: the refusal is shown and the entry loses
// its "#", so no later batch meets it again.
void downloadChecked(AppContext& context, BroadcastLists& lists, MainWindowView& window, int station, int index,
                     const QString& address, const QString& destination)
{
    const auto url = usableAddress(context, lists, station, index, address, AddressUse::Download);
    if (!url) {
        setEntryText(lists, station, index, entryBaseText(lists[station].text(index)));
        return;
    }
    downloadEntry(context, lists, window, *url, destination, station, index);
}

// Downloads and, unless the program ended meanwhile, runs the batch; a
// download that failed, or was refused, is followed by the batch too.
void downloadThenBatch(AppContext& context, BroadcastLists& lists, MainWindowView& window, int station, int index,
                       const QString& address, const QString& destination)
{
    downloadChecked(context, lists, window, station, index, address, destination);
    // An exit during the download sets ended, and no further download may start after that.
    if (!context.state.ended)
        downloadReserved(context, lists, window);
}

}  // namespace

// An out-of-range station or index does nothing. Station 0 is opened before any marker is read.
// After that, the order is: "#" downloads when idle, "*" opens the saved file even while busy, "@"
// only shows the message, and an entry with no marker follows the mp3 mode.
void playEntry(AppContext& context, BroadcastLists& lists, MainWindowView& window, int station, int index)
{
    if (!isStation(station) || index < 0 || index >= lists[station].count())
        return;
    const QString entry = lists[station].text(index);
    const SavedFile saved = savedFilePath(lists, context.state.hozon, station, index, entry);
    const bool idle = context.state.busy == kIdle;
    if (station == 0) {
        openAddress(context, lists, window, station, index, saved.url);
        return;
    }
    // back() must not be called on an empty entry; an empty entry gets a null QChar and falls
    // through to the mode.
    const QChar marker = entry.isEmpty() ? QChar() : entry.back();
    if (marker == u'#') {
        if (idle)
            downloadThenBatch(context, lists, window, station, index, saved.url, saved.path);
        else
            showDownloading(context);
        return;
    }
    if (marker == u'*') {
        sendURL(context, window, saved.path);
        return;
    }
    if (marker == u'@') {
        showDownloading(context);
        return;
    }
    // Mode 0 never downloads and opens the address directly, even while another download runs.
    if (context.state.mp3 == 0) {
        openAddress(context, lists, window, station, index, saved.url);
        return;
    }
    if (!idle) {
        showDownloading(context);
        return;
    }
    // Mode 1 receives into the temporary file, which never earns a "*". Any other nonzero mode
    // saves under the entry's own name.
    const QString destination = context.state.mp3 == 1 ? temporaryFile() : saved.path;
    downloadThenBatch(context, lists, window, station, index, saved.url, destination);
}

// A negative index means no entry is selected, so nothing happens.
void chooseEntry(AppContext& context, BroadcastLists& lists, MainWindowView& window, int station)
{
    const int index = window.selectedEntry(station);
    if (index >= 0)
        playEntry(context, lists, window, station, index);
}

// This does not check the work flag itself; it runs after a download has ended. Station 0 is
// scanned like the others.
void downloadReserved(AppContext& context, BroadcastLists& lists, MainWindowView& window)
{
    for (int s = 0; s < kStationCount; ++s) {
        const int count = lists[s].count();
        for (int j = 0; j < count; ++j) {
            const QString entry = lists[s].text(j);
            if (!entry.endsWith(QLatin1Char('#')))
                continue;
            // The entry being downloaded is selected so that the list shows it.
            window.selectEntry(s, j);
            // The destination comes from the entry text still carrying its "#".
            const SavedFile saved = savedFilePath(lists, context.state.hozon, s, j, entry);
            downloadChecked(context, lists, window, s, j, saved.url, saved.path);
            // Once the user has exited, the remaining reserved entries are left as they are.
            if (context.state.ended)
                return;
        }
    }
}

}  // namespace tolvanir
