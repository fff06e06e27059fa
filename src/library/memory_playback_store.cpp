// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/memory_playback_store.h"

namespace tolvanir {

// Walks the entries in order and compares the whole key (kind, scope and id), so the cost grows
// with each key kept; a key never stored gives nullptr.
MemoryPlaybackStore::Entry* MemoryPlaybackStore::find(const MediaKey& key)
{
    for (Entry& entry : m_entries) {
        if (entry.key == key)
            return &entry;
    }
    return nullptr;
}

const MemoryPlaybackStore::Entry* MemoryPlaybackStore::find(const MediaKey& key) const
{
    // Reuses the non-const search; the pointer comes back as const, so nothing is changed through
    // it.
    return const_cast<MemoryPlaybackStore*>(this)->find(key);
}

std::optional<PlaybackMemory> MemoryPlaybackStore::recall(const MediaKey& key) const
{
    const Entry* entry = find(key);
    if (!entry)
        return std::nullopt;
    return entry->memory;
}

bool MemoryPlaybackStore::storePosition(const MediaKey& key, const PlaybackMemory& memory)
{
    // Counted before the search, so replacing a key's memory counts as much as adding one.
    ++m_stores;
    if (Entry* entry = find(key))
        entry->memory = memory;
    else
        m_entries.append({key, memory, false});
    return true;
}

bool MemoryPlaybackStore::markHeard(const MediaKey& key)
{
    if (Entry* entry = find(key))
        entry->heard = true;
    else
        m_entries.append({key, PlaybackMemory(), true});
    return true;
}

bool MemoryPlaybackStore::isHeard(const MediaKey& key) const
{
    const Entry* entry = find(key);
    return entry && entry->heard;
}

}  // namespace tolvanir
