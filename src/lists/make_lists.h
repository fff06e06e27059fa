#pragma once

#include <QString>

namespace tolvanir {

class BroadcastLists;
class NetworkConfig;
class PageSource;
class WebPageSource;

// Runs the fourteen scrapers in station order, each on its own list.
void makeListSB(BroadcastLists& lists, PageSource& pages, const NetworkConfig& net, const QString& downloadFolder);

// Starts fetching, side by side, the pages of every scraper that will run
// (all of them on empty lists), so that the run then waits for each page in
// turn rather than fetching them one after the other.
void prefetchPages(WebPageSource& pages, const BroadcastLists& lists, const NetworkConfig& net);

}  // namespace tolvanir
