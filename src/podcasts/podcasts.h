// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "feeds/feed_cache.h"
#include "feeds/subscriptions_file.h"
#include "library/library_file.h"
#include "library/podcast_library.h"
#include "podcasts/episode_files.h"
#include "podcasts/show_list.h"

#include <QObject>
#include <QString>

#include <functional>
#include <future>
#include <memory>

namespace tolvanir {

class LibraryStore;
class LibraryWriter;
class PlaybackStore;
class QueuedPlaybackStore;
struct Episode;

// The podcasts as the program keeps them for a run: the subscriptions (the
// OPML file, which the library keeps in step), each show's episodes with
// their flags (read from the library once, then kept in memory and only
// added to), and the record of the episode files saved. What the listener
// changes (the flags, the positions, the record, the subscriptions) is in
// the lists at once and written by the library's writer, off the window's
// thread: no key waits while another run holds the database. Knows nothing
// of the network: refreshes bring it what they read.
//
// On the first start with a library, the files of earlier versions (the
// feed cache, the record of saved files) are read into it once and left
// where they are.
class Podcasts : public QObject {
    Q_OBJECT
public:
    Podcasts(SubscriptionsFile subscriptions = SubscriptionsFile(), FeedCache cache = FeedCache(),
             EpisodeFiles files = EpisodeFiles(), QString libraryPath = defaultLibraryPath());
    ~Podcasts() override;

    ShowList& shows() { return m_shows; }
    const ShowList& shows() const { return m_shows; }
    EpisodeFiles& files() { return m_files; }
    const FeedCache& cache() const { return m_cache; }
    const SubscriptionsFile& subscriptionsFile() const { return m_subscriptionsFile; }
    const QString& libraryPath() const { return m_libraryPath; }

    // Opens the library, moves the earlier files into it when that is due,
    // reads the subscriptions, the record of saved files and every show's
    // episodes (marked for the download folder), all on a thread of its
    // own, for open() to take: called at start, so that the screen opens
    // without reading anything. readingProgress() tells how far the move
    // from the earlier files is; readFinished() tells the end.
    void readAhead(const QString& downloadFolder = QString());
    // Whether what readAhead() started still runs.
    bool isReadingAhead() const;
    // The first call fills the lists with the subscriptions and every
    // show's episodes (what readAhead() read, waiting for it if it still
    // reads; read here when it was not called); later calls fill nothing.
    // Returns what could not be read, in words, once (empty when all was
    // read or it was told).
    QString open(const QString& downloadFolder);
    // The same for a screen that needs the episodes or the record but tells
    // nothing: what could not be read stays for open() to return.
    void fill(const QString& downloadFolder);
    bool isOpen() const { return m_open; }
    // Whether the subscriptions file may be written: false when it exists
    // but could not be read, so that what it holds is never lost.
    bool canSaveSubscriptions() const { return m_subscriptionsReadable; }

    // The library and the player's store in it, once the podcasts are
    // open; null before.
    PodcastLibrary* library();
    PlaybackStore* playbackStore();

    // The marker of an episode not reserved or being downloaded: "*" when
    // its recorded file is in the folder.
    Marker savedMarker(const QString& downloadFolder, const Episode& episode) const;
    // Adds what a refresh read of a show (and kept in the library); returns
    // how many episodes are new to the list.
    int mergeEpisodes(int show, const QList<Episode>& episodes, const QString& downloadFolder);
    // Keeps a feed's reading in the library (a show being added).
    QString storeFeed(const CachedFeed& cached);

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
    // Writes the subscriptions as the list holds them to the file, and asks
    // the library to keep them; the file's error in words (the library's
    // is told by subscriptionsNotKept()).
    QString saveSubscriptions();

    // Told on this thread when a change the lists show already could not be
    // written to the library; the lists then show what was kept.
    using NotKept = std::function<void()>;
    // The flags of episodes of a show (`rows` empty: all of them), in the
    // list at once, then in the library; false when there are no such rows
    // (or no library yet).
    bool setFresh(int show, const QList<int>& rows, bool fresh, NotKept notKept = {});
    bool setHeard(int show, const QList<int>& rows, bool heard, NotKept notKept = {});
    // An episode played or downloaded is no longer new.
    void episodeUsed(const QString& feedUrl, const QString& audioUrl);
    bool setAutoDownload(int show, bool on, NotKept notKept = {});
    // An episode with its notes, links and chapters, as the library keeps it.
    std::optional<Episode> withNotes(int show, int row);
    // The episodes of every show whose title or notes hold the words.
    QList<SearchHit> search(const QString& typed, int limit, bool* ok = nullptr);

Q_SIGNALS:
    // The move from the earlier files: `done` of `total` shows.
    void readingProgress(int done, int total);
    void readFinished();
    // The library could not keep the subscriptions: why, in words.
    void subscriptionsNotKept(const QString& error);

private:
    struct Read;
    static Read read(const SubscriptionsFile& subscriptions, const FeedCache& cache, EpisodeFiles files,
                     const QString& libraryPath, const QString& downloadFolder,
                     const std::function<void(int, int)>& progress);
    void takeRead(Read& done, const QString& downloadFolder);
    void startWriting();
    void episodeChanged(const QString& feedUrl, const QString& identity, EpisodeChange change);
    bool setFlags(int show, const QList<int>& rows, bool on, bool heard, NotKept notKept);
    // A change of flags the library refused: back to what they were.
    void restoreFlags(const QString& feedUrl, const QHash<QString, bool>& before, bool heard);

    SubscriptionsFile m_subscriptionsFile;
    FeedCache m_cache;
    EpisodeFiles m_files;
    QString m_libraryPath;
    ShowList m_shows;
    // The window's connection, for reads; the writer with its own, for the
    // writes (ended first, when what it was asked to write is written).
    std::unique_ptr<LibraryStore> m_library;
    std::unique_ptr<QueuedPlaybackStore> m_positions;
    std::unique_ptr<LibraryWriter> m_writer;
    std::future<std::unique_ptr<Read>> m_reading;
    std::future<void> m_worker;  // the thread that reads ahead
    QString m_readFolder;
    bool m_open = false;
    QString m_untold;  // what the filling could not read, until open() returns it
    bool m_subscriptionsReadable = true;
};

}  // namespace tolvanir
