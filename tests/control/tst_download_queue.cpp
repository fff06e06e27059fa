// SPDX-License-Identifier: GPL-3.0-or-later
// The one queue of downloads with a source from a third place beside the
// date lists: it joins by one registration, its lines are chosen,
// downloaded and batched as the others are, in the order the sources
// joined; a refused line loses its reservation, a source gone drops out,
// and Esc and the exit stop the batch across the sources.
#include "control/download_queue.h"
#include "stand_in_source.h"
#include "support/playback_harness.h"

#include <QTest>
#include <QTimer>

using namespace tolvanir;
using tolvanir::test::PlaybackHarness;
using tolvanir::test::StandInSource;

namespace {

struct QueueHarness : PlaybackHarness {
    QueueHarness()
    {
        controller.downloads().addSource(&standIn);  // after the date lists
        env.context.prefs.setDownloadMode(DownloadMode::IndividualNames);
    }

    void chooseClip(int clip)
    {
        controller.downloads().choose(standIn.target(clip));
        settle();
    }

    StandInSource standIn{folder.path()};
};

}  // namespace

class TestDownloadQueue : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void thirdSourceFollowsInTheBatch();
    void chosenLine_data();
    void chosenLine();
    void refusedLineLosesItsReservation();
    void sourceGoneDropsOut();
    void cancelStopsTheBatchAcrossSources();
    void exitWaitsForTheLineThatRuns();
};

// A chosen broadcast, then the batch: the date lists' reserved entries
// first, then the clips, each saved as its source names it.
void TestDownloadQueue::thirdSourceFollowsInTheBatch()
{
    QueueHarness h;
    const int chosen = h.add(4, "2013-03-12(火)", h.serve("/b/chosen.mp3", 60000, 'a'));
    h.add(7, "2013-03-10(日)#", h.serve("/b/reserved.mp3", 60000, 'b'));
    h.standIn.add(h.serve("/c/one.mp3", 60000, '1'), "one.mp3", Marker::Reserved);
    h.standIn.add(h.serve("/c/two.mp3", 60000, '2'), "two.mp3");
    h.standIn.add(h.serve("/c/three.mp3", 60000, '3'), "three.mp3", Marker::Reserved);
    h.broadcasts.choose(4, chosen);
    QVERIFY(h.settle());
    QCOMPARE(h.audioRequests(), (QStringList{"/b/chosen.mp3", "/b/reserved.mp3", "/c/one.mp3", "/c/three.mp3"}));
    QCOMPARE(h.standIn.reached, (QStringList{"one.mp3", "three.mp3"}));
    QCOMPARE(h.standIn.clips[0].marker, Marker::Saved);
    QCOMPARE(h.standIn.clips[1].marker, Marker::None);
    QCOMPARE(h.standIn.clips[2].marker, Marker::Saved);
    QCOMPARE(PlaybackHarness::contents(h.saved("one.mp3")), QByteArray(60000, '1'));
    QCOMPARE(PlaybackHarness::contents(h.saved("three.mp3")), QByteArray(60000, '3'));
    QCOMPARE(h.env.clipboard.texts.count("保存終了"), 3);  // the batch's lines are only saved
}

// Enter on a clip, as on a broadcast: by its marker and the mode.
void TestDownloadQueue::chosenLine_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("marker");
    QTest::addColumn<QStringList>("requests");
    QTest::addColumn<QStringList>("opened");
    QTest::addColumn<int>("markerAfter");
    QTest::newRow("open mode") << 0 << int(Marker::None) << QStringList() << QStringList{"clip.mp3"}
                               << int(Marker::None);
    QTest::newRow("own name, then the batch")
        << 2 << int(Marker::None) << QStringList{"/c/clip.mp3", "/c/next.mp3"} << QStringList() << int(Marker::Saved);
    QTest::newRow("saved: its file") << 2 << int(Marker::Saved) << QStringList() << QStringList{"clip.mp3"}
                                     << int(Marker::Saved);
    QTest::newRow("reserved: saved, then the batch")
        << 0 << int(Marker::Reserved) << QStringList{"/c/clip.mp3", "/c/next.mp3"} << QStringList()
        << int(Marker::Saved);
}

