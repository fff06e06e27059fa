// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "library/playback_store.h"

#include <QList>

namespace tolvanir {

// The positions kept in memory for the run: the store the player uses until
// the library's database is given to it, and the tests' store.
class MemoryPlaybackStore : public PlaybackStore {
public:
    std::optional<PlaybackMemory> recall(const MediaKey& key) const override;
    bool storePosition(const MediaKey& key, const PlaybackMemory& memory) override;
    bool markHeard(const MediaKey& key) override;

    bool isHeard(const MediaKey& key) const;
    // How often storePosition() was called, for the tests.
    int storeCount() const { return m_stores; }

private:
    struct Entry {
        MediaKey key;
        PlaybackMemory memory;
        bool heard = false;
    };
    Entry* find(const MediaKey& key);
    const Entry* find(const MediaKey& key) const;

    QList<Entry> m_entries;
    int m_stores = 0;
};

}  // namespace tolvanir
