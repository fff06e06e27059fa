// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "feeds/episode.h"
#include "feeds/feed_cache.h"
#include "feeds/opml.h"

#include <QObject>
#include <QStringList>
#include <QUrl>

#include <memory>
#include <vector>

namespace tolvanir {

class FeedFetch;
class WebClient;

// How one subscription fared in a refresh.
struct FeedState {
    enum class Status { Waiting, Fetching, Fresh, Unchanged, Failed, Cancelled };
    Subscription subscription;
    Status status = Status::Waiting;
    QList<Episode> episodes;  // named by the subscription's title; the last ones kept when it failed
    QString reason;           // Failed: why, in words
    QStringList problems;     // what had to be left out, in words
};

struct RefreshSettings {
    QUrl archiveService;
    int timeoutSeconds = 60;
};

// Refreshes every subscription: each feed a FeedFetch job, at most
// kMostAtOnce at a time. A feed read before is asked for conditionally
// with the validators its store keeps; a 304 keeps its stored episodes, a
// feed that fails keeps them too and reports its reason. What is read is
// kept in the store for the next refresh. Ends with finished(), never from
// inside start(); feedFinished() tells each feed's end before.
class FeedRefresh : public QObject {
    Q_OBJECT
public:
    static constexpr int kMostAtOnce = 6;

    // Keeps what it reads in the store given, which must outlive it.
    FeedRefresh(WebClient& web, FeedStore& store, const QList<Subscription>& subscriptions, RefreshSettings settings);
    // Keeps what it reads in the feed cache given.
    FeedRefresh(WebClient& web, FeedCache cache, const QList<Subscription>& subscriptions, RefreshSettings settings);
    ~FeedRefresh() override;

    void start();
    void cancel();

    bool isFinished() const { return m_finished; }
    const QList<FeedState>& feeds() const { return m_feeds; }
    // The episodes of every feed, newest first.
    QList<Episode> allEpisodes() const;

Q_SIGNALS:
    void feedFinished(int index);
    void finished();

private:
    void startMore();
    void fetchEnded(int index);
    void finishIfDone();

    WebClient& m_web;
    std::unique_ptr<FeedCache> m_ownCache;
    FeedStore& m_store;
    RefreshSettings m_settings;
    QList<FeedState> m_feeds;
    std::vector<std::unique_ptr<FeedFetch>> m_jobs;
    int m_next = 0;
    int m_running = 0;
    bool m_started = false;
    bool m_finished = false;
};

}  // namespace tolvanir
