// SPDX-License-Identifier: GPL-3.0-or-later
// No key waits on the podcast library: while another run holds the
// database's write lock (`tolvanir --feeds` from a timer), the player's
// positions and what the listener does on the podcast screen return at
// once, shown at once, and are written as soon as the lock is let go. A
// position kept writes its own episode's row and nothing else, and reads
// no flags of its show back.
#include "control/podcast_work.h"
#include "feeds/feed_cache.h"
#include "feeds/subscriptions_file.h"
#include "library/database.h"
#include "library/library_store.h"
#include "library/playback_store.h"
#include "podcasts/episode_files.h"
#include "podcasts/podcasts.h"
#include "support/fakes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>

#include <atomic>
#include <future>
#include <optional>
#include <thread>

using namespace tolvanir;

namespace {

const QList<Subscription> kShows{{"Kern.punkto", "https://kern.example/feed/"},
                                 {"Movada Vidpunkto", "https://movado.example/feed/"}};

// Every episode gets a duration of 3723 s, which the screen shows as 1:02:03 (3600 + 2·60 + 3), so
// the expected lines in the data table end in that time.
Episode episode(const QString& when, const QString& title, const QString& audio)
{
    Episode e;
    e.published = QDateTime::fromString(when, Qt::ISODate);
    e.title = title;
    e.audioUrl = audio;
    e.duration = 3723;
    e.length = 1000;
    return e;
}

// Another run writing: a connection of its own holds the write lock, on a
// thread of its own, until it is let go.
class OtherRunWriting {
public:
    // The constructor blocks on held.get() until the worker has either opened its transaction or
    // failed, so isHolding() is settled before the test goes on; a failed open sets false and the
    // test's QVERIFY stops there.
    explicit OtherRunWriting(const QString& path)
    {
        std::promise<bool> holding;
        std::future<bool> held = holding.get_future();
        // m_release is declared before m_thread, so its future can be taken here while the lambda
        // is built; the promise for "holding" is moved in because only the worker may set it.
        m_thread = std::thread([this, path, holding = std::move(holding), released = m_release.get_future()]() mutable {
            auto db = Database::open(path, false);
            std::optional<Transaction> transaction;
            if (db)
                transaction.emplace(*db);
            holding.set_value(transaction && transaction->isOpen());
            // The lock ends only when releaseLock() fulfils m_release or the wait times out; until
            // then any writer on another connection finds the database locked.
            released.wait_for(std::chrono::seconds(60));  // bounded, should the test never let go
            // Resetting the optional ends the transaction and frees the write lock; m_released is
            // set only afterwards, so hasLetGo() never reports true while the lock is still held.
            transaction.reset();
            m_released = true;
        });
        m_holding = held.get();
    }
    // Releasing in the destructor matters when a QVERIFY returns early: destroying a std::thread
    // that is still joinable calls std::terminate.
    ~OtherRunWriting() { releaseLock(); }

    bool isHolding() const { return m_holding; }
    bool hasLetGo() const { return m_released; }
    void releaseLock()
    {
        // After the first join the thread is no longer joinable, so a second call returns here
        // instead of setting the promise twice, which would throw.
        if (!m_thread.joinable())
            return;
        m_release.set_value();
        m_thread.join();
    }

private:
    std::promise<void> m_release;
    std::thread m_thread;
    bool m_holding = false;
    // Atomic because the worker thread writes it and the test thread reads it through hasLetGo().
    std::atomic<bool> m_released{false};
};

// One value read from the database through a connection of the test's own.
QString valueOf(const QString& path, const char* sql)
{
    // A fresh connection on each call cannot see another connection's uncommitted changes, so the
    // value reflects only what is committed to the file; "(not opened)" never equals an expected
    // value, so a failed open fails the comparison.
    auto db = Database::open(path, false);
    return db ? db->value(sql) : QString("(not opened)");
}

// The podcasts of a first start with the library: two shows read from the
// feed cache of earlier versions, one episode's file saved.
struct Screen {
    // The members are initialised in declaration order, so dir exists before env and podcasts take
    // paths from it, and work is built last because it holds podcasts.
    Screen()
        : env(dir.path()),
          podcasts(SubscriptionsFile(dir.filePath("subscriptions.opml")), FeedCache(dir.filePath("feeds")),
                   EpisodeFiles(dir.filePath("episodes.json")), library())
    {
        QVERIFY(SubscriptionsFile(dir.filePath("subscriptions.opml")).save(kShows).isEmpty());
        FeedCache cache(dir.filePath("feeds"));
        QVERIFY(cache.store(CachedFeed{kShows[0].url, "\"1\"", QByteArray(),
                                       Feed{"Kern.punkto",
                                            {episode("2025-04-12T18:00:00+02:00", "Kern.punkto 124", kern124),
                                             episode("2025-04-05T18:00:00+02:00", "Kern.punkto 123", kern123),
                                             episode("2025-03-29T18:00:00+01:00", "Kern.punkto 122", kern122)}}})
                    .isEmpty());
        QVERIFY(cache.store(CachedFeed{kShows[1].url, "\"2\"", QByteArray(),
                                       Feed{"Movada", {episode("2025-04-06T22:00:00Z", "Vidpunkto 7", movado7)}}})
                    .isEmpty());
        // An empty kp-0405.mp3 in the radio folder, recorded against kern123, gives the "deleted"
        // row a saved file to delete.
        QVERIFY(QDir().mkpath(radio()));
        QFile saved(radio() + "/kp-0405.mp3");
        QVERIFY(saved.open(QIODevice::WriteOnly));
        EpisodeFiles record(dir.filePath("episodes.json"));
        record.record(radio(), kern123, "kp-0405.mp3");
        QVERIFY(record.save().isEmpty());
        env.context.prefs.readModes();  // announcements on the clipboard
        env.context.prefs.readDownloadFolder(radio());
        // fill runs after every file above is written; the count of three confirms that the first
        // show's cached feed was read.
        podcasts.fill(radio());
        QCOMPARE(podcasts.shows().episodes(0).count(), 3);
    }

