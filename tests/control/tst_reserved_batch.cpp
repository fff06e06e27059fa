// SPDX-License-Identifier: GPL-3.0-or-later
// The batch of reserved entries: its order, what it sees of reservations
// made while it runs, entries that do not start, and its cancel.
#include "control/broadcast_downloads.h"
#include "control/download_batch.h"
#include "control/download_queue.h"
#include "control/listening.h"
#include "lists/date_list.h"
#include "support/entries.h"
#include "support/fakes.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace tolvanir;
using tolvanir::test::appendShown;

namespace {

// The main window as the batch shows it: each entry it comes to, in turn.
struct ReachedEntries : test::RecordingMainWindow {
    void selectEntry(int station, int index) override { reached.append(QString("%1/%2").arg(station).arg(index)); }
    QStringList reached;
};

// A batch over the date lists whose entries' downloads are recorded; each
// ends when the test says.
struct Scene {
    Scene()
        : env(settings.path()),
          batch({&broadcasts}, [this](std::unique_ptr<DownloadTarget> target) {
              target->reached();
              started.append(window.reached.last());
              if (refused.contains(started.last()))
                  return false;
              return true;
          })
    {
    }

    // Lets every started entry end, one after the other.
    void finishAll()
    {
        while (batch.isEntryRunning())
            batch.entryDone();
    }

    QTemporaryDir settings;
    test::FakeEnvironment env;
    BroadcastLists lists;
    ReachedEntries window;
    Listening listening{env.context, window};
    DownloadQueue queue{env.context, window, listening};
    BroadcastDownloads broadcasts{env.context, lists, window, queue};
    QStringList started;
    QStringList refused;
    DownloadBatch batch;
};

}  // namespace

class TestReservedBatch : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void stationOrderThenListOrder();
    void reservationsMadeWhileItRuns();
    void entryThatDoesNotStart();
    void nothingReserved();
    void cancelStopsIt();
};

void TestReservedBatch::stationOrderThenListOrder()
{
    Scene s;
    appendShown(s.lists[3], "a#", "u");
    appendShown(s.lists[3], "b", "u");
    appendShown(s.lists[3], "c#", "u");
    appendShown(s.lists[1], "2013-03-12(火)#", "u");
    appendShown(s.lists[1], "2013-03-10(日)*", "u");
    appendShown(s.lists[1], "2013-03-09(土)#", "u");
    QSignalSpy finished(&s.batch, &Job::finished);
    s.batch.start();
    QCOMPARE(s.started, QStringList{"1/0"});
    s.finishAll();
    QCOMPARE(s.started, (QStringList{"1/0", "1/2", "3/0", "3/2"}));
    QCOMPARE(finished.size(), 1);
    QVERIFY(s.batch.outcome().succeeded());
}

// A reservation ahead of the scan is taken; one behind it, or at the end of
// a list whose entries were counted before it came, waits for the next batch.
void TestReservedBatch::reservationsMadeWhileItRuns()
{
    Scene s;
    appendShown(s.lists[2], "x", "u");
    appendShown(s.lists[2], "y#", "u");
    appendShown(s.lists[2], "z", "u");
    appendShown(s.lists[5], "w", "u");
    s.batch.start();
    QCOMPARE(s.started, QStringList{"2/1"});
    s.lists[2].setMarker(0, Marker::Reserved);  // behind
    s.lists[2].setMarker(2, Marker::Reserved);  // ahead
    s.lists[5].setMarker(0, Marker::Reserved);  // a later station
    appendShown(s.lists[2], "new#", "u");       // after the list was counted
    s.finishAll();
    QCOMPARE(s.started, (QStringList{"2/1", "2/2", "5/0"}));
}

void TestReservedBatch::entryThatDoesNotStart()
{
    Scene s;
    appendShown(s.lists[9], "a#", "u");
    appendShown(s.lists[9], "b#", "u");
    s.refused = {"9/0"};
    s.batch.start();
    QCOMPARE(s.started, (QStringList{"9/0", "9/1"}));
    s.finishAll();
    QVERIFY(s.batch.isFinished());
}

void TestReservedBatch::nothingReserved()
{
    Scene s;
    appendShown(s.lists[9], "a*", "u");
    QSignalSpy finished(&s.batch, &Job::finished);
    s.batch.start();
    QVERIFY(finished.isEmpty());  // never from inside start()
    QVERIFY(finished.wait(1000));
    QVERIFY(s.started.isEmpty());
    QVERIFY(s.batch.outcome().succeeded());
}

void TestReservedBatch::cancelStopsIt()
{
    Scene s;
    appendShown(s.lists[9], "a#", "u");
    appendShown(s.lists[9], "b#", "u");
    QSignalSpy finished(&s.batch, &Job::finished);
    s.batch.start();
    s.batch.cancel();
    QCOMPARE(finished.size(), 1);
    QVERIFY(s.batch.outcome().cancelled());
    s.batch.entryDone();  // the entry's download ends after the cancel
    QCOMPARE(s.started, QStringList{"9/0"});
    QCOMPARE(s.lists[9].text(1), QString("b#"));
}

QTEST_GUILESS_MAIN(TestReservedBatch)
#include "tst_reserved_batch.moc"
