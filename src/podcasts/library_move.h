// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "feeds/opml.h"

#include <QList>
#include <QString>

#include <functional>

namespace tolvanir {

class EpisodeFiles;
class FeedCache;
class PodcastLibrary;

// Reads the files of the versions before the library into it, once, as
// one transaction: every subscription's cached reading (its validators and
// episodes; only each show's newest episode is new afterwards) and the
// record of saved episode files. The files are only read, never changed or
// removed. `progress` is told after each show (done, total). An error in
// words, or empty text.
QString moveIntoLibrary(PodcastLibrary& library, const QList<Subscription>& subscriptions, const FeedCache& cache,
                        const EpisodeFiles& record, const std::function<void(int, int)>& progress = {});

}  // namespace tolvanir
