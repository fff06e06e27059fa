// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/database.h"

#include <QFile>

#include <sqlite3.h>

namespace tolvanir {

// How long a writer waits for another connection (a second program run
// from the command line) to finish its transaction.
constexpr int kBusyMilliseconds = 5000;

// A failure to prepare is noted on the database, so an enclosing Transaction's commit rolls back;
// PERSISTENT hints that the statement will be reused many times.
Statement::Statement(Database& db, const char* sql) : m_db(db)
{
    if (sqlite3_prepare_v3(db.handle(), sql, -1, SQLITE_PREPARE_PERSISTENT, &m_statement, nullptr) != SQLITE_OK) {
        db.noteFailure(QString::fromUtf8(sqlite3_errmsg(db.handle())));
        // With a null statement every other method does nothing or returns false.
        m_statement = nullptr;
    }
}

Statement::~Statement()
{
    // sqlite3_finalize accepts null, so a statement that failed to prepare needs no check.
    sqlite3_finalize(m_statement);
}

Statement& Statement::bind(int index, const QString& text)
{
    if (m_statement) {
        const QByteArray bytes = text.toUtf8();
        // SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because `bytes` is
        // destroyed at the end of this block.
        sqlite3_bind_text(m_statement, index, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
    }
    return *this;
}

Statement& Statement::bind(int index, qint64 number)
{
    if (m_statement)
        sqlite3_bind_int64(m_statement, index, number);
    return *this;
}

Statement& Statement::bindNull(int index)
{
    if (m_statement)
        sqlite3_bind_null(m_statement, index);
    return *this;
}

bool Statement::next()
{
    if (!m_statement)
        return false;
    const int result = sqlite3_step(m_statement);
    // A caller that stops reading before the end must call reset() before binding again.
    if (result == SQLITE_ROW)
        return true;
    // SQLITE_DONE is the normal end and is not a failure.
    if (result != SQLITE_DONE)
        m_db.noteFailure(QString::fromUtf8(sqlite3_errmsg(m_db.handle())));
    return false;
}

bool Statement::run()
{
    if (!m_statement)
        return false;
    int result;
    do {
        // Rows are stepped through and discarded until the statement finishes.
        result = sqlite3_step(m_statement);
    } while (result == SQLITE_ROW);
    const bool ok = result == SQLITE_DONE;
    if (!ok)
        m_db.noteFailure(QString::fromUtf8(sqlite3_errmsg(m_db.handle())));
    // The statement is reset even after a failure, so it can be bound and run again.
    reset();
    return ok;
}

void Statement::reset()
{
    if (m_statement) {
        sqlite3_reset(m_statement);
        // Reset alone keeps the bound values; clearing them makes any parameter left unbound NULL
        // on the next run.
        sqlite3_clear_bindings(m_statement);
    }
}

QString Statement::text(int column) const
{
    // A NULL column gives a null pointer and so a null QString; the byte count is read after the
    // text, as SQLite requires.
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
    return bytes ? QString::fromUtf8(bytes, sqlite3_column_bytes(m_statement, column)) : QString();
}

qint64 Statement::number(int column) const
{
    return sqlite3_column_int64(m_statement, column);
}

bool Statement::isNull(int column) const
{
    return sqlite3_column_type(m_statement, column) == SQLITE_NULL;
}

Database::Database(sqlite3* db, bool inMemory) : m_db(db), m_inMemory(inMemory) {}

Database::~Database()
{
    // close_v2 postpones the close while statements of this connection remain unfinalized.
    sqlite3_close_v2(m_db);
}

std::unique_ptr<Database> Database::open(const QString& path, bool create, bool readOnly)
{
    const bool inMemory = path == QLatin1String(":memory:");
    int flags = readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
    // Create applies only when writing; a read-only open never makes a file.
    if (create && !readOnly)
        flags |= SQLITE_OPEN_CREATE;
    flags |= SQLITE_OPEN_NOMUTEX;  // one thread at a time uses a connection
    sqlite3* db = nullptr;
    const QByteArray name = inMemory ? QByteArray(":memory:") : QFile::encodeName(path);
    if (sqlite3_open_v2(name.constData(), &db, flags, nullptr) != SQLITE_OK) {
        // sqlite3_open_v2 can hand back a handle even when it fails, so it is closed before
        // returning null.
        sqlite3_close_v2(db);
        return nullptr;
    }
    sqlite3_extended_result_codes(db, 1);
    // Without a busy timeout a second writer fails at once with SQLITE_BUSY instead of waiting.
    sqlite3_busy_timeout(db, kBusyMilliseconds);
    return std::unique_ptr<Database>(new Database(db, inMemory));
}

QString Database::fileName() const
{
    const char* name = sqlite3_db_filename(m_db, "main");
    return name ? QFile::decodeName(name) : QString();
}

bool Database::exec(const char* sql)
{
    char* error = nullptr;
    if (sqlite3_exec(m_db, sql, nullptr, nullptr, &error) == SQLITE_OK)
        return true;
    // sqlite3_exec's own message is preferred; SQLite allocated it, so sqlite3_free releases it.
    noteFailure(error ? QString::fromUtf8(error) : QString::fromUtf8(sqlite3_errmsg(m_db)));
    sqlite3_free(error);
    return false;
}

QString Database::value(const char* sql)
{
    Statement statement(*this, sql);
    // Only the first row is read; the statement is finalized when it leaves scope.
    return statement.next() ? statement.text(0) : QString();
}

qint64 Database::lastInsertId() const
{
    return sqlite3_last_insert_rowid(m_db);
}

int Database::changes() const
{
    return sqlite3_changes(m_db);
}

void Database::noteFailure(const QString& error)
{
    m_lastError = error;
    m_failed = true;
}

Transaction::Transaction(Database& db) : m_db(db)
{
    // Clearing the flag keeps failures from before this transaction from making its commit fail.
    m_db.clearFailure();
    // IMMEDIATE takes the write lock at once, so a busy database shows up here, after the timeout,
    // rather than at the first write.
    m_open = m_db.exec("BEGIN IMMEDIATE");
}

Transaction::~Transaction()
{
    // The rollback's result is ignored, since a destructor cannot report it.
    if (m_open)
        sqlite3_exec(m_db.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

bool Transaction::commit()
{
    if (!m_open)
        return false;
    // Any failure noted since construction rolls everything back, even when later statements
    // succeeded.
    if (m_db.hasFailed()) {
        m_open = false;
        sqlite3_exec(m_db.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    }
    // A failed COMMIT can leave the transaction active, hence the explicit rollback.
    if (!m_db.exec("COMMIT")) {
        m_open = false;
        sqlite3_exec(m_db.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    }
    m_open = false;
    return true;
}

}  // namespace tolvanir
