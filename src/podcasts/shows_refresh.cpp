// SPDX-License-Identifier: GPL-3.0-or-later
#include "podcasts/shows_refresh.h"

#include <QCoreApplication>

#include "podcasts/podcasts.h"

#include <QSet>

namespace tolvanir {

ShowsRefresh::ShowsRefresh(Podcasts& podcasts, WebClient& web, RefreshSettings settings, QString downloadFolder)
    : m_podcasts(podcasts), m_downloadFolder(std::move(downloadFolder)),
      m_refresh(std::make_unique<FeedRefresh>(web, *podcasts.library(), podcasts.shows().subscriptions(), settings))
{
    connect(m_refresh.get(), &FeedRefresh::feedFinished, this, &ShowsRefresh::feedFinished);
    connect(m_refresh.get(), &FeedRefresh::finished, this, [this] {
        // Failures are gathered once, at the end, in the order of the refresh's feeds.
        for (const FeedState& feed : m_refresh->feeds()) {
            if (feed.status == FeedState::Status::Failed)
                m_failures.append(feed.subscription.title + QStringLiteral(": ") + feed.reason);
        }
        Q_EMIT finished();
    });
}

ShowsRefresh::~ShowsRefresh()
{
    if (!m_refresh->isFinished()) {
        // A refresh still running is disconnected before being cancelled, so that no signal from
        // it reaches this object while it is destroyed.
        m_refresh->disconnect(this);
        m_refresh->cancel();
    }
}

void ShowsRefresh::start()
{
    m_refresh->start();
}

void ShowsRefresh::cancel()
{
    m_refresh->cancel();
}

bool ShowsRefresh::isFinished() const
{
    return m_refresh->isFinished();
}

// A show removed meanwhile is passed over; one that failed keeps what it had.
void ShowsRefresh::feedFinished(int index)
{
    const FeedState& feed = m_refresh->feeds().at(index);
    // The show is looked up by address because rows may have moved or the show may have been
    // removed since the refresh began.
    const int row = m_podcasts.shows().indexOf(feed.subscription.url);
    if (row < 0 || (feed.status != FeedState::Status::Fresh && feed.status != FeedState::Status::Unchanged))
        return;
    const EpisodeList& list = m_podcasts.shows().episodes(row);
    QSet<QString> before;
    // The episodes present before the merge are noted only for a show that downloads on its own;
    // they tell which fresh episodes this merge added.
    if (m_podcasts.shows().autoDownload(row)) {
        for (int i = 0; i < list.count(); ++i)
            before.insert(episodeIdentity(list.episode(i)));
    }
    const int added = m_podcasts.mergeEpisodes(row, feed.episodes, m_downloadFolder);
    m_newEpisodes += added;
    if (added == 0 || !m_podcasts.shows().autoDownload(row))
        return;
    for (int i = 0; i < list.count(); ++i) {
        const Episode& episode = list.episode(i);
        // An episode counts as automatic only if it is fresh and was absent before the merge; a
        // fresh one already listed is left out.
        if (list.flags(i).fresh && !before.contains(episodeIdentity(episode)))
            m_automatic.append({feed.subscription.url, episode.audioUrl});
    }
}

QString refreshDoneText(int newEpisodes)
{
    // %n picks the plural form for the count.
    return QCoreApplication::translate("tolvanir::ShowsRefresh", "更新完了　新しいエピソード %n 件", nullptr, newEpisodes);
}

QString refreshFailureText(const QStringList& failures)
{
    if (failures.isEmpty())
        return {};
    return QCoreApplication::translate("tolvanir::ShowsRefresh", "更新できなかった番組 %n 件", nullptr, int(failures.size()))
        + QLatin1Char('\n') + failures.join(QLatin1Char('\n'));
}

}  // namespace tolvanir
