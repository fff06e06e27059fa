// SPDX-License-Identifier: GPL-3.0-or-later
// The first start with the library: the feed caches and the record of saved
// episodes of earlier versions are read into it once. Afterwards every
// show lists the same episodes, line for line, with the same marks; only
// each show's newest episode is new; the files are left exactly as they
// were; the subscriptions' file stays theirs.
#include "feeds/feed_cache.h"
#include "feeds/subscriptions_file.h"
#include "podcasts/episode_files.h"
#include "library/playback_store.h"
#include "podcasts/podcasts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace tolvanir;

namespace {

Episode episode(const QString& when, const QString& title, const QString& audio, qint64 duration = -1)
{
    Episode e;
    e.published = QDateTime::fromString(when, Qt::ISODate);
    e.title = title;
    e.audioUrl = audio;
    e.duration = duration;
    e.length = 1000;
    return e;
}

const QList<Subscription> kShows{{"Kern.punkto", "https://kern.example/feed/mp3/"},
                                 {"Movada Vidpunkto", "https://movado.example/feed/"},
                                 {"Nova", "https://nova.example/feed/"}};

QMap<QString, QList<Episode>> cachedEpisodes()
{
    return {
        {kShows[0].url,
         {episode("2025-04-05T18:00:00+02:00", "Kern.punkto 123 – Libroj", "https://kern.example/kp-0405.mp3", 3723),
          episode("2025-04-12T18:00:00+02:00", "Kern.punkto 124 – Kongresoj", "https://kern.example/kp-0412.mp3", 4501),
          episode("", "Sen dato", "https://kern.example/sen-dato.mp3"),
          episode("2025-03-29T17:45:00+01:00", "Kern.punkto 122 – Printempo", "https://kern.example/kp-0329.mp3", 3492),
          episode("2025-04-05T16:00:00Z", "Samtempa", "https://kern.example/samtempa.mp3")}},
        {kShows[1].url,
         {episode("2025-04-06T22:22:57-04:00", "Vidpunkto 7", "https://movado.example/7.mp3", 60),
          episode("2025-03-30T09:00:00Z", "Vidpunkto 6", "https://movado.example/6.mp3")}},
    };
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct Files {
    Files()
    {
        QVERIFY(SubscriptionsFile(subscriptions()).save(kShows).isEmpty());
        FeedCache cache(cacheFolder());
        const auto episodes = cachedEpisodes();
        for (auto it = episodes.cbegin(); it != episodes.cend(); ++it)
            QVERIFY(cache.store(CachedFeed{it.key(), "\"etag-" + it.key().toUtf8() + '"', QByteArray(),
                                           Feed{"Feed title", it.value()}})
                        .isEmpty());
        QVERIFY(QDir().mkpath(radio()));
        EpisodeFiles record(recordPath());
        writeFile(radio() + "/kp-0412.mp3");
        record.record(radio(), "https://kern.example/kp-0412.mp3", "kp-0412.mp3");
        record.record(radio(), "https://kern.example/kp-0329.mp3", "kp-0329.mp3");  // its file is gone
        record.record(dir.filePath("other"), "https://movado.example/7.mp3", "7.mp3");
        QVERIFY(record.save().isEmpty());
    }

    static void writeFile(const QString& path)
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("ID3");
    }

    QString subscriptions() const { return dir.filePath("config/tolvanir-subscriptions.opml"); }
    QString cacheFolder() const { return dir.filePath("cache/feeds"); }
    QString recordPath() const { return dir.filePath("config/tolvanir-episodes.json"); }
    QString library() const { return dir.filePath("data/tolvanir.sqlite"); }
    QString radio() const { return dir.filePath("radio"); }

    std::unique_ptr<Podcasts> podcasts() const
    {
        return std::make_unique<Podcasts>(SubscriptionsFile(subscriptions()), FeedCache(cacheFolder()),
                                          EpisodeFiles(recordPath()), library());
    }

    // Every file of earlier versions, with its bytes and when it was written.
    QMap<QString, std::pair<QByteArray, QDateTime>> snapshot() const
    {
        QMap<QString, std::pair<QByteArray, QDateTime>> out;
        QStringList paths{subscriptions(), recordPath()};
        for (const QFileInfo& info : QDir(cacheFolder()).entryInfoList(QDir::Files))
            paths.append(info.filePath());
        for (const QString& path : paths)
            out.insert(path, {readAll(path), QFileInfo(path).lastModified()});
        return out;
    }

    QTemporaryDir dir;
};

// The lines the lists showed before the library: the cached episodes merged
// as a refresh merged them, marked by the record.
QStringList linesBefore(const Subscription& show, const EpisodeFiles& record, const QString& radio)
{
    EpisodeList list;
    list.merge(cachedEpisodes().value(show.url), [&](const Episode& e) {
        return record.isSaved(radio, e.audioUrl) ? Marker::Saved : Marker::None;
    });
    QStringList out;
    for (int row = 0; row < list.count(); ++row)
        out.append(list.text(row));
    return out;
}

QStringList linesAfter(const Podcasts& podcasts, int show)
{
    QStringList out;
    const EpisodeList& list = podcasts.shows().episodes(show);
    for (int row = 0; row < list.count(); ++row)
        out.append(list.baseText(row) + markerText(list.marker(row)));
    return out;
}

}  // namespace

