// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace tolvanir {

class Database;

// The version of the database this program writes (PRAGMA user_version).
constexpr int kSchemaVersion = 1;

// The database's version; -1 when it cannot be read.
int schemaVersion(Database& db);

// Brings a database of an older version (0: a new, empty one) to
// kSchemaVersion, one migration after the other, each in a write
// transaction of its own that reads the version (so that two runs making
// the same database at once never migrate it twice) and sets the version it
// leads to; a database of this version is left without taking the lock. A database of a newer version is never touched. An error in
// words, or empty text.
QString migrate(Database& db);

// Why a database of a newer version is refused, in words.
QString newerVersionReason(int version);

// Makes, where it is not there, the table of what each episode's notes were
// made text from (by the fingerprint of their source), so that a refresh
// finds the notes that came again as they were without making them text
// again. Beside the versioned schema: a library without it (an earlier
// program's, which can still open it) only makes some notes text once
// more. False on an error.
bool keepNotesSources(Database& db);

// Inside a transaction that adds many episodes at once (the move from the
// earlier files): the search index and the index of audio addresses are
// left alone while rows are added, then made again whole, which is many
// times faster than keeping them row by row. False on an error.
bool suspendIndexing(Database& db);
bool resumeIndexing(Database& db);

}  // namespace tolvanir
