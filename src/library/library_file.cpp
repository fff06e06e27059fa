// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/library_file.h"

#include "library/database.h"
#include "library/esperanto_search.h"
#include "library/schema.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace tolvanir {
namespace {

constexpr int kMostAsideNames = 100;

bool isThere(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// A connection made ready for use: the tokenizer the search index needs,
// and the pragmas every connection sets for itself.
bool prepare(Database& db)
{
    return registerEsperantoTokenizer(db.handle()) && db.exec("PRAGMA foreign_keys = ON")
        && db.exec("PRAGMA synchronous = FULL") && db.exec("PRAGMA cache_size = -16000");
}

// Whether SQLite finds the file sound: it opens, reads as a database and
// passes the quick check.
bool isSound(Database& db)
{
    Statement check(db, "PRAGMA quick_check");
    return check.next() && check.text(0) == QLatin1String("ok") && !check.next();
}

std::unique_ptr<Database> inMemory()
{
    auto db = Database::open(QStringLiteral(":memory:"), true);
    if (db && prepare(*db))
        migrate(*db);
    return db;
}

// Moves the file and its write-ahead log and shared-memory index (which
// belong to it: a new database beside an old log would take that log for
// its own) to the first free name "<path>.unreadable[.n]"; that name, or
// empty text when it could not be moved.
QString moveAside(const QString& path)
{
    for (int n = 1; n <= kMostAsideNames; ++n) {
        const QString aside =
            path + QStringLiteral(".unreadable") + (n == 1 ? QString() : QStringLiteral(".%1").arg(n));
        if (isThere(aside) || isThere(aside + QStringLiteral("-wal")) || isThere(aside + QStringLiteral("-shm")))
            continue;
        if (!QFile::rename(path, aside))
            return {};
        for (const char* suffix : {"-wal", "-shm", "-journal"}) {
            const QString companion = path + QLatin1String(suffix);
            if (isThere(companion))
                QFile::rename(companion, aside + QLatin1String(suffix));
        }
        return aside;
    }
    return {};
}

enum class Check { Sound, Damaged, Newer };

// Looks at an existing file without writing it.
Check checkExisting(const QString& path, int& version)
{
    auto db = Database::open(path, false, true);
    if (!db || !registerEsperantoTokenizer(db->handle()) || !isSound(*db))
        return Check::Damaged;
    version = schemaVersion(*db);
    if (version < 0)
        return Check::Damaged;
    return version > kSchemaVersion ? Check::Newer : Check::Sound;
}

std::unique_ptr<Database> openForWriting(const QString& path, QString& error)
{
    auto db = Database::open(path, true);
    if (!db) {
        error = QCoreApplication::translate("tolvanir::Library", "開けません");
        return nullptr;
    }
    if (!prepare(*db) || db->value("PRAGMA journal_mode = WAL").compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0) {
        error = db->lastError();
        return nullptr;
    }
    error = migrate(*db);
    return error.isEmpty() ? std::move(db) : nullptr;
}

OpenedLibrary inMemoryWith(const QString& notice)
{
    return OpenedLibrary{inMemory(), notice};
}

QString notKeptText(const QString& path, const QString& reason)
{
    return QCoreApplication::translate("tolvanir::Library", "ポッドキャストのデータベースを使えません: %1（%2）\nこの実行中の変更は保存されません。")
        .arg(path, reason);
}

}  // namespace

QString defaultLibraryPath()
{
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty())
        base = QDir::home().filePath(QStringLiteral(".local/share"));
    return QDir(base).filePath(QStringLiteral("tolvanir/tolvanir.sqlite"));
}

OpenedLibrary openLibrary(const QString& path)
{
    if (path == QLatin1String(":memory:"))
        return inMemoryWith({});
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return inMemoryWith(notKeptText(path, QCoreApplication::translate("tolvanir::Library", "フォルダを作れません")));
    QString notice;
    if (isThere(path) && !QFileInfo(path).isFile())
        return inMemoryWith(notKeptText(path, QCoreApplication::translate("tolvanir::Library", "ファイルではありません")));
    if (isThere(path)) {
        int version = 0;
        const Check check = checkExisting(path, version);
        if (check == Check::Newer) {
            return inMemoryWith(notKeptText(path, newerVersionReason(version)));
        }
        if (check == Check::Damaged) {
            const QString aside = moveAside(path);
            if (aside.isEmpty())
                return inMemoryWith(notKeptText(path, QCoreApplication::translate("tolvanir::Library", "壊れていて、別の名前にも移せません")));
            notice = QCoreApplication::translate("tolvanir::Library", "ポッドキャストのデータベースが壊れていたため、%1 として残し、新しく作りました。")
                         .arg(QFileInfo(aside).fileName());
        }
    }
    QString error;
    auto db = openForWriting(path, error);
    if (!db)
        return inMemoryWith(notKeptText(path, error));
    return OpenedLibrary{std::move(db), notice};
}

std::unique_ptr<Database> openConnection(const QString& path)
{
    auto db = Database::open(path, false);
    return db && prepare(*db) ? std::move(db) : nullptr;
}

}  // namespace tolvanir