void TestDownloadQueue::chosenLine()
{
    QFETCH(int, mode);
    QFETCH(int, marker);
    QFETCH(QStringList, requests);
    QFETCH(QStringList, opened);
    QFETCH(int, markerAfter);
    QueueHarness h;
    h.env.context.prefs.setDownloadMode(DownloadMode(mode));
    const QString address = h.serve("/c/clip.mp3", 60000, 'c');
    const int clip = h.standIn.add(address, "clip.mp3", Marker(marker));
    h.standIn.add(h.serve("/c/next.mp3", 60000, 'n'), "next.mp3", Marker::Reserved);
    h.chooseClip(clip);
    QCOMPARE(h.audioRequests(), requests);
    QCOMPARE(h.standIn.opened, opened);
    QCOMPARE(int(h.standIn.clips[clip].marker), markerAfter);
    if (!requests.isEmpty()) {
        QVERIFY(h.window.urlTexts.contains(address));  // the band showed it
        QCOMPARE(PlaybackHarness::contents(h.saved("clip.mp3")), QByteArray(60000, 'c'));
        QCOMPARE(h.standIn.clips[clip].savedAs, h.saved("clip.mp3"));
    }
}

// A line that cannot say what to download is told, loses its "#" as after
// a failed download, and the batch goes on with the next.
void TestDownloadQueue::refusedLineLosesItsReservation()
{
    QueueHarness h;
    h.standIn.add(QString(), "nowhere.mp3", Marker::Reserved);
    h.standIn.add(h.serve("/c/after.mp3", 60000), "after.mp3", Marker::Reserved);
    h.controller.downloads().startBatchWhenIdle();
    QVERIFY(h.settle());
    QCOMPARE(h.env.dialogs.messages, QStringList{"no address: nowhere.mp3"});
    QCOMPARE(h.standIn.clips[0].marker, Marker::None);
    QCOMPARE(h.standIn.clips[1].marker, Marker::Saved);
    QCOMPARE(h.audioRequests(), QStringList{"/c/after.mp3"});
}

// A source destroyed after it joined is passed over by the next batch.
void TestDownloadQueue::sourceGoneDropsOut()
{
    QueueHarness h;
    auto gone = std::make_unique<StandInSource>(h.folder.path());
    h.controller.downloads().addSource(gone.get());
    gone->add(h.serve("/g/gone.mp3", 60000), "gone.mp3", Marker::Reserved);
    h.standIn.add(h.serve("/c/kept.mp3", 60000), "kept.mp3", Marker::Reserved);
    gone.reset();
    h.controller.downloads().startBatchWhenIdle();
    QVERIFY(h.settle());
    QCOMPARE(h.audioRequests(), QStringList{"/c/kept.mp3"});
}

// Esc while a clip of the batch downloads: it gets its "#" back, and no
// line of any source starts after it.
void TestDownloadQueue::cancelStopsTheBatchAcrossSources()
{
    QueueHarness h;
    test::Reply stalled;
    stalled.contentType = "audio/mpeg";
    stalled.body = QByteArray(60000, 's');
    stalled.stall = true;
    h.server.setReply("audio", "/c/stalled.mp3", stalled);
    h.standIn.add(h.url("/c/stalled.mp3"), "stalled.mp3", Marker::Reserved);
    h.standIn.add(h.serve("/c/later.mp3", 60000), "later.mp3", Marker::Reserved);
    h.controller.downloads().startBatchWhenIdle();
    QCOMPARE(h.controller.workState(), WorkState::Batch);
    QTRY_VERIFY(h.audioRequests().contains("/c/stalled.mp3"));
    h.controller.cancel();
    QVERIFY(h.settle());
    QCOMPARE(h.standIn.clips[0].marker, Marker::Reserved);
    QCOMPARE(h.standIn.clips[1].marker, Marker::Reserved);
    QVERIFY(h.env.clipboard.texts.contains("ダウンロード中止"));
    QTest::qWait(100);
    QCOMPARE(h.audioRequests(), QStringList{"/c/stalled.mp3"});
}

// The exit asked for while a clip downloads: it is received, the program
// ends, and the next reserved clip never starts.
void TestDownloadQueue::exitWaitsForTheLineThatRuns()
{
    QueueHarness h;
    h.standIn.add(h.serve("/c/slow.mp3", 200000, 's', 100), "slow.mp3", Marker::Reserved);
    h.standIn.add(h.serve("/c/next.mp3", 60000), "next.mp3", Marker::Reserved);
    h.window.onStatus = [&](const QString& text) {
        if (text == "ダウンロード中．．．")
            QTimer::singleShot(0, &h.controller, [&] { h.controller.requestExit(); });
    };
    h.controller.downloads().startBatchWhenIdle();
    QVERIFY(h.settle());
    QCOMPARE(h.controller.workState(), WorkState::Ended);
    QCOMPARE(h.env.program.ends, 1);
    QCOMPARE(h.env.dialogs.messages, (QStringList{"ネットからのデータ受信後に終了します。", "終了します"}));
    QTest::qWait(100);
    QCOMPARE(h.audioRequests(), QStringList{"/c/slow.mp3"});
    QCOMPARE(h.standIn.clips[1].marker, Marker::Reserved);
}

QTEST_GUILESS_MAIN(TestDownloadQueue)
#include "tst_download_queue.moc"
