// SPDX-License-Identifier: GPL-3.0-or-later
#include "podcasts/episode_batch.h"

#include "podcasts/show_list.h"

namespace tolvanir {
namespace {

// The show's feed address and the audio address of one reserved episode.
struct Found {
    QString feedUrl;
    QString audioUrl;
};

// The first reserved episode not tried yet, show by show, newest first.
std::optional<Found> nextReserved(const ShowList& shows, const QSet<QString>& tried)
{
    // Shows are taken in index order and episodes in row order; the first reserved episode whose
    // audio address has not been tried is returned.
    for (int s = 0; s < shows.count(); ++s) {
        const EpisodeList& list = shows.episodes(s);
        for (int row = 0; row < list.count(); ++row) {
            if (list.marker(row) == Marker::Reserved && !tried.contains(list.episode(row).audioUrl))
                return Found{shows.subscription(s).url, list.episode(row).audioUrl};
        }
    }
    return std::nullopt;
}

}  // namespace

EpisodeBatch::EpisodeBatch(const ShowList& shows, StartEpisode startEpisode)
    : m_shows(shows), m_startEpisode(std::move(startEpisode))
{
}

bool EpisodeBatch::anyReserved(const ShowList& shows)
{
    // With an empty tried set, any reserved episode counts.
    return nextReserved(shows, {}).has_value();
}

bool EpisodeBatch::isReserved(const ShowList& shows, const QString& audioUrl)
{
    for (int s = 0; s < shows.count(); ++s) {
        const EpisodeList& list = shows.episodes(s);
        // Each show is searched by audio address; a reserved match in any show is enough.
        const int row = list.indexOf(audioUrl);
        if (row >= 0 && list.marker(row) == Marker::Reserved)
            return true;
    }
    return false;
}

void EpisodeBatch::entryDone()
{
    // Ignored without a running entry or once the job has ended, so a repeated call does not skip
    // an episode.
    if (!m_entryRunning || isFinished())
        return;
    m_entryRunning = false;
    next();
}

void EpisodeBatch::next()
{
    while (!isFinished()) {
        const auto found = nextReserved(m_shows, m_tried);
        if (!found)
            break;
        // Marked as tried before it starts, so an episode whose start fails, or that a refresh
        // inserts again, is never tried a second time. A start that returns false moves straight
        // on to the next episode.
        m_tried.insert(found->audioUrl);
        m_entryRunning = true;
        if (m_startEpisode(found->feedUrl, found->audioUrl))
            return;
        m_entryRunning = false;
    }
    // The job succeeds when nothing is left, unless it has already finished meanwhile.
    if (!isFinished())
        succeed();
}

}  // namespace tolvanir
