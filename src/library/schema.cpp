// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/schema.h"

#include "library/database.h"

#include <QCoreApplication>

namespace tolvanir {
namespace {

#define TOLVANIR_EPISODES_BY_AUDIO "CREATE INDEX episodes_by_audio ON episodes (audio_url);"
#define TOLVANIR_EPISODES_INDEXED                                                                   \
    "CREATE TRIGGER episodes_indexed AFTER INSERT ON episodes BEGIN "                              \
    "INSERT INTO episode_search (rowid, title, notes) VALUES (new.id, new.title, new.notes); END;"

// Version 1: the shows, their episodes with what the listener did with
// them, the search index over the episodes' titles and notes, the saved
// episode files, and the positions of saved files and streams.
const char* const kVersion1 = R"sql(
CREATE TABLE feeds (
    id INTEGER PRIMARY KEY,
    url TEXT NOT NULL UNIQUE,
    title TEXT NOT NULL DEFAULT '',
    feed_title TEXT NOT NULL DEFAULT '',
    position INTEGER,
    etag TEXT NOT NULL DEFAULT '',
    last_modified TEXT NOT NULL DEFAULT '',
    auto_download INTEGER NOT NULL DEFAULT 0,
    read_once INTEGER NOT NULL DEFAULT 0,
    next_seq INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE episodes (
    id INTEGER PRIMARY KEY,
    feed_id INTEGER NOT NULL REFERENCES feeds(id) ON DELETE CASCADE,
    identity TEXT NOT NULL,
    seq INTEGER NOT NULL,
    guid TEXT NOT NULL DEFAULT '',
    title TEXT NOT NULL DEFAULT '',
    published_ms INTEGER,
    published_offset INTEGER NOT NULL DEFAULT 0,
    audio_url TEXT NOT NULL,
    length INTEGER NOT NULL DEFAULT -1,
    duration INTEGER NOT NULL DEFAULT -1,
    link TEXT NOT NULL DEFAULT '',
    notes TEXT NOT NULL DEFAULT '',
    links TEXT NOT NULL DEFAULT '',
    chapters TEXT NOT NULL DEFAULT '',
    is_new INTEGER NOT NULL DEFAULT 0,
    heard INTEGER NOT NULL DEFAULT 0,
    position_ms INTEGER,
    duration_ms INTEGER,
    last_played TEXT,
    UNIQUE (feed_id, identity)
);
CREATE INDEX episodes_by_feed ON episodes (feed_id, seq);
)sql" TOLVANIR_EPISODES_BY_AUDIO R"sql(
CREATE VIRTUAL TABLE episode_search USING fts5 (
    title, notes, content = 'episodes', content_rowid = 'id', tokenize = 'esperanto'
);
INSERT INTO episode_search (episode_search, rank) VALUES ('rank', 'bm25(5.0, 1.0)');
)sql" TOLVANIR_EPISODES_INDEXED R"sql(
CREATE TRIGGER episodes_unindexed AFTER DELETE ON episodes BEGIN
    INSERT INTO episode_search (episode_search, rowid, title, notes) VALUES ('delete', old.id, old.title, old.notes);
END;
CREATE TRIGGER episodes_reindexed AFTER UPDATE OF title, notes ON episodes
WHEN old.title IS NOT new.title OR old.notes IS NOT new.notes BEGIN
    INSERT INTO episode_search (episode_search, rowid, title, notes) VALUES ('delete', old.id, old.title, old.notes);
    INSERT INTO episode_search (rowid, title, notes) VALUES (new.id, new.title, new.notes);
END;
CREATE TABLE saved_files (
    folder TEXT NOT NULL,
    audio_url TEXT NOT NULL,
    file_name TEXT NOT NULL,
    PRIMARY KEY (folder, audio_url)
);
CREATE TABLE file_positions (
    path TEXT PRIMARY KEY,
    position_ms INTEGER NOT NULL,
    duration_ms INTEGER,
    last_played TEXT,
    stamp TEXT NOT NULL DEFAULT ''
);
CREATE TABLE stream_positions (
    address TEXT PRIMARY KEY,
    position_ms INTEGER NOT NULL,
    duration_ms INTEGER,
    last_played TEXT
);
CREATE TABLE facts (
    name TEXT PRIMARY KEY,
    value TEXT NOT NULL
);
)sql";

const char* const kEpisodesByAudio = TOLVANIR_EPISODES_BY_AUDIO;
const char* const kEpisodesIndexed = TOLVANIR_EPISODES_INDEXED;

// The migrations in order: the n-th takes a database of version n to n + 1.
const char* const kMigrations[] = {kVersion1};
static_assert(sizeof(kMigrations) / sizeof(kMigrations[0]) == kSchemaVersion);

}  // namespace

bool suspendIndexing(Database& db)
{
    return db.exec("DROP TRIGGER episodes_indexed") && db.exec("DROP INDEX episodes_by_audio");
}

bool resumeIndexing(Database& db)
{
    return db.exec(kEpisodesByAudio) && db.exec("INSERT INTO episode_search (episode_search) VALUES ('rebuild')")
        && db.exec(kEpisodesIndexed);
}

int schemaVersion(Database& db)
{
    Statement statement(db, "PRAGMA user_version");
    return statement.next() ? int(statement.number(0)) : -1;
}

bool keepNotesSources(Database& db)
{
    return db.exec("CREATE TABLE IF NOT EXISTS notes_sources (episode_id INTEGER PRIMARY KEY REFERENCES episodes(id) "
                   "ON DELETE CASCADE, fingerprint INTEGER NOT NULL)");
}

QString newerVersionReason(int version)
{
    return QCoreApplication::translate("tolvanir::Library", "新しい版の Tolvanir のデータベースです（版 %1、この版が読めるのは %2 まで）")
        .arg(version)
        .arg(kSchemaVersion);
}

QString migrate(Database& db)
{
    // A database of this version needs nothing, and no lock: a start while
    // another run writes opens it at once. Older, the version is read again
    // inside the write transaction that migrates: a run making the same new
    // database at the same moment has then either migrated it already, or
    // waits until this one has.
    if (const int version = schemaVersion(db); version == kSchemaVersion)
        return {};
    for (;;) {
        Transaction transaction(db);
        if (!transaction.isOpen())
            return db.lastError();
        const int version = schemaVersion(db);
        if (version < 0)
            return db.lastError();
        if (version > kSchemaVersion)
            return newerVersionReason(version);
        if (version == kSchemaVersion)
            return {};
        db.exec(kMigrations[version]);
        db.exec(QStringLiteral("PRAGMA user_version = %1").arg(version + 1));
        if (!transaction.commit())
            return db.lastError();
    }
}

}  // namespace tolvanir
