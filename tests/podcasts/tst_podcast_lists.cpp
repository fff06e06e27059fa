// SPDX-License-Identifier: GPL-3.0-or-later
// The shows' and episodes' lines, their order and markers, and how a list
// gains episodes without moving what a view holds.
#include "podcasts/episode_text.h"
#include "podcasts/notes_page.h"
#include "podcasts/search_results.h"
#include "podcasts/show_list.h"

#include <QAbstractItemModelTester>
#include <QItemSelectionModel>
#include <QSignalSpy>
#include <QTest>

using namespace tolvanir;

// Registering Episode as a metatype lets QTest::addColumn<Episode> and QFETCH carry whole episodes
// as data-driven test rows.
Q_DECLARE_METATYPE(tolvanir::Episode)

namespace {

// Builds a test episode whose feed title is always "Kern.punkto". An empty `when` parses to an
// invalid QDateTime, which the undated rows rely on. The default duration of -1 gives a line with
// no time part, as the "no duration" row shows.
Episode episode(const QString& when, const QString& title, const QString& audio, qint64 duration = -1)
{
    Episode e;
    e.feedTitle = QStringLiteral("Kern.punkto");
    // Qt::ISODate keeps the stated offset in the QDateTime, and the "own offset" row depends on
    // it.
    e.published = QDateTime::fromString(when, Qt::ISODate);
    e.title = title;
    e.audioUrl = audio;
    e.duration = duration;
    return e;
}

}  // namespace

class TestPodcastLists : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void episodeLine_data();
    void episodeLine();
    void showLine();
    void newestFirstAndMarkers();
    void refreshKeepsTheSelection();
    void showsAddedAndRemovedAsRows();
    void newAndHeardLines_data();
    void newAndHeardLines();
    void newCountInTheShowLine();
    void sortedByNewsKeepsTheSelection();
    void guidKeepsTheRowWhenTheAudioMoves();
    void searchResultLines();
    void notesPage_data();
    void notesPage();
};

void TestPodcastLists::episodeLine_data()
{
    // Each row pairs an episode with the exact base line expected: date with its weekday, title,
    // then a full-width space and h:mm:ss when there is a duration.
    QTest::addColumn<Episode>("episode");
    QTest::addColumn<QString>("line");
    // The date in the feed's own offset: late on Saturday in New York is
    // already Sunday in UTC, but the line says Saturday.
    QTest::newRow("all parts") << episode("2025-04-06T09:00:00+02:00", "Kern.punkto 123", "https://a.example/1.mp3", 4501)
                               << "2025-04-06(日) Kern.punkto 123　1:15:01";
    // 23:30 at -04:00 is 03:30 UTC on the 6th, yet the expected weekday is 土, the 5th. 245 s gives
    // 0:04:05, and the 4501 s of the first row gives 1:15:01 (3600 + 900 + 1).
    QTest::newRow("own offset") << episode("2025-04-05T23:30:00-04:00", "Vespere", "https://a.example/2.mp3", 245)
                                << "2025-04-05(土) Vespere　0:04:05";
    QTest::newRow("no duration") << episode("2025-04-07T00:00:00Z", "Lundo", "https://a.example/3.mp3")
                                 << "2025-04-07(月) Lundo";
    // With no date, the line starts with the title. 60 s still prints as 0:01:00 with a zero hour.
    QTest::newRow("no date") << episode("", "Sen dato", "https://a.example/4.mp3", 60) << "Sen dato　0:01:00";
    // Each of \n, \r and \t becomes one space, so "\r\t" leaves two spaces between Du and Tri, and
    // the trailing space is trimmed.
    QTest::newRow("line breaks in the title")
        << episode("2025-04-06T09:00:00+02:00", "Unu\nDu\r\tTri ", "https://a.example/5.mp3")
        << "2025-04-06(日) Unu Du  Tri";
}

