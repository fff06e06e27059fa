// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "control/download_target.h"

#include <QList>
#include <QSet>
#include <QString>

#include <utility>

namespace tolvanir {

struct AppContext;
class DownloadQueue;
class Podcasts;

// The shows' episodes as a source of downloads: Enter on an episode, its
// reservation with "#" (S and Space), and the batch's walk over the
// reserved episodes, show by show in list order, each show's newest first,
// each once (the lists are looked at afresh before every step, as a refresh
// may insert rows meanwhile). An episode is saved under the name the record
// of episode files gives it, and counts as heard from when it is chosen.
// The shows that download their new episodes by themselves reserve them
// here, within the free space the settings keep.
class EpisodeDownloads : public DownloadSource {
    Q_OBJECT
public:
    EpisodeDownloads(AppContext& context, Podcasts& podcasts, DownloadQueue& queue, QObject* parent = nullptr);

    // Enter or a double click on an episode of a show: as for a date list's
    // entry, by its marker and the download mode.
    void choose(int show, int row);
    // S and Space in an episode list.
    void reserve(int show, int row);
    void unreserve(int show, int row);
    // New episodes of the shows that download theirs by themselves (feed
    // address, audio address): in download mode 2 they are reserved and the
    // batch of reserved downloads starts when nothing runs. Each of them is
    // downloaded only while the download folder keeps the free space the
    // settings ask for; when it would not, the automatic downloads stop
    // for that batch, which is told once, and they stay reserved until the
    // next call (after the next refresh) finds room for them.
    void downloadAutomatically(const QList<std::pair<QString, QString>>& episodes);

    std::unique_ptr<ReservedScan> scanReserved() override;

private:
    friend class EpisodeScan;
    bool switchMarker(int show, int row, Marker from, Marker to);
    bool isReserved(const QString& audioUrl) const;
    std::unique_ptr<DownloadTarget> target(const QString& feedUrl, const QString& audioUrl);
    bool mayDownload(const QString& feedUrl, const QString& audioUrl);

    AppContext& m_context;
    Podcasts& m_podcasts;
    DownloadQueue& m_queue;
    QSet<QString> m_automatic;      // audio addresses reserved by themselves
    bool m_spaceLimitTold = false;  // in the batch that runs
};

}  // namespace tolvanir
