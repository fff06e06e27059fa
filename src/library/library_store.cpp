// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/library_store.h"

#include "library/database.h"
#include "library/episode_rows.h"
#include "library/esperanto_search.h"
#include "library/feed_writer.h"
#include "library/schema.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace tolvanir {
namespace {

// The name of the facts row whose presence isMoved() checks; MoveIn::finish writes it with the
// time the move ended.
const QString kMovedFact = QStringLiteral("moved_from_files");
// The page cache a connection keeps, in kibibytes (negative: SQLite's way).
constexpr int kCacheSize = -16000;

// The text storeFeed, setSubscriptions, setSavedFiles and MoveIn::finish return when their commit
// fails; it carries the connection's last error.
QString errorText(Database& db)
{
    return QCoreApplication::translate("tolvanir::Library", "ポッドキャストのデータベースに書けません: %1").arg(db.lastError());
}

// Times are kept as UTC ISO text with milliseconds, so a local 12:00:00.250 at UTC+2 is kept as
// 10:00:00.250Z. An invalid time becomes empty text, which timeOf reads back as an invalid
// QDateTime.
QString timeText(const QDateTime& time)
{
    return time.isValid() ? time.toUTC().toString(Qt::ISODateWithMs) : QString();
}

// The reverse of timeText: text that does not parse, empty text included, gives an invalid
// QDateTime rather than a guess.
QDateTime timeOf(const QString& text)
{
    QDateTime time = QDateTime::fromString(text, Qt::ISODateWithMs);
    return time.isValid() ? time.toUTC() : QDateTime();
}

// The move from the files of earlier versions, in one transaction.
class MoveIn : public LibraryMove {
public:
    // The move is one transaction of many pages: a cache that holds them
    // writes each page once, not each time it is changed again.
    explicit MoveIn(Database& db)
        : m_db(db), m_cacheSize((db.exec("PRAGMA cache_size = -262144"), kCacheSize)), m_transaction(db),
          m_suspended(suspendIndexing(db)), m_writer(db)
    {
    }
    ~MoveIn() override { m_db.exec(QStringLiteral("PRAGMA cache_size = %1").arg(m_cacheSize)); }

    // The show's row is found or made by its address with the title as given. When feedId fails
    // (-1), nothing of this feed is written, and the move still goes on.
    void addFeed(const Subscription& subscription, const CachedFeed& cached) override
    {
        const qint64 id = m_writer.feedId(subscription.url, subscription.title);
        if (id >= 0)
            m_writer.write(id, cached, PodcastLibrary::kMostEpisodesPerShow);
    }

    // Records the saved files, writes the moved fact and resumes the search indexing, all in the
    // one transaction, then commits it. The returned text is empty on success.
    QString finish(const QList<SavedFileEntry>& savedFiles) override
    {
        // A row that clashes with one already there on a unique key replaces it instead of failing
        // the move.
        Statement add(m_db, "INSERT OR REPLACE INTO saved_files (folder, audio_url, file_name) VALUES (?1, ?2, ?3)");
        for (const auto& [folder, audio, name] : savedFiles)
            add.bind(1, folder).bind(2, audio).bind(3, name).run();
        Statement fact(m_db, "INSERT OR REPLACE INTO facts (name, value) VALUES (?1, ?2)");
        fact.bind(1, kMovedFact).bind(2, timeText(QDateTime::currentDateTimeUtc())).run();
        // A failed suspension or resumption of the indexing is only noted on the connection; the
        // commit below is still tried.
        if (!m_suspended || !resumeIndexing(m_db))
            m_db.noteFailure(m_db.lastError());
        return m_transaction.commit() ? QString() : errorText(m_db);
    }

private:
    Database& m_db;
    // The cache size set back when the move ends.
    int m_cacheSize;
    // Members are made in the order they are declared. The cache is therefore enlarged before the
    // transaction opens, indexing is suspended inside the transaction, and the writer is made last
    // within it.
    Transaction m_transaction;
    bool m_suspended;
    FeedWriter m_writer;
};

}  // namespace

// Takes the connection over; every method below runs on it, on the calling thread.
LibraryStore::LibraryStore(std::unique_ptr<Database> db) : m_db(std::move(db)) {}

LibraryStore::~LibraryStore() = default;

// ---- the feeds' readings ----

