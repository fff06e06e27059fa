// SPDX-License-Identifier: GPL-3.0-or-later
// The list building run as a job, over a transport whose transfers end when
// the test says: every page starts at once, each station's list is filled as
// soon as its own pages are in, a dead host holds up no other station.
#include "core/network_config.h"
#include "lists/date_list.h"
#include "lists/list_building_job.h"
#include "lists/list_report.h"
#include "lists/station_table.h"
#include "support/fake_web.h"
#include "support/fixture_pages.h"
#include "support/fixture_web.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace tolvanir;
using tolvanir::test::FakeFetchJob;

namespace {

// A run over the fixture pages, with the saved files the fixtures expect.
struct Scene {
    Scene()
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
    ListBuildingJob run{lists, web, net, folder.path()};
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
    QCOMPARE(failed.last().first().toString(), QString("時間切れです"));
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

QTEST_GUILESS_MAIN(TestListBuildingJob)
#include "tst_list_building_job.moc"
