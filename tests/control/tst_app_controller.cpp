// SPDX-License-Identifier: GPL-3.0-or-later
// The controller over a transport whose transfers end when the test says:
// the lists appear as their pages come in, a dead host holds up no other,
// cancels at each stage, exits asked for while work runs, and choices made
// while a download runs.
#include "control/app_controller.h"
#include "control/broadcast_downloads.h"
#include "lists/date_list.h"
#include "lists/page_failures.h"
#include "lists/station_choice.h"
#include "lists/station_table.h"
#include "playback/part_file.h"
#include "playback/resume_note.h"
#include "support/entries.h"
#include "support/fake_web.h"
#include "support/fakes.h"
#include "support/fixture_pages.h"
#include "support/fixture_web.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <numeric>

using namespace tolvanir;
using tolvanir::test::FakeFetchJob;

namespace {

constexpr qint64 kSize = 60000;

QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The controller over recording fakes, a fake transport and a download
// folder; the hosts lead nowhere and tell the stations apart.
struct Scene {
    Scene() : env(settings.path(), test::unreachableHosts())
    {
        env.context.svc.web = &web;
        env.context.prefs.readModes();  // no settings file: the clipboard, mode 0
        env.context.prefs.readDownloadFolder(folder.path());
        controller.downloads().addSource(&broadcasts);
    }

    // Lists as after a run, so that entries can be chosen.
    int add(int station, const QString& text)
    {
        lists.setBuilt();
        const QString url = QString("http://audio.example/%1/%2.mp3").arg(station).arg(lists[station].count());
        return test::appendShown(lists[station], text, url);
    }
    FakeFetchJob* transfer() const { return web.started.isEmpty() ? nullptr : web.started.last().data(); }
    QString saved(const QString& name) const { return QDir(folder.path()).filePath(name); }

    // Lets queued work run until nothing runs.
    bool settle()
    {
        return QTest::qWaitFor([this] {
            const WorkState state = controller.workState();
            return state == WorkState::Idle || state == WorkState::Ended;
        });
    }

    // Answers every page still on its way except those of the hosts given.
    void answerPagesBut(const QStringList& silentHosts = {}) { test::answerFixturePagesBut(web, env.context.net, silentHosts); }

    QTemporaryDir settings;
    QTemporaryDir folder;
    test::FakeWebClient web;
    test::FakeEnvironment env;
    BroadcastLists lists;
    test::RecordingMainWindow window;
    AppController controller{env.context, lists, window};
    BroadcastDownloads broadcasts{env.context, lists, window, controller.downloads()};
};

}  // namespace

class TestAppController : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void deadHostHoldsUpNoList();
    void pageFailuresShownOneAtATime();
    void runThatFindsNothing();
    void exitDuringRun();
    void cancel_data();
    void cancel();
    void cancelDuringBatch();
    void cancelWithNothingRunning();
    void exitDuringDownload_data();
    void exitDuringDownload();
    void exitWhileSaving();
    void secondExitStopsTheWork_data();
    void secondExitStopsTheWork();
    void secondChoiceWhileDownloading();
    void buildOnlyOnce();
    void unreachedStationsToldOnce_data();
    void unreachedStationsToldOnce();
    void stationsLeftOut();
};

