// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

namespace tolvanir {

class BroadcastLists;
class NetworkConfig;
class PageSource;
class WebClient;

// Runs the fourteen scrapers in station order, each on its own list.
void makeListSB(BroadcastLists& lists, PageSource& pages, const NetworkConfig& net, const QString& downloadFolder);

// makeListSB over the web: the pages of every scraper that will run (all of
// them on empty lists) are started side by side first, so that the run then
// waits for each page in turn rather than fetching them one after the other.
// Each failed page is reported once, through `reportFailure`, with its text.
void makeListsFromWeb(BroadcastLists& lists, WebClient& web, const NetworkConfig& net, const QString& downloadFolder,
                      std::function<void(const QString&)> reportFailure);

}  // namespace tolvanir