std::optional<CachedFeed> LibraryStore::validatorsOf(const QString& url) const
{
    // A row with read_once 0 has never had a reading kept, for example a show that is only
    // subscribed. That row gives no validators, so the next refresh fetches the feed in full.
    Statement s(*m_db, "SELECT etag, last_modified, feed_title, read_once FROM feeds WHERE url = ?1");
    s.bind(1, url);
    if (!s.next() || s.number(3) == 0)
        return std::nullopt;
    CachedFeed out;
    out.url = url;
    // ETag and Last-Modified are HTTP header values, kept as text and given back as Latin-1 bytes.
    out.etag = s.text(0).toLatin1();
    out.lastModified = s.text(1).toLatin1();
    out.feed.title = s.text(2);
    return out;
}

// Builds on validatorsOf, so a show never read yields nullopt here too. Only the columns of
// kEpisodeColumns are read, so no notes come back.
std::optional<CachedFeed> LibraryStore::lastReading(const QString& url) const
{
    auto out = validatorsOf(url);
    if (!out)
        return out;
    // ORDER BY e.seq gives the episodes back in the order the writer numbered them.
    Statement s(*m_db, (QByteArray("SELECT ") + kEpisodeColumns
                        + " FROM episodes e JOIN feeds f ON f.id = e.feed_id WHERE f.url = ?1 ORDER BY e.seq")
                           .constData());
    s.bind(1, url);
    while (s.next())
        out->feed.episodes.append(episodeOfRow(s, 0, out->feed.title));
    return out;
}

QString LibraryStore::storeFeed(const CachedFeed& cached)
{
    // One transaction covers finding or making the show's row and writing its episodes. The title
    // is simplified, so runs of white space become single spaces.
    Transaction transaction(*m_db);
    FeedWriter writer(*m_db);
    const qint64 id = writer.feedId(cached.url, cached.feed.title.simplified());
    if (id >= 0)
        writer.write(id, cached, kMostEpisodesPerShow);
    if (!transaction.commit())
        return errorText(*m_db);
    // The store still succeeded; the text only tells of the cut. For example, with a bound of N, a
    // feed of N+1 episodes keeps its newest N and returns this notice.
    if (cached.feed.episodes.size() > kMostEpisodesPerShow)
        return QCoreApplication::translate("tolvanir::Library", "エピソードが多すぎるため、新しい %n 件だけを残しました",
                                           nullptr, int(kMostEpisodesPerShow));
    return {};
}

// ---- the shows ----

QList<Subscription> LibraryStore::subscriptions() const
{
    QList<Subscription> out;
    // Rows whose position is NULL are shows no longer subscribed; their episodes stay in the
    // database but are left out here.
    Statement s(*m_db, "SELECT title, url FROM feeds WHERE position IS NOT NULL ORDER BY position");
    while (s.next())
        out.append(Subscription{s.text(0), s.text(1)});
    return out;
}

QString LibraryStore::setSubscriptions(const QList<Subscription>& subscriptions)
{
    Transaction transaction(*m_db);
    // Every show first leaves the list. Only those named below get a position again, so a dropped
    // show keeps its rows and episodes.
    m_db->exec("UPDATE feeds SET position = NULL");
    FeedWriter writer(*m_db);
    Statement place(*m_db, "UPDATE feeds SET position = ?2, title = ?3 WHERE id = ?1");
    for (qsizetype i = 0; i < subscriptions.size(); ++i) {
        // feedId makes rows for new addresses. Should it fail (-1), the update below matches no
        // row.
        const qint64 id = writer.feedId(subscriptions[i].url, subscriptions[i].title);
        // A duplicate address takes its last index: for [A, B, A], A gets 0, then B 1, then A 2,
        // so the list reads B, A.
        place.bind(1, id).bind(2, qint64(i)).bind(3, subscriptions[i].title).run();
    }
    return transaction.commit() ? QString() : errorText(*m_db);
}

QList<StoredShow> LibraryStore::shows() const
{
    QList<StoredShow> out;
    // Maps each feed's id to its index in out, so the episodes of the second query can be appended
    // to their show.
    QHash<qint64, qsizetype> rowOf;
    Statement feeds(*m_db, "SELECT id, title, url, auto_download FROM feeds WHERE position IS NOT NULL ORDER BY position");
    while (feeds.next()) {
        rowOf.insert(feeds.number(0), out.size());
        out.append(StoredShow{Subscription{feeds.text(1), feeds.text(2)}, feeds.number(3) != 0, {}});
    }
    // Sorted by feed and seq, each show's episodes arrive together and in kept order;
    // kEpisodeColumns start at column 3.
    Statement s(*m_db, (QByteArray("SELECT e.feed_id, e.is_new, e.heard, ") + kEpisodeColumns
                        + " FROM episodes e JOIN feeds f ON f.id = e.feed_id WHERE f.position IS NOT NULL "
                          "ORDER BY e.feed_id, e.seq")
                           .constData());
    while (s.next()) {
        StoredShow& show = out[rowOf.value(s.number(0))];
        show.episodes.append(StoredEpisode{episodeOfRow(s, 3, show.subscription.title),
                                           EpisodeFlags{s.number(1) != 0, s.number(2) != 0}});
    }
    return out;
}

