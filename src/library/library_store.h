// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "library/playback_store.h"
#include "library/podcast_library.h"

#include <memory>

namespace tolvanir {

class Database;

// The podcast library over its SQLite database: the shows and episodes the
// podcasts keep, the feeds' validators for the refreshes, the saved-file
// record, and the positions the player keeps. One connection, used by one
// thread at a time.
class LibraryStore : public PodcastLibrary, public PlaybackStore {
public:
    explicit LibraryStore(std::unique_ptr<Database> db);
    ~LibraryStore() override;

    Database& database() { return *m_db; }

    // FeedStore: the last reading's episodes come without their notes.
    std::optional<CachedFeed> lastReading(const QString& url) const override;
    std::optional<CachedFeed> validatorsOf(const QString& url) const override;
    QString storeFeed(const CachedFeed& cached) override;

    // PodcastLibrary
    QList<Subscription> subscriptions() const override;
    QString setSubscriptions(const QList<Subscription>& subscriptions) override;
    QList<StoredShow> shows() const override;
    QHash<QString, EpisodeFlags> flagsOf(const QString& feedUrl) const override;
    std::optional<Episode> withNotes(const QString& feedUrl, const QString& identity) const override;
    bool setFresh(const QString& feedUrl, const QStringList& identities, bool fresh) override;
    bool setHeard(const QString& feedUrl, const QStringList& identities, bool heard) override;
    bool setAutoDownload(const QString& feedUrl, bool on) override;
    QList<SearchHit> search(const QString& typed, int limit, bool* ok = nullptr) const override;
    QList<SavedFileEntry> savedFiles() const override;
    QString setSavedFiles(const QList<SavedFileEntry>& entries) override;
    bool isMoved() const override;
    std::unique_ptr<LibraryMove> startMove() override;
    void setEpisodeChanged(EpisodeChanged listener) override { m_episodeChanged = std::move(listener); }

    // PlaybackStore
    std::optional<PlaybackMemory> recall(const MediaKey& key) const override;
    bool storePosition(const MediaKey& key, const PlaybackMemory& memory) override;
    bool markHeard(const MediaKey& key) override;

    // The episodes whose file a saved file is, by its folder and name: each
    // as its feed's address and its identity.
    QList<std::pair<QString, QString>> episodesOfFile(const QString& path) const;

private:
    bool setFlag(const char* column, const QString& feedUrl, const QStringList& identities, bool on);
    void tellChanged(const QList<std::pair<QString, QString>>& episodes, EpisodeChange change);

    std::unique_ptr<Database> m_db;
    EpisodeChanged m_episodeChanged;
};

}  // namespace tolvanir
