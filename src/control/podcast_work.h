// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>
#include <utility>

namespace tolvanir {

struct AppContext;
class FeedFetch;
class Podcasts;
class ShowsRefresh;

// The podcast screen's work besides the downloads: opening the podcasts
// from the library, refreshing every show in the background (when asked,
// and every few hours while the program runs), the subscriptions (adding
// one by its address, removing one, OPML in and out), and what the
// listener marks: new, heard, the shows that download by themselves.
// Everything is told through the announcements or in boxes; nothing waits.
class PodcastWork : public QObject {
    Q_OBJECT
public:
    PodcastWork(AppContext& context, Podcasts& podcasts, QObject* parent = nullptr);
    ~PodcastWork() override;

    // The screen opens: the episodes the library keeps at once (or, while
    // they are still read ahead, as soon as they are: opened() tells); the
    // first time in a run, a refresh follows from the event loop.
    void open();
    bool isWaitingForTheLibrary() const { return m_waitingToOpen; }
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

    // Refreshes every show every so many hours, as the settings say (0:
    // never); called again when the setting changes.
    void startPeriodicRefresh();
    // The same with another interval (the tests'); zero stops it.
    void setRefreshInterval(std::chrono::milliseconds interval);

    // The marks of an episode (row -1: of every episode of the show).
    void markFresh(int show, int row, bool fresh);
    void markHeard(int show, int row, bool heard);
    // Whether a show downloads its new episodes by itself.
    void setAutoDownload(int show, bool on);
    // The show list sorted by news, or in the subscriptions' order; kept.
    void setNewsFirst(bool on);

Q_SIGNALS:
    void opened();
    void refreshFinished();
    void subscriptionAdded(int show);
    // A refresh ended; these are the new episodes it brought of the shows
    // that download theirs by themselves: (feed address, audio address)
    // each (none, often).
    void automaticDownloadsFound(const QList<std::pair<QString, QString>>& episodes);

private:
    std::function<void()> toldWhenNotKept(const QString& text);
    void refreshWhenOpen();
    QString openPodcasts();
    void fillPodcasts();
    void refreshEnded();
    void addingEnded(const QString& address);
    void message(const QString& text);

    AppContext& m_context;
    Podcasts& m_podcasts;
    std::unique_ptr<ShowsRefresh> m_refresh;
    std::unique_ptr<FeedFetch> m_adding;
    QTimer m_periodic;
    bool m_refreshedOnce = false;
    bool m_screenOpened = false;
    bool m_waitingToOpen = false;
};

}  // namespace tolvanir
