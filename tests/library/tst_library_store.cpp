// SPDX-License-Identifier: GPL-3.0-or-later
// What the podcast library keeps: the feeds' readings with each episode
// known again by its guid, the new and heard marks and their rules, the
// subscriptions, the search with and without Esperanto's letters, the
// player's positions, and the move from the earlier files as one whole.
#include "library/database.h"
#include "library/library_file.h"
#include "library/library_store.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

using namespace tolvanir;

// Lets Episode values, and so the QList<Episode> column of the first data-driven case, travel
// through QTest's rows, which hold them as QVariant.
Q_DECLARE_METATYPE(tolvanir::Episode)

namespace {

// The one feed address every case subscribes to and reads; kept() looks at it unless given
// another.
const QString kFeed = QStringLiteral("https://kern.example/feed/");

// Builds an episode for a reading. An empty or unreadable when leaves published invalid, which the
// rows use as an undated episode. An empty guid leaves the store to know the episode by its audio
// address. The duration is fixed at 600 so that an episode read back can be compared field by
// field.
Episode episode(const QString& when, const QString& title, const QString& audio, const QString& guid = QString())
{
    Episode e;
    e.published = QDateTime::fromString(when, Qt::ISODate);
    e.title = title;
    e.audioUrl = audio;
    e.guid = guid;
    e.duration = 600;
    return e;
}

// Wraps episodes as one whole reading of kFeed, titled like its subscription. storeFeed takes the
// full list as the feed gave it, so a later reading repeats what was already kept.
CachedFeed reading(const QList<Episode>& episodes, const QByteArray& etag = QByteArray())
{
    CachedFeed cached;
    cached.url = kFeed;
    cached.etag = etag;
    cached.feed.title = QStringLiteral("Kern.punkto");
    cached.feed.episodes = episodes;
    return cached;
}

// Each case gets its own empty database in memory, gone with the store, so no case sees another's
// rows. The subscription comes first because shows() and search report subscribed shows only.
std::unique_ptr<LibraryStore> inMemoryStore()
{
    auto store = std::make_unique<LibraryStore>(openLibrary(QStringLiteral(":memory:")).db);
    store->setSubscriptions({{QStringLiteral("Kern.punkto"), kFeed}});
    return store;
}

// Each kept episode of the show as "title flags" ("N" new, "H" heard), in
// the order they came.
QStringList kept(const LibraryStore& store, const QString& url = kFeed)
{
    QStringList out;
    // Shows are matched by subscription address, so a feed that is not subscribed gives an empty
    // list even when its episodes are stored.
    for (const StoredShow& show : store.shows()) {
        if (show.subscription.url != url)
            continue;
        for (const StoredEpisode& e : show.episodes) {
            // Both marks run together, so a new episode already heard reads "b NH"; with neither
            // mark the title stands alone, as "a".
            QString flags = QString(e.flags.fresh ? "N" : "") + QString(e.flags.heard ? "H" : "");
            out.append(e.episode.title + (flags.isEmpty() ? QString() : ' ' + flags));
        }
    }
    return out;
}

// Hit titles in the order search gives them, so a row's expected list checks the ranking as well
// as the matches.
QStringList titles(const QList<SearchHit>& hits)
{
    QStringList out;
    for (const SearchHit& hit : hits)
        out.append(hit.episode.title);
    return out;
}

}  // namespace

// Each slot runs as one case on a store of its own; a slot ending in _data supplies the rows of
// the slot of the same name.
class TestLibraryStore : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void firstReadingMakesOnlyTheNewestNew_data();
    void firstReadingMakesOnlyTheNewestNew();
    void episodesKnownAgainByTheirGuid();
    void repeatedIdentityTakenOnce();
    void validatorsAndNotes();
    void tooManyEpisodes();
    void subscriptionsKeptInStep();
    void marks();
    void search_data();
    void search();
    void searchFindsSubscribedShowsOnly();
    void positions();
    void savedFilePositions();
    void moveIsOneWhole();
};

