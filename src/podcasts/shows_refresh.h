// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "feeds/feed_refresh.h"

#include <QObject>
#include <QStringList>

#include <memory>

namespace tolvanir {

class Podcasts;
class WebClient;

// One refresh of every show, in the background: each feed's reading is kept
// in the library and its new episodes are added to its show as soon as the
// feed is in (rows inserted, nothing moved), and what failed is gathered to
// be told once at the end. The podcasts must be open.
class ShowsRefresh : public QObject {
    Q_OBJECT
public:
    ShowsRefresh(Podcasts& podcasts, WebClient& web, RefreshSettings settings, QString downloadFolder);
    ~ShowsRefresh() override;

    void start();
    void cancel();
    bool isFinished() const;

    int newEpisodes() const { return m_newEpisodes; }
    // The new episodes of the shows that download theirs by themselves:
    // (feed address, audio address), show by show, newest first.
    const QList<std::pair<QString, QString>>& automaticDownloads() const { return m_automatic; }
    // Each failed feed as "title: reason", in show order.
    const QStringList& failures() const { return m_failures; }

Q_SIGNALS:
    void finished();

private:
    void feedFinished(int index);

    Podcasts& m_podcasts;
    QString m_downloadFolder;
    std::unique_ptr<FeedRefresh> m_refresh;
    int m_newEpisodes = 0;
    QStringList m_failures;
    QList<std::pair<QString, QString>> m_automatic;
};

// "更新完了　新しいエピソード 3 件".
QString refreshDoneText(int newEpisodes);
// The one announcement of the feeds that failed, each named with its
// reason on a line of its own; empty when none failed.
QString refreshFailureText(const QStringList& failures);

}  // namespace tolvanir
