// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "feeds/episode.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace tolvanir {

// What is kept of a feed between refreshes: the validators of its last
// answer, for a conditional request, and the episodes read from it.
struct CachedFeed {
    QString url;
    QByteArray etag;
    QByteArray lastModified;
    Feed feed;
};

// Where a refresh finds what it kept of a feed last time (the validators
// for a conditional request, and the episodes kept when the feed fails or
// has not changed) and keeps what it read.
class FeedStore {
public:
    virtual ~FeedStore() = default;
    // What was kept of the feed; none when nothing was.
    virtual std::optional<CachedFeed> lastReading(const QString& url) const = 0;
    // Only the validators of what was kept (its episodes may be left out).
    virtual std::optional<CachedFeed> validatorsOf(const QString& url) const { return lastReading(url); }
    // Keeps what a refresh read, whole or not at all; an error in words, or
    // empty text.
    virtual QString storeFeed(const CachedFeed& cached) = 0;
};

}  // namespace tolvanir