// Radio Esperanto's host never answers (page time-out 8 s); every other host
// answers at once: each of their lists is filled and switched on at once,
// before the dead host's time-out, and the run ends when it comes.
void TestAppController::deadHostHoldsUpNoList()
{
    Scene s;
    s.env.context.net.setPageTimeoutSeconds(8);
    s.controller.buildLists();
    QCOMPARE(s.controller.workState(), WorkState::BuildingLists);
    QVERIFY(!s.window.buildEnabled);
    QCOMPARE(s.env.clipboard.texts, QStringList{"リスト作成開始"});
    s.answerPagesBut({s.env.context.net.host("esp")});

    const QHash<int, int> expected = test::expectedEntryCounts();
    QList<int> withEntries;
    for (int station = 0; station < kStationCount; ++station) {
        if (station != 9 && expected.value(station) > 0)
            withEntries.append(station);
    }
    QCOMPARE(s.window.enabledLists, withEntries);
    for (int station : withEntries)
        QCOMPARE(s.lists[station].count(), expected.value(station));
    QCOMPARE(s.controller.workState(), WorkState::BuildingLists);
    QVERIFY(!s.window.listsBuilt);
    QCOMPARE(s.env.feedback.beeps, 0);

    s.web.job(stationRow(9).pageUrls(s.env.context.net).first())->failWith(FetchFailure::TimedOut, "時間切れです");
    QVERIFY(s.settle());
    QVERIFY(s.window.listsBuilt);
    QVERIFY(s.lists.isBuilt());
    QVERIFY(!s.window.enabledLists.contains(9));
    QVERIFY(s.window.enabledLists.contains(0));
    const QString host = s.env.context.net.host("esp");
    QCOMPARE(s.env.dialogs.messages.last(), "Radio Esperanto\r\n" + host + "\r\n時間切れです");
    QCOMPARE(s.env.feedback.beeps, 3);
    // The run's end, then the station that could not be reached at all.
    QCOMPARE(s.env.clipboard.texts.mid(s.env.clipboard.texts.size() - 2),
             (QStringList{"リスト作成完了", unreachedStationsText({9})}));
    QCOMPARE(s.env.feedback.pointerChanges, (QList<bool>{true, false}));
}

// The boxes of failed pages come from the event loop, one after the other,
// never from inside the transfer's end; the run's end waits for them.
void TestAppController::pageFailuresShownOneAtATime()
{
    Scene s;
    int open = 0;
    int mostOpen = 0;
    QStringList doneBeforeBoxClosed;
    s.env.dialogs.onMessage = [&](const QString& text) {
        ++open;
        mostOpen = std::max(mostOpen, open);
        if (text.endsWith("404 Not Found"))
            QTest::qWait(20);  // the box is open: the event loop runs inside it
        doneBeforeBoxClosed.append(s.env.clipboard.texts.contains("リスト作成完了") ? "done" : "");
        --open;
    };
    s.controller.buildLists();
    const NetworkConfig& net = s.env.context.net;
    s.answerPagesBut({net.host("cxerizo"), net.host("vej")});
    for (const auto& job : s.web.started) {
        if (!job->isFinished())
            job->failWith(FetchFailure::HttpStatus, "404 Not Found");
    }
    QVERIFY(s.env.dialogs.messages.isEmpty());  // not from inside the transfers' ends
    QVERIFY(s.settle());
    QVERIFY(s.env.dialogs.messages.filter(QRegularExpression("\r\n404 Not Found$")).size() > 1);
    QCOMPARE(mostOpen, 1);
    QVERIFY(!doneBeforeBoxClosed.contains("done"));
    QVERIFY(s.env.clipboard.texts.contains("リスト作成完了"));
}

void TestAppController::runThatFindsNothing()
{
    Scene s;
    s.controller.buildLists();
    for (const auto& job : s.web.started)
        job->failWith(FetchFailure::ConnectionRefused, "接続が拒否されました");
    QVERIFY(s.settle());
    QCOMPARE(s.env.dialogs.messages.last(), QString("リストが作成できません"));
    QCOMPARE(s.env.dialogs.messages.count(), s.web.started.size() + 1);  // a box per page, then the end
    QVERIFY(s.env.dialogs.messages.first().startsWith("中国国際放送\r\n127.0.0.1:"));
    QVERIFY(s.env.dialogs.messages.first().endsWith("\r\n接続が拒否されました"));
    QList<int> all(kStationCount);
    std::iota(all.begin(), all.end(), 0);
    QCOMPARE(s.env.clipboard.last(), unreachedStationsText(all));
    QVERIFY(s.window.buildEnabled);
    QVERIFY(!s.window.listsBuilt);
    QVERIFY(s.window.enabledLists.isEmpty());
    QVERIFY(!s.lists.isBuilt());
    QCOMPARE(s.env.feedback.beeps, 0);
    const int pages = int(s.web.started.size());
    s.controller.buildLists();  // may be tried again
    QCOMPARE(s.web.started.size(), 2 * pages);
}

