// SPDX-License-Identifier: GPL-3.0-or-later
// The list building run as a job, over a transport whose transfers end when
// the test says: every page starts at once, each station's list is filled as
// soon as its own pages are in, a dead host holds up no other station.
#include "core/fetch_failure_texts.h"
#include "core/network_config.h"
#include "lists/date_list.h"
#include "lists/list_building_job.h"
#include "lists/list_report.h"
#include "lists/page_failures.h"
#include "lists/station_choice.h"
#include "lists/station_table.h"
#include "support/fake_web.h"
#include "support/fixture_pages.h"
#include "support/fixture_web.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <curl/curl.h>

#include <cerrno>

using namespace tolvanir;
using tolvanir::test::FakeFetchJob;

namespace {

// A run over the fixture pages, with the saved files the fixtures expect.
struct Scene {
    explicit Scene(StationChoice chosen = StationChoice()) : stations(chosen)
    {
        for (const QString& name : test::fixtureLines("list-mode/saved.txt")) {
            QFile saved(QDir(folder.path()).filePath(name));
            saved.open(QIODevice::WriteOnly);
        }
    }

    // Answers every transfer still running, except those of the hosts given:
    // a fixture page where there is one, else 404.
    void answerAllBut(const QStringList& silentHosts = {}) { test::answerFixturePagesBut(web, net, silentHosts); }

    // The report lines of one station, as the list mode writes them.
    QStringList reportLines(int station) const
    {
        QStringList out;
        for (const QString& line : QString::fromUtf8(listReport(lists)).split('\n')) {
            if (line.startsWith(QString::number(station) + '\t'))
                out.append(line);
        }
        return out;
    }
    QStringList expectedLines(int station) const
    {
        QStringList out;
        for (const QString& line : test::withHosts(test::fixtureLines("list-mode/expected.tsv"), net)) {
            if (line.startsWith(QString::number(station) + '\t'))
                out.append(line);
        }
        return out;
    }

    QTemporaryDir folder;
    NetworkConfig net = test::unreachableHosts();
    test::FakeWebClient web;
    BroadcastLists lists;
    StationChoice stations;
    ListBuildingJob run{lists, web, net, folder.path(), stations};
};

int pageCount()
{
    const NetworkConfig net;
    int pages = 0;
    for (int s = 0; s < kStationCount; ++s)
        pages += int(stationRow(s).pageUrls(net).size());
    return pages;
}

}  // namespace

class TestListBuildingJob : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void deadHostHoldsUpNoOther();
    void stationWaitsForAllItsPages();
    void nothingFound();
    void cancelStopsEveryPage();
    void failedPageTexts_data();
    void failedPageTexts();
    void leftOutStationsFetchNothing_data();
    void leftOutStationsFetchNothing();
    void unreachedStations();
};

void TestListBuildingJob::deadHostHoldsUpNoOther()
{
    Scene s;
    s.net.setPageTimeoutSeconds(8);
    QSignalSpy listed(&s.run, &ListBuildingJob::stationListed);
    QSignalSpy failed(&s.run, &ListBuildingJob::pageFailed);
    QSignalSpy finished(&s.run, &Job::finished);
    s.run.start();
    // Every page of every station is asked for at once, with the page time-out.
    QCOMPARE(s.web.started.size(), pageCount());
    for (const auto& job : s.web.started)
        QCOMPARE(job->request().timeoutSeconds, 8);

    // Radio Esperanto's host never answers; every other host answers at once.
    const QString dead = s.net.host("esp");
    s.answerAllBut({dead});
    QCOMPARE(listed.size(), kStationCount - 1);
    QVERIFY(finished.isEmpty());
    for (int station = 0; station < kStationCount; ++station) {
        if (station == 9)
            continue;
        QCOMPARE(s.reportLines(station), s.expectedLines(station));
    }
    QCOMPARE(s.lists[9].count(), 0);
    const int failuresBefore = failed.size();

    // Its time-out: its list stays empty, its page is reported, the run ends.
    s.web.job(stationRow(9).pageUrls(s.net).first())->failWith(FetchFailure::TimedOut, "時間切れです");
    QCOMPARE(listed.size(), kStationCount);
    QCOMPARE(listed.last().first().toInt(), 9);
    QCOMPARE(failed.size(), failuresBefore + 1);
    const auto failure = failed.last().first().value<PageFailure>();
    QCOMPARE(failure.station, 9);
    QCOMPARE(failure.url, stationRow(9).pageUrls(s.net).first());
    QCOMPARE(failure.reason, QString("時間切れです"));
    QTRY_COMPARE(finished.size(), 1);
    QVERIFY(s.run.outcome().succeeded());
}