    QString library() const { return dir.filePath("tolvanir.sqlite"); }
    QString radio() const { return dir.filePath("radio"); }
    // Row numbers follow the shown list, newest first: row 1 is Kern.punkto 123, the kern123
    // episode that every query in the data table looks up.
    MediaKey key(int row) const
    {
        return MediaKey::episode(kShows[0].url, episodeIdentity(podcasts.shows().episodes(0).episode(row)));
    }

    const QString kern124 = "https://kern.example/kp-0412.mp3";
    const QString kern123 = "https://kern.example/kp-0405.mp3";
    const QString kern122 = "https://kern.example/kp-0329.mp3";
    const QString movado7 = "https://movado.example/7.mp3";
    QTemporaryDir dir;
    test::FakeEnvironment env;
    Podcasts podcasts;
    PodcastWork work{env.context, podcasts};
};

// 3723000 ms is the episodes' 3723 s duration, so a position of 61000 sits inside the episode.
PlaybackMemory memoryAt(qint64 positionMs)
{
    return PlaybackMemory{positionMs, 3723000, QDateTime::currentDateTimeUtc(), QString()};
}

// How often a statement of a connection read an episode's flags.
int s_flagReads = 0;

// SQLite calls an authorizer while preparing a statement, so this counts statements that would
// read is_new or heard, not rows fetched; returning SQLITE_OK never blocks anything.
int countFlagReads(void*, int action, const char* table, const char* column, const char*, const char*)
{
    if (action == SQLITE_READ && qstrcmp(table, "episodes") == 0
        && (qstrcmp(column, "is_new") == 0 || qstrcmp(column, "heard") == 0))
        ++s_flagReads;
    return SQLITE_OK;
}

}  // namespace

class TestLibraryLock : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void keysReturnWhileAnotherRunWrites_data();
    void keysReturnWhileAnotherRunWrites();
    void aPositionWritesItsRowAlone_data();
    void aPositionWritesItsRowAlone();
};

void TestLibraryLock::keysReturnWhileAnotherRunWrites_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("shown");    // the first show's second line, or the first show's line
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("written");  // what the query gives once the lock is let go
    // Each row that uses this template reads the kern123 row, the episode that key(1) and row 1 of
    // the screen refer to.
    const QString second = "SELECT %1 FROM episodes WHERE audio_url = 'https://kern.example/kp-0405.mp3'";
    QTest::newRow("the player keeps a position")
        << "position" << "2025-04-05(土) Kern.punkto 123　1:02:03*" << second.arg("position_ms") << "61000";
    QTest::newRow("the player reaches the end")
        << "end" << "2025-04-05(土) Kern.punkto 123　1:02:03済*" << second.arg("heard") << "1";
    QTest::newRow("済の印を付ける") << "heard" << "2025-04-05(土) Kern.punkto 123　1:02:03済*" << second.arg("heard")
                                 << "1";
    // The query counts new flags across all of the first show's episodes, so after markFresh with
    // -1 none may remain.
    QTest::newRow("番組の新着の印を消す")
        << "fresh" << ""
        << "SELECT count(*) FROM episodes WHERE is_new = 1 AND audio_url LIKE 'https://kern.example/%'" << "0";
    QTest::newRow("自動でダウンロード") << "auto" << ""
                                << "SELECT auto_download FROM feeds WHERE url = 'https://kern.example/feed/'" << "1";
    // After the second show is removed, one feed with a position is expected to remain.
    QTest::newRow("購読解除") << "remove" << "" << "SELECT count(*) FROM feeds WHERE position IS NOT NULL" << "1";
    QTest::newRow("a saved file deleted") << "deleted" << "" << "SELECT count(*) FROM saved_files" << "0";
}