// On a first reading only one episode is new: the one dated latest, wherever it stands in the
// feed. In the first row the dates are 29 March, 12 April and 5 April, so b, the middle one, is
// new. Any dated episode wins over undated ones; with none dated, the first in the feed wins; an
// empty feed keeps nothing.
void TestLibraryStore::firstReadingMakesOnlyTheNewestNew_data()
{
    QTest::addColumn<QList<Episode>>("first");
    QTest::addColumn<QStringList>("kept");
    QTest::newRow("the latest date") << QList<Episode>{episode("2025-03-29T18:00:00Z", "a", "https://a.example/a.mp3"),
                                                       episode("2025-04-12T18:00:00Z", "b", "https://a.example/b.mp3"),
                                                       episode("2025-04-05T18:00:00Z", "c", "https://a.example/c.mp3")}
                                     << QStringList{"a", "b N", "c"};
    QTest::newRow("dated before undated") << QList<Episode>{episode("", "x", "https://a.example/x.mp3"),
                                                            episode("2025-04-05T18:00:00Z", "y", "https://a.example/y.mp3")}
                                          << QStringList{"x", "y N"};
    QTest::newRow("none dated: the first") << QList<Episode>{episode("", "x", "https://a.example/x.mp3"),
                                                             episode("", "y", "https://a.example/y.mp3")}
                                           << QStringList{"x N", "y"};
    QTest::newRow("an empty feed") << QList<Episode>{} << QStringList{};
}

void TestLibraryStore::firstReadingMakesOnlyTheNewestNew()
{
    QFETCH(QList<Episode>, first);
    QFETCH(QStringList, kept);
    auto store = inMemoryStore();
    // storeFeed answers with a problem text, which is empty when the reading was kept whole.
    QVERIFY(store->storeFeed(reading(first)).isEmpty());
    // Qualified because the fetched list named kept hides the helper of that name.
    QCOMPARE(::kept(*store), kept);
    // Later readings: all they add is new, what was kept keeps its marks.
    QList<Episode> more = first;
    more.append(episode("2025-04-19T18:00:00Z", "z", "https://a.example/z.mp3"));
    // This episode is dated before everything kept, yet it is new: after the first reading,
    // newness comes from being unseen, not from the date.
    more.append(episode("2025-01-01T18:00:00Z", "old", "https://a.example/old.mp3"));
    QVERIFY(store->storeFeed(reading(more)).isEmpty());
    // Kept episodes stay in the order they first came, and the later ones follow them.
    QCOMPARE(::kept(*store), kept + QStringList({"z N", "old N"}));
}

// One guid is one episode, whatever its audio address becomes; its saved
// files follow the new address. An episode kept by its audio address is
// found again when its feed starts giving it a guid.
void TestLibraryStore::episodesKnownAgainByTheirGuid()
{
    auto store = inMemoryStore();
    store->storeFeed(reading({episode("2025-04-05T18:00:00Z", "A", "https://a.example/a1.mp3", "guid-a"),
                         episode("2025-03-29T18:00:00Z", "B", "https://a.example/b.mp3")}));
    // A saved-file entry is a folder, the audio address the file was saved from, and the file's
    // name; the answer is a problem text, empty on success.
    QVERIFY(store->setSavedFiles({{"/music", "https://a.example/a1.mp3", "a1.mp3"}}).isEmpty());
    // Marks are set by audio address here, since B has no guid yet.
    QVERIFY(store->setHeard(kFeed, {"https://a.example/b.mp3"}, true));
    // The second reading gives A a new address and title under its old guid, and gives B a guid
    // for the first time.
    QVERIFY(store->storeFeed(reading({episode("2025-04-05T18:00:00Z", "A renamed", "https://a.example/a2.mp3", "guid-a"),
                                 episode("2025-03-29T18:00:00Z", "B", "https://a.example/b.mp3", "guid-b")}))
                .isEmpty());
    // A keeps its new mark from the first reading and B its heard mark, so both were found again
    // rather than added.
    QCOMPARE(kept(*store), (QStringList{"A renamed N", "B H"}));
    const QList<StoredShow> shows = store->shows();
    QCOMPARE(shows[0].episodes[0].episode.audioUrl, QString("https://a.example/a2.mp3"));
    QCOMPARE(shows[0].episodes[1].episode.guid, QString("guid-b"));
    // The saved file keeps its name a1.mp3 but now points at the new address a2.
    QCOMPARE(store->savedFiles(), (QList<SavedFileEntry>{{"/music", "https://a.example/a2.mp3", "a1.mp3"}}));
    const QHash<QString, EpisodeFlags> flags = store->flagsOf(kFeed);
    // Two keys, not three: B's marks moved from its audio address to guid-b.
    QCOMPARE(flags.keys().size(), 2);
    QVERIFY(flags.value("guid-b").heard);
}

