// SPDX-License-Identifier: GPL-3.0-or-later
#include "podcasts/library_move.h"

#include "feeds/feed_cache.h"
#include "library/podcast_library.h"
#include "podcasts/episode_files.h"

namespace tolvanir {

QString moveIntoLibrary(PodcastLibrary& library, const QList<Subscription>& subscriptions, const FeedCache& cache,
                        const EpisodeFiles& record, const std::function<void(int, int)>& progress)
{
    // All feeds and the record go through one move; its finish() ends it and gives the error text
    // returned.
    const std::unique_ptr<LibraryMove> move = library.startMove();
    const int total = int(subscriptions.size());
    for (int i = 0; i < total; ++i) {
        // A subscription with nothing cached adds nothing but still counts, so progress ends at
        // (total, total).
        if (const auto cached = cache.load(subscriptions[i].url))
            move->addFeed(subscriptions[i], *cached);
        if (progress)
            progress(i + 1, total);
    }
    // The record's entries are copied into a list for finish().
    QList<SavedFileEntry> entries;
    for (const auto& entry : record.entries())
        entries.append(entry);
    return move->finish(entries);
}

}  // namespace tolvanir