void TestAppController::exitDuringRun()
{
    Scene s;
    s.controller.buildLists();
    s.answerPagesBut({s.env.context.net.host("esp")});
    s.controller.requestExit();
    s.env.dialogs.answers = {false};
    s.controller.requestExit();  // asked again: いいえ goes on waiting
    QCOMPARE(s.env.dialogs.messages, QStringList{"ネットからのデータ受信後に終了します。"});
    QCOMPARE(s.env.dialogs.questions, QStringList{"ダウンロードを中止して終了しますか？"});
    QVERIFY(s.controller.isExitRequested());
    QVERIFY(!s.env.context.state.ended);
    s.web.job(stationRow(9).pageUrls(s.env.context.net).first())->failWith(FetchFailure::TimedOut, "時間切れです");
    QVERIFY(s.settle());
    QCOMPARE(s.env.dialogs.messages.last(), QString("終了します"));
    QCOMPARE(s.env.program.ends, 1);
    QCOMPARE(s.controller.workState(), WorkState::Ended);
    QVERIFY(!s.env.clipboard.texts.contains("リスト作成完了"));
}

void TestAppController::cancel_data()
{
    QTest::addColumn<QString>("stage");
    QTest::addColumn<QString>("entry");
    QTest::newRow("before the head") << "head" << "ondo";
    QTest::newRow("in the body") << "body" << "ondo";
    QTest::newRow("a reserved entry, in the body") << "body" << "ondo#";
}

// Esc's cancel: the transfer stops at once, "ダウンロード中止" is announced,
// the entry's "@" goes and its earlier marker comes back, the saved file of
// an earlier download stays as it was, and no batch follows.
void TestAppController::cancel()
{
    QFETCH(QString, stage);
    QFETCH(QString, entry);
    Scene s;
    s.env.context.prefs.setDownloadMode(DownloadMode::IndividualNames);
    const int i = s.add(9, entry);
    s.add(9, "alia#");
    const QString path = s.saved("esp-ondo.mp3");
    QFile earlier(path);
    QVERIFY(earlier.open(QIODevice::WriteOnly));
    earlier.write("saved earlier");
    earlier.close();
    s.broadcasts.choose(9, i);
    QCOMPARE(s.lists[9].text(i), QString("ondo@"));
    QVERIFY(s.controller.isDownloadRunning());
    FakeFetchJob* transfer = s.transfer();
    if (stage == "body") {
        QVERIFY(transfer->sendHead(200, kSize));
        transfer->sendBody(QByteArray(kSize / 2, 'b'));
    }
    s.controller.cancel();
    QVERIFY(transfer->wasCancelled());
    QVERIFY(!s.controller.isDownloadRunning());
    QVERIFY(s.settle());
    QCOMPARE(s.lists[9].text(i), entry);
    QCOMPARE(s.lists[9].text(1), QString("alia#"));
    QCOMPARE(s.env.clipboard.last(), QString("ダウンロード中止"));
    QCOMPARE(contents(path), QByteArray("saved earlier"));
    QVERIFY(!QFile::exists(partFilePath(path)));  // the server allowed no resume
    QCOMPARE(s.web.started.size(), 1);            // no batch
    QVERIFY(s.env.dialogs.messages.isEmpty());
    QVERIFY(s.env.opener.opened.isEmpty());
    QCOMPARE(s.window.progressTotal, 0);
}

// During the batch the cancel stops the batch too: the entries not yet
// downloaded keep their "#".
void TestAppController::cancelDuringBatch()
{
    Scene s;
    s.env.context.prefs.setDownloadMode(DownloadMode::IndividualNames);
    const int chosen = s.add(2, "2013-03-01");
    s.add(3, "a#");
    s.add(3, "b#");
    s.add(5, "2013-02-10#");
    s.broadcasts.choose(2, chosen);
    s.transfer()->sendHead(200, kSize);
    s.transfer()->sendBody(QByteArray(kSize, 'c'));
    s.transfer()->succeed();
    QTRY_COMPARE(s.web.started.size(), 2);  // the batch took station 3's first entry
    QCOMPARE(s.controller.workState(), WorkState::Batch);
    QCOMPARE(s.lists[3].texts(), (QStringList{"a@", "b#"}));
    s.transfer()->sendHead(200, kSize);
    s.controller.cancel();
    QVERIFY(s.settle());
    QCOMPARE(s.lists[2].text(chosen), QString("2013-03-01*"));
    QCOMPARE(s.lists[3].texts(), (QStringList{"a#", "b#"}));
    QCOMPARE(s.lists[5].text(0), QString("2013-02-10#"));
    QCOMPARE(s.web.started.size(), 2);
    QCOMPARE(s.env.clipboard.last(), QString("ダウンロード中止"));
}

