// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace tolvanir {

class Database;

// One prepared statement of a Database. Binds and columns count from 1 and
// 0 as SQLite's do. A statement that fails marks its database's
// transaction as failed, so that the transaction is rolled back whole.
class Statement {
public:
    Statement(Database& db, const char* sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool isValid() const { return m_statement != nullptr; }

    Statement& bind(int index, const QString& text);
    Statement& bind(int index, qint64 number);
    Statement& bind(int index, int number) { return bind(index, qint64(number)); }
    Statement& bind(int index, bool flag) { return bind(index, qint64(flag ? 1 : 0)); }
    Statement& bindNull(int index);

    // The next row: true while there is one; false at the end and on an error.
    bool next();
    // Runs a statement that gives no rows (or whose rows are not wanted),
    // then resets it for the next binds; false on an error.
    bool run();
    void reset();

    QString text(int column) const;
    qint64 number(int column) const;
    bool isNull(int column) const;

private:
    Database& m_db;
    sqlite3_stmt* m_statement = nullptr;
};

// A connection to an SQLite database, through SQLite's C API: the library
// needs what only the connection gives (its own FTS5 tokenizer, pragmas,
// the exact bounds of a transaction, SQLite's own error texts), which Qt's
// SQL module hides behind its driver. Every method reports failure in its
// result; the last error is kept in words.
class Database {
public:
    // A file opened (made when `create` is true), or an in-memory database
    // when the path is ":memory:".
    static std::unique_ptr<Database> open(const QString& path, bool create, bool readOnly = false);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    sqlite3* handle() const { return m_db; }
    bool isInMemory() const { return m_inMemory; }
    // The database file's absolute path; empty for one in memory.
    QString fileName() const;

    // Runs one or more statements that give no rows; false on an error.
    bool exec(const char* sql);
    bool exec(const QString& sql) { return exec(sql.toUtf8().constData()); }
    // The first column of the first row of a query; empty when none or on
    // an error.
    QString value(const char* sql);
    // The row id of the last row inserted through this connection.
    qint64 lastInsertId() const;
    // How many rows the last statement changed.
    int changes() const;

    QString lastError() const { return m_lastError; }
    // Noted by a statement that failed; a transaction's commit checks it.
    void noteFailure(const QString& error);
    bool hasFailed() const { return m_failed; }
    void clearFailure() { m_failed = false; }

private:
    Database(sqlite3* db, bool inMemory);

    sqlite3* m_db;
    bool m_inMemory;
    QString m_lastError;
    bool m_failed = false;
};

// One write transaction: BEGIN IMMEDIATE at construction; commit() makes
// every change of it durable at once, or none when any statement failed;
// a transaction not committed is rolled back when it ends.
class Transaction {
public:
    explicit Transaction(Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    bool isOpen() const { return m_open; }
    // False (and nothing kept) when the transaction could not begin, a
    // statement in it failed or the commit failed.
    bool commit();

private:
    Database& m_db;
    bool m_open = false;
};

}  // namespace tolvanir