void TestPodcastLists::episodeLine()
{
    QFETCH(Episode, episode);
    QFETCH(QString, line);
    // episodeBaseText is the line without the new, heard or marker parts that EpisodeList::text
    // adds.
    QCOMPARE(episodeBaseText(episode), line);
}

void TestPodcastLists::showLine()
{
    ShowList shows;
    const int row = shows.append({"Kern.punkto", "https://kern.example/feed/"});
    // An empty show's line has only the title and the count 0件, with no 最新 part.
    QCOMPARE(shows.text(row), QString("Kern.punkto　0件"));
    shows.merge(row,
                {episode("2025-04-06T09:00:00+02:00", "a", "https://a.example/1.mp3"),
                 episode("2025-03-30T09:00:00+02:00", "b", "https://a.example/2.mp3")},
                {});
    // 最新 takes the latest date, 04-06, not the date of the last episode passed.
    QCOMPARE(shows.text(row), QString("Kern.punkto　2件　最新 2025-04-06(日)"));
}

void TestPodcastLists::newestFirstAndMarkers()
{
    EpisodeList list;
    // The tester watches every signal the model sends during merge and setMarker, and fails the
    // test on an inconsistent one.
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
    const QList<Episode> episodes{episode("", "sen dato", "https://a.example/0.mp3"),
                                  episode("2025-03-30T09:00:00Z", "malnova", "https://a.example/1.mp3"),
                                  episode("2025-04-06T09:00:00Z", "nova", "https://a.example/2.mp3"),
                                  episode("2025-04-06T09:00:00Z", "ripeto", "https://a.example/2.mp3")};
    const int added = list.merge(episodes, [](const Episode& e) {
        return e.title == "malnova" ? Marker::Saved : Marker::None;
    });
    // Four episodes come in, but only 3 are added. "ripeto" has the same audio address as "nova"
    // and is dropped, so the first one ("nova") keeps the row.
    QCOMPARE(added, 3);
    // Rows run newest first, and the undated episode sorts last. Saved shows as a trailing "*".
    QCOMPARE(list.text(0), QString("2025-04-06(日) nova"));
    QCOMPARE(list.text(1), QString("2025-03-30(日) malnova*"));
    QCOMPARE(list.text(2), QString("sen dato"));
    list.setMarker(0, Marker::Reserved);
    // AccessibleTextRole gives the same line as text(), marker included. Reserved shows as "#",
    // and Downloading below shows as "@".
    QCOMPARE(list.data(list.index(0), Qt::AccessibleTextRole).toString(), QString("2025-04-06(日) nova#"));
    list.setMarker(0, Marker::Downloading);
    QCOMPARE(list.text(0), QString("2025-04-06(日) nova@"));
}

// A refresh inserts rows: the selected episode stays selected and current.
void TestPodcastLists::refreshKeepsTheSelection()
{
    EpisodeList list;
    list.merge({episode("2025-04-06T09:00:00Z", "b", "https://a.example/b.mp3"),
                episode("2025-03-30T09:00:00Z", "a", "https://a.example/a.mp3")},
               {});
    QItemSelectionModel selection(&list);
    selection.setCurrentIndex(list.index(1), QItemSelectionModel::ClearAndSelect);
    QSignalSpy resets(&list, &QAbstractItemModel::modelReset);
    // "b" is already in the list, so only "c" and "m" count as added. The order becomes c, b, m,
    // a.
    const int added = list.merge({episode("2025-04-13T09:00:00Z", "c", "https://a.example/c.mp3"),
                                  episode("2025-04-01T09:00:00Z", "m", "https://a.example/m.mp3"),
                                  episode("2025-04-06T09:00:00Z", "b", "https://a.example/b.mp3")},
                                 {});
    QCOMPARE(added, 2);
    // No reset means the rows were inserted. That lets QItemSelectionModel carry the selection of
    // "a" from row 1 to row 3.
    QCOMPARE(resets.count(), 0);
    QCOMPARE(list.count(), 4);
    QCOMPARE(selection.currentIndex().row(), 3);
    QCOMPARE(list.episode(selection.currentIndex().row()).title, QString("a"));
    QVERIFY(selection.isSelected(list.index(3)));
    QCOMPARE(list.episode(0).title, QString("c"));
    QCOMPARE(list.episode(2).title, QString("m"));
}