void TestLibraryStore::repeatedIdentityTakenOnce()
{
    auto store = inMemoryStore();
    // Two entries share one guid: only the first in feed order is kept, though the second is dated
    // a day later.
    store->storeFeed(reading({episode("2025-04-05T18:00:00Z", "first", "https://a.example/1.mp3", "same"),
                         episode("2025-04-06T18:00:00Z", "second", "https://a.example/2.mp3", "same")}));
    QCOMPARE(kept(*store), QStringList{"first N"});
}

void TestLibraryStore::validatorsAndNotes()
{
    auto store = inMemoryStore();
    // There are no validators until a feed has been read once.
    QVERIFY(!store->validatorsOf(kFeed));
    // Dated with a +02:00 offset, which must come back as it was given.
    Episode e = episode("2025-04-12T18:00:00+02:00", "Kongresoj", "https://a.example/k.mp3", "k");
    e.link = "https://kern.example/kp-124/";
    e.notes = "Pri la kongresoj.\n\nDua alineo.";
    e.links = {"https://uea.org/", "https://kern.example/"};
    e.chapters = {{0, "Enkonduko"}, {90500, "Temo\tkun taba"}};
    // The etag keeps its quotes; the validators are compared as the exact bytes given.
    CachedFeed cached = reading({e}, "\"v1\"");
    cached.lastModified = "Sat, 12 Apr 2025 16:00:00 GMT";
    QVERIFY(store->storeFeed(cached).isEmpty());
    const auto validators = store->validatorsOf(kFeed);
    QVERIFY(validators);
    QCOMPARE(validators->etag, QByteArray("\"v1\""));
    QCOMPARE(validators->lastModified, cached.lastModified);
    // The last reading: every episode, its date in the feed's own offset, no notes.
    const auto last = store->lastReading(kFeed);
    QCOMPARE(last->feed.episodes.size(), 1);
    const Episode& back = last->feed.episodes[0];
    QCOMPARE(back.published, e.published);
    // 7200 seconds is the feed's own +02:00, not UTC.
    QCOMPARE(back.published.offsetFromUtc(), 7200);
    QCOMPARE(back.audioUrl, e.audioUrl);
    QCOMPARE(back.duration, e.duration);
    QVERIFY(back.notes.isEmpty());
    // Notes, links, the page link and chapters come only from withNotes, looked up by feed and
    // identity, here the guid "k".
    const auto full = store->withNotes(kFeed, "k");
    QVERIFY(full);
    QCOMPARE(full->notes, e.notes);
    QCOMPARE(full->links, e.links);
    QCOMPARE(full->link, e.link);
    QCOMPARE(full->chapters.size(), 2);
    QCOMPARE(full->chapters[1].startMs, 90500);
    // An identity the feed never gave finds nothing.
    QVERIFY(!store->withNotes(kFeed, "none"));
}

// A feed of more episodes than a show keeps: the newest are kept, and the
// reason is told.
void TestLibraryStore::tooManyEpisodes()
{
    auto store = inMemoryStore();
    QList<Episode> episodes;
    const QDateTime start(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC);
    // The bound is inclusive, so the feed holds one episode more than a show keeps. Each episode
    // is a minute later than the one before, which makes "0" the oldest.
    for (qsizetype i = 0; i <= PodcastLibrary::kMostEpisodesPerShow; ++i) {
        Episode e;
        e.published = start.addSecs(i * 60);
        e.title = QString::number(i);
        e.audioUrl = QStringLiteral("https://a.example/%1.mp3").arg(i);
        episodes.append(e);
    }
    const QString problem = store->storeFeed(reading(episodes));
    // The problem text is compared as a whole string, count included, so its wording and the limit
    // must change together.
    QCOMPARE(problem, QString("エピソードが多すぎるため、新しい 100000 件だけを残しました"));
    const QList<StoredShow> shows = store->shows();
    QCOMPARE(shows[0].episodes.size(), PodcastLibrary::kMostEpisodesPerShow);
    // The one episode left out is the oldest.
    for (const StoredEpisode& e : shows[0].episodes)
        QVERIFY(e.episode.title != "0");
}

