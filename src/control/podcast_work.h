// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

#include <memory>

namespace tolvanir {

struct AppContext;
class FeedFetch;
class Podcasts;
class ShowsRefresh;

// The podcast screen's work besides the downloads: opening the podcasts
// from the cache, refreshing every show in the background, and the
// subscriptions (adding one by its address, removing one, OPML in and out).
// Everything is told through the announcements or in boxes; nothing waits.
class PodcastWork : public QObject {
    Q_OBJECT
public:
    PodcastWork(AppContext& context, Podcasts& podcasts, QObject* parent = nullptr);
    ~PodcastWork() override;

    // The screen opens: the cached episodes at once; the first time in a
    // run, a refresh follows from the event loop.
    void open();
    // "更新開始", every feed read, then "更新完了" with the number of new
    // episodes and, when feeds failed, one announcement that names them.
    void refresh();
    bool isRefreshing() const { return m_refresh != nullptr; }

    // Asks for an address, reads the feed (or the page that names it)
    // once, and adds the show only when that worked.
    void addSubscription();
    // The same without asking: the address given.
    void addSubscription(const QString& address);
    bool isAdding() const { return m_adding != nullptr; }
    // Asks, then removes the show; its downloaded files stay.
    void removeSubscription(int show);
    // Adds the feeds of an OPML file not followed yet.
    void importOpml(const QString& path);
    // Writes every subscription as OPML.
    void exportOpml(const QString& path);

Q_SIGNALS:
    void refreshFinished();
    void subscriptionAdded(int show);

private:
    void refreshEnded();
    void addingEnded(const QString& address);
    void message(const QString& text);

    AppContext& m_context;
    Podcasts& m_podcasts;
    std::unique_ptr<ShowsRefresh> m_refresh;
    std::unique_ptr<FeedFetch> m_adding;
    bool m_refreshedOnce = false;
};

}  // namespace tolvanir
