// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

namespace tolvanir {

class NetworkConfig;
struct ScrapeContext;

// Scrapers for podcast pages whose audio files all live under one known
// address prefix.
QStringList pagesVej(const NetworkConfig& net);
void makeListVej(ScrapeContext& context);

QStringList pagesCxerizo(const NetworkConfig& net);
void makeListCxerizo(ScrapeContext& context);

QStringList pagesEduka(const NetworkConfig& net);
void makeListEduka(ScrapeContext& context);

}  // namespace tolvanir