void TestLibraryStore::subscriptionsKeptInStep()
{
    auto store = inMemoryStore();
    store->storeFeed(reading({episode("2025-04-12T18:00:00Z", "a", "https://a.example/a.mp3")}));
    // An empty list of addresses marks every episode of the feed.
    QVERIFY(store->setHeard(kFeed, {}, true));
    // Subscriptions are given in an order and shows come back in that order, Movado first, though
    // it has never been read.
    const QList<Subscription> two{{"Movado", "https://movado.example/feed/"}, {"Kern.punkto", kFeed}};
    QVERIFY(store->setSubscriptions(two).isEmpty());
    QCOMPARE(store->subscriptions(), two);
    QCOMPARE(store->shows().size(), 2);
    QCOMPARE(store->shows()[0].subscription.title, QString("Movado"));
    // A show left out keeps its episodes and marks for when it comes back.
    QVERIFY(store->setSubscriptions({two[0]}).isEmpty());
    QCOMPARE(store->shows().size(), 1);
    QVERIFY(store->setSubscriptions(two).isEmpty());
    // Back again with both marks: new from its first reading, heard from before it was left out.
    QCOMPARE(kept(*store), QStringList{"a NH"});
}

void TestLibraryStore::marks()
{
    auto store = inMemoryStore();
    store->storeFeed(reading({episode("2025-04-12T18:00:00Z", "a", "https://a.example/a.mp3"),
                         episode("2025-04-05T18:00:00Z", "b", "https://a.example/b.mp3")}));
    // An empty list marks every episode of the feed, here making both new at once.
    QVERIFY(store->setFresh(kFeed, {}, true));
    QCOMPARE(kept(*store), (QStringList{"a N", "b N"}));
    QVERIFY(store->setFresh(kFeed, {"https://a.example/a.mp3"}, false));
    QVERIFY(store->setHeard(kFeed, {"https://a.example/b.mp3"}, true));
    // New and heard are set apart: b can be both, and a loses only its new mark.
    QCOMPARE(kept(*store), (QStringList{"a", "b NH"}));
    QVERIFY(store->setHeard(kFeed, {}, false));
    QVERIFY(store->setFresh(kFeed, {}, false));
    QCOMPARE(kept(*store), (QStringList{"a", "b"}));
    // A show does not download by itself until it is told to.
    QVERIFY(!store->shows()[0].autoDownload);
    QVERIFY(store->setAutoDownload(kFeed, true));
    QVERIFY(store->shows()[0].autoDownload);
}

// Typed text is searched word by word over titles and notes. Every word must be found, and word
// endings and letter case do not count. ĉ, cx and c are taken as one letter, and so are ŭ and ux.
// A part of a word finds nothing. Quotes, brackets, a minus and a caret fall away, while OR, NEAR
// and title stay plain words that no episode holds, so those rows find nothing.
void TestLibraryStore::search_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("found");
    // Kongreso is found through cerboj in its notes; the episode with the word in its title comes
    // first.
    QTest::newRow("a word, the title first") << "cerbo" << QStringList{"Cerbo kaj koro", "Kongreso"};
    QTest::newRow("endings left out") << "cerbojn" << QStringList{"Cerbo kaj koro", "Kongreso"};
    QTest::newRow("letter case ignored") << "CERBO" << QStringList{"Cerbo kaj koro", "Kongreso"};
    QTest::newRow("a part of a word is no word") << "cerb" << QStringList{};
    QTest::newRow("with its letters") << "ĉambro" << QStringList{"Ĉu ŝi venos?"};
    QTest::newRow("x-system") << "cxambro" << QStringList{"Ĉu ŝi venos?"};
    QTest::newRow("x-system, upper case") << "CXAMBRO" << QStringList{"Ĉu ŝi venos?"};
    QTest::newRow("without marks") << "cambro" << QStringList{"Ĉu ŝi venos?"};
    QTest::newRow("x-system in a word") << "sxangxon" << QStringList{"Ĉu ŝi venos?"};
    QTest::newRow("written with x in the notes") << "ĉerizo" << QStringList{"Kongreso"};
    QTest::newRow("ŭ as ux") << "auxdis" << QStringList{"Kongreso"};
    QTest::newRow("every word required") << "cerbo laboras" << QStringList{"Cerbo kaj koro"};
    QTest::newRow("no such word") << "ĥoro" << QStringList{};
    QTest::newRow("a quote typed") << "\"cerbo" << QStringList{"Cerbo kaj koro", "Kongreso"};
    QTest::newRow("brackets typed") << "cerbo (koro)" << QStringList{"Cerbo kaj koro"};
    // OR counts as a word, so all three words are required, and no episode holds "or".
    QTest::newRow("an operator typed is a word") << "cerbo OR koro" << QStringList{};
    QTest::newRow("NEAR and a star") << "NEAR(cerbo* koro)" << QStringList{};
    QTest::newRow("a column filter") << "title:cerbo" << QStringList{};
    QTest::newRow("a minus and a caret") << "-cerbo ^koro" << QStringList{"Cerbo kaj koro"};
    // Nothing is left to search for: there are no hits, yet no failure is reported either.
    QTest::newRow("no word at all") << "\"*() -" << QStringList{};
}

