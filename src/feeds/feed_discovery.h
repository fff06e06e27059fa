// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QStringView>
#include <QUrl>

namespace tolvanir {

// The feeds an HTML page names, in page order, without repeats: every
// <link rel="alternate"> of type application/rss+xml or
// application/atom+xml, resolved against the page's <base href> or its
// address. Only web addresses are kept.
QList<QUrl> discoveredFeeds(QStringView html, const QUrl& pageAddress);

}  // namespace tolvanir
