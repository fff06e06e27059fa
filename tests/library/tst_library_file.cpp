// SPDX-License-Identifier: GPL-3.0-or-later
// Opening the podcast library's database as a run does: a new one, one of
// an older version, a damaged one (moved aside whole, never written over),
// one of a newer version (refused, never written) and one out of reach.
#include "library/database.h"
#include "library/library_file.h"
#include "library/schema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>

using namespace tolvanir;

namespace {

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A sound database of another program's making, with a table of many pages.
void makeDatabase(const QString& path, int version)
{
    auto db = Database::open(path, true);
    QVERIFY(db);
    QVERIFY(db->exec("CREATE TABLE t (a TEXT)"));
    Transaction transaction(*db);
    Statement insert(*db, "INSERT INTO t VALUES (?1)");
    for (int i = 0; i < 2000; ++i)
        insert.bind(1, QString(100, u'x') + QString::number(i)).run();
    QVERIFY(transaction.commit());
    QVERIFY(db->exec(QStringLiteral("PRAGMA user_version = %1").arg(version)));
}

bool isSound(Database& db)
{
    return db.value("PRAGMA quick_check") == QLatin1String("ok");
}

// A second run that opens the library at the very moment the first is
// about to take the write lock for its first migration, as another process
// started together with it can: every connection made while it is in place
// is traced, and the first "BEGIN IMMEDIATE" run on a connection to the
// file opens the library again from there, before that statement begins.
class SecondStart {
public:
    explicit SecondStart(QString path) : m_path(std::move(path))
    {
        s_current = this;
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(&traceConnection));
    }
    ~SecondStart()
    {
        sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&traceConnection));
        s_current = nullptr;
    }

    bool happened() const { return m_happened; }
    OpenedLibrary& opened() { return m_opened; }

private:
    static int traceConnection(sqlite3* db, const char**, const sqlite3_api_routines*)
    {
        sqlite3_trace_v2(db, SQLITE_TRACE_STMT, &statementBegins, nullptr);
        return SQLITE_OK;
    }

    static int statementBegins(unsigned, void*, void* statement, void* sql)
    {
        SecondStart* self = s_current;
        sqlite3* db = sqlite3_db_handle(static_cast<sqlite3_stmt*>(statement));
        if (!self || self->m_happened || qstrncmp(static_cast<const char*>(sql), "BEGIN IMMEDIATE", 15) != 0
            || QFileInfo(QString::fromUtf8(sqlite3_db_filename(db, "main"))) != QFileInfo(self->m_path))
            return 0;
        self->m_happened = true;
        self->m_opened = openLibrary(self->m_path);
        return 0;
    }

    static inline SecondStart* s_current = nullptr;
    QString m_path;
    bool m_happened = false;
    OpenedLibrary m_opened;
};

}  // namespace

class TestLibraryFile : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void newDatabase();
    void olderVersionMigrated();
    void damagedMovedAside_data();
    void damagedMovedAside();
    void newerVersionRefused();
    void twoFirstStartsAtOnce();
    void opensWhileAnotherRunWrites();
    void outOfReach_data();
    void outOfReach();
};

void TestLibraryFile::newDatabase()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("data/tolvanir/tolvanir.sqlite");
    OpenedLibrary opened = openLibrary(path);
    QVERIFY(opened.notice.isEmpty());
    QVERIFY(!opened.db->isInMemory());
    QVERIFY(QFileInfo(path).isFile());
    QCOMPARE(opened.db->value("PRAGMA journal_mode"), QString("wal"));
    QCOMPARE(schemaVersion(*opened.db), kSchemaVersion);
    QVERIFY(isSound(*opened.db));
    opened.db.reset();
    // Opened again: the same database, nothing told.
    OpenedLibrary again = openLibrary(path);
    QVERIFY(again.notice.isEmpty());
    QCOMPARE(schemaVersion(*again.db), kSchemaVersion);
}

// An empty file is a database of version 0: the migrations take it on.
void TestLibraryFile::olderVersionMigrated()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("tolvanir.sqlite");
    writeFile(path, QByteArray());
    OpenedLibrary opened = openLibrary(path);
    QVERIFY(opened.notice.isEmpty());
    QCOMPARE(schemaVersion(*opened.db), kSchemaVersion);
    QVERIFY(opened.db->exec("INSERT INTO feeds (url) VALUES ('https://a.example/feed')"));
}

void TestLibraryFile::damagedMovedAside_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<bool>("withLog");        // a write-ahead log lies beside it
    QTest::addColumn<bool>("firstNameTaken");  // "<name>.unreadable" is taken already
    QTest::addColumn<QString>("aside");
    QTest::newRow("not a database") << "garbage" << false << false << "tolvanir.sqlite.unreadable";
    QTest::newRow("pages overwritten") << "pages" << false << false << "tolvanir.sqlite.unreadable";
    QTest::newRow("cut short, with its log") << "truncated" << true << false << "tolvanir.sqlite.unreadable";
    QTest::newRow("first free name") << "garbage" << false << true << "tolvanir.sqlite.unreadable.2";
}