void TestLibraryStore::search()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, found);
    auto store = inMemoryStore();
    Episode a = episode("2025-04-12T18:00:00Z", "Ĉu ŝi venos?", "https://a.example/1.mp3");
    a.notes = "Pri la ĉambro kaj la ŝanĝo.";
    Episode b = episode("2025-04-05T18:00:00Z", "Cerbo kaj koro", "https://a.example/2.mp3");
    b.notes = "La homa cerbo laboras.";
    Episode c = episode("2025-03-29T18:00:00Z", "Kongreso", "https://a.example/3.mp3");
    c.notes = "Ni aŭdis pri la cerboj en Radio Cxerizo.";
    // Three episodes: a holds ĉ and ŝ in its title and notes, b holds cerbo in its title, and c
    // holds cerboj and a name written in the x-system in its notes.
    store->storeFeed(reading({a, b, c}));
    bool ok = false;
    // search sets ok; every row expects it true, so typed syntax never makes the query fail.
    const QList<SearchHit> hits = store->search(typed, 100, &ok);
    QVERIFY(ok);
    QCOMPARE(titles(hits), found);
    for (const SearchHit& hit : hits) {
        QCOMPARE(hit.feedUrl, kFeed);
        QCOMPARE(hit.showTitle, QString("Kern.punkto"));
    }
}

void TestLibraryStore::searchFindsSubscribedShowsOnly()
{
    auto store = inMemoryStore();
    store->storeFeed(reading({episode("2025-04-12T18:00:00Z", "Cerbo", "https://a.example/1.mp3")}));
    QCOMPARE(store->search("cerbo", 10).size(), 1);
    // The episode stays stored, as a show left out keeps its episodes, but search leaves it out.
    store->setSubscriptions({});
    QCOMPARE(store->search("cerbo", 10).size(), 0);
}

