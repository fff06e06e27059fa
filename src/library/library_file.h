// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <memory>

namespace tolvanir {

class Database;

// The podcast library's database as a run opens it.
struct OpenedLibrary {
    // Never null: an in-memory database when the file cannot be used, so
    // that the run goes on (nothing of it is kept then).
    std::unique_ptr<Database> db;
    // What the user is told once, in words; empty when all went well.
    QString notice;
};

// "tolvanir.sqlite" in the program's data folder ($XDG_DATA_HOME/tolvanir,
// by default ~/.local/share/tolvanir).
QString defaultLibraryPath();

// Opens the database, in WAL mode, and brings it to the schema this program
// writes.
//  - A file that cannot be opened, or that SQLite's quick check finds
//    damaged, is moved aside with its write-ahead log to the first free
//    name of "tolvanir.sqlite.unreadable", ".unreadable.2", ... and a new
//    database is made: nothing is ever written over it.
//  - A database of a newer version than this program's is refused with its
//    reason and never written; the run works in memory.
//  - When nothing can be made there (no folder, no room, no right to
//    write), the run works in memory and says so.
OpenedLibrary openLibrary(const QString& path = defaultLibraryPath());

// Another connection to a database openLibrary() opened from a file, made
// ready as that one was, for a thread of its own; null when it cannot be
// opened.
std::unique_ptr<Database> openConnection(const QString& path);

}  // namespace tolvanir