void TestAppController::cancelWithNothingRunning()
{
    Scene s;
    QVERIFY(!s.controller.isDownloadRunning());
    s.controller.cancel();
    QVERIFY(s.env.clipboard.texts.isEmpty());
    s.controller.buildLists();
    QVERIFY(!s.controller.isDownloadRunning());  // a run is no download
    s.controller.cancel();
    QCOMPARE(s.controller.workState(), WorkState::BuildingLists);
}

void TestAppController::exitDuringDownload_data()
{
    QTest::addColumn<bool>("transferSucceeds");
    QTest::newRow("the transfer then ends well") << true;
    QTest::newRow("the transfer then fails") << false;
}

// The exit waits for the transfer; then nothing is saved and the program
// ends with "終了します" (after the failure's box when it failed); no batch.
void TestAppController::exitDuringDownload()
{
    QFETCH(bool, transferSucceeds);
    Scene s;
    s.env.context.prefs.setDownloadMode(DownloadMode::IndividualNames);
    const int i = s.add(9, "ondo");
    s.add(9, "alia#");
    s.broadcasts.choose(9, i);
    s.transfer()->sendHead(200, kSize);
    s.transfer()->sendBody(QByteArray(kSize, 'x'));
    s.controller.requestExit();
    QCOMPARE(s.env.dialogs.messages, QStringList{"ネットからのデータ受信後に終了します。"});
    QVERIFY(!s.env.context.state.ended);
    if (transferSucceeds)
        s.transfer()->succeed();
    else
        s.transfer()->failWith(FetchFailure::CutOff, "受信が途中で切れました");
    QVERIFY(s.settle());
    const QStringList expected = transferSucceeds
        ? QStringList{"ネットからのデータ受信後に終了します。", "終了します"}
        : QStringList{"ネットからのデータ受信後に終了します。", "受信が途中で切れました", "終了します"};
    QCOMPARE(s.env.dialogs.messages, expected);
    QCOMPARE(s.env.program.ends, 1);
    QVERIFY(!QFile::exists(s.saved("esp-ondo.mp3")));
    QVERIFY(!QFile::exists(partFilePath(s.saved("esp-ondo.mp3"))));
    QCOMPARE(s.web.started.size(), 1);
    QVERIFY(s.env.opener.opened.isEmpty());
}

// While the file is being put in place the exit is refused ("保存中"), and
// the download ends as it would.
void TestAppController::exitWhileSaving()
{
    Scene s;
    s.env.context.prefs.setDownloadMode(DownloadMode::IndividualNames);
    const int i = s.add(9, "ondo");
    WorkState stateWhileSaving = WorkState::Idle;
    s.window.onStatus = [&](const QString& text) {
        if (text != " 保存中．．．")
            return;
        stateWhileSaving = s.controller.workState();
        s.controller.requestExit();
    };
    s.broadcasts.choose(9, i);
    s.transfer()->sendHead(200, kSize);
    s.transfer()->sendBody(QByteArray(kSize, 'x'));
    s.transfer()->succeed();
    QVERIFY(s.settle());
    QCOMPARE(stateWhileSaving, WorkState::Saving);
    QCOMPARE(s.env.dialogs.messages, QStringList{"保存中"});
    QCOMPARE(s.env.program.ends, 0);
    QCOMPARE(contents(s.saved("esp-ondo.mp3")), QByteArray(kSize, 'x'));
    QCOMPARE(s.lists[9].text(i), QString("ondo*"));
}

void TestAppController::secondExitStopsTheWork_data()
{
    QTest::addColumn<QString>("work");
    QTest::addColumn<bool>("yes");
    QTest::newRow("a stalled download, はい") << "download" << true;
    QTest::newRow("a stalled download, いいえ") << "download" << false;
    QTest::newRow("a stalled download in the batch, はい") << "batch" << true;
    QTest::newRow("a list building run, はい") << "run" << true;
    QTest::newRow("a list building run, いいえ") << "run" << false;
}