void TestLibraryStore::positions()
{
    auto store = inMemoryStore();
    store->storeFeed(reading({episode("2025-04-12T18:00:00Z", "a", "https://a.example/a.mp3", "ga")}));
    QStringList told;
    // The store tells each change to an episode through this callback, with its feed, identity and
    // kind; told records the changes in order.
    store->setEpisodeChanged([&](const QString& feed, const QString& identity, EpisodeChange change) {
        told.append(feed + ' ' + identity + (change == EpisodeChange::Heard ? " heard" : " played"));
    });
    // An episode is keyed by its feed and identity, here its guid.
    const MediaKey key = MediaKey::episode(kFeed, "ga");
    QVERIFY(!store->recall(key));
    const QDateTime played(QDate(2025, 4, 13), QTime(8, 30), Qt::UTC);
    // Position and duration in milliseconds, then when the episode was played and an empty file
    // stamp.
    QVERIFY(store->storePosition(key, PlaybackMemory{125000, 3600000, played, QString()}));
    const auto memory = store->recall(key);
    QVERIFY(memory);
    QCOMPARE(memory->positionMs, 125000);
    QCOMPARE(memory->durationMs, 3600000);
    QCOMPARE(memory->lastPlayed, played);
    // Played: no longer new; to its end: heard, from the beginning next time.
    QCOMPARE(kept(*store), QStringList{"a"});
    QVERIFY(store->markHeard(key));
    QCOMPARE(kept(*store), QStringList{"a H"});
    // markHeard also forgets the position.
    QVERIFY(!store->recall(key));
    // One call per change, in the order made: the position stored, then the episode heard.
    QCOMPARE(told, (QStringList{kFeed + " ga played", kFeed + " ga heard"}));
    // An episode the library does not have.
    QVERIFY(!store->storePosition(MediaKey::episode(kFeed, "none"), PlaybackMemory{1, -1, played, QString()}));
    QVERIFY(!store->markHeard(MediaKey::episode(kFeed, "none")));

    const MediaKey stream = MediaKey::stream("https://radio.example/live");
    // A stream needs no episode in the library, and a duration of -1 comes back unchanged.
    QVERIFY(store->storePosition(stream, PlaybackMemory{5000, -1, played, QString()}));
    QCOMPARE(store->recall(stream)->durationMs, -1);
    // For a stream, markHeard only forgets the position, and it still answers true.
    QVERIFY(store->markHeard(stream));
    QVERIFY(!store->recall(stream));
}

// A saved file keeps its position with its stamp; an episode's file played
// to its end makes that episode heard.
void TestLibraryStore::savedFilePositions()
{
    auto store = inMemoryStore();
    store->storeFeed(reading({episode("2025-04-12T18:00:00Z", "a", "https://a.example/a.mp3")}));
    store->setSavedFiles({{"/music", "https://a.example/a.mp3", "a.mp3"}});
    // A saved file is keyed by its full path, the entry's folder joined to its name.
    const MediaKey file = MediaKey::savedFile("/music/a.mp3");
    const QDateTime played(QDate(2025, 4, 13), QTime(8, 30), Qt::UTC);
    // The stamp is kept as the text given and handed back unchanged.
    QVERIFY(store->storePosition(file, PlaybackMemory{42000, 600000, played, "1234 2025-04-12T18:00:00Z"}));
    QCOMPARE(store->recall(file)->fileStamp, QString("1234 2025-04-12T18:00:00Z"));
    // Playing the file took the new mark from its episode, as playing the episode itself does.
    QCOMPARE(kept(*store), QStringList{"a"});
    QVERIFY(store->markHeard(file));
    QVERIFY(!store->recall(file));
    // The file played to its end makes its episode heard.
    QCOMPARE(kept(*store), QStringList{"a H"});
    // A file of no episode.
    QVERIFY(store->storePosition(MediaKey::savedFile("/music/other.mp3"), PlaybackMemory{1, -1, played, "1 x"}));
}

void TestLibraryStore::moveIsOneWhole()
{
    auto store = inMemoryStore();
    QVERIFY(!store->isMoved());
    {
        // The move gathers readings and keeps nothing until finish; dropped unfinished at the end
        // of this block, it leaves the store as it was.
        auto move = store->startMove();
        move->addFeed({"Kern.punkto", kFeed}, reading({episode("2025-04-12T18:00:00Z", "a", "https://a.example/a.mp3")}));
    }  // never finished: nothing kept
    QVERIFY(!store->isMoved());
    QCOMPARE(kept(*store), QStringList{});
    auto move = store->startMove();
    move->addFeed({"Kern.punkto", kFeed}, reading({episode("2025-04-12T18:00:00Z", "a", "https://a.example/a.mp3"),
                                                   episode("2025-04-05T18:00:00Z", "b", "https://a.example/b.mp3")}));
    // finish keeps the readings and the saved files together and answers with a problem text,
    // empty on success.
    QVERIFY(move->finish({{"/music", "https://a.example/b.mp3", "b.mp3"}}).isEmpty());
    QVERIFY(store->isMoved());
    // Moved readings follow the first-reading rule: only the latest episode, a, is new.
    QCOMPARE(kept(*store), (QStringList{"a N", "b"}));
    QCOMPARE(store->savedFiles().size(), 1);
}

QTEST_GUILESS_MAIN(TestLibraryStore)
#include "tst_library_store.moc"