// Keyed by identity over all the show's episodes, whether subscribed or not; an unknown address
// gives an empty hash.
QHash<QString, EpisodeFlags> LibraryStore::flagsOf(const QString& feedUrl) const
{
    QHash<QString, EpisodeFlags> out;
    Statement s(*m_db, "SELECT e.identity, e.is_new, e.heard FROM episodes e JOIN feeds f ON f.id = e.feed_id "
                       "WHERE f.url = ?1");
    s.bind(1, feedUrl);
    while (s.next())
        out.insert(s.text(0), EpisodeFlags{s.number(1) != 0, s.number(2) != 0});
    return out;
}

std::optional<Episode> LibraryStore::withNotes(const QString& feedUrl, const QString& identity) const
{
    // The only read that takes link, notes, links and chapters. Links and chapters are kept as
    // text and parsed back here.
    Statement s(*m_db, (QByteArray("SELECT f.title, e.link, e.notes, e.links, e.chapters, ") + kEpisodeColumns
                        + " FROM episodes e JOIN feeds f ON f.id = e.feed_id WHERE f.url = ?1 AND e.identity = ?2")
                           .constData());
    s.bind(1, feedUrl).bind(2, identity);
    if (!s.next())
        return std::nullopt;
    Episode e = episodeOfRow(s, 5, s.text(0));
    e.link = s.text(1);
    e.notes = s.text(2);
    e.links = linksOfText(s.text(3));
    e.chapters = chaptersOfText(s.text(4));
    return e;
}

// The column name is pasted into the SQL, so it must come from fixed text, as setFresh and
// setHeard pass. An empty identity list changes every episode of the show. An unknown address
// matches no row and still returns the commit's result.
bool LibraryStore::setFlag(const char* column, const QString& feedUrl, const QStringList& identities, bool on)
{
    const QByteArray set = QByteArray("UPDATE episodes SET ") + column + " = ?2";
    const QByteArray feed = " WHERE feed_id = (SELECT id FROM feeds WHERE url = ?1)";
    Transaction transaction(*m_db);
    if (identities.isEmpty()) {
        Statement all(*m_db, (set + feed).constData());
        all.bind(1, feedUrl).bind(2, on).run();
    } else {
        Statement one(*m_db, (set + feed + " AND identity = ?3").constData());
        for (const QString& identity : identities)
            one.bind(1, feedUrl).bind(2, on).bind(3, identity).run();
    }
    return transaction.commit();
}

bool LibraryStore::setFresh(const QString& feedUrl, const QStringList& identities, bool fresh)
{
    return setFlag("is_new", feedUrl, identities, fresh);
}

bool LibraryStore::setHeard(const QString& feedUrl, const QStringList& identities, bool heard)
{
    return setFlag("heard", feedUrl, identities, heard);
}

// An unknown address changes nothing, and the commit still returns true.
bool LibraryStore::setAutoDownload(const QString& feedUrl, bool on)
{
    Transaction transaction(*m_db);
    Statement s(*m_db, "UPDATE feeds SET auto_download = ?2 WHERE url = ?1");
    s.bind(1, feedUrl).bind(2, on).run();
    return transaction.commit();
}

// ---- the search ----

QList<SearchHit> LibraryStore::search(const QString& typed, int limit, bool* ok) const
{
    QList<SearchHit> out;
    // ok starts true, so an empty query or a limit of zero or less returns an empty list as a
    // success.
    if (ok)
        *ok = true;
    const QString query = searchQueryOf(typed);
    if (query.isEmpty() || limit <= 0)
        return out;
    // Cleared first, so hasFailed below reflects only this search.
    m_db->clearFailure();
    // The rank is computed for the episodes kept last among those found,
    // at most kMostFound of them.
    Statement s(*m_db, (QByteArray("SELECT f.url, f.title, ") + kEpisodeColumns
                        + " FROM (SELECT rowid, rank FROM episode_search WHERE episode_search MATCH ?1 "
                          "ORDER BY rowid DESC LIMIT ?3) AS hit "
                          "JOIN episodes e ON e.id = hit.rowid JOIN feeds f ON f.id = e.feed_id "
                          "WHERE f.position IS NOT NULL ORDER BY hit.rank LIMIT ?2")
                           .constData());
    // ?1 is the query, ?2 the limit, ?3 kMostFound. With a limit of 20, the matches with the
    // highest rowids, up to kMostFound, are ranked. Those of unsubscribed shows are dropped, and
    // the best 20 remain; a match older than those is never returned.
    s.bind(1, query).bind(2, qint64(limit)).bind(3, qint64(kMostFound));
    while (s.next())
        out.append(SearchHit{s.text(0), s.text(1), episodeOfRow(s, 2, s.text(1))});
    if (ok)
        *ok = !m_db->hasFailed();
    return out;
}