void TestPodcastLists::showsAddedAndRemovedAsRows()
{
    ShowList shows;
    QAbstractItemModelTester tester(&shows, QAbstractItemModelTester::FailureReportingMode::QtTest);
    shows.append({"A", "https://a.example/feed"});
    shows.append({"B", "https://b.example/feed"});
    shows.append({"C", "https://c.example/feed"});
    QItemSelectionModel selection(&shows);
    selection.setCurrentIndex(shows.index(2), QItemSelectionModel::ClearAndSelect);
    // Removing row 0 moves the current index on C from row 2 to row 1. indexOf looks a show up by
    // feed URL and returns -1 once it is removed.
    shows.remove(0);
    QCOMPARE(shows.count(), 2);
    QCOMPARE(selection.currentIndex().row(), 1);
    QCOMPARE(shows.indexOf("https://c.example/feed"), 1);
    QCOMPARE(shows.indexOf("https://a.example/feed"), -1);
}

void TestPodcastLists::newAndHeardLines_data()
{
    QTest::addColumn<bool>("fresh");
    QTest::addColumn<bool>("heard");
    QTest::addColumn<int>("marker");
    QTest::addColumn<QString>("line");
    // The rows check how the parts combine: "新 " goes before the base line, and "済" goes after it,
    // ahead of the marker character.
    const QString base = "2025-04-12(土) Kern.punkto 124 – Kongresoj　1:15:01";
    QTest::newRow("plain") << false << false << int(Marker::None) << base;
    QTest::newRow("new") << true << false << int(Marker::None) << "新 " + base;
    QTest::newRow("heard") << false << true << int(Marker::None) << base + "済";
    QTest::newRow("heard and saved") << false << true << int(Marker::Saved) << base + "済*";
    QTest::newRow("new and reserved") << true << false << int(Marker::Reserved) << "新 " + base + "#";
    QTest::newRow("new, heard, downloading") << true << true << int(Marker::Downloading) << "新 " + base + "済@";
}

void TestPodcastLists::newAndHeardLines()
{
    QFETCH(bool, fresh);
    QFETCH(bool, heard);
    QFETCH(int, marker);
    QFETCH(QString, line);
    EpisodeList list;
    // The third argument gives each merged episode its fresh and heard flags, next to the marker
    // function.
    list.merge({episode("2025-04-12T18:00:00+02:00", "Kern.punkto 124 – Kongresoj", "https://a.example/124.mp3", 4501)},
               [&](const Episode&) { return Marker(marker); }, [&](const Episode&) { return EpisodeFlags{fresh, heard}; });
    QCOMPARE(list.text(0), line);
    // freshCount counts the rows whose fresh flag is set.
    QCOMPARE(list.freshCount(), fresh ? 1 : 0);
}

void TestPodcastLists::newCountInTheShowLine()
{
    ShowList shows;
    const int row = shows.append({"Kern.punkto", "https://kern.example/feed/"});
    shows.merge(row,
                {episode("2025-04-12T18:00:00+02:00", "a", "https://a.example/1.mp3"),
                 episode("2025-04-05T18:00:00+02:00", "b", "https://a.example/2.mp3"),
                 episode("2025-03-29T18:00:00+01:00", "c", "https://a.example/3.mp3")},
                {}, [](const Episode& e) { return EpisodeFlags{e.title != "c", false}; });
    QCOMPARE(shows.text(row), QString("Kern.punkto　3件　新着 2　最新 2025-04-12(土)"));
    QSignalSpy changed(&shows, &QAbstractItemModel::dataChanged);
    // Row 0 is "a", the newest. Changing one episode's flags sends exactly one dataChanged from
    // ShowList for the show's line, and the new count drops to 1.
    shows.episodes(row).setFlags(0, EpisodeFlags{false, true});
    QCOMPARE(changed.size(), 1);
    QCOMPARE(shows.text(row), QString("Kern.punkto　3件　新着 1　最新 2025-04-12(土)"));
    shows.episodes(row).setFlags(1, EpisodeFlags{});
    // When no episode is fresh, the 新着 part disappears rather than showing 0.
    QCOMPARE(shows.text(row), QString("Kern.punkto　3件　最新 2025-04-12(土)"));
}

