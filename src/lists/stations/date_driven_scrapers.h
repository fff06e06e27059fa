// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

namespace tolvanir {

class NetworkConfig;
struct ScrapeContext;

// Scrapers whose entries are dates read from fixed places of the stations'
// pages.
QStringList pagesVatikana(const NetworkConfig& net);
void makeListVatikana(ScrapeContext& context);

QStringList pagesKubo(const NetworkConfig& net);
void makeListKubo(ScrapeContext& context);

QStringList pagesVerda(const NetworkConfig& net);
void makeListVerda(ScrapeContext& context);

}  // namespace tolvanir