// Alt+X again while the exit waits for the work asks whether to stop it.
// はい: the program ends at once; a download is cancelled as Esc cancels
// it, so that its part and note stay for a resume, and the entries waiting
// in the batch keep their "#". いいえ: the exit goes on waiting and comes
// when the work ends.
void TestAppController::secondExitStopsTheWork()
{
    QFETCH(QString, work);
    QFETCH(bool, yes);
    Scene s;
    s.env.context.prefs.setDownloadMode(DownloadMode::IndividualNames);
    FakeFetchJob* transfer = nullptr;
    if (work == "run") {
        s.controller.buildLists();
        s.answerPagesBut({s.env.context.net.host("esp")});
        transfer = s.web.job(stationRow(9).pageUrls(s.env.context.net).first());
    } else {
        const int chosen = s.add(2, "2013-03-01");
        s.add(9, "ondo#");
        s.add(9, "alia#");
        s.broadcasts.choose(2, chosen);
        if (work == "batch") {
            s.transfer()->sendHead(200, kSize);
            s.transfer()->sendBody(QByteArray(kSize, 'c'));
            s.transfer()->succeed();
            QTRY_COMPARE(s.web.started.size(), 2);
        }
        transfer = s.transfer();
        QVERIFY(transfer->sendHead(200, kSize, true, "\"e1\""));
        transfer->sendBody(QByteArray(kSize / 2, 'h'));  // then nothing more comes
    }
    s.controller.requestExit();
    s.env.dialogs.answers = {yes};
    s.controller.requestExit();
    QCOMPARE(s.env.dialogs.messages, QStringList{"ネットからのデータ受信後に終了します。"});
    QCOMPARE(s.env.dialogs.questions, QStringList{"ダウンロードを中止して終了しますか？"});
    QCOMPARE(transfer->wasCancelled(), yes);
    QCOMPARE(s.env.context.state.ended, yes);
    QCOMPARE(s.env.program.ends, yes ? 1 : 0);
    if (work != "run") {
        const QString path = s.saved(work == "batch" ? "esp-ondo.mp3" : "3zzz-2013-03-01.mp3");
        QVERIFY(QFile::exists(partFilePath(path)));
        QCOMPARE(QFile::exists(resumeNotePath(partFilePath(path))), true);
    }
    if (yes) {
        QVERIFY(s.settle());
        QCOMPARE(s.controller.workState(), WorkState::Ended);
        QCOMPARE(s.env.dialogs.messages.size(), 1);  // nothing more holds the end up
        QVERIFY(!s.env.clipboard.texts.contains("ダウンロード中止"));
        if (work == "batch")
            QTRY_COMPARE(s.lists[9].texts(), (QStringList{"ondo#", "alia#"}));
        return;
    }
    // いいえ: the work goes on and ends the program when it is over.
    if (work == "run") {
        transfer->failWith(FetchFailure::TimedOut, "時間切れです");
    } else {
        transfer->sendBody(QByteArray(kSize / 2, 'h'));
        transfer->succeed();
    }
    QVERIFY(s.settle());
    QCOMPARE(s.env.dialogs.messages.last(), QString("終了します"));
    QCOMPARE(s.env.program.ends, 1);
}

// A second choice while a download runs: another download is refused with
// "ダウンロード中"; opening a saved file or an address stays allowed.
void TestAppController::secondChoiceWhileDownloading()
{
    Scene s;
    s.env.context.prefs.setDownloadMode(DownloadMode::IndividualNames);
    const int first = s.add(9, "unua");
    const int second = s.add(9, "dua");
    const int reserved = s.add(9, "tria#");
    const int saved = s.add(9, "kvara*");
    const int criEntry = s.add(0, "elsendo");
    s.lists[0].setUrl(criEntry, "mms://cri.example/e.mp3", QString());
    s.broadcasts.choose(9, first);
    s.broadcasts.choose(9, second);
    s.broadcasts.choose(9, reserved);
    s.broadcasts.choose(9, first);
    QCOMPARE(s.env.dialogs.messages, (QStringList{"ダウンロード中", "ダウンロード中", "ダウンロード中"}));
    s.broadcasts.choose(9, saved);
    s.broadcasts.choose(0, criEntry);
    QCOMPARE(s.env.opener.opened, (QStringList{s.saved("esp-kvara.mp3"), "mms://cri.example/e.mp3"}));
    QCOMPARE(s.web.started.size(), 1);
    QCOMPARE(s.lists[9].texts(), (QStringList{"unua@", "dua", "tria#", "kvara*"}));
    s.controller.cancel();
    QVERIFY(s.settle());
}