void TestLibraryLock::keysReturnWhileAnotherRunWrites()
{
    QFETCH(QString, action);
    QFETCH(QString, shown);
    QFETCH(QString, query);
    QFETCH(QString, written);
    Screen s;
    const QByteArray sql = query.toUtf8();
    const QString before = valueOf(s.library(), sql.constData());
    // If the value already equalled the expected one, the later checks that it stays unchanged and
    // then becomes the expected value would prove nothing.
    QVERIFY(before != written);
    OtherRunWriting other(s.library());
    QVERIFY(other.isHolding());

    PlaybackStore* store = s.podcasts.playbackStore();
    if (action == "position")
        store->storePosition(s.key(1), memoryAt(61000));
    else if (action == "end")
        store->markHeard(s.key(1));
    else if (action == "heard")
        s.work.markHeard(0, 1, true);
    else if (action == "fresh")
        s.work.markFresh(0, -1, false);
    else if (action == "auto")
        s.work.setAutoDownload(0, true);
    else if (action == "remove")
        s.work.removeSubscription(1);
    else if (action == "deleted")
        QVERIFY(s.podcasts.fileDeleted(s.radio(), "kp-0405.mp3", s.radio()));
    // Back before the other run let go; shown at once.
    QVERIFY(!other.hasLetGo());
    // Rows that affect only the show rather than one episode line leave "shown" empty and skip
    // this check.
    if (!shown.isEmpty())
        QCOMPARE(s.podcasts.shows().episodes(0).text(1), shown);
    if (action == "position")
        QCOMPARE(store->recall(s.key(1)).value_or(PlaybackMemory()).positionMs, 61000);
    // Nothing may reach the file while the lock is held; together with the checks above, this
    // shows the change was kept in memory and shown.
    QCOMPARE(valueOf(s.library(), sql.constData()), before);

    other.releaseLock();
    // The pending write has to land by itself once the lock is free, with no further call from the
    // test; the value is polled for up to 10 s.
    QTRY_COMPARE_WITH_TIMEOUT(valueOf(s.library(), sql.constData()), written, 10000);
    // An empty message list shows that the busy lock was never reported to the listener.
    QCOMPARE(s.env.dialogs.messages, QStringList());
}

void TestLibraryLock::aPositionWritesItsRowAlone_data()
{
    QTest::addColumn<bool>("toTheEnd");
    QTest::newRow("a position") << false;
    QTest::newRow("played to its end") << true;
}

void TestLibraryLock::aPositionWritesItsRowAlone()
{
    QFETCH(bool, toTheEnd);
    Screen s;
    // The test's own connection sets up the trigger; a trigger belongs to the schema, so it also
    // fires for updates made through the store's connection.
    auto test = Database::open(s.library(), false);
    QVERIFY(test->exec("CREATE TABLE touched (episode INTEGER); "
                       "CREATE TRIGGER episode_touched AFTER UPDATE ON episodes "
                       "BEGIN INSERT INTO touched VALUES (new.id); END;"));
    const QString id = test->value("SELECT id FROM episodes WHERE audio_url = 'https://kern.example/kp-0405.mp3'");
    // database().handle() exists only on LibraryStore, hence the cast; a null result fails here
    // rather than crashing below.
    auto* library = dynamic_cast<LibraryStore*>(s.podcasts.library());
    QVERIFY(library);
    s_flagReads = 0;
    // The authorizer goes only on the store's connection, so the test connection's own queries are
    // never counted.
    sqlite3_set_authorizer(library->database().handle(), &countFlagReads, nullptr);

    PlaybackStore* store = s.podcasts.playbackStore();
    store->storePosition(s.key(1), memoryAt(61000));
    if (toTheEnd)
        store->markHeard(s.key(1));
    // One UPDATE per call, each on kern123's row: with an id of 7, a position alone gives "7" and
    // played to the end gives "7,7"; an update to any other row or a second write changes the
    // string.
    const QString once = toTheEnd ? id + ',' + id : id;
    QTRY_COMPARE_WITH_TIMEOUT(test->value("SELECT group_concat(episode) FROM touched"), once, 10000);
    // Zero means no statement the store prepared for these writes read a flag column back.
    QCOMPARE(s_flagReads, 0);
    QCOMPARE(s.podcasts.shows().episodes(0).flags(1), (EpisodeFlags{false, toTheEnd}));
    // The callback is removed so that later statements on this connection do not add to the global
    // counter.
    sqlite3_set_authorizer(library->database().handle(), nullptr, nullptr);
}

QTEST_GUILESS_MAIN(TestLibraryLock)
#include "tst_library_lock.moc"
