// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/queued_playback_store.h"

#include "library/library_store.h"
#include "library/library_writer.h"

namespace tolvanir {
namespace {

// What the writer knows a key's writes by.
QString subjectOf(const MediaKey& key)
{
    // Kind as a number, then scope and id, each on its own line, so two keys share a subject only
    // when all three match. This subject is what the writer matches waiting writes by, and what
    // m_unwritten is keyed by.
    return QStringLiteral("position %1\n%2\n%3").arg(int(key.kind)).arg(key.scope, key.id);
}

}  // namespace

QueuedPlaybackStore::QueuedPlaybackStore(LibraryStore& windowStore, LibraryWriter& writer, EpisodeChanged told)
    : m_windowStore(windowStore), m_writer(writer), m_told(std::move(told))
{
}

std::optional<PlaybackMemory> QueuedPlaybackStore::recall(const MediaKey& key) const
{
    // A request not yet written wins over the database. A heard mark is kept here without a
    // memory, so recall() gives nothing for that key until its write is done.
    const auto unwritten = m_unwritten.constFind(subjectOf(key));
    if (unwritten != m_unwritten.cend())
        return unwritten->memory;
    return m_windowStore.recall(key);
}

bool QueuedPlaybackStore::storePosition(const MediaKey& key, const PlaybackMemory& memory)
{
    const QString subject = subjectOf(key);
    // Grows with every request of any key, so written() can tell whether the entry it finds is
    // still the one from this request or from a later one.
    const quint64 asked = ++m_asked;
    m_unwritten.insert(subject, Unwritten{asked, memory});
    // The job takes key and memory by value, since it runs later on the writer's thread. The end
    // captures `this`, so this store has to exist when the writer tells it.
    m_writer.writeLatest(
        subject, [key, memory](LibraryStore& store) { return store.storePosition(key, memory); },
        [this, subject, asked](bool) { written(subject, asked); });
    // Told at once, before the write is done, and whether the write kept anything is never looked
    // at.
    tell(key, EpisodeChange::Played);
    return true;
}

bool QueuedPlaybackStore::markHeard(const MediaKey& key)
{
    const QString subject = subjectOf(key);
    const quint64 asked = ++m_asked;
    m_unwritten.insert(subject, Unwritten{asked, std::nullopt});
    // Asked with write rather than writeLatest: in order after every write asked before, not as a
    // latest-wins position.
    m_writer.write(
        subject, [key](LibraryStore& store) { return store.markHeard(key); },
        [this, subject, asked](bool) { written(subject, asked); });
    tell(key, EpisodeChange::Heard);
    return true;
}

void QueuedPlaybackStore::written(const QString& subject, quint64 asked)
{
    const auto unwritten = m_unwritten.constFind(subject);
    // Dropped only when no later request replaced it. Since `written` is ignored, a failed write
    // is dropped too, and recall() then reads the database again.
    if (unwritten != m_unwritten.cend() && unwritten->asked == asked)
        m_unwritten.erase(unwritten);
}

void QueuedPlaybackStore::tell(const MediaKey& key, EpisodeChange change)
{
    if (!m_told)
        return;
    // An episode's key names its feed and identity directly; a stream's key tells nothing.
    if (key.kind == MediaKey::Kind::Episode) {
        m_told(key.scope, key.id, change);
    } else if (key.kind == MediaKey::Kind::SavedFile) {
        // The episodes of a saved file are read from the window's store only when the file differs
        // from the last one told, and not at each position stored while it plays.
        if (key.scope != m_lastFile) {
            m_lastFile = key.scope;
            m_lastFileEpisodes = m_windowStore.episodesOfFile(key.scope);
        }
        for (const auto& [feed, identity] : m_lastFileEpisodes)
            m_told(feed, identity, change);
        if (change == EpisodeChange::Heard)
            m_lastFile.clear();  // played to its end: read again next time
    }
}

}  // namespace tolvanir
