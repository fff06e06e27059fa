// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/feed_writer.h"

#include "feeds/notes_source.h"
#include "library/episode_rows.h"
#include "library/schema.h"

namespace tolvanir {
namespace {

// An episode is written again only when one of its kept parts differs, so
// that a refresh of an unchanged feed writes nothing but its validators.
#define TOLVANIR_UPDATED_PARTS                                                                         \
    "identity = ?2, guid = ?3, title = ?4, published_ms = ?5, published_offset = ?6, audio_url = ?7, "  \
    "length = ?8, duration = ?9, link = ?10, chapters = ?11"
#define TOLVANIR_CHANGED_PARTS                                                                            \
    "identity IS NOT ?2 OR guid IS NOT ?3 OR title IS NOT ?4 OR published_ms IS NOT ?5 "                  \
    "OR published_offset IS NOT ?6 OR audio_url IS NOT ?7 OR length IS NOT ?8 OR duration IS NOT ?9 "      \
    "OR link IS NOT ?10 OR chapters IS NOT ?11"

const char* const kUpdate = "UPDATE episodes SET " TOLVANIR_UPDATED_PARTS ", notes = ?12, links = ?13 WHERE id = ?1 AND ("
                            TOLVANIR_CHANGED_PARTS " OR notes IS NOT ?12 OR links IS NOT ?13)";

// The same for an episode whose notes came as they were: their text stays.
const char* const kUpdateKeepingNotes =
    "UPDATE episodes SET " TOLVANIR_UPDATED_PARTS " WHERE id = ?1 AND (" TOLVANIR_CHANGED_PARTS ")";

const char* const kInsert =
    "INSERT INTO episodes (feed_id, identity, seq, guid, title, published_ms, published_offset, audio_url, length, "
    "duration, link, chapters, notes, links, is_new) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, "
    "?14, ?15)";

// Binds the parts an episode's row keeps from `first` on, in kUpdate's order
// after the identity: guid, title, published, audio, length, duration,
// link, chapters.
void bindParts(Statement& s, int first, const Episode& e)
{
    s.bind(first, e.guid).bind(first + 1, e.title);
    if (e.published.isValid())
        s.bind(first + 2, publishedMs(e.published)).bind(first + 3, publishedOffset(e.published));
    else
        s.bindNull(first + 2).bind(first + 3, 0);
    s.bind(first + 4, e.audioUrl).bind(first + 5, e.length).bind(first + 6, e.duration).bind(first + 7, e.link);
    s.bind(first + 8, chaptersText(e.chapters));
}

// The newest episodes first, as the lists show them; at most `most`.
QList<Episode> newestOf(const QList<Episode>& episodes, qsizetype most)
{
    if (episodes.size() <= most)
        return episodes;
    QList<Episode> sorted = episodes;
    sortNewestFirst(sorted);
    sorted.resize(most);
    return sorted;
}

}  // namespace

FeedWriter::FeedWriter(Database& db)
    : m_db(db),
      m_notesSourcesKept(keepNotesSources(db)),
      m_findFeed(db, "SELECT id FROM feeds WHERE url = ?1"),
      m_addFeed(db, "INSERT INTO feeds (url, title) VALUES (?1, ?2)"),
      m_feedState(db, "SELECT read_once, next_seq FROM feeds WHERE id = ?1"),
      m_setFeed(db, "UPDATE feeds SET feed_title = ?2, etag = ?3, last_modified = ?4, read_once = 1, next_seq = ?5 "
                    "WHERE id = ?1"),
      m_known(db, "SELECT e.id, e.identity, e.audio_url, n.fingerprint FROM episodes e "
                  "LEFT JOIN notes_sources n ON n.episode_id = e.id WHERE e.feed_id = ?1"),
      m_insert(db, kInsert),
      m_update(db, kUpdate),
      m_updateKeepingNotes(db, kUpdateKeepingNotes),
      m_keepFingerprint(db, "INSERT OR REPLACE INTO notes_sources (episode_id, fingerprint) VALUES (?1, ?2)"),
      m_forgetFingerprint(db, "DELETE FROM notes_sources WHERE episode_id = ?1"),
      m_moveFiles(db, "UPDATE OR IGNORE saved_files SET audio_url = ?2 WHERE audio_url = ?1"),
      m_setFresh(db, "UPDATE episodes SET is_new = 1 WHERE id = ?1")
{
}

qint64 FeedWriter::feedId(const QString& url, const QString& title)
{
    m_findFeed.bind(1, url);
    const qint64 found = m_findFeed.next() ? m_findFeed.number(0) : -1;
    m_findFeed.reset();
    if (found >= 0)
        return found;
    if (!m_addFeed.bind(1, url).bind(2, title).run())
        return -1;
    return m_db.lastInsertId();
}

void FeedWriter::loadKnown(qint64 feedId)
{
    m_byIdentity.clear();
    m_known.bind(1, feedId);
    while (m_known.next()) {
        Known known{m_known.number(0), m_known.text(2), std::nullopt};
        if (!m_known.isNull(3))
            known.notesFingerprint = m_known.number(3);
        m_byIdentity.insert(m_known.text(1), known);
    }
    m_known.reset();
}

// Notes whose source has the fingerprint kept keep their text; any others
// are written (made text first when they came as their source).
bool FeedWriter::update(const Known& known, const Episode& episode, const QString& identity,
                        std::optional<qint64> fingerprint)
{
    const bool notesAsKept = fingerprint && fingerprint == known.notesFingerprint;
    Statement& update = notesAsKept ? m_updateKeepingNotes : m_update;
    update.bind(1, known.id).bind(2, identity);
    bindParts(update, 3, episode);
    if (!notesAsKept)
        bindNotes(update, 12, episode);
    if (!update.run() || (fingerprint != known.notesFingerprint && !keepFingerprint(known.id, fingerprint)))
        return false;
    if (known.audioUrl != episode.audioUrl)
        return m_moveFiles.bind(1, known.audioUrl).bind(2, episode.audioUrl).run();
    return true;
}

// Then its notes and links, made text when they came as their source; the
// files of one item share their notes, which are made text once.
void FeedWriter::bindNotes(Statement& s, int first, const Episode& e)
{
    if (e.notesSource.isEmpty()) {
        s.bind(first, e.notes).bind(first + 1, linksText(e.links));
        return;
    }
    if (!m_lastNotes.source.isSharedWith(e.notesSource) || m_lastNotes.base != e.notesBase) {
        Episode made = e;
        makeNotesText(made);
        m_lastNotes = MadeNotes{e.notesSource, e.notesBase, made.notes, linksText(made.links)};
    }
    s.bind(first, m_lastNotes.text).bind(first + 1, m_lastNotes.links);
}

qint64 FeedWriter::insert(qint64 feedId, const Episode& episode, const QString& identity, qint64 seq, bool fresh,
                          std::optional<qint64> fingerprint)
{
    m_insert.bind(1, feedId).bind(2, identity).bind(3, seq);
    bindParts(m_insert, 4, episode);
    bindNotes(m_insert, 13, episode);
    m_insert.bind(15, fresh);
    if (!m_insert.run())
        return -1;
    const qint64 id = m_db.lastInsertId();
    return !fingerprint || keepFingerprint(id, fingerprint) ? id : -1;
}

// Notes given as text have no source to tell apart: a fingerprint kept
// before goes.
bool FeedWriter::keepFingerprint(qint64 episodeId, std::optional<qint64> fingerprint)
{
    if (fingerprint)
        return m_keepFingerprint.bind(1, episodeId).bind(2, *fingerprint).run();
    return m_forgetFingerprint.bind(1, episodeId).run();
}

int FeedWriter::write(qint64 feedId, const CachedFeed& cached, qsizetype most)
{
    if (!m_notesSourcesKept)
        return -1;
    m_feedState.bind(1, feedId);
    if (!m_feedState.next()) {
        m_feedState.reset();
        return -1;
    }
    const bool readBefore = m_feedState.number(0) != 0;
    qint64 seq = m_feedState.number(1);
    m_feedState.reset();
    loadKnown(feedId);

    QSet<QString> seen;
    int added = 0;
    qint64 newestId = -1;
    QDateTime newest;
    for (const Episode& episode : newestOf(cached.feed.episodes, most)) {
        const QString& identity = episodeIdentity(episode);
        if (seen.contains(identity))
            continue;
        seen.insert(identity);
        const std::optional<qint64> fingerprint = notesSourceFingerprint(episode);
        auto known = m_byIdentity.constFind(identity);
        // Kept by its audio address before its feed gave it a guid.
        if (known == m_byIdentity.cend() && !episode.guid.isEmpty())
            known = m_byIdentity.constFind(episode.audioUrl);
        if (known != m_byIdentity.cend()) {
            const Known row = *known;
            m_byIdentity.erase(known);
            if (!update(row, episode, identity, fingerprint))
                return -1;
            m_byIdentity.insert(identity, Known{row.id, episode.audioUrl, fingerprint});
            continue;
        }
        const qint64 id = insert(feedId, episode, identity, seq++, readBefore, fingerprint);
        if (id < 0)
            return -1;
        m_byIdentity.insert(identity, Known{id, episode.audioUrl, fingerprint});
        ++added;
        // The newest of a first reading: the latest date, else the first
        // undated one when none has a date.
        if (newestId < 0 || (episode.published.isValid() && (!newest.isValid() || episode.published > newest))) {
            newestId = id;
            newest = episode.published;
        }
    }
    if (!readBefore && newestId >= 0 && !m_setFresh.bind(1, newestId).run())
        return -1;
    m_setFeed.bind(1, feedId).bind(2, cached.feed.title);
    m_setFeed.bind(3, QString::fromLatin1(cached.etag)).bind(4, QString::fromLatin1(cached.lastModified)).bind(5, seq);
    return m_setFeed.run() ? added : -1;
}

}  // namespace tolvanir
