// SPDX-License-Identifier: GPL-3.0-or-later
#include "podcasts/podcasts.h"

#include "feeds/episode.h"

#include <utility>

namespace tolvanir {

Podcasts::Podcasts(SubscriptionsFile subscriptions, FeedCache cache, EpisodeFiles files)
    : m_subscriptionsFile(std::move(subscriptions)), m_cache(std::move(cache)), m_files(std::move(files))
{
}

// Touches nothing of this object: it runs on a thread of its own.
Podcasts::Read Podcasts::read(const SubscriptionsFile& subscriptions, const FeedCache& cache, EpisodeFiles files)
{
    Read out;
    out.subscriptions = subscriptions.load();
    out.recordError = files.load();
    out.files = std::move(files);
    out.episodes.reserve(out.subscriptions.subscriptions.size());
    for (const Subscription& subscription : out.subscriptions.subscriptions) {
        const auto cached = cache.load(subscription.url);
        out.episodes.append(cached ? cached->feed.episodes : QList<Episode>());
    }
    return out;
}

void Podcasts::readAhead()
{
    if (m_open || m_reading.valid())
        return;
    m_reading = std::async(std::launch::async, &Podcasts::read, m_subscriptionsFile, m_cache, m_files);
}

QString Podcasts::open(const QString& downloadFolder)
{
    fill(downloadFolder);
    return std::exchange(m_untold, QString());
}

void Podcasts::fill(const QString& downloadFolder)
{
    if (m_open)
        return;
    m_open = true;
    Read done = m_reading.valid() ? m_reading.get() : read(m_subscriptionsFile, m_cache, m_files);
    m_files = std::move(done.files);
    m_subscriptionsReadable = done.subscriptions.ok;
    QStringList errors;
    if (!done.subscriptions.error.isEmpty())
        errors.append(done.subscriptions.error);
    if (!done.recordError.isEmpty())
        errors.append(done.recordError);
    for (qsizetype i = 0; i < done.subscriptions.subscriptions.size(); ++i) {
        const int row = m_shows.append(done.subscriptions.subscriptions[i]);
        take(row, done.episodes[i], downloadFolder);
    }
    m_untold = errors.join(QLatin1Char('\n'));
}

Marker Podcasts::savedMarker(const QString& downloadFolder, const Episode& episode) const
{
    return m_files.isSaved(downloadFolder, episode.audioUrl) ? Marker::Saved : Marker::None;
}

int Podcasts::take(int show, const QList<Episode>& episodes, const QString& downloadFolder)
{
    const EpisodeFiles::SavedCheck saved = m_files.savedCheck(downloadFolder);
    return m_shows.merge(show, episodes, [&saved](const Episode& episode) {
        return saved.isSaved(episode.audioUrl) ? Marker::Saved : Marker::None;
    });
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

bool Podcasts::fileDeleted(const QString& folder, const QString& fileName, const QString& downloadFolder)
{
    fill(downloadFolder);  // the record as the file holds it, never an empty one written over it
    const QString audioUrl = m_files.forgetFile(folder, fileName);
    if (audioUrl.isEmpty())
        return false;
    m_files.save();
    if (m_files.isSaved(downloadFolder, audioUrl))
        return true;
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