void TestLibraryFile::damagedMovedAside()
{
    QFETCH(QString, damage);
    QFETCH(bool, withLog);
    QFETCH(bool, firstNameTaken);
    QFETCH(QString, aside);
    QTemporaryDir dir;
    const QString path = dir.filePath("tolvanir.sqlite");
    if (damage == "garbage") {
        writeFile(path, QByteArray("Tio ne estas datumbazo.\n").repeated(300));
    } else {
        makeDatabase(path, 1);
        QByteArray bytes = readAll(path);
        if (damage == "pages")
            bytes.replace(4096 * 3 + 100, 500, QByteArray(500, '\xff'));
        else
            bytes.truncate(bytes.size() / 2);
        writeFile(path, bytes);
    }
    const QByteArray log("not really a log");
    if (withLog)
        writeFile(path + "-wal", log);
    const QByteArray taken("another program's file");
    if (firstNameTaken)
        writeFile(path + ".unreadable", taken);
    const QByteArray before = readAll(path);

    OpenedLibrary opened = openLibrary(path);
    QCOMPARE(opened.notice, QString("ポッドキャストのデータベースが壊れていたため、%1 として残し、新しく作りました。").arg(aside));
    QVERIFY(!opened.db->isInMemory());
    QVERIFY(isSound(*opened.db));
    QCOMPARE(schemaVersion(*opened.db), kSchemaVersion);
    // Nothing was written over: the damaged file and its log keep every byte.
    QCOMPARE(readAll(dir.filePath(aside)), before);
    if (withLog)
        QCOMPARE(readAll(dir.filePath(aside) + "-wal"), log);
    if (firstNameTaken)
        QCOMPARE(readAll(path + ".unreadable"), taken);
}

void TestLibraryFile::newerVersionRefused()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("tolvanir.sqlite");
    makeDatabase(path, kSchemaVersion + 1);
    const QByteArray before = readAll(path);
    const QDateTime modified = QFileInfo(path).lastModified();
    OpenedLibrary opened = openLibrary(path);
    QVERIFY2(opened.notice.contains("新しい版の Tolvanir のデータベースです（版 2、この版が読めるのは 1 まで）"),
             qPrintable(opened.notice));
    QVERIFY(opened.notice.endsWith("この実行中の変更は保存されません。"));
    // The run works in memory; the file is never written.
    QVERIFY(opened.db->isInMemory());
    QVERIFY(opened.db->exec("INSERT INTO feeds (url) VALUES ('https://a.example/feed')"));
    opened.db.reset();
    QCOMPARE(readAll(path), before);
    QCOMPARE(QFileInfo(path).lastModified(), modified);
    QVERIFY(!QFileInfo::exists(path + ".unreadable"));
}

// Two runs make the same new database at once: the second makes the
// schema between the first's opening and its first migration. Both keep
// the library on disk; neither falls back to one in memory.
void TestLibraryFile::twoFirstStartsAtOnce()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("data/tolvanir.sqlite");
    OpenedLibrary first;
    SecondStart second(path);
    first = openLibrary(path);
    QVERIFY(second.happened());
    for (OpenedLibrary* opened : {&first, &second.opened()}) {
        QVERIFY2(opened->notice.isEmpty(), qPrintable(opened->notice));
        QVERIFY(!opened->db->isInMemory());
        QCOMPARE(schemaVersion(*opened->db), kSchemaVersion);
    }
    QVERIFY(first.db->exec("INSERT INTO feeds (url) VALUES ('https://a.example/feed')"));
    QCOMPARE(second.opened().db->value("SELECT url FROM feeds"), QString("https://a.example/feed"));
}

// A library of the current version is opened without the write lock: a
// start while another run writes (`tolvanir --feeds` from a timer) keeps
// the library on disk.
void TestLibraryFile::opensWhileAnotherRunWrites()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("tolvanir.sqlite");
    openLibrary(path).db.reset();
    sqlite3* other = nullptr;
    QCOMPARE(sqlite3_open(path.toUtf8().constData(), &other), SQLITE_OK);
    QCOMPARE(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    OpenedLibrary opened = openLibrary(path);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    QVERIFY2(opened.notice.isEmpty(), qPrintable(opened.notice));
    QVERIFY(!opened.db->isInMemory());
    QCOMPARE(schemaVersion(*opened.db), kSchemaVersion);
}

void TestLibraryFile::outOfReach_data()
{
    QTest::addColumn<QString>("blocker");  // what stands where the database or its folder should be
    QTest::addColumn<QString>("reason");
    QTest::newRow("a file in place of the folder") << "folder" << "フォルダを作れません";
    QTest::newRow("a folder in place of the file") << "file" << "ファイルではありません";
}

void TestLibraryFile::outOfReach()
{
    QFETCH(QString, blocker);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QString path;
    if (blocker == "folder") {
        writeFile(dir.filePath("data"), "a file");
        path = dir.filePath("data/tolvanir.sqlite");
    } else {
        path = dir.filePath("tolvanir.sqlite");
        QVERIFY(QDir().mkpath(path + "/inside"));
    }
    OpenedLibrary opened = openLibrary(path);
    QCOMPARE(opened.notice, QString("ポッドキャストのデータベースを使えません: %1（%2）\nこの実行中の変更は保存されません。")
                                .arg(path, reason));
    QVERIFY(opened.db->isInMemory());
    QCOMPARE(schemaVersion(*opened.db), kSchemaVersion);
    if (blocker == "file")
        QVERIFY(QFileInfo(path + "/inside").isDir());
}

QTEST_GUILESS_MAIN(TestLibraryFile)
#include "tst_library_file.moc"
