// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/job.h"

#include <QSet>
#include <QString>

#include <functional>
#include <optional>

namespace tolvanir {

class ShowList;

// The reserved episodes' part of the batch that follows a download: every
// episode reserved with "#", show by show in list order, each show's
// newest first, is downloaded in turn, each once. The lists are looked at
// afresh before every step, as a refresh may insert rows meanwhile.
class EpisodeBatch : public Job {
    Q_OBJECT
public:
    // Starts the download of a reserved episode (by its show's feed address
    // and its audio address); false when none started (the episode then is
    // no longer reserved), and the batch goes on at once.
    using StartEpisode = std::function<bool(const QString& feedUrl, const QString& audioUrl)>;

    EpisodeBatch(const ShowList& shows, StartEpisode startEpisode);

    // Whether any episode is reserved.
    static bool anyReserved(const ShowList& shows);
    // Whether the episode of that audio address is reserved.
    static bool isReserved(const ShowList& shows, const QString& audioUrl);

    // The download of the episode last started is over: on with the next.
    void entryDone();
    bool isEntryRunning() const { return m_entryRunning; }

protected:
    void begin() override { next(); }
    void stop() override {}

private:
    void next();

    const ShowList& m_shows;
    StartEpisode m_startEpisode;
    QSet<QString> m_tried;  // audio addresses
    bool m_entryRunning = false;
};

}  // namespace tolvanir
