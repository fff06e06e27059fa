// SPDX-License-Identifier: GPL-3.0-or-later
#include "feeds/feed_refresh.h"

#include "feeds/feed_fetch.h"

#include <QCoreApplication>
#include <QTimer>

namespace tolvanir {
namespace {

// Copies with each feedTitle set to the subscription's title; an empty title keeps the feed's own.
// Taken by value, so a cached reading passed in stays unchanged.
QList<Episode> named(QList<Episode> episodes, const QString& title)
{
    if (!title.isEmpty()) {
        for (Episode& e : episodes)
            e.feedTitle = title;
    }
    return episodes;
}

}  // namespace

// The cache is moved onto the heap and given to the other constructor as the store; the body then
// owns it through m_ownCache, so it is deleted with the refresh.
FeedRefresh::FeedRefresh(WebClient& web, FeedCache cache, const QList<Subscription>& subscriptions,
                         RefreshSettings settings)
    : FeedRefresh(web, static_cast<FeedStore&>(*new FeedCache(std::move(cache))), subscriptions, std::move(settings))
{
    m_ownCache.reset(static_cast<FeedCache*>(&m_store));
}

FeedRefresh::FeedRefresh(WebClient& web, FeedStore& store, const QList<Subscription>& subscriptions,
                         RefreshSettings settings)
    : m_web(web), m_store(store), m_settings(std::move(settings))
{
    for (const Subscription& s : subscriptions)
        m_feeds.append(FeedState{s});
    // One job slot per feed at the same index, empty before its fetch starts and after it ends.
    m_jobs.resize(size_t(m_feeds.size()));
}

FeedRefresh::~FeedRefresh() = default;

void FeedRefresh::start()
{
    if (m_started)
        return;
    m_started = true;
    // Later, so that nothing is told from inside this call.
    QTimer::singleShot(0, this, [this] {
        // With no subscriptions nothing starts and finished() comes at once, on this later turn.
        startMore();
        finishIfDone();
    });
}

void FeedRefresh::cancel()
{
    // A second call, or one after the end, does nothing; feeds that already ended keep their
    // results.
    if (m_finished)
        return;
    for (qsizetype i = 0; i < m_feeds.size(); ++i) {
        FeedState& feed = m_feeds[i];
        if (feed.status != FeedState::Status::Waiting && feed.status != FeedState::Status::Fetching)
            continue;
        // Disconnected before deletion, so the job's end never reaches fetchEnded.
        if (m_jobs[i])
            m_jobs[i]->disconnect(this);
        m_jobs[i].reset();
        if (const auto cached = m_store.lastReading(feed.subscription.url))
            feed.episodes = named(cached->feed.episodes, feed.subscription.title);
        feed.status = FeedState::Status::Cancelled;
        feed.reason = QCoreApplication::translate("tolvanir::Feeds", "取り消しました");
    }
    m_running = 0;
    // This stops startMore and a later start() from beginning fetches, and keeps finishIfDone from
    // a second finished().
    m_next = int(m_feeds.size());
    m_finished = true;
    Q_EMIT finished();
}

QList<Episode> FeedRefresh::allEpisodes() const
{
    QList<Episode> out;
    for (const FeedState& feed : m_feeds)
        out += feed.episodes;
    sortNewestFirst(out);
    return out;
}

void FeedRefresh::startMore()
{
    // Fills free slots in subscription order up to kMostAtOnce; called again each time a fetch
    // ends. The index is captured by value, one per job.
    while (!m_finished && m_running < kMostAtOnce && m_next < m_feeds.size()) {
        const int index = m_next++;
        FeedState& feed = m_feeds[index];
        FeedFetchRequest request;
        request.url = feed.subscription.url;
        request.archiveService = m_settings.archiveService;
        request.timeoutSeconds = m_settings.timeoutSeconds;
        // Validators of the last reading make the request conditional.
        if (const auto cached = m_store.validatorsOf(feed.subscription.url)) {
            request.etag = cached->etag;
            request.lastModified = cached->lastModified;
        }
        feed.status = FeedState::Status::Fetching;
        m_jobs[index] = std::make_unique<FeedFetch>(m_web, request);
        connect(m_jobs[index].get(), &FeedFetch::finished, this, [this, index] { fetchEnded(index); });
        ++m_running;
        m_jobs[index]->start();
    }
}

void FeedRefresh::fetchEnded(int index)
{
    FeedState& feed = m_feeds[index];
    // The result is copied before the job is let go; deleteLater is used because this runs inside
    // that job's finished signal.
    const FeedFetchResult result = m_jobs[index]->result();
    m_jobs[index].release()->deleteLater();
    --m_running;
    const auto lastEpisodes = [&] {
        const auto cached = m_store.lastReading(feed.subscription.url);
        return cached ? named(cached->feed.episodes, feed.subscription.title) : QList<Episode>();
    };
    switch (result.outcome) {
    case FeedFetchResult::Outcome::Read: {
        feed.status = FeedState::Status::Fresh;
        feed.episodes = named(result.feed.episodes, feed.subscription.title);
        feed.problems = result.problems;
        CachedFeed keep;
        keep.url = feed.subscription.url;
        keep.feed = result.feed;
        // With something left out, the next refresh asks for the whole feed
        // again, so that what was missing can be had then.
        if (result.problems.isEmpty()) {
            keep.etag = result.etag;
            keep.lastModified = result.lastModified;
        }
        // A store error leaves the feed Fresh and is only added to its problems.
        const QString error = m_store.storeFeed(keep);
        if (!error.isEmpty())
            feed.problems.append(error);
        break;
    }
    case FeedFetchResult::Outcome::NotModified:
        feed.status = FeedState::Status::Unchanged;
        feed.episodes = lastEpisodes();
        break;
    case FeedFetchResult::Outcome::Failed:
    case FeedFetchResult::Outcome::Cancelled:
        feed.status = result.outcome == FeedFetchResult::Outcome::Failed ? FeedState::Status::Failed
                                                                         : FeedState::Status::Cancelled;
        feed.reason = result.reason;
        feed.episodes = lastEpisodes();
        break;
    }
    // Each feed's end is told before the next fetch starts and before finished().
    Q_EMIT feedFinished(index);
    startMore();
    finishIfDone();
}

void FeedRefresh::finishIfDone()
{
    // Done once every feed has started and none runs; m_finished keeps finished() to one emission.
    if (m_finished || m_running > 0 || m_next < m_feeds.size())
        return;
    m_finished = true;
    Q_EMIT finished();
}

}  // namespace tolvanir