// Sorted by news, the shows with new episodes come first, each part in the
// subscriptions' order; the selected show stays selected; the
// subscriptions keep their own order.
void TestPodcastLists::sortedByNewsKeepsTheSelection()
{
    ShowList shows;
    QAbstractItemModelTester tester(&shows, QAbstractItemModelTester::FailureReportingMode::QtTest);
    for (const QString& name : {QString("A"), QString("B"), QString("C"), QString("D")})
        shows.append({name, "https://" + name + ".example/feed"});
    const auto fresh = [](const Episode&) { return EpisodeFlags{true, false}; };
    shows.merge(2, {episode("2025-04-12T18:00:00Z", "c", "https://c.example/1.mp3")}, {}, fresh);
    shows.merge(3, {episode("2025-04-12T18:00:00Z", "d", "https://d.example/1.mp3")}, {}, fresh);
    QItemSelectionModel selection(&shows);
    selection.setCurrentIndex(shows.index(1), QItemSelectionModel::ClearAndSelect);
    shows.setNewsFirst(true);
    QStringList order;
    for (int row = 0; row < shows.count(); ++row)
        order.append(shows.subscription(row).title);
    // C and D have fresh episodes and move ahead, each group keeping subscription order. The
    // current index follows B from row 1 to row 3.
    QCOMPARE(order, (QStringList{"C", "D", "A", "B"}));
    QCOMPARE(shows.subscription(selection.currentIndex().row()).title, QString("B"));
    // subscriptions() still returns the subscription order, unaffected by the display sort.
    QCOMPARE(shows.subscriptions().first().title, QString("A"));
    // A show whose new episodes are marked goes back among the others.
    shows.episodes(shows.indexOf("https://C.example/feed")).setFlags(0, EpisodeFlags{});
    // Once C has no fresh episode it leaves the front, so D is now row 0.
    QCOMPARE(shows.subscription(0).title, QString("D"));
    QCOMPARE(shows.subscription(selection.currentIndex().row()).title, QString("B"));
    shows.setNewsFirst(false);
    QCOMPARE(shows.subscription(0).title, QString("A"));
}

// One guid is one line: a new audio address takes its place in the line,
// a guid first given to an episode known by its address takes it over.
void TestPodcastLists::guidKeepsTheRowWhenTheAudioMoves()
{
    EpisodeList list;
    Episode a = episode("2025-04-12T18:00:00Z", "a", "https://a.example/old.mp3");
    a.guid = "guid-a";
    Episode b = episode("2025-04-05T18:00:00Z", "b", "https://a.example/b.mp3");
    // The empty marker function leaves both rows unmarked.
    list.merge({a, b}, {});
    a.audioUrl = "https://a.example/new.mp3";
    b.guid = "guid-b";
    // The merge adds nothing. "a" is matched by guid despite its new address, and "b" is matched
    // by address while gaining a guid.
    QCOMPARE(list.merge({a, b}, {}), 0);
    QCOMPARE(list.count(), 2);
    // The row is now found by the new address only; the old address gives -1.
    QCOMPARE(list.indexOf("https://a.example/new.mp3"), 0);
    QCOMPARE(list.indexOf("https://a.example/old.mp3"), -1);
    // indexOfIdentity finds "b" by the guid it took over.
    QCOMPARE(list.indexOfIdentity("guid-b"), 1);
}