// ---- the saved-file record ----

QList<SavedFileEntry> LibraryStore::savedFiles() const
{
    QList<SavedFileEntry> out;
    // Ordered by rowid, so entries come back in the order they were stored.
    Statement s(*m_db, "SELECT folder, audio_url, file_name FROM saved_files ORDER BY rowid");
    while (s.next())
        out.append({s.text(0), s.text(1), s.text(2)});
    return out;
}

QString LibraryStore::setSavedFiles(const QList<SavedFileEntry>& entries)
{
    Transaction transaction(*m_db);
    // The whole record is replaced at once: entries not in the list are gone after the commit.
    m_db->exec("DELETE FROM saved_files");
    Statement add(*m_db, "INSERT OR REPLACE INTO saved_files (folder, audio_url, file_name) VALUES (?1, ?2, ?3)");
    for (const auto& [folder, audio, name] : entries)
        add.bind(1, folder).bind(2, audio).bind(3, name).run();
    return transaction.commit() ? QString() : errorText(*m_db);
}

// ---- the move from the files ----

bool LibraryStore::isMoved() const
{
    // Only the presence of the row counts, not its time.
    Statement s(*m_db, "SELECT 1 FROM facts WHERE name = ?1");
    s.bind(1, kMovedFact);
    return s.next();
}

std::unique_ptr<LibraryMove> LibraryStore::startMove()
{
    // MoveIn opens its transaction when it is made. Nothing is kept until finish commits, and the
    // move holds this connection until it is destroyed.
    return std::make_unique<MoveIn>(*m_db);
}

// ---- the player's positions ----

std::optional<PlaybackMemory> LibraryStore::recall(const MediaKey& key) const
{
    const char* sql = nullptr;
    // Each kind selects four columns in the same order, so the reading below is shared; the fourth
    // is the file's stamp, or empty text for the others.
    switch (key.kind) {
    case MediaKey::Kind::Episode:
        // An episode whose position is NULL, as markHeard leaves it, has nothing to recall.
        sql = "SELECT e.position_ms, e.duration_ms, e.last_played, '' FROM episodes e JOIN feeds f ON f.id = e.feed_id "
              "WHERE f.url = ?1 AND e.identity = ?2 AND e.position_ms IS NOT NULL";
        break;
    case MediaKey::Kind::SavedFile:
        sql = "SELECT position_ms, duration_ms, last_played, stamp FROM file_positions WHERE path = ?1";
        break;
    case MediaKey::Kind::Stream:
        sql = "SELECT position_ms, duration_ms, last_played, '' FROM stream_positions WHERE address = ?1";
        break;
    }
    Statement s(*m_db, sql);
    s.bind(1, key.scope);
    if (key.kind == MediaKey::Kind::Episode)
        s.bind(2, key.id);
    if (!s.next())
        return std::nullopt;
    PlaybackMemory memory;
    memory.positionMs = s.number(0);
    // A NULL duration, which storePosition keeps for a negative one, comes back as -1.
    memory.durationMs = s.isNull(1) ? -1 : s.number(1);
    memory.lastPlayed = timeOf(s.text(2));
    memory.fileStamp = s.text(3);
    return memory;
}