class TestLibraryMove : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everythingComesThrough();
    void readOnlyOnce();
    void unreadableSubscriptionsFromTheLibrary();
    void thePlayersMarksReachTheLists();
};

void TestLibraryMove::everythingComesThrough()
{
    Files files;
    const auto before = files.snapshot();
    EpisodeFiles record(files.recordPath());
    QVERIFY(record.load().isEmpty());

    auto podcasts = files.podcasts();
    QSignalSpy progress(podcasts.get(), &Podcasts::readingProgress);
    QSignalSpy finished(podcasts.get(), &Podcasts::readFinished);
    podcasts->readAhead(files.radio());
    QVERIFY(finished.wait(30000));
    QVERIFY(podcasts->open(files.radio()).isEmpty());
    QCOMPARE(progress.size(), 3);
    QCOMPARE(progress.last(), (QVariantList{3, 3}));

    QCOMPARE(podcasts->shows().subscriptions(), kShows);
    for (int show = 0; show < kShows.size(); ++show) {
        QCOMPARE(linesAfter(*podcasts, show), linesBefore(kShows[show], record, files.radio()));
        // Only the newest episode of a show is new.
        const EpisodeList& list = podcasts->shows().episodes(show);
        for (int row = 0; row < list.count(); ++row)
            QCOMPARE(list.flags(row).fresh, row == 0);
    }
    QCOMPARE(podcasts->shows().episodes(0).text(0), QString("新 2025-04-12(土) Kern.punkto 124 – Kongresoj　1:15:01*"));
    QCOMPARE(podcasts->shows().text(0), QString("Kern.punkto　5件　新着 1　最新 2025-04-12(土)"));
    QCOMPARE(podcasts->shows().text(2), QString("Nova　0件"));

    // The record, entry for entry; the feeds' validators for the next refresh.
    auto sorted = [](QList<std::tuple<QString, QString, QString>> entries) {
        std::sort(entries.begin(), entries.end());
        return entries;
    };
    QCOMPARE(sorted(podcasts->files().entries()), sorted(record.entries()));
    QCOMPARE(podcasts->library()->validatorsOf(kShows[0].url)->etag, "\"etag-" + kShows[0].url.toUtf8() + '"');
    // Every file of earlier versions as it was.
    QCOMPARE(files.snapshot(), before);
}

// Read once: what the caches hold later is not read again, and the marks
// the listener set stay.
void TestLibraryMove::readOnlyOnce()
{
    Files files;
    {
        auto podcasts = files.podcasts();
        podcasts->fill(files.radio());
        QVERIFY(podcasts->setFresh(0, {}, false));
    }
    FeedCache(files.cacheFolder())
        .store(CachedFeed{kShows[0].url, "\"later\"", QByteArray(),
                          Feed{"x", {episode("2025-05-01T00:00:00Z", "Poste", "https://kern.example/poste.mp3")}}});
    auto again = files.podcasts();
    QVERIFY(again->open(files.radio()).isEmpty());
    QCOMPARE(again->shows().episodes(0).count(), 5);
    QCOMPARE(again->shows().freshCount(0), 0);
    QCOMPARE(again->shows().freshCount(1), 1);
}

// A subscriptions file that cannot be read is told and never written; the
// library still knows the shows.
void TestLibraryMove::unreadableSubscriptionsFromTheLibrary()
{
    Files files;
    files.podcasts()->fill(files.radio());
    QFile broken(files.subscriptions());
    QVERIFY(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
    broken.write("ne OPML");
    broken.close();
    auto podcasts = files.podcasts();
    const QString told = podcasts->open(files.radio());
    QVERIFY2(told.startsWith("購読ファイルを読めません: "), qPrintable(told));
    QCOMPARE(podcasts->shows().subscriptions(), kShows);
    QCOMPARE(podcasts->shows().episodes(0).count(), 5);
    QVERIFY(!podcasts->canSaveSubscriptions());
    podcasts->removeShow(2);
    QCOMPARE(readAll(files.subscriptions()), QByteArray("ne OPML"));
}

// The player keeps its positions in the library: an episode it played is no
// longer new, one it played to its end is heard, and the lists show it.
void TestLibraryMove::thePlayersMarksReachTheLists()
{
    Files files;
    auto podcasts = files.podcasts();
    podcasts->fill(files.radio());
    PlaybackStore* store = podcasts->playbackStore();
    QVERIFY(store);
    const EpisodeList& kern = podcasts->shows().episodes(0);
    const MediaKey newest = MediaKey::episode(kShows[0].url, episodeIdentity(kern.episode(0)));
    QVERIFY(store->storePosition(newest, PlaybackMemory{60000, -1, QDateTime::currentDateTimeUtc(), QString()}));
    QCOMPARE(kern.text(0), QString("2025-04-12(土) Kern.punkto 124 – Kongresoj　1:15:01*"));
    QCOMPARE(podcasts->shows().text(0), QString("Kern.punkto　5件　最新 2025-04-12(土)"));
    const MediaKey second = MediaKey::episode(kShows[0].url, episodeIdentity(kern.episode(1)));
    QVERIFY(store->markHeard(second));
    QVERIFY(kern.text(1).endsWith("済"));
}

QTEST_GUILESS_MAIN(TestLibraryMove)
#include "tst_library_move.moc"
