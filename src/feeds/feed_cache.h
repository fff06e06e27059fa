// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "feeds/feed_store.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace tolvanir {

// One file per feed in a folder of the user's cache, named by a hash of the
// feed's address, written whole or not at all. What is read back is
// checked: a file that is too large, damaged, or of another address is
// taken as no cache.
class FeedCache : public FeedStore {
public:
    explicit FeedCache(QString folder = defaultFolder());

    // "feeds" in the program's cache folder.
    static QString defaultFolder();

    static constexpr qint64 kMaxFileBytes = 32 * 1024 * 1024;
    static constexpr qsizetype kMostEpisodes = 100000;

    const QString& folder() const { return m_folder; }
    QString fileOf(const QString& url) const;

    std::optional<CachedFeed> load(const QString& url) const;
    // An error in words, or empty text.
    QString store(const CachedFeed& cached) const;

    // The episodes as kept (exposed for the fuzz target).
    static QByteArray encode(const CachedFeed& cached);
    static std::optional<CachedFeed> decode(const QByteArray& bytes, const QString& url);

    // FeedStore
    std::optional<CachedFeed> lastReading(const QString& url) const override { return load(url); }
    QString storeFeed(const CachedFeed& cached) override { return store(cached); }

private:
    QString m_folder;
};

}  // namespace tolvanir
