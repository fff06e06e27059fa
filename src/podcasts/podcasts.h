// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "feeds/feed_cache.h"
#include "feeds/subscriptions_file.h"
#include "podcasts/episode_files.h"
#include "podcasts/show_list.h"

#include <QString>

#include <future>

namespace tolvanir {

struct Episode;

// The podcasts as the program keeps them for a run: the subscriptions, each
// show's episodes (read from the feed cache once, then kept in memory and
// only added to), and the record of the episode files saved. Knows nothing
// of the network: refreshes bring it what they read.
class Podcasts {
public:
    Podcasts(SubscriptionsFile subscriptions = SubscriptionsFile(), FeedCache cache = FeedCache(),
             EpisodeFiles files = EpisodeFiles());

    ShowList& shows() { return m_shows; }
    const ShowList& shows() const { return m_shows; }
    EpisodeFiles& files() { return m_files; }
    const FeedCache& cache() const { return m_cache; }
    const SubscriptionsFile& subscriptionsFile() const { return m_subscriptionsFile; }

    // Reads the subscriptions, the record of saved files and every show's
    // cached episodes on a thread of its own, for open() to take: called at
    // start, so that the screen opens without reading anything.
    void readAhead();
    // The first call fills the lists with the subscriptions and every
    // show's cached episodes, marked for the download folder (what
    // readAhead() read, waiting for it if it still reads; read here when it
    // was not called); later calls fill nothing. Returns what could not be
    // read, in words, once (empty when all was read or it was told).
    QString open(const QString& downloadFolder);
    // The same for a screen that needs the episodes or the record but tells
    // nothing: what could not be read stays for open() to return.
    void fill(const QString& downloadFolder);
    bool isOpen() const { return m_open; }
    // Whether the subscriptions file may be written: false when it exists
    // but could not be read, so that what it holds is never lost.
    bool canSaveSubscriptions() const { return m_subscriptionsReadable; }

    // The marker of an episode not reserved or being downloaded: "*" when
    // its recorded file is in the folder.
    Marker savedMarker(const QString& downloadFolder, const Episode& episode) const;
    // Adds what a refresh read of a show; returns how many episodes are new.
    int take(int show, const QList<Episode>& episodes, const QString& downloadFolder);

    // After the download folder changed: every episode "*" by its own
    // recorded file there, none where it is not; "#" and "@" stay.
    void remark(const QString& downloadFolder);
    // A file of `folder` was deleted: the record loses its entry, and its
    // episode loses "*" unless its file in the download folder is still
    // there (the deletion was in another folder). False when it was no
    // episode's.
    bool fileDeleted(const QString& folder, const QString& fileName, const QString& downloadFolder);

    // Adds a show (its episodes as read) and writes the subscriptions;
    // returns an error in words, empty when it was written.
    QString addShow(const Subscription& subscription, const QList<Episode>& episodes, const QString& downloadFolder);
    QString removeShow(int row);
    // Writes the subscriptions as the list holds them; an error in words.
    QString saveSubscriptions() const;

private:
    struct Read {
        SubscriptionsFile::Load subscriptions;
        QList<QList<Episode>> episodes;  // by subscription
        EpisodeFiles files;
        QString recordError;
    };
    static Read read(const SubscriptionsFile& subscriptions, const FeedCache& cache, EpisodeFiles files);

    SubscriptionsFile m_subscriptionsFile;
    FeedCache m_cache;
    EpisodeFiles m_files;
    ShowList m_shows;
    std::future<Read> m_reading;
    bool m_open = false;
    QString m_untold;  // what the filling could not read, until open() returns it
    bool m_subscriptionsReadable = true;
};

}  // namespace tolvanir
