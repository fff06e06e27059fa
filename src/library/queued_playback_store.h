// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "library/playback_store.h"
#include "library/podcast_library.h"

#include <QHash>

namespace tolvanir {

class LibraryStore;
class LibraryWriter;

// The player's positions as the window keeps them: read through the
// window's store, written by the library's writer, so that neither the
// player's timer nor a key waits on the database. A position asked to be
// kept is known here until it is written, so that recall() gives the latest
// at once; what keeping it does to an episode's flags (no longer new,
// heard) is told at once, without reading the show's flags back.
class QueuedPlaybackStore : public PlaybackStore {
public:
    QueuedPlaybackStore(LibraryStore& windowStore, LibraryWriter& writer, EpisodeChanged told);

    std::optional<PlaybackMemory> recall(const MediaKey& key) const override;
    // Both true once asked for: the writing follows.
    bool storePosition(const MediaKey& key, const PlaybackMemory& memory) override;
    bool markHeard(const MediaKey& key) override;

private:
    // What is to be kept of a key until it is written: a position, or
    // none (played to its end, the position is forgotten).
    struct Unwritten {
        quint64 asked = 0;
        std::optional<PlaybackMemory> memory;
    };
    // The write of a key's position is done: it is read from the database
    // again, unless another was asked for since.
    void written(const QString& subject, quint64 asked);
    void tell(const MediaKey& key, EpisodeChange change);

    LibraryStore& m_windowStore;
    LibraryWriter& m_writer;
    EpisodeChanged m_told;
    QHash<QString, Unwritten> m_unwritten;  // by subject
    quint64 m_asked = 0;
    // The episodes whose file is the saved file told last: read once while
    // it plays, not at every position kept.
    QString m_lastFile;
    QList<std::pair<QString, QString>> m_lastFileEpisodes;
};

}  // namespace tolvanir