bool LibraryStore::storePosition(const MediaKey& key, const PlaybackMemory& memory)
{
    const qint64 duration = memory.durationMs;
    QList<std::pair<QString, QString>> changed;
    Transaction transaction(*m_db);
    switch (key.kind) {
    case MediaKey::Kind::Episode: {
        // Keeping a position also takes the episode out of the new ones.
        Statement s(*m_db, "UPDATE episodes SET position_ms = ?3, duration_ms = ?4, last_played = ?5, is_new = 0 "
                           "WHERE feed_id = (SELECT id FROM feeds WHERE url = ?1) AND identity = ?2");
        s.bind(1, key.scope).bind(2, key.id).bind(3, memory.positionMs);
        duration >= 0 ? s.bind(4, duration) : s.bindNull(4);
        s.bind(5, timeText(memory.lastPlayed)).run();
        // No such show or episode: false before the commit, and no listener is told.
        if (m_db->changes() == 0)
            return false;
        changed.append({key.scope, key.id});
        break;
    }
    case MediaKey::Kind::SavedFile: {
        Statement s(*m_db, "INSERT OR REPLACE INTO file_positions (path, position_ms, duration_ms, last_played, stamp) "
                           "VALUES (?1, ?2, ?3, ?4, ?5)");
        s.bind(1, key.scope).bind(2, memory.positionMs);
        duration >= 0 ? s.bind(3, duration) : s.bindNull(3);
        s.bind(4, timeText(memory.lastPlayed)).bind(5, memory.fileStamp).run();
        // Read inside the transaction: the episodes whose saved file this is lose their new mark
        // below, and they are the ones told of the change.
        changed = episodesOfFile(key.scope);
        Statement old(*m_db, "UPDATE episodes SET is_new = 0 WHERE feed_id = (SELECT id FROM feeds WHERE url = ?1) "
                             "AND identity = ?2");
        for (const auto& [feed, identity] : changed)
            old.bind(1, feed).bind(2, identity).run();
        break;
    }
    case MediaKey::Kind::Stream: {
        Statement s(*m_db, "INSERT OR REPLACE INTO stream_positions (address, position_ms, duration_ms, last_played) "
                           "VALUES (?1, ?2, ?3, ?4)");
        s.bind(1, key.scope).bind(2, memory.positionMs);
        duration >= 0 ? s.bind(3, duration) : s.bindNull(3);
        s.bind(4, timeText(memory.lastPlayed)).run();
        break;
    }
    }
    // Listeners are told only after the commit succeeds; a stream has no episode to tell of.
    if (!transaction.commit())
        return false;
    tellChanged(changed, EpisodeChange::Played);
    return true;
}

bool LibraryStore::markHeard(const MediaKey& key)
{
    QList<std::pair<QString, QString>> heard;
    Transaction transaction(*m_db);
    switch (key.kind) {
    case MediaKey::Kind::Episode:
        heard.append({key.scope, key.id});
        break;
    case MediaKey::Kind::SavedFile: {
        // A saved file stands for each episode whose audio address it was saved from; its position
        // row is deleted so the next play starts at 0.
        heard = episodesOfFile(key.scope);
        Statement s(*m_db, "DELETE FROM file_positions WHERE path = ?1");
        s.bind(1, key.scope).run();
        break;
    }
    case MediaKey::Kind::Stream: {
        Statement s(*m_db, "DELETE FROM stream_positions WHERE address = ?1");
        s.bind(1, key.scope).run();
        break;
    }
    }
    // Played to its end: the next play starts from the beginning.
    Statement s(*m_db, "UPDATE episodes SET heard = 1, is_new = 0, position_ms = NULL "
                       "WHERE feed_id = (SELECT id FROM feeds WHERE url = ?1) AND identity = ?2");
    int found = 0;
    for (const auto& [feed, identity] : heard) {
        s.bind(1, feed).bind(2, identity).run();
        // changes() counts the rows of the last run, so found is the number of episodes actually
        // marked.
        found += m_db->changes();
    }
    // Only an episode key fails when nothing matched. A saved file of no known episode, or a
    // stream, still commits and returns true.
    if (key.kind == MediaKey::Kind::Episode && found == 0)
        return false;
    if (!transaction.commit())
        return false;
    tellChanged(heard, EpisodeChange::Heard);
    return true;
}

QList<std::pair<QString, QString>> LibraryStore::episodesOfFile(const QString& path) const
{
    QList<std::pair<QString, QString>> out;
    const QFileInfo file(path);
    Statement s(*m_db, "SELECT f.url, e.identity FROM saved_files sf JOIN episodes e ON e.audio_url = sf.audio_url "
                       "JOIN feeds f ON f.id = e.feed_id WHERE sf.folder = ?1 AND sf.file_name = ?2");
    // The path is split into its cleaned absolute folder and its name, as saved_files keys them:
    // "/music/pods/../a.mp3" looks for folder "/music" and name "a.mp3".
    s.bind(1, QDir::cleanPath(file.absolutePath())).bind(2, file.fileName());
    while (s.next())
        out.append({s.text(0), s.text(1)});
    return out;
}

void LibraryStore::tellChanged(const QList<std::pair<QString, QString>>& episodes, EpisodeChange change)
{
    // Without a listener nothing is told; otherwise the listener is called once for each episode.
    if (!m_episodeChanged)
        return;
    for (const auto& [feed, identity] : episodes)
        m_episodeChanged(feed, identity, change);
}

}  // namespace tolvanir
