// SPDX-License-Identifier: GPL-3.0-or-later
#include "podcasts/podcasts.h"

#include "feeds/episode.h"
#include "feeds/notes_source.h"
#include "library/database.h"
#include "library/library_store.h"
#include "library/library_writer.h"
#include "library/queued_playback_store.h"
#include "podcasts/library_move.h"

#include <QPointer>

#include <algorithm>
#include <utility>

namespace tolvanir {

// What the reading gives the lists: the library, the subscriptions, and
// every show's items newest first, marked for the download folder.
struct Podcasts::Read {
    // Opened on the reading thread; takeRead() makes it the window's m_library.
    std::unique_ptr<LibraryStore> library;
    SubscriptionsFile::Load subscriptions;
    QList<StoredShow> shows;
    // Parallel to shows: items[i] holds shows[i]'s episodes, whose own lists read() empties once
    // these are built.
    QList<QList<EpisodeItem>> items;  // by show
    // The record as read() loaded it, moved back into m_files by takeRead().
    EpisodeFiles files;
    // Joined by lines into m_untold, for open() to return.
    QStringList errors;
};

// Only keeps its parts; nothing is read until readAhead() or fill().
Podcasts::Podcasts(SubscriptionsFile subscriptions, FeedCache cache, EpisodeFiles files, QString libraryPath)
    : m_subscriptionsFile(std::move(subscriptions)), m_cache(std::move(cache)), m_files(std::move(files)),
      m_libraryPath(std::move(libraryPath))
{
}

Podcasts::~Podcasts()
{
    // A thread started by readAhead() is waited for, so that no reading runs on past this object.
    if (m_worker.valid())
        m_worker.wait();
}

namespace {

// A show's episodes as its list shows them: newest first (those of one
// moment in the order they came), each with its marker and flags.
QList<EpisodeItem> itemsOf(const QList<StoredEpisode>& episodes, const EpisodeFiles::SavedCheck& saved)
{
    QList<EpisodeItem> items;
    items.reserve(episodes.size());
    for (const StoredEpisode& stored : episodes) {
        // Saved only when the check finds the episode's recorded file in the download folder;
        // every other episode starts with None.
        items.append(EpisodeItem{stored.episode, saved.isSaved(stored.episode.audioUrl) ? Marker::Saved : Marker::None,
                                 stored.flags, QString()});
    }
    // Stable, so episodes that newerThan() holds equal keep the order the library gave them.
    std::stable_sort(items.begin(), items.end(),
                     [](const EpisodeItem& a, const EpisodeItem& b) { return newerThan(a.episode, b.episode); });
    return items;
}

}  // namespace

// Touches nothing of this object: it runs on a thread of its own.
Podcasts::Read Podcasts::read(const SubscriptionsFile& subscriptions, const FeedCache& cache, EpisodeFiles files,
                              const QString& libraryPath, const QString& downloadFolder,
                              const std::function<void(int, int)>& progress)
{
    Read out;
    // A notice from opening is told but does not stop the reading: the store is made from whatever
    // database came back.
    OpenedLibrary opened = openLibrary(libraryPath);
    if (!opened.notice.isEmpty())
        out.errors.append(opened.notice);
    out.library = std::make_unique<LibraryStore>(std::move(opened.db));
    out.subscriptions = subscriptions.load();
    if (!out.subscriptions.error.isEmpty())
        out.errors.append(out.subscriptions.error);
    // The earlier files are moved only while the library says it has not been; only then is the
    // old record file loaded, and only then is progress ever told.
    if (!out.library->isMoved()) {
        const QString recordError = files.load();
        if (!recordError.isEmpty())
            out.errors.append(recordError);
        const QString error = moveIntoLibrary(*out.library, out.subscriptions.subscriptions, cache, files, progress);
        if (!error.isEmpty())
            out.errors.append(error);
    }
    // The file is the subscriptions' own; when it cannot be read, the
    // library still knows them.
    if (out.subscriptions.ok)
        out.library->setSubscriptions(out.subscriptions.subscriptions);
    else
        out.subscriptions.subscriptions = out.library->subscriptions();
    files.takeEntries(out.library->savedFiles());
    out.shows = out.library->shows();
    // One check for the folder serves every show.
    const EpisodeFiles::SavedCheck saved = files.savedCheck(downloadFolder);
    out.items.reserve(out.shows.size());
    for (StoredShow& show : out.shows) {
        out.items.append(itemsOf(show.episodes, saved));
        // The episodes now live in out.items; clearing them keeps each episode from being held
        // twice.
        show.episodes.clear();
    }
    out.files = std::move(files);
    return out;
}

void Podcasts::readAhead(const QString& downloadFolder)
{
    // At most one reading: none once the lists are filled, none while a future from an earlier
    // call is still held.
    if (m_open || m_reading.valid())
        return;
    // Remembered so takeRead() can tell whether the folder changed while reading, which would
    // leave the markers stale.
    m_readFolder = downloadFolder;
    QPointer<Podcasts> self(this);
    // Called on the reading thread; each report is queued to this object's thread, and the
    // QPointer check drops it once the object is gone.
    const auto progress = [self](int done, int total) {
        QMetaObject::invokeMethod(self, [self, done, total] {
            if (self)
                Q_EMIT self->readingProgress(done, total);
        }, Qt::QueuedConnection);
    };
    // The reading is there before its end is told: whoever hears readFinished()
    // finds it read.
    std::promise<std::unique_ptr<Read>> promise;
    // The future is taken before the thread starts, so fill() can always get() it, blocking until
    // set_value().
    m_reading = promise.get_future();
    // The subscriptions file, cache, record and path are captured as copies, so the thread uses no
    // member while the window changes them.
    m_worker = std::async(std::launch::async, [self, progress, downloadFolder, promise = std::move(promise),
                                               subscriptions = m_subscriptionsFile, cache = m_cache, files = m_files,
                                               path = m_libraryPath]() mutable {
        promise.set_value(std::make_unique<Read>(read(subscriptions, cache, files, path, downloadFolder, progress)));
        QMetaObject::invokeMethod(self, [self] {
            if (self)
                Q_EMIT self->readFinished();
        }, Qt::QueuedConnection);
    });
}

bool Podcasts::isReadingAhead() const
{
    // wait_for(0) polls without blocking; once fill() has taken the reading, m_open makes this
    // false.
    return !m_open && m_reading.valid() && m_reading.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

QString Podcasts::open(const QString& downloadFolder)
{
    fill(downloadFolder);
    // The errors are handed over once: m_untold is emptied, so a later open() returns empty text.
    return std::exchange(m_untold, QString());
}

void Podcasts::fill(const QString& downloadFolder)
{
    if (m_open)
        return;
    // Set first, so every later call returns at once.
    m_open = true;
    if (m_reading.valid()) {
        // Blocks until the reading thread has set its value; the future is invalid afterwards.
        std::unique_ptr<Read> done = m_reading.get();
        takeRead(*done, downloadFolder);
        return;
    }
    m_readFolder = downloadFolder;
    // No readAhead(): read here on the caller's thread, with no progress told.
    Read done = read(m_subscriptionsFile, m_cache, m_files, m_libraryPath, downloadFolder, {});
    takeRead(done, downloadFolder);
}

void Podcasts::takeRead(Read& done, const QString& downloadFolder)
{
    // Both must be in place before startWriting(), which builds the writer on m_library and hands
    // m_files its keeper.
    m_library = std::move(done.library);
    m_files = std::move(done.files);
    startWriting();
    m_subscriptionsReadable = done.subscriptions.ok;
    // Shows the list has already (added before the reading) keep their place.
    const QList<Subscription>& subscriptions = done.subscriptions.subscriptions;
    // Each stored show's index by its feed URL, to find its flags and items for a subscription.
    QHash<QString, qsizetype> stored;
    for (qsizetype i = 0; i < done.shows.size(); ++i)
        stored.insert(done.shows[i].subscription.url, i);
    for (const Subscription& subscription : subscriptions) {
        int row = m_shows.indexOf(subscription.url);
        if (row < 0)
            row = m_shows.append(subscription);
        // A subscription the library holds no show for is left as its row stands.
        const qsizetype i = stored.value(subscription.url, -1);
        if (i < 0)
            continue;
        m_shows.setAutoDownload(row, done.shows[i].autoDownload);
        // Items go in only while the row is empty, so episodes a refresh merged before the reading
        // ended are not replaced.
        if (m_shows.episodes(row).count() == 0)
            m_shows.episodes(row).adopt(std::move(done.items[i]));
    }
    // The items were marked for the folder the reading was given; a different one now means
    // marking again.
    if (downloadFolder != m_readFolder)
        remark(downloadFolder);
    m_untold = done.errors.join(QLatin1Char('\n'));
}

// From now on the library's writer keeps what changes: the player's
// positions, the marks, the record of saved files, the subscriptions.
void Podcasts::startWriting()
{
    // Built on the window's store; the player's positions go through the same writer, and each
    // change they report reaches episodeChanged().
    m_writer = std::make_unique<LibraryWriter>(*m_library);
    m_positions = std::make_unique<QueuedPlaybackStore>(
        *m_library, *m_writer,
        [this](const QString& feedUrl, const QString& identity, EpisodeChange change) {
            episodeChanged(feedUrl, identity, change);
        });
    // Whenever the record is to be kept, its entries are copied into a write under the key "saved
    // files"; the keeper returns empty text without the write's outcome.
    m_files.keepIn([this](const QList<SavedFileEntry>& entries) {
        m_writer->writeLatest(QStringLiteral("saved files"),
                              [entries](LibraryStore& store) { return store.setSavedFiles(entries).isEmpty(); });
        return QString();
    });
}

PodcastLibrary* Podcasts::library()
{
    return m_library.get();
}

PlaybackStore* Podcasts::playbackStore()
{
    return m_positions.get();
}

Marker Podcasts::savedMarker(const QString& downloadFolder, const Episode& episode) const
{
    // Asks the record directly, unlike mergeEpisodes(), which builds one check for the folder for
    // a whole batch.
    return m_files.isSaved(downloadFolder, episode.audioUrl) ? Marker::Saved : Marker::None;
}

int Podcasts::mergeEpisodes(int show, const QList<Episode>& episodes, const QString& downloadFolder)
{
    // An index out of range merges nothing and reports 0 new.
    if (show < 0 || show >= m_shows.count())
        return 0;
    const EpisodeFiles::SavedCheck saved = m_files.savedCheck(downloadFolder);
    // Flags the library holds for this feed by episode identity; without a library, or for an
    // episode it lacks, value() gives default-constructed flags.
    const QHash<QString, EpisodeFlags> flags =
        m_library ? m_library->flagsOf(m_shows.subscription(show).url) : QHash<QString, EpisodeFlags>();
    return m_shows.merge(
        show, episodes,
        [&saved](const Episode& episode) { return saved.isSaved(episode.audioUrl) ? Marker::Saved : Marker::None; },
        [&flags](const Episode& episode) { return flags.value(episodeIdentity(episode)); });
}

QString Podcasts::storeFeed(const CachedFeed& cached)
{
    // Before the library is open, nothing is kept and empty text comes back, as on success.
    return m_library ? m_library->storeFeed(cached) : QString();
}

void Podcasts::remark(const QString& downloadFolder)
{
    for (int s = 0; s < m_shows.count(); ++s) {
        EpisodeList& list = m_shows.episodes(s);
        for (int row = 0; row < list.count(); ++row) {
            const Marker marker = list.marker(row);
            // Only these two are recomputed; any other marker is left.
            if (marker == Marker::None || marker == Marker::Saved)
                list.setMarker(row, savedMarker(downloadFolder, list.episode(row)));
        }
    }
}

bool Podcasts::fileDeleted(const QString& folder, const QString& fileName, const QString& downloadFolder)
{
    fill(downloadFolder);  // the record as the library holds it, never an empty one written over it
    // The audio URL of the forgotten entry, or empty text when no entry named this file.
    const QString audioUrl = m_files.forgetFile(folder, fileName);
    if (audioUrl.isEmpty())
        return false;
    m_files.save();
    // Another entry still puts the episode's file in the download folder, so its markers stay.
    if (m_files.isSaved(downloadFolder, audioUrl))
        return true;
    // Every show is searched, one row each; only a Saved marker is cleared, so other markers stay.
    for (int s = 0; s < m_shows.count(); ++s) {
        EpisodeList& list = m_shows.episodes(s);
        const int row = list.indexOf(audioUrl);
        if (row >= 0 && list.marker(row) == Marker::Saved)
            list.setMarker(row, Marker::None);
    }
    return true;
}

QString Podcasts::addShow(const Subscription& subscription, const QList<Episode>& episodes,
                          const QString& downloadFolder)
{
    // Appended at the end, so every row before it keeps its index.
    const int row = m_shows.append(subscription);
    mergeEpisodes(row, episodes, downloadFolder);
    return saveSubscriptions();
}

QString Podcasts::removeShow(int row)
{
    m_shows.remove(row);
    return saveSubscriptions();
}

QString Podcasts::saveSubscriptions()
{
    // A copy, so the write sees the list as it is now even if shows change before it runs.
    const QList<Subscription> subscriptions = m_shows.subscriptions();
    if (m_writer) {
        // Shared between the write, which fills it, and the callback, which reports it.
        auto error = std::make_shared<QString>();
        m_writer->writeLatest(
            QStringLiteral("subscriptions"),
            [subscriptions, error](LibraryStore& store) {
                *error = store.setSubscriptions(subscriptions);
                return error->isEmpty();
            },
            [this, error](bool written) {
                if (!written)
                    Q_EMIT subscriptionsNotKept(*error);
            });
    }
    // The library has been asked already, so it keeps the subscriptions even when the file is left
    // alone.
    if (!m_subscriptionsReadable)
        return tr("購読ファイルが読めなかったため、書き換えません: %1").arg(m_subscriptionsFile.path());
    return m_subscriptionsFile.save(subscriptions);
}

// ---- what the listener did with the episodes ----

// The library is asked for the episodes the list holds by name, even for a
// whole show: a refresh may add episodes before the write is done, and
// those keep their own flags.
bool Podcasts::setFlags(int show, const QList<int>& rows, bool on, bool heard, NotKept notKept)
{
    if (!m_writer || show < 0 || show >= m_shows.count())
        return false;
    EpisodeList& list = m_shows.episodes(show);
    QList<int> marked = rows;
    // No rows means every row the list holds now.
    if (rows.isEmpty()) {
        for (int row = 0; row < list.count(); ++row)
            marked.append(row);
    }
    // All rows are checked before any changes, so one bad row leaves the list untouched.
    for (const int row : marked) {
        if (row < 0 || row >= list.count())
            return false;
    }
    QStringList identities;
    QHash<QString, bool> before;
    // Each old value is kept by identity, not row, since rows can move before the write's outcome
    // comes back.
    for (const int row : marked) {
        const QString identity = episodeIdentity(list.episode(row));
        EpisodeFlags flags = list.flags(row);
        // A reference to the one flag this call changes; the other flag is written back as it was.
        bool& flag = heard ? flags.heard : flags.fresh;
        identities.append(identity);
        before.insert(identity, flag);
        flag = on;
        list.setFlags(row, flags);
    }
    const QString feedUrl = m_shows.subscription(show).url;
    m_writer->write(
        QStringLiteral("flags ") + feedUrl,
        [feedUrl, identities, on, heard](LibraryStore& store) {
            return heard ? store.setHeard(feedUrl, identities, on) : store.setFresh(feedUrl, identities, on);
        },
        [this, feedUrl, before, heard, notKept = std::move(notKept)](bool written) {
            if (written)
                return;
            // Undone through the feed URL and identities, since the show's row may have changed or
            // the show gone.
            restoreFlags(feedUrl, before, heard);
            if (notKept)
                notKept();
        });
    return true;
}

void Podcasts::restoreFlags(const QString& feedUrl, const QHash<QString, bool>& before, bool heard)
{
    // The show is found again by URL; when it was removed meanwhile there is nothing to undo.
    const int show = m_shows.indexOf(feedUrl);
    if (show < 0)
        return;
    EpisodeList& list = m_shows.episodes(show);
    for (int row = 0; row < list.count(); ++row) {
        const auto was = before.constFind(episodeIdentity(list.episode(row)));
        // Episodes not in this change, such as those a refresh added, keep their flags.
        if (was == before.cend())
            continue;
        EpisodeFlags flags = list.flags(row);
        (heard ? flags.heard : flags.fresh) = *was;
        list.setFlags(row, flags);
    }
}

bool Podcasts::setFresh(int show, const QList<int>& rows, bool fresh, NotKept notKept)
{
    // heard = false selects the fresh flag.
    return setFlags(show, rows, fresh, false, std::move(notKept));
}

bool Podcasts::setHeard(int show, const QList<int>& rows, bool heard, NotKept notKept)
{
    return setFlags(show, rows, heard, true, std::move(notKept));
}

void Podcasts::episodeUsed(const QString& feedUrl, const QString& audioUrl)
{
    const int show = m_shows.indexOf(feedUrl);
    if (show < 0)
        return;
    const int row = m_shows.episodes(show).indexOf(audioUrl);
    // Only a fresh episode is written, so using it again writes nothing.
    if (row >= 0 && m_shows.episodes(show).flags(row).fresh)
        setFresh(show, {row}, false);
}

bool Podcasts::setAutoDownload(int show, bool on, NotKept notKept)
{
    if (!m_writer || show < 0 || show >= m_shows.count())
        return false;
    const QString feedUrl = m_shows.subscription(show).url;
    // Kept to undo the list's change if the library refuses it.
    const bool before = m_shows.autoDownload(show);
    m_shows.setAutoDownload(show, on);
    m_writer->write(
        QStringLiteral("auto download ") + feedUrl,
        [feedUrl, on](LibraryStore& store) { return store.setAutoDownload(feedUrl, on); },
        [this, feedUrl, before, notKept = std::move(notKept)](bool written) {
            if (written)
                return;
            // Found again by URL, since the row may have moved or gone.
            const int row = m_shows.indexOf(feedUrl);
            if (row >= 0)
                m_shows.setAutoDownload(row, before);
            if (notKept)
                notKept();
        });
    return true;
}

std::optional<Episode> Podcasts::withNotes(int show, int row)
{
    // Out-of-range rows or shows give no episode.
    if (show < 0 || show >= m_shows.count() || row < 0 || row >= m_shows.episodes(show).count())
        return std::nullopt;
    const Episode& listed = m_shows.episodes(show).episode(row);
    // Looked up by feed URL and the listed episode's identity.
    std::optional<Episode> found =
        m_library ? m_library->withNotes(m_shows.subscription(show).url, episodeIdentity(listed)) : std::nullopt;
    if (found)
        return found;
    // Not in the library: the notes the list has, made text now.
    Episode own = listed;
    // Done on a copy, so the list's episode stays as it was.
    makeNotesText(own);
    return own;
}

QList<SearchHit> Podcasts::search(const QString& typed, int limit, bool* ok)
{
    if (!m_library) {
        // Without a library there is nothing to search: *ok, when asked for, is false.
        if (ok)
            *ok = false;
        return {};
    }
    return m_library->search(typed, limit, ok);
}

// The player kept a position or played an episode to its end: its line
// shows it, from what the change is, without reading the show's flags.
void Podcasts::episodeChanged(const QString& feedUrl, const QString& identity, EpisodeChange change)
{
    // Matched by feed URL, then by identity; a change for an episode the lists no longer hold is
    // dropped.
    const int show = m_shows.indexOf(feedUrl);
    if (show < 0)
        return;
    EpisodeList& list = m_shows.episodes(show);
    const int row = list.indexOfIdentity(identity);
    if (row < 0)
        return;
    EpisodeFlags flags = list.flags(row);
    // Any change clears fresh; heard is only ever set here, by Heard, never cleared.
    flags.fresh = false;
    flags.heard = flags.heard || change == EpisodeChange::Heard;
    list.setFlags(row, flags);
}

}  // namespace tolvanir
