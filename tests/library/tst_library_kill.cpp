// SPDX-License-Identifier: GPL-3.0-or-later
// A program killed in the middle of a write leaves the library as its last
// committed transaction left it: a child process keeps readings of many
// episodes, one transaction each, and is killed with SIGKILL at moments of
// the test's choosing; the database is then opened as the next start opens
// it and checked page by page and row by row.
#include "library/database.h"
#include "library/library_file.h"
#include "library/library_store.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <cstring>

using namespace tolvanir;

namespace {

const QString kFeed = QStringLiteral("https://kern.example/feed/");
constexpr int kEpisodesPerRound = 2000;

// Each round keeps a reading that adds kEpisodesPerRound episodes to what
// was kept, then says "committed N" on standard output.
int runWriter(const QString& path)
{
    OpenedLibrary opened = openLibrary(path);
    LibraryStore store(std::move(opened.db));
    store.setSubscriptions({{QStringLiteral("Kern.punkto"), kFeed}});
    CachedFeed cached;
    cached.url = kFeed;
    cached.feed.title = QStringLiteral("Kern.punkto");
    const QDateTime start(QDate(2020, 1, 1), QTime(0, 0), Qt::UTC);
    for (int round = 1;; ++round) {
        for (int i = 0; i < kEpisodesPerRound; ++i) {
            Episode e;
            e.title = QStringLiteral("round %1 episode %2").arg(round).arg(i);
            e.guid = QStringLiteral("%1-%2").arg(round).arg(i);
            e.audioUrl = QStringLiteral("https://a.example/%1/%2.mp3").arg(round).arg(i);
            e.published = start.addSecs(qint64(round) * 100000 + i);
            e.notes = QStringLiteral("Notoj de la epizodo %1, kun iom da teksto por la serĉo.").arg(i).repeated(4);
            cached.feed.episodes.append(e);
        }
        cached.etag = QByteArray::number(round);
        if (!store.storeFeed(cached).isEmpty())
            return 1;
        std::printf("committed %d\n", round);
        std::fflush(stdout);
    }
}

// The last round the writer said it committed.
int lastCommitted(const QByteArray& output)
{
    int last = 0;
    for (const QByteArray& line : output.split('\n')) {
        if (line.startsWith("committed "))
            last = line.mid(10).toInt();
    }
    return last;
}

}  // namespace

class TestLibraryKill : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void killedWriterLeavesTheLastCommit_data();
    void killedWriterLeavesTheLastCommit();
};

void TestLibraryKill::killedWriterLeavesTheLastCommit_data()
{
    QTest::addColumn<int>("afterRound");  // the kill comes once this round is committed ...
    QTest::addColumn<int>("delayMs");     // ... and this much later
    QTest::newRow("at once after a commit") << 1 << 0;
    QTest::newRow("early in a write") << 2 << 15;
    QTest::newRow("late in a write") << 3 << 70;
    QTest::newRow("later still") << 2 << 160;
}

void TestLibraryKill::killedWriterLeavesTheLastCommit()
{
    QFETCH(int, afterRound);
    QFETCH(int, delayMs);
    QTemporaryDir dir;
    const QString path = dir.filePath("tolvanir.sqlite");
    QProcess writer;
    writer.start(QCoreApplication::applicationFilePath(), {"--writer", path});
    QVERIFY(writer.waitForStarted());
    QByteArray output;
    QVERIFY(QTest::qWaitFor([&] {
        output += writer.readAllStandardOutput();
        return lastCommitted(output) >= afterRound || writer.state() == QProcess::NotRunning;
    }, 60000));
    QCOMPARE(writer.state(), QProcess::Running);
    QTest::qSleep(delayMs);
    writer.kill();  // SIGKILL: no handler runs, nothing is flushed or closed
    QVERIFY(writer.waitForFinished(10000));
    output += writer.readAllStandardOutput();
    const int committed = lastCommitted(output);

    // Opened as the next start opens it: sound, nothing moved aside.
    OpenedLibrary opened = openLibrary(path);
    QVERIFY2(opened.notice.isEmpty(), qPrintable(opened.notice));
    QCOMPARE(opened.db->value("PRAGMA integrity_check"), QString("ok"));
    LibraryStore store(std::move(opened.db));
    // Every round whole or not at all: the last one said, or the one whose
    // commit came just before the kill.
    const QList<StoredShow> shows = store.shows();
    QCOMPARE(shows.size(), 1);
    const qsizetype episodes = shows[0].episodes.size();
    QVERIFY2(episodes == qsizetype(committed) * kEpisodesPerRound
                 || episodes == qsizetype(committed + 1) * kEpisodesPerRound,
             qPrintable(QStringLiteral("%1 episodes after round %2").arg(episodes).arg(committed)));
    const int rounds = int(episodes / kEpisodesPerRound);
    QCOMPARE(store.validatorsOf(kFeed)->etag, QByteArray::number(rounds));
    // The search index holds exactly the episodes kept, and agrees with them.
    Database& db = store.database();
    QVERIFY2(db.exec("INSERT INTO episode_search (episode_search) VALUES ('integrity-check')"), qPrintable(db.lastError()));
    QCOMPARE(db.value("SELECT count(*) FROM episode_search WHERE episode_search MATCH 'epizodo'").toLongLong(), episodes);
    QCOMPARE(store.search(QStringLiteral("round %1").arg(rounds), 10).isEmpty(), rounds == 0);
}

int main(int argc, char* argv[])
{
    if (argc == 3 && std::strcmp(argv[1], "--writer") == 0) {
        QCoreApplication app(argc, argv);
        return runWriter(QString::fromLocal8Bit(argv[2]));
    }
    QCoreApplication app(argc, argv);
    TestLibraryKill test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_library_kill.moc"
