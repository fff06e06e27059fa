// SPDX-License-Identifier: GPL-3.0-or-later
#include "podcasts/podcasts.h"

#include "feeds/episode.h"

namespace tolvanir {

Podcasts::Podcasts(SubscriptionsFile subscriptions, FeedCache cache, EpisodeFiles files)
    : m_subscriptionsFile(std::move(subscriptions)), m_cache(std::move(cache)), m_files(std::move(files))
{
}

QString Podcasts::open(const QString& downloadFolder)
{
    if (m_open)
        return {};
    m_open = true;
    QStringList errors;
    const SubscriptionsFile::Load load = m_subscriptionsFile.load();
    m_subscriptionsReadable = load.ok;
    if (!load.error.isEmpty())
        errors.append(load.error);
    const QString recordError = m_files.load();
    if (!recordError.isEmpty())
        errors.append(recordError);
    for (const Subscription& subscription : load.subscriptions) {
        const int row = m_shows.append(subscription);
        if (const auto cached = m_cache.load(subscription.url))
            take(row, cached->feed.episodes, downloadFolder);
    }
    return errors.join(QLatin1Char('\n'));
}

Marker Podcasts::savedMarker(const QString& downloadFolder, const Episode& episode) const
{
    return m_files.isSaved(downloadFolder, episode.audioUrl) ? Marker::Saved : Marker::None;
}

int Podcasts::take(int show, const QList<Episode>& episodes, const QString& downloadFolder)
{
    return m_shows.merge(show, episodes,
                         [&](const Episode& episode) { return savedMarker(downloadFolder, episode); });
}

void Podcasts::remark(const QString& downloadFolder)
{
    for (int s = 0; s < m_shows.count(); ++s) {
        EpisodeList& list = m_shows.episodes(s);
        for (int row = 0; row < list.count(); ++row) {
            const Marker marker = list.marker(row);
            if (marker == Marker::None || marker == Marker::Saved)
                list.setMarker(row, savedMarker(downloadFolder, list.episode(row)));
        }
    }
}

bool Podcasts::fileDeleted(const QString& downloadFolder, const QString& fileName)
{
    const QString audioUrl = m_files.forgetFile(downloadFolder, fileName);
    if (audioUrl.isEmpty())
        return false;
    m_files.save();
    for (int s = 0; s < m_shows.count(); ++s) {
        EpisodeList& list = m_shows.episodes(s);
        const int row = list.indexOf(audioUrl);
        if (row >= 0 && list.marker(row) == Marker::Saved)
            list.setMarker(row, Marker::None);
    }
    return true;
}

QString Podcasts::addShow(const Subscription& subscription, const QList<Episode>& episodes,
                          const QString& downloadFolder)
{
    const int row = m_shows.append(subscription);
    take(row, episodes, downloadFolder);
    return saveSubscriptions();
}

QString Podcasts::removeShow(int row)
{
    m_shows.remove(row);
    return saveSubscriptions();
}

QString Podcasts::saveSubscriptions() const
{
    if (!m_subscriptionsReadable)
        return QStringLiteral("購読ファイルが読めなかったため、書き換えません: %1").arg(m_subscriptionsFile.path());
    return m_subscriptionsFile.save(m_shows.subscriptions());
}

}  // namespace tolvanir
