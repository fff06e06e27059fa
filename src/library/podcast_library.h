// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "feeds/episode.h"
#include "feeds/feed_store.h"
#include "feeds/opml.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <tuple>

namespace tolvanir {

// What the listener did with an episode.
struct EpisodeFlags {
    bool fresh = false;  // new: a refresh brought it, and it was neither played, downloaded nor marked
    bool heard = false;  // played to its end, or marked heard

    bool operator==(const EpisodeFlags&) const = default;
};

// What the player's keeping did to an episode's flags.
enum class EpisodeChange {
    Played,  // no longer new
    Heard,   // heard, and no longer new
};
using EpisodeChanged = std::function<void(const QString& feedUrl, const QString& identity, EpisodeChange change)>;

// An episode as the library keeps it, without its notes.
struct StoredEpisode {
    Episode episode;
    EpisodeFlags flags;
};

// A show the listener follows, with every episode kept of it, in the order
// they first came.
struct StoredShow {
    Subscription subscription;
    bool autoDownload = false;
    QList<StoredEpisode> episodes;
};

// One episode found by a search.
struct SearchHit {
    QString feedUrl;
    QString showTitle;
    Episode episode;  // without its notes
};

// One saved episode file: its folder, its audio address and its name.
using SavedFileEntry = std::tuple<QString, QString, QString>;

// The move from the files of earlier versions, as one transaction: every
// feed's cached reading, then the record of saved files. Nothing is kept
// unless finish() is reached.
class LibraryMove {
public:
    virtual ~LibraryMove() = default;
    virtual void addFeed(const Subscription& subscription, const CachedFeed& cached) = 0;
    // An error in words, or empty text when everything was kept.
    virtual QString finish(const QList<SavedFileEntry>& savedFiles) = 0;
};

// The podcast library as the podcasts see it: one database of the shows,
// their episodes and what the listener did with them. Every change is one
// transaction; a change that fails changes nothing and says so (false, or
// an error in words).
class PodcastLibrary : public FeedStore {
public:
    // The most episodes kept of one show.
    static constexpr qsizetype kMostEpisodesPerShow = 100000;

    // The subscriptions as the library last kept them, in order.
    virtual QList<Subscription> subscriptions() const = 0;
    // Makes these the subscriptions, in this order. A show left out keeps
    // its episodes and marks, should it come back.
    virtual QString setSubscriptions(const QList<Subscription>& subscriptions) = 0;
    // Every subscribed show with its episodes, in the subscriptions' order.
    virtual QList<StoredShow> shows() const = 0;
    // The flags of every episode of a show, by identity.
    virtual QHash<QString, EpisodeFlags> flagsOf(const QString& feedUrl) const = 0;
    // An episode with its notes, links and chapters.
    virtual std::optional<Episode> withNotes(const QString& feedUrl, const QString& identity) const = 0;

    // Marks episodes of a show (all of them when `identities` is empty).
    virtual bool setFresh(const QString& feedUrl, const QStringList& identities, bool fresh) = 0;
    virtual bool setHeard(const QString& feedUrl, const QStringList& identities, bool heard) = 0;
    virtual bool setAutoDownload(const QString& feedUrl, bool on) = 0;

    // The episodes of subscribed shows whose title or notes hold every word
    // typed (see searchQueryOf), the best first (SQLite's bm25, a word in
    // the title counting five times one in the notes); at most `limit`.
    // When more episodes than kMostFound hold the words, those kept last
    // are taken: the rank of a word in nearly every episode would cost more
    // than a listener waits. `ok` is false when the search failed.
    static constexpr int kMostFound = 5000;
    virtual QList<SearchHit> search(const QString& typed, int limit, bool* ok = nullptr) const = 0;

    virtual QList<SavedFileEntry> savedFiles() const = 0;
    virtual QString setSavedFiles(const QList<SavedFileEntry>& entries) = 0;

    // Whether the files of earlier versions were read in already.
    virtual bool isMoved() const = 0;
    virtual std::unique_ptr<LibraryMove> startMove() = 0;

    // Told after a change that did not come through this interface (the
    // player's positions), with what it did to the episode's flags.
    using EpisodeChanged = tolvanir::EpisodeChanged;
    virtual void setEpisodeChanged(EpisodeChanged listener) = 0;
};

}  // namespace tolvanir
