// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace tolvanir {

// A page as fetched: its text and the address it finally came from (after
// redirects), against which its relative links are resolved.
struct FetchedPage {
    QString text;
    QString address;
};

// Where the scrapers get their pages from. Asking never waits: the pages are
// there before a scraper runs.
class PageSource {
public:
    virtual ~PageSource() = default;
    // The page or feed; empty text after a failure. The address is the one
    // asked for when nothing else is known.
    virtual FetchedPage page(const QString& url) = 0;
};

}  // namespace tolvanir
