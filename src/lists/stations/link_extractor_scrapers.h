// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

namespace tolvanir {

// Only declared here: each pages function builds its page addresses from this configuration's
// hosts.
class NetworkConfig;
struct ScrapeContext;

// Scrapers that take their links with nextMp3Link.
QStringList pages3zzz(const NetworkConfig& net);
// Reads the three pages from pages3zzz in that order into one list, skipping any address already
// added from an earlier page.
void makeList3zzz(ScrapeContext& context);

QStringList pagesBoanova(const NetworkConfig& net);
void makeListBoanova(ScrapeContext& context);

QStringList pagesVento(const NetworkConfig& net);
// Keys read as 20yy-mm-dd: a name "VV_240315..." gives "2024-03-15"; a date already listed adds
// nothing.
void makeListVento(ScrapeContext& context);

QStringList pagesEsp(const NetworkConfig& net);
void makeListEsp(ScrapeContext& context);

QStringList pagesAktiva(const NetworkConfig& net);
void makeListAktiva(ScrapeContext& context);

}  // namespace tolvanir
