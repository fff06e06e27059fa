#pragma once

#include <QByteArray>

namespace tolvanir {

class BroadcastLists;

// Every entry, stations 0 to 13, each list from its first entry: station,
// tab, index, tab, entry text, tab, address, line feed; UTF-8.
QByteArray listReport(const BroadcastLists& lists);

}  // namespace tolvanir