// Radio Verda reads three pages: its list is filled when the last is in.
void TestListBuildingJob::stationWaitsForAllItsPages()
{
    Scene s;
    QSignalSpy listed(&s.run, &ListBuildingJob::stationListed);
    s.run.start();
    const QStringList pages = stationRow(7).pageUrls(s.net);
    QCOMPARE(pages.size(), 3);
    const QHash<QString, QString> texts = test::fixtureRoutes(s.net);
    s.web.job(pages[0])->succeed(texts.value(pages[0]));
    s.web.job(pages[1])->succeed(texts.value(pages[1]));
    QVERIFY(listed.isEmpty());
    QCOMPARE(s.lists[7].count(), 0);
    s.web.job(pages[2])->succeed(texts.value(pages[2]));
    QCOMPARE(listed.size(), 1);
    QCOMPARE(listed.first().first().toInt(), 7);
    QCOMPARE(s.reportLines(7), s.expectedLines(7));
}

void TestListBuildingJob::nothingFound()
{
    Scene s;
    QSignalSpy failed(&s.run, &ListBuildingJob::pageFailed);
    QSignalSpy finished(&s.run, &Job::finished);
    s.run.start();
    for (const auto& job : s.web.started)
        job->failWith(FetchFailure::ConnectionRefused, "接続が拒否されました");
    QCOMPARE(failed.size(), pageCount());  // each page once
    QTRY_COMPARE(finished.size(), 1);
    QCOMPARE(s.run.outcome().result, JobOutcome::Failed);
    QCOMPARE(s.run.outcome().reason, QString("リストが作成できません"));
}

void TestListBuildingJob::cancelStopsEveryPage()
{
    Scene s;
    QSignalSpy listed(&s.run, &ListBuildingJob::stationListed);
    QSignalSpy finished(&s.run, &Job::finished);
    s.run.start();
    s.answerAllBut({s.net.host("esp"), s.net.host("verda")});
    const int before = listed.size();
    s.run.cancel();
    QCOMPARE(finished.size(), 1);
    QVERIFY(s.run.outcome().cancelled());
    QVERIFY(s.web.job(stationRow(9).pageUrls(s.net).first())->wasCancelled());
    for (const QString& page : stationRow(7).pageUrls(s.net))
        QVERIFY(s.web.job(page)->wasCancelled());
    QCOMPARE(listed.size(), before);
    QCOMPARE(s.lists[9].count(), 0);
}

// The box of a failed page for each way a page fails: the station as the
// focus menu names it, the page's host, the transport's reason.
void TestListBuildingJob::failedPageTexts_data()
{
    QTest::addColumn<int>("station");
    QTest::addColumn<int>("failure");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("box");
    QTest::newRow("host not found") << 5 << int(FetchFailure::HostNotFound)
                                    << curlFailure(CURLE_COULDNT_RESOLVE_HOST).text
                                    << "ｷｭｰﾊﾞ放送\r\nwww.radiohc.cu\r\nホストが見つかりません";
    QTest::newRow("refused") << 0 << int(FetchFailure::ConnectionRefused)
                             << curlFailure(CURLE_COULDNT_CONNECT, ECONNREFUSED).text
                             << "中国国際放送\r\nesperanto.cri.cn\r\n接続が拒否されました";
    QTest::newRow("time-out") << 9 << int(FetchFailure::TimedOut) << curlFailure(CURLE_OPERATION_TIMEDOUT).text
                              << "Radio Esperanto\r\nwww.radioesperanto.be\r\nタイムアウトしました";
    QTest::newRow("HTTP 404") << 3 << int(FetchFailure::HttpStatus) << httpStatusText(404)
                              << "Radio Boa Nova\r\nwww.radioboanova.com.br\r\nページが見つかりません（HTTP 404）";
    QTest::newRow("cut off") << 11 << int(FetchFailure::CutOff) << curlFailure(CURLE_PARTIAL_FILE).text
                             << "Vocxoj el Jaoanio\r\nvocxoj.seesaa.net\r\n受信が途中で切れました";
}