void TestPodcastLists::searchResultLines()
{
    ShowList shows;
    const int kern = shows.append({"Kern.punkto", "https://kern.example/feed/"});
    shows.merge(kern, {episode("2025-04-12T18:00:00+02:00", "Cerbo", "https://a.example/1.mp3", 60)}, {});
    SearchResults results(shows);
    QAbstractItemModelTester tester(&results, QAbstractItemModelTester::FailureReportingMode::QtTest);
    Episode gone = episode("2025-03-01T18:00:00Z", "Forigita", "https://gone.example/1.mp3");
    // A hit names its feed URL, its show title and its episode. Its line is the show title, a
    // full-width space and the episode's base line.
    results.setHits({SearchHit{"https://kern.example/feed/", "Kern.punkto", shows.episodes(kern).episode(0)},
                     SearchHit{"https://gone.example/feed/", "Forigita\nmontro", gone}});
    QCOMPARE(results.text(0), QString("Kern.punkto　2025-04-12(土) Cerbo　0:01:00"));
    // place gives the show row and the episode row in the ShowList. A feed with no subscription
    // gives {-1, -1}, as the second hit shows.
    QCOMPARE(results.place(0), (std::pair<int, int>{0, 0}));
    // A line break in the show title becomes a space here too.
    QCOMPARE(results.text(1), QString("Forigita montro　2025-03-01(土) Forigita"));
    QCOMPARE(results.place(1), (std::pair<int, int>{-1, -1}));
    // The line follows its episode's marks.
    QSignalSpy changed(&results, &QAbstractItemModel::dataChanged);
    // Setting a marker in the show's EpisodeList makes SearchResults emit dataChanged and append
    // "#" to the hit's line.
    shows.episodes(kern).setMarker(0, Marker::Reserved);
    QVERIFY(!changed.isEmpty());
    QCOMPARE(results.data(results.index(0), Qt::AccessibleTextRole).toString(),
             QString("Kern.punkto　2025-04-12(土) Cerbo　0:01:00#"));
}

void TestPodcastLists::notesPage_data()
{
    QTest::addColumn<Episode>("episode");
    QTest::addColumn<QString>("text");
    Episode full = episode("2025-04-12T18:00:00+02:00", "Kern.punkto 124 – Kongresoj", "https://a.example/124.mp3", 4501);
    full.notes = "Pri la kongresoj.\n\nKaj la cerbo.";
    // Chapter starts are in milliseconds. 330500 ms is 330.5 s, shown as 0:05:30 with the fraction
    // dropped.
    full.chapters = {{0, "Enkonduko"}, {330500, "Novaĵoj"}};
    full.link = "https://kern.example/kp-124/";
    // The page lists the episode's own link first, then the remaining links without repeating it.
    // So kp-124 appears once, ahead of uea.org.
    full.links = {"https://uea.org/", "https://kern.example/kp-124/"};
    QTest::newRow("everything") << full
                                << "Kern.punkto 124 – Kongresoj\n2025-04-12(土)　1:15:01\n\n"
                                   "Pri la kongresoj.\n\nKaj la cerbo.\n\n"
                                   "チャプター\n0:00:00　Enkonduko\n0:05:30　Novaĵoj\n\n"
                                   "リンク\nhttps://kern.example/kp-124/\nhttps://uea.org/";
    Episode bare = episode("", "Sen\ndato", "https://a.example/x.mp3");
    // With no notes the page shows a fixed placeholder line. With no date or duration, the header
    // line is only the title, its line break turned to a space.
    QTest::newRow("bare") << bare << "Sen dato\n\n説明はありません。";
}

void TestPodcastLists::notesPage()
{
    QFETCH(Episode, episode);
    QFETCH(QString, text);
    QCOMPARE(notesPageText(episode), text);
}

// Runs the tests with a QCoreApplication only; the models and selection models need no widgets.
QTEST_GUILESS_MAIN(TestPodcastLists)
#include "tst_podcast_lists.moc"
