// SPDX-License-Identifier: GPL-3.0-or-later
#include "control/download_target.h"

#include "lists/date_list.h"
#include "playback/temporary_file.h"
#include "podcasts/podcasts.h"

#include <QFileInfo>

namespace tolvanir {

// Gives broadcasts and episodes the marker handling of a DownloadTarget and their response to a
// saved file. A broadcast target keeps its station and index and reads or writes the marker in
// BroadcastLists; an episode target looks its show up again by feed address on each call, so a
// removed show reads as no marker and ignores changes. A file saved as the temporary file leaves
// no marker.
BroadcastTarget::BroadcastTarget(BroadcastLists& lists, int station, int index)
    : m_lists(lists), m_station(station), m_index(index)
{
}

Marker BroadcastTarget::marker() const
{
    return m_lists[m_station].marker(m_index);
}

void BroadcastTarget::setMarker(Marker marker)
{
    m_lists[m_station].setMarker(m_index, marker);
}

void BroadcastTarget::saved(const QString& path)
{
    setMarker(isTemporaryFile(path) ? Marker::None : Marker::Saved);
}

EpisodeTarget::EpisodeTarget(Podcasts& podcasts, QString feedUrl, QString audioUrl, QString downloadFolder)
    : m_podcasts(podcasts), m_feedUrl(std::move(feedUrl)), m_audioUrl(std::move(audioUrl)),
      m_folder(std::move(downloadFolder))
{
}

Marker EpisodeTarget::marker() const
{
    const int show = m_podcasts.shows().indexOf(m_feedUrl);
    // A show removed since the target was made reads as unmarked.
    if (show < 0)
        return Marker::None;
    const EpisodeList& list = m_podcasts.shows().episodes(show);
    return list.marker(list.indexOf(m_audioUrl));
}

void EpisodeTarget::setMarker(Marker marker)
{
    const int show = m_podcasts.shows().indexOf(m_feedUrl);
    if (show < 0)
        return;
    EpisodeList& list = m_podcasts.shows().episodes(show);
    list.setMarker(list.indexOf(m_audioUrl), marker);
}

void EpisodeTarget::saved(const QString& path)
{
    if (isTemporaryFile(path)) {
        setMarker(Marker::None);
        return;
    }
    // The file name is recorded and the record saved before the episode is marked Saved and used.
    m_podcasts.files().record(m_folder, m_audioUrl, QFileInfo(path).fileName());
    m_podcasts.files().save();
    setMarker(Marker::Saved);
    m_podcasts.episodeUsed(m_feedUrl, m_audioUrl);  // downloaded
}

}  // namespace tolvanir