void TestListBuildingJob::failedPageTexts()
{
    QFETCH(int, station);
    QFETCH(int, failure);
    QFETCH(QString, reason);
    QFETCH(QString, box);
    Scene s;
    s.net = NetworkConfig();  // the built-in hosts, as the user meets them
    QSignalSpy failed(&s.run, &ListBuildingJob::pageFailed);
    s.run.start();
    const QString page = stationRow(station).pageUrls(s.net).first();
    s.web.job(page)->failWith(FetchFailure(failure), reason);
    s.answerAllBut();
    QTRY_VERIFY(s.run.isFinished());
    QList<PageFailure> ofStation;
    for (const QList<QVariant>& signal : failed) {
        const auto f = signal.first().value<PageFailure>();
        if (f.url == page)
            ofStation.append(f);
    }
    QCOMPARE(ofStation.size(), 1);
    QCOMPARE(pageFailureText(ofStation.first()), box);
}

// A station left out: none of its pages is asked for, its list is neither
// filled nor opened, and the run goes on with the others.
void TestListBuildingJob::leftOutStationsFetchNothing_data()
{
    QTest::addColumn<QList<int>>("leftOut");
    QTest::newRow("one") << QList<int>{5};
    QTest::newRow("station 0, and Radio Cxerizo whose host Eduka shares") << QList<int>{0, 12};
    QTest::newRow("all but one") << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
}

void TestListBuildingJob::leftOutStationsFetchNothing()
{
    QFETCH(QList<int>, leftOut);
    StationChoice chosen;
    for (const int station : leftOut)
        chosen.setRead(station, false);
    Scene s(chosen);
    QSignalSpy listed(&s.run, &ListBuildingJob::stationListed);
    s.run.start();
    QStringList asked = s.web.urls();
    int expected = 0;
    for (int station = 0; station < kStationCount; ++station) {
        const QStringList pages = stationRow(station).pageUrls(s.net);
        for (const QString& page : pages)
            QCOMPARE(asked.contains(page), !leftOut.contains(station) || pages.size() == 0);
        if (!leftOut.contains(station))
            expected += int(pages.size());
    }
    QCOMPARE(asked.size(), expected);
    s.answerAllBut();
    QTRY_VERIFY(s.run.isFinished());
    QCOMPARE(listed.size(), kStationCount - leftOut.size());
    for (const QList<QVariant>& signal : listed)
        QVERIFY(!leftOut.contains(signal.first().toInt()));
    for (const int station : leftOut)
        QCOMPARE(s.lists[station].count(), 0);
    QCOMPARE(s.run.outcome().succeeded(), s.lists.anyEntries());
}

// Every station left out: nothing is asked for, and the run finds nothing.
// Stations whose every page failed are named at the end; one with a page
// that came is not.
void TestListBuildingJob::unreachedStations()
{
    {
        StationChoice none;
        for (int station = 0; station < kStationCount; ++station)
            none.setRead(station, false);
        Scene s(none);
        QSignalSpy finished(&s.run, &Job::finished);
        s.run.start();
        QVERIFY(s.web.started.isEmpty());
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(s.run.outcome().reason, QString("リストが作成できません"));
        QVERIFY(s.run.unreachedStations().isEmpty());
    }
    Scene s;
    s.run.start();
    const QStringList verda = stationRow(7).pageUrls(s.net);
    s.web.job(verda[0])->failWith(FetchFailure::TimedOut, "タイムアウトしました");  // two of its three still come
    for (const QString& page : stationRow(9).pageUrls(s.net) + stationRow(5).pageUrls(s.net))
        s.web.job(page)->failWith(FetchFailure::HostNotFound, "ホストが見つかりません");
    s.answerAllBut();
    QTRY_VERIFY(s.run.isFinished());
    QCOMPARE(s.run.unreachedStations(), (QList<int>{5, 9}));
    QCOMPARE(unreachedStationsText(s.run.unreachedStations()),
             QString("ページを一つも読み込めなかった放送局：ｷｭｰﾊﾞ放送、Radio Esperanto。"
                     "設定の「放送局の選択」で外すことができます。"));
}

QTEST_GUILESS_MAIN(TestListBuildingJob)
#include "tst_list_building_job.moc"
