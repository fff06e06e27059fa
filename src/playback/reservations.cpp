// SPDX-License-Identifier: GPL-3.0-or-later
#include "playback/reservations.h"

#include "lists/date_list.h"

namespace tolvanir {

// Refuses an entry that already has any marker or has an empty text; the index is used as given,
// with no range check of its own.
bool reserveEntry(DateList& list, int index)
{
    if (list.marker(index) != Marker::None || list.baseText(index).isEmpty())
        return false;
    list.setMarker(index, Marker::Reserved);
    return true;
}

bool unreserveEntry(DateList& list, int index)
{
    // Only a Reserved marker is taken off; an entry marked otherwise keeps its marker and false
    // comes back.
    if (list.marker(index) != Marker::Reserved)
        return false;
    list.setMarker(index, Marker::None);
    return true;
}

bool reserveFromButton(DateList& list, int index)
{
    // The range is checked before marker() is asked. An empty text is not refused here, unlike
    // reserveEntry.
    if (index < 0 || index >= list.count() || list.marker(index) != Marker::None)
        return false;
    // The text is trimmed before the marker is set, so the reserved entry keeps its text without
    // surrounding blanks.
    list.trimBaseText(index);
    list.setMarker(index, Marker::Reserved);
    return true;
}

}  // namespace tolvanir
