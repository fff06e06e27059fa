// SPDX-License-Identifier: GPL-3.0-or-later
// The shows' and episodes' lines, their order and markers, and how a list
// gains episodes without moving what a view holds.
#include "podcasts/episode_text.h"
#include "podcasts/show_list.h"

#include <QAbstractItemModelTester>
#include <QItemSelectionModel>
#include <QSignalSpy>
#include <QTest>

using namespace tolvanir;

Q_DECLARE_METATYPE(tolvanir::Episode)

namespace {

Episode episode(const QString& when, const QString& title, const QString& audio, qint64 duration = -1)
{
    Episode e;
    e.feedTitle = QStringLiteral("Kern.punkto");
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
};

void TestPodcastLists::episodeLine_data()
{
    QTest::addColumn<Episode>("episode");
    QTest::addColumn<QString>("line");
    // The date in the feed's own offset: late on Saturday in New York is
    // already Sunday in UTC, but the line says Saturday.
    QTest::newRow("all parts") << episode("2025-04-06T09:00:00+02:00", "Kern.punkto 123", "https://a.example/1.mp3", 4501)
                               << "2025-04-06(日) Kern.punkto 123　1:15:01";
    QTest::newRow("own offset") << episode("2025-04-05T23:30:00-04:00", "Vespere", "https://a.example/2.mp3", 245)
                                << "2025-04-05(土) Vespere　0:04:05";
    QTest::newRow("no duration") << episode("2025-04-07T00:00:00Z", "Lundo", "https://a.example/3.mp3")
                                 << "2025-04-07(月) Lundo";
    QTest::newRow("no date") << episode("", "Sen dato", "https://a.example/4.mp3", 60) << "Sen dato　0:01:00";
    QTest::newRow("line breaks in the title")
        << episode("2025-04-06T09:00:00+02:00", "Unu\nDu\r\tTri ", "https://a.example/5.mp3")
        << "2025-04-06(日) Unu Du  Tri";
}

void TestPodcastLists::episodeLine()
{
    QFETCH(Episode, episode);
    QFETCH(QString, line);
    QCOMPARE(episodeBaseText(episode), line);
}

void TestPodcastLists::showLine()
{
    ShowList shows;
    const int row = shows.append({"Kern.punkto", "https://kern.example/feed/"});
    QCOMPARE(shows.text(row), QString("Kern.punkto　0件"));
    shows.merge(row,
                {episode("2025-04-06T09:00:00+02:00", "a", "https://a.example/1.mp3"),
                 episode("2025-03-30T09:00:00+02:00", "b", "https://a.example/2.mp3")},
                {});
    QCOMPARE(shows.text(row), QString("Kern.punkto　2件　最新 2025-04-06(日)"));
}

void TestPodcastLists::newestFirstAndMarkers()
{
    EpisodeList list;
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
    const QList<Episode> episodes{episode("", "sen dato", "https://a.example/0.mp3"),
                                  episode("2025-03-30T09:00:00Z", "malnova", "https://a.example/1.mp3"),
                                  episode("2025-04-06T09:00:00Z", "nova", "https://a.example/2.mp3"),
                                  episode("2025-04-06T09:00:00Z", "ripeto", "https://a.example/2.mp3")};
    const int added = list.merge(episodes, [](const Episode& e) {
        return e.title == "malnova" ? Marker::Saved : Marker::None;
    });
    QCOMPARE(added, 3);
    QCOMPARE(list.text(0), QString("2025-04-06(日) nova"));
    QCOMPARE(list.text(1), QString("2025-03-30(日) malnova*"));
    QCOMPARE(list.text(2), QString("sen dato"));
    list.setMarker(0, Marker::Reserved);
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
    const int added = list.merge({episode("2025-04-13T09:00:00Z", "c", "https://a.example/c.mp3"),
                                  episode("2025-04-01T09:00:00Z", "m", "https://a.example/m.mp3"),
                                  episode("2025-04-06T09:00:00Z", "b", "https://a.example/b.mp3")},
                                 {});
    QCOMPARE(added, 2);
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
    shows.remove(0);
    QCOMPARE(shows.count(), 2);
    QCOMPARE(selection.currentIndex().row(), 1);
    QCOMPARE(shows.indexOf("https://c.example/feed"), 1);
    QCOMPARE(shows.indexOf("https://a.example/feed"), -1);
}

QTEST_GUILESS_MAIN(TestPodcastLists)
#include "tst_podcast_lists.moc"
