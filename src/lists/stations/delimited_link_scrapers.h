// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

namespace tolvanir {

class NetworkConfig;
struct ScrapeContext;

// Scrapers that find the start of each link themselves and cut it at a
// closing delimiter, keeping only links that end in ".mp3".
QStringList pagesCri(const NetworkConfig& net);
void makeListCri(ScrapeContext& context);

QStringList pagesPola(const NetworkConfig& net);
void makeListPola(ScrapeContext& context);

QStringList pagesEsret(const NetworkConfig& net);
void makeListEsret(ScrapeContext& context);

}  // namespace tolvanir
