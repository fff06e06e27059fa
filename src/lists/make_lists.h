// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace tolvanir {

class BroadcastLists;
class NetworkConfig;
class PageSource;

// Runs the fourteen scrapers in station order, each on its own list, over
// pages that are there already.
void makeListSB(BroadcastLists& lists, PageSource& pages, const NetworkConfig& net, const QString& downloadFolder);

}  // namespace tolvanir