void TestAppController::buildOnlyOnce()
{
    Scene s;
    s.controller.buildLists();
    const int pages = int(s.web.started.size());
    s.controller.buildLists();  // a second press while it runs
    QCOMPARE(s.web.started.size(), pages);
    s.answerPagesBut();
    QVERIFY(s.settle());
    s.controller.buildLists();  // built: once per run of the program
    QCOMPARE(s.web.started.size(), pages);
}

// After a run, the stations none of whose pages came are named once, in one
// line after the run's end; not when the run ends the program.
void TestAppController::unreachedStationsToldOnce_data()
{
    QTest::addColumn<QStringList>("dead");
    QTest::addColumn<bool>("exitAsked");
    QTest::addColumn<QStringList>("tail");
    const QString two = unreachedStationsText({5, 9});
    QTest::newRow("every station answers") << QStringList{} << false << QStringList{"リスト作成完了"};
    QTest::newRow("two dead") << QStringList{"kubo", "esp"} << false << QStringList{"リスト作成完了", two};
    QTest::newRow("two dead, exit asked") << QStringList{"kubo", "esp"} << true << QStringList{"リスト作成開始"};
}

void TestAppController::unreachedStationsToldOnce()
{
    QFETCH(QStringList, dead);
    QFETCH(bool, exitAsked);
    QFETCH(QStringList, tail);
    Scene s;
    s.controller.buildLists();
    QStringList deadHosts;
    for (const QString& key : dead)
        deadHosts.append(s.env.context.net.host(key));
    s.answerPagesBut(deadHosts);
    if (exitAsked)
        s.controller.requestExit();
    for (const auto& job : s.web.started) {
        if (job && !job->isFinished())
            job->failWith(FetchFailure::HostNotFound, "ホストが見つかりません");
    }
    QVERIFY(s.settle());
    QCOMPARE(s.env.clipboard.texts.mid(s.env.clipboard.texts.size() - tail.size()), tail);
    QCOMPARE(s.env.clipboard.texts.count(unreachedStationsText({5, 9})), dead.isEmpty() || exitAsked ? 0 : 1);
}

// A station left out is kept in the settings file and asked nothing by the
// next run; read again, it is asked as before.
void TestAppController::stationsLeftOut()
{
    Scene s;
    QSignalSpy changed(&s.controller, &AppController::stationChoiceChanged);
    s.controller.setStationRead(5, false);
    s.controller.setStationRead(5, false);  // no change
    s.controller.setStationRead(9, false);
    QCOMPARE(changed.size(), 2);
    QCOMPARE(s.env.clipboard.texts, (QStringList{"ｷｭｰﾊﾞ放送は読み込みません", "Radio Esperantoは読み込みません"}));
    QCOMPARE(readStationChoice(s.env.context.settings).leftOut(), (QList<int>{5, 9}));
    s.controller.buildLists();
    const QStringList asked = s.web.urls();
    for (const int station : {5, 9}) {
        for (const QString& page : stationRow(station).pageUrls(s.env.context.net))
            QVERIFY2(!asked.contains(page), qPrintable(page));
    }
    s.answerPagesBut();
    QVERIFY(s.settle());
    QVERIFY(!s.window.enabledLists.contains(5));
    QVERIFY(!s.window.enabledLists.contains(9));

    // A new controller over the same settings file starts with the choice.
    AppController again{s.env.context, s.lists, s.window};
    QCOMPARE(again.stationChoice().leftOut(), (QList<int>{5, 9}));
    again.setStationRead(5, true);
    QCOMPARE(readStationChoice(s.env.context.settings).leftOut(), QList<int>{9});
}

QTEST_GUILESS_MAIN(TestAppController)
#include "tst_app_controller.moc"
