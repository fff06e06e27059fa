// SPDX-License-Identifier: GPL-3.0-or-later
// The main window, offscreen, against a loopback fixture web and recording
// fakes of dialogs, clipboard and opening.
#include "control/app_controller.h"
#include "core/curl_web_client.h"
#include "lists/date_list.h"
#include "lists/station_choice.h"
#include "lists/station_table.h"
#include "playback/web_pages.h"
#include "support/fakes.h"
#include "support/fixture_pages.h"
#include "support/fixture_web.h"
#include "ui/main/main_window.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace tolvanir;

namespace {

// Gives an empty array when the file cannot be opened, so a missing settings file reads the same
// as an empty one; tests that care check QFile::exists instead.
QByteArray fileText(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A main window over fakes and a fixture web, shown and loaded.
struct Harness {
    // The steps run in this order because the window reads everything while it is made and loaded:
    // settings file and modes first, then the clock, then the window. Only after the events settle
    // are the start-up announcements moved aside, so each test begins with an empty clipboard
    // record. The default mes "1" sends announcements to the clipboard fake, as
    // f1ReportStaysAnnounced's rows show.
    explicit Harness(const QByteArray& settings = {}, const QString& mes = "1")
        : env(dir.path(), web.network())
    {
        // Pages are fetched through the curl client, which reaches the loopback fixture web handed
        // to env.
        env.context.svc.web = &client;
        // The product of the three numbers, 1 × 4096 × 128000 = 524,288,000 bytes, is 500 × 1024 ×
        // 1024, which is the 500MB the free-space label shows in controlsAndNames.
        env.disk.info = ClusterInfo{1, 4096, 256 * 500};
        // An empty settings argument leaves whatever file env starts with; anything else is
        // written before readModes, so the window starts from it.
        if (!settings.isEmpty()) {
            QFile f(env.context.settings.path());
            f.open(QIODevice::WriteOnly);
            f.write(settings);
        }
        // An empty file for each name the fixture lists is made in the folder the window is given,
        // before the window loads.
        for (const QString& name : test::fixtureLines("list-mode/saved.txt")) {
            QFile saved(dir.filePath(name));
            saved.open(QIODevice::WriteOnly);
        }
        env.context.prefs.readModes();
        env.context.prefs.setAnnouncementMode(announcementModeFromText(mes));
        // The fixed evening of 2011-03-01, a Tuesday, is where the dated items checked in
        // latestBroadcastMenu come from.
        env.clock.time = QDateTime(QDate(2011, 3, 1), QTime(21, 0, 0));
        window = std::make_unique<MainWindow>(env.context, lists, dir.path());
        window->show();
        window->load();
        // Activating the window and running the pending events lets the build button's focus-in
        // and its announcement happen here, so controlsAndNames finds that announcement in
        // startAnnouncements.
        QApplication::setActiveWindow(window.get());
        QCoreApplication::processEvents();
        startAnnouncements = env.clipboard.texts;
        env.clipboard.texts.clear();
    }

    template <class T>
    T* find(const QString& name) const
    {
        T* found = window->findChild<T*>(name);
        // A wrong object name stops the whole run at once and names the control, instead of
        // crashing later on a null pointer.
        if (!found)
            qFatal("no control %s", qPrintable(name));
        return found;
    }
    // Station s, from 0 to 13, has its date list named "list1_<s>".
    QListView* list(int s) const { return find<QListView>(QStringLiteral("list1_%1").arg(s)); }
    QAction* action(const QString& name) const { return find<QAction>(name); }
    AppController& controller() const { return window->controller(); }

    // Lets the work that runs go on until nothing runs any more.
    bool settle(int timeoutMs = 30000) const
    {
        // Spins the event loop until the controller is idle or has ended the program, and returns
        // false on timeout. Ended counts too, because the exit tests end the program while a run
        // is under way.
        return QTest::qWaitFor(
            [this] {
                const WorkState state = controller().workState();
                return state == WorkState::Idle || state == WorkState::Ended;
            },
            timeoutMs);
    }
    // Presses the build button and lets the run end.
    void build() const
    {
        // Clicking the button goes through the window's own handler. The result of settle is not
        // checked here, so tests that need the run finished look at workState or the lists
        // themselves.
        find<QPushButton>("CommandL")->click();
        settle();
    }

    // Members are made in declaration order, so dir and web exist before the initializer hands
    // their path and network to env. window is declared last and so is destroyed first, while the
    // env, lists and client it was given still exist.
    QTemporaryDir dir;
    test::FixtureWeb web;
    CurlWebClient client;
    test::FakeEnvironment env;
    BroadcastLists lists;
    std::unique_ptr<MainWindow> window;
    QStringList startAnnouncements;  // made while the window came up
};

}  // namespace

class TestMainWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void controlsAndNames();
    void successfulRun();
    void runLeavesUsersPartFiles();
    void onlyStation13FindsEntries();
    void runThatFindsNothingCanBeRepeated();
    void exitDuringRun();
    void closedTwiceDuringRun();
    void exitWhenIdle();
    void stationButtonsAndEsc();
    void homePages();
    void urlBox_data();
    void urlBox();
    void optionButtons();
    void loadWritesModeBack();
    void announcementMenu();
    void playerSettingsMenu();
    void enterPressesFocusedButton_data();
    void enterPressesFocusedButton();
    void f1ReportStaysAnnounced_data();
    void f1ReportStaysAnnounced();
    void reserveButtonIsReported();
    void freeSpaceMenu();
    void latestBroadcastMenu();
    void focusTagsAndAnnouncements();
    void f1MovesFocusBack();
    void f1WithoutAnnouncements();
    void dateListKeys();
    void keysWithoutSelection();
    void doubleClick();
    void reserveButton();
    void downloadThroughWindow();
    void cutOffDownloadResumedThroughWindow();
    void escCancelsDownload();
    void stationChoiceMenu();
    void leftOutStationsThroughARun();
    void f1OnLeftOutStation();
};

void TestMainWindow::controlsAndNames()
{
    Harness h;
    // The object names and labels checked here are the ones the other tests look controls up by.
    QCOMPARE(h.window->objectName(), QString("tolvanirJ"));
    QCOMPARE(h.window->windowTitle(), QString("Tolvanir 7.42"));
    QCOMPARE(h.find<QPushButton>("CommandL")->text(), QString("放送リスト作成（&L)"));
    QVERIFY(h.find<QPushButton>("CommandDL_0")->isHidden());
    QCOMPARE(h.find<QPushButton>("Commandx")->text(), QString("終了(&X)"));
    QCOMPARE(h.find<QPushButton>("Commandc_13")->text(), QString("さくら教育"));
    QCOMPARE(h.find<QRadioButton>("Option1_1")->text(), QString("temp.mp3に保存"));
    QCOMPARE(h.find<QLineEdit>("Text1")->accessibleName(), QString("URL"));
    QCOMPARE(h.list(10)->accessibleName(), QString("Radio Altive"));
    // Before any build, each of the 14 date lists and its focus-menu item is disabled.
    for (int s = 0; s < 14; ++s) {
        QVERIFY(!h.list(s)->isEnabled());
        QVERIFY(!h.action(QStringLiteral("stacioMB_%1").arg(s))->isEnabled());
    }
    QCOMPARE(h.action("stacioMB_9")->text(), QString("Radio Esperanto($E)"));
    QCOMPARE(h.action("kie")->shortcut(), QKeySequence(Qt::Key_F1));
    // The label joins the folder passed to the window with the free space worked out from the
    // Harness's disk numbers.
    QCOMPARE(h.find<QLabel>("LabelSV")->text(), h.dir.path() + "　(空き=500MB)");
    // The build button has the focus when the window comes up.
    QVERIFY(h.find<QPushButton>("CommandL")->hasFocus());
    // The focus tag is its own lower-case name, "commandL", not the button's object name.
    QCOMPARE(h.env.context.state.focusName, QString("commandL"));
    QCOMPARE(h.startAnnouncements, QStringList{"ﾌｫｰｶｽは日付作成ボタン"});
}

void TestMainWindow::successfulRun()
{
    Harness h;
    // The fixture routes include pages that answer 404, and the messages checked below come from
    // them.
    h.web.serveFixtureRoutes();
    h.build();

    QCOMPARE(h.controller().workState(), WorkState::Idle);
    QVERIFY(h.lists.isBuilt());
    QCOMPARE(h.env.clipboard.texts.first(), QString("リスト作成開始"));
    QCOMPARE(h.env.clipboard.last(), QString("リスト作成完了"));
    QCOMPARE(h.env.feedback.beeps, 3);
    // The busy pointer is switched on once when the run starts and off once when it ends.
    QCOMPARE(h.env.feedback.pointerChanges, (QList<bool>{true, false}));
    // After a successful build the build button is hidden and the reserve button is shown in its
    // place.
    QVERIFY(h.find<QPushButton>("CommandL")->isHidden());
    QVERIFY(!h.find<QPushButton>("CommandDL_0")->isHidden());
    QVERIFY(!h.action("hizukeMP")->isEnabled());
    for (int s = 0; s < 14; ++s) {
        // Station 0's list and menu item are enabled even when its list is empty; every other
        // station's are enabled only when its list got entries.
        const bool expected = s == 0 || h.lists[s].count() > 0;
        QCOMPARE(h.list(s)->isEnabled(), expected);
        QCOMPARE(h.action(QStringLiteral("stacioMB_%1").arg(s))->isEnabled(), expected);
    }
    // The lists show the model: the entries of the fixture web.
    for (const QString& line : h.web.expectedEntries()) {
        // Each expected line holds the station, the row and the shown text, separated by tabs.
        const QStringList cells = line.split('\t');
        const QModelIndex index = h.list(cells[0].toInt())->model()->index(cells[1].toInt(), 0);
        QCOMPARE(index.data().toString(), cells[2]);
    }
    // Each page that failed cost one message: its station, its host, the
    // error text.
    const QRegularExpression failure("^(.+)\r\n127\\.0\\.0\\.1:[0-9]+\r\nページが見つかりません（HTTP 404）$");
    QStringList menuNames;
    for (int s = 0; s < 14; ++s)
        menuNames.append(stationMenuName(s));
    QVERIFY(!h.env.dialogs.messages.isEmpty());
    for (const QString& message : h.env.dialogs.messages) {
        const QRegularExpressionMatch match = failure.match(message);
        QVERIFY2(match.hasMatch(), qPrintable(message));
        QVERIFY2(menuNames.contains(match.captured(1)), qPrintable(message));
    }
}

// A run in a download folder full of the user's own .part and .resume files,
// old ones among them, leaves every one of them in place.
void TestMainWindow::runLeavesUsersPartFiles()
{
    Harness h;
    h.web.serveFixtureRoutes();
    // The files are back-dated 400 days, so a cleanup that goes by age would find them.
    const QDateTime old = h.env.clock.time.addDays(-400);
    // Some names look like the program's own saved files, such as "esp-mia.mp3" and "temp.mp3".
    // None of them carries the resume note written in cutOffDownloadResumedThroughWindow, and
    // every one must survive the run.
    const QStringList names{"notes.part", "notes.resume", "thesis.resume", "thesis.part", "esp-mia.mp3.resume",
                            "esp-mia.mp3.part", "temp.mp3.resume", "lone.part"};
    for (const QString& name : names) {
        QFile f(QDir(h.env.context.prefs.downloadFolder()).filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("the user's own words");
        f.flush();
        QVERIFY(f.setFileTime(old, QFileDevice::FileModificationTime));
    }
    h.build();
    QVERIFY(h.lists.isBuilt());
    for (const QString& name : names)
        QVERIFY2(QFile::exists(QDir(h.env.context.prefs.downloadFolder()).filePath(name)), qPrintable(name));
}

void TestMainWindow::onlyStation13FindsEntries()
{
    Harness h;
    // Only this one page is served, so every other station's page fails and station 13 gets its
    // single entry from the one absolute link.
    const QString marker = "http://" + h.web.network().host("cxerizo") + "/podkasto2/";
    h.web.serve("cxerizo", "/podkasto2/radiocxerizoeduka.htm",
                ("<a href=\"" + marker + "eduka_2013_0301.mp3\">1</a>").toUtf8());
    h.build();
    QCOMPARE(h.lists[13].count(), 1);
    for (int s = 0; s < 14; ++s) {
        // Station 0 stays enabled after any build; apart from it, only station 13 has entries.
        QCOMPARE(h.list(s)->isEnabled(), s == 0 || s == 13);
        QCOMPARE(h.action(QStringLiteral("stacioMB_%1").arg(s))->isEnabled(), s == 0 || s == 13);
    }
    QVERIFY(h.find<QPushButton>("CommandL")->isHidden());
}

void TestMainWindow::runThatFindsNothingCanBeRepeated()
{
    // With no routes served every page fails, so the build ends with "リストが作成できません" and makes no
    // beeps.
    Harness h;
    QPushButton* build = h.find<QPushButton>("CommandL");
    h.build();
    QCOMPARE(h.env.dialogs.messages.last(), QString("リストが作成できません"));
    QVERIFY(build->isEnabled());
    QVERIFY(build->isVisible());
    QVERIFY(h.find<QPushButton>("CommandDL_0")->isHidden());
    QVERIFY(!h.list(0)->isEnabled());
    QCOMPARE(h.controller().workState(), WorkState::Idle);
    QVERIFY(!h.lists.isBuilt());
    QCOMPARE(h.env.feedback.beeps, 0);
    // More than 14 requests means at least one request per station.
    const int requests = h.web.server().requests().size();
    QVERIFY(requests > 14);
    h.build();
    // The repeat makes exactly the same number of requests again, so nothing from the failed run
    // is kept or skipped.
    QCOMPARE(h.web.server().requests().size(), 2 * requests);
}

void TestMainWindow::exitDuringRun()
{
    Harness h;
    h.web.serveFixtureRoutes();
    // 200-byte chunks every 100 ms keep the zzz_pages answer coming in for a while, so the close
    // below lands mid-run.
    test::Reply slow;
    slow.body = test::fixtureText("pages/zzz-1.html").toUtf8();
    slow.chunkSize = 200;
    slow.chunkDelayMs = 100;
    h.web.server().setReply("zzz_pages", "/3ZZZradio/", slow);
    bool visibleAfterClose = false;
    // Runs 100 ms into the build, from inside the event loop that settle spins.
    QTimer::singleShot(100, [&] {
        h.window->close();  // the close request while pages are being received
        // The first close only announces that the program will end after the data is received; the
        // window stays open.
        visibleAfterClose = h.window->isVisible();
        // The answer is used by the question the exit button asks next; false means keep waiting.
        h.env.dialogs.answers = {false};
        h.find<QPushButton>("Commandx")->click();  // asked again: いいえ, go on waiting
    });
    h.build();
    // The run goes on to its end. Only then is "終了します" shown and the program ended, once, without
    // the completion announcement.
    QVERIFY(h.settle());
    QVERIFY(visibleAfterClose);
    QCOMPARE(h.env.dialogs.messages.count("ネットからのデータ受信後に終了します。"), 1);
    QCOMPARE(h.env.dialogs.questions, QStringList{"ダウンロードを中止して終了しますか？"});
    QCOMPARE(h.env.dialogs.messages.last(), QString("終了します"));
    QCOMPARE(h.env.program.ends, 1);
    QVERIFY(h.env.context.state.ended);
    QVERIFY(!h.env.clipboard.texts.contains("リスト作成完了"));
}

// Closing the window again while the exit waits for the run, and answering
// はい: the run stops, the program ends and the window closes at once.
void TestMainWindow::closedTwiceDuringRun()
{
    Harness h;
    h.web.serveFixtureRoutes();
    test::Reply slow;
    // A stalled reply never finishes, so the run can end only through the second close being
    // answered with はい.
    slow.stall = true;
    h.web.server().setReply("zzz_pages", "/3ZZZradio/", slow);
    bool visibleAfterSecondClose = true;
    QTimer::singleShot(100, [&] {
        // The first close only shows the message and asks nothing.
        h.window->close();
        h.env.dialogs.answers = {true};
        // The second close asks the question; the prepared true answer stops the run and hides the
        // window before close returns.
        h.window->close();
        visibleAfterSecondClose = h.window->isVisible();
    });
    h.build();
    QVERIFY(h.settle());
    QVERIFY(!visibleAfterSecondClose);
    QCOMPARE(h.env.dialogs.messages, QStringList{"ネットからのデータ受信後に終了します。"});
    QCOMPARE(h.env.dialogs.questions, QStringList{"ダウンロードを中止して終了しますか？"});
    QCOMPARE(h.env.program.ends, 1);
    QVERIFY(!h.env.clipboard.texts.contains("リスト作成完了"));
}

void TestMainWindow::exitWhenIdle()
{
    Harness h;
    // With nothing running, close asks no question and ends the program directly.
    h.window->close();
    QCOMPARE(h.env.dialogs.messages, QStringList{"終了します"});
    QCOMPARE(h.env.program.ends, 1);
}

void TestMainWindow::stationButtonsAndEsc()
{
    Harness h;
    // A station button opens its home page and also puts the address in the URL box.
    h.find<QPushButton>("Commandc_4")->click();
    const QString vatican = "http://" + h.web.network().host("vatican") + "/index.php";
    QCOMPARE(h.env.opener.opened, QStringList{vatican});
    QCOMPARE(h.find<QLineEdit>("Text1")->text(), vatican);
    h.find<QLineEdit>("Text1")->setFocus();
    // With no download running, Esc opens the cxerizo page, even from inside the URL box.
    QTest::keyClick(h.window.get(), Qt::Key_Escape);
    const QString cxerizo = "http://" + h.web.network().host("cxerizo") + "/podkasto/radiocxerizo.htm";
    QCOMPARE(h.env.opener.opened.last(), cxerizo);
    QCOMPARE(h.find<QLineEdit>("Text1")->text(), cxerizo);
}

void TestMainWindow::homePages()
{
    Harness h;
    h.action("hp_2")->trigger();
    h.action("hp_9")->trigger();
    // hp_9's address is the host string exactly as the fixture network gives it, with no scheme
    // added.
    QCOMPARE(h.env.opener.opened, (QStringList{"http://" + h.web.network().host("pola_radio") + "/eo/",
                                              h.web.network().host("hp_program")}));
}

void TestMainWindow::urlBox_data()
{
    // Enter opens the trimmed text whenever there is any. A double click opens only an address
    // with a four-letter scheme, so of these rows only rtsp does. The blanks-around row also opens
    // nothing on a double click, although http has four letters.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("onEnter");
    QTest::addColumn<QString>("onDoubleClick");
    QTest::newRow("empty") << "" << "" << "";
    QTest::newRow("blanks around") << "  http://a.example/x  " << "http://a.example/x" << "";
    QTest::newRow("saved file path") << "/srv/radio/pola-2011-03-01.mp3" << "/srv/radio/pola-2011-03-01.mp3" << "";
    QTest::newRow("four-letter scheme") << "rtsp://s.example/a.rm" << "rtsp://s.example/a.rm" << "rtsp://s.example/a.rm";
    QTest::newRow("three-letter scheme") << "mms://s.example/a" << "mms://s.example/a" << "";
    QTest::newRow("five-letter scheme") << "https://s.example/a" << "https://s.example/a" << "";
}

void TestMainWindow::urlBox()
{
    QFETCH(QString, text);
    QFETCH(QString, onEnter);
    QFETCH(QString, onDoubleClick);
    Harness h;
    QLineEdit* box = h.find<QLineEdit>("Text1");
    box->setText(text);
    QTest::mouseDClick(box, Qt::LeftButton);
    // An empty expected value means nothing at all was opened.
    QCOMPARE(h.env.opener.opened, onDoubleClick.isEmpty() ? QStringList{} : QStringList{onDoubleClick});
    h.env.opener.opened.clear();
    // The text is set again so the Enter step starts from the same text as the double click.
    box->setText(text);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(h.env.opener.opened, onEnter.isEmpty() ? QStringList{} : QStringList{onEnter});
}

void TestMainWindow::optionButtons()
{
    Harness h;
    // A click on the second option button selects TempFile and writes it at once as "mp3= 1", with
    // a blank after the equals sign.
    QTest::mouseClick(h.find<QRadioButton>("Option1_1"), Qt::LeftButton);
    QCOMPARE(h.env.context.prefs.downloadMode(), DownloadMode::TempFile);
    QVERIFY(fileText(h.env.context.settings.path()).contains("mp3= 1\n"));
    // The menu item and the option buttons stay in step: choosing item 2 checks Option1_2 and
    // unchecks Option1_1.
    h.action("mp3setteiMP_2")->trigger();
    QVERIFY(h.find<QRadioButton>("Option1_2")->isChecked());
    QVERIFY(!h.find<QRadioButton>("Option1_1")->isChecked());
    QCOMPARE(h.env.context.prefs.downloadMode(), DownloadMode::IndividualNames);
    QVERIFY(fileText(h.env.context.settings.path()).contains("mp3= 2\n"));
}

void TestMainWindow::loadWritesModeBack()
{
    // A valid value is read, and the file is left byte for byte as it was.
    Harness h("[TOLVANIR]\nmp3= 2\n");
    QVERIFY(h.find<QRadioButton>("Option1_2")->isChecked());
    QCOMPARE(fileText(h.env.context.settings.path()), QByteArray("[TOLVANIR]\nmp3= 2\n"));
    // An unknown value, 7, falls back to mode 1, and load writes that back in the normalised "mp3=
    // 1" form.
    Harness normalised("[TOLVANIR]\nmp3=7\n");
    QVERIFY(normalised.find<QRadioButton>("Option1_1")->isChecked());
    QCOMPARE(fileText(normalised.env.context.settings.path()), QByteArray("[TOLVANIR]\nmp3= 1\n"));
}

void TestMainWindow::announcementMenu()
{
    Harness h;
    // The file is removed so the checks can tell whether a switch writes anything.
    QFile::remove(h.env.context.settings.path());
    // Choosing mode 1, the one already in force, writes no file.
    h.action("mesMP_1")->trigger();
    QVERIFY(!QFile::exists(h.env.context.settings.path()));
    h.action("mesMP_2")->trigger();
    // The written file holds only the section and the changed key.
    QCOMPARE(fileText(h.env.context.settings.path()), QByteArray("[TOLVANIR]\nmes= 2\n"));
    // Switching the announcement mode announces nothing, unlike the player settings in
    // playerSettingsMenu.
    QVERIFY(h.env.clipboard.texts.isEmpty());
    QCOMPARE(h.action("mesMP_3")->text(), QString("音声読み上げ(&3)"));
    h.action("mesMP_3")->trigger();
    QCOMPARE(fileText(h.env.context.settings.path()), QByteArray("[TOLVANIR]\nmes= 3\n"));
    QCOMPARE(h.env.context.prefs.announcementMode(), AnnouncementMode::Speech);
    // List 0 is enabled by hand because no build has run. In speech mode its focus announcement
    // goes to the speech fake, not the clipboard.
    h.action("stacioMB_0")->setEnabled(true);
    h.list(0)->setEnabled(true);
    h.action("stacioMB_0")->trigger();
    QCOMPARE(h.env.speech.said, QStringList{"ﾌｫｰｶｽはChina Radio Internacia"});
    QVERIFY(h.env.clipboard.texts.isEmpty());
}

// 再生方法 and 続けて再生: their new keys written when switched, the switch
// said; "再生画面(&V)" in the bar.
void TestMainWindow::playerSettingsMenu()
{
    Harness h;
    QFile::remove(h.env.context.settings.path());
    QCOMPARE(h.action("saiseiMP_0")->text(), QString("内蔵プレーヤー(&N)"));
    QCOMPARE(h.action("saiseiMP_1")->text(), QString("システムのプレーヤー(&S)"));
    QCOMPARE(h.action("tsuzukeMP")->text(), QString("続けて再生(&T)"));
    QCOMPARE(h.action("playerMB")->text(), QString("再生画面(&V)"));
    h.action("saiseiMP_0")->trigger();  // already so: nothing written
    QVERIFY(!QFile::exists(h.env.context.settings.path()));
    // A real switch is announced with the new setting's name and written to the file.
    h.action("saiseiMP_1")->trigger();
    QCOMPARE(h.env.clipboard.last(), QString("再生方法：システムのプレーヤー"));
    h.action("tsuzukeMP")->trigger();
    QCOMPARE(h.env.clipboard.last(), QString("続けて再生：オン"));
    // Both keys end up in the file in the order they were switched.
    QCOMPARE(fileText(h.env.context.settings.path()), QByteArray("[TOLVANIR]\nsaisei= 1\ntsuzuke= 1\n"));
    QCOMPARE(h.env.context.prefs.playbackMethod(), PlaybackMethod::System);
    QVERIFY(h.env.context.prefs.continuousPlay());
}

void TestMainWindow::enterPressesFocusedButton_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    QTest::newRow("build button, Enter") << "CommandL" << int(Qt::Key_Return);
    QTest::newRow("station button, keypad Enter") << "Commandc_9" << int(Qt::Key_Enter);
    QTest::newRow("reserve button") << "CommandDL_0" << int(Qt::Key_Return);
    QTest::newRow("exit button") << "Commandx" << int(Qt::Key_Return);
}

void TestMainWindow::enterPressesFocusedButton()
{
    QFETCH(QString, button);
    QFETCH(int, key);
    Harness h;
    h.web.serveFixtureRoutes();
    // The reserve button only shows after a build and acts on a selected entry, so that row builds
    // first and selects row 0 of station 9.
    if (button == "CommandDL_0") {
        h.build();
        h.action("stacioMB_9")->trigger();
        h.window->selectEntry(9, 0);
    }
    QPushButton* target = h.find<QPushButton>(button);
    target->setFocus(Qt::TabFocusReason);
    QVERIFY(target->hasFocus());
    const int requests = h.web.server().requests().size();
    // Keypad Enter carries KeypadModifier, matching the keypad row of the dateListKey table.
    QTest::keyClick(target, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    if (button == "CommandL") {
        h.settle();
        // More requests than before show that the Enter really started a build.
        QVERIFY(h.web.server().requests().size() > requests);
        QVERIFY(h.lists.isBuilt());
    } else if (button == "Commandc_9") {
        QCOMPARE(h.env.opener.opened.size(), 1);
    } else if (button == "CommandDL_0") {
        // Enter on the reserve button marks the selected entry with "#".
        QCOMPARE(h.lists[9].text(0), QString("elsendo-0412#"));
    } else {
        QCOMPARE(h.env.dialogs.messages.last(), QString("終了します"));
        QCOMPARE(h.env.program.ends, 1);
    }
}

void TestMainWindow::f1ReportStaysAnnounced_data()
{
    QTest::addColumn<QString>("mes");
    QTest::newRow("clipboard") << "1";
    QTest::newRow("speech") << "3";
}

void TestMainWindow::f1ReportStaysAnnounced()
{
    QFETCH(QString, mes);
    Harness h("", mes);
    h.web.serveFixtureRoutes();
    h.build();
    h.action("stacioMB_9")->trigger();
    // The first Down selects row 0, so the report below names that entry.
    QTest::keyClick(h.list(9), Qt::Key_Down);
    h.find<QRadioButton>("Option1_0")->setFocus(Qt::TabFocusReason);  // no tag of its own
    // F1 returns the focus to the control the tag names, list 9. It announces the station name,
    // CRLF and the selected entry's text, by whichever way mes chose.
    h.action("kie")->trigger();
    QVERIFY(h.list(9)->hasFocus());
    const QString report = QString("Radio Esperanto\r\n") + h.lists[9].text(0);
    const QString last = mes == "1" ? h.env.clipboard.last() : h.env.speech.said.last();
    QCOMPARE(last, report);
    // The tag keeps the station number after two blanks.
    QCOMPARE(h.env.context.state.focusName, QString("list1  9"));
}

void TestMainWindow::reserveButtonIsReported()
{
    Harness h;
    h.web.serveFixtureRoutes();
    // The focus is on the build button when the build starts, and a successful build hides that
    // button. The focus therefore passes to the reserve button, which also takes the tag.
    h.find<QPushButton>("CommandL")->setFocus(Qt::TabFocusReason);
    h.build();
    QPushButton* reserve = h.find<QPushButton>("CommandDL_0");
    QVERIFY(reserve->hasFocus());
    QCOMPARE(h.env.context.state.focusName, QString("commandDL  0"));
    // Option1_0 has no tag, so F1 finds the reserve button's tag and moves the focus back there.
    h.find<QRadioButton>("Option1_0")->setFocus(Qt::TabFocusReason);
    h.action("kie")->trigger();
    QCOMPARE(h.env.clipboard.last(), QString("フォーカスは#を付けるボタン"));
    QVERIFY(reserve->hasFocus());
}

void TestMainWindow::freeSpaceMenu()
{
    // Announcements are off here, yet the free space still comes as a message box.
    Harness h("", "0");
    // 1 × 1024 × (10001 × 1024) bytes is 10001 × 1024 × 1024, and 10001 / 1024 = 9.7666015625
    // gigabytes, which is shown unrounded.
    h.env.disk.info = ClusterInfo{1, 1024, 10001LL * 1024};
    h.action("akiMP")->trigger();
    QCOMPARE(h.env.dialogs.messages, QStringList{"保存先は" + h.dir.path() + "\r\n空き容量は 9.7666015625　ｷﾞｶﾞﾊﾞｲﾄ"});
}

void TestMainWindow::latestBroadcastMenu()
{
    Harness h;
    // The dated items count back from the clock's 2011-03-01: item 1 is that Tuesday and item 7 is
    // 2011-02-23, a Wednesday. The Vatican item shows only a weekday.
    QCOMPARE(h.action("saishin_1")->text(), QString("中国 2011-03-01(火)"));
    QCOMPARE(h.action("saishin_7")->text(), QString("中国 2011-02-23(水)"));
    QCOMPARE(h.action("saishin_9")->text(), QString("バチカン （日）"));
    h.action("saishin_1")->trigger();
    // The opened address carries the date 2011-03-01 of item 1.
    const QString expected = "rtsp://" + h.web.network().host("cri_stream")
        + "/spread/esperanto/2011/03/esperanto_3064_2011-03-01_19-00-00.rm";
    QCOMPARE(h.env.opener.opened, QStringList{expected});
    QCOMPARE(h.find<QLineEdit>("Text1")->text(), expected);
    // With no date in its text the item opens nothing, so the opened list keeps its single
    // address.
    h.action("saishin_1")->setText("中国 error");
    h.action("saishin_1")->trigger();
    QCOMPARE(h.env.opener.opened.size(), 1);
}

void TestMainWindow::focusTagsAndAnnouncements()
{
    Harness h;
    h.web.serveFixtureRoutes();
    h.build();
    // The build's own announcements are cleared, so last() below is the focus menu's announcement.
    h.env.clipboard.texts.clear();

    // The focus-menu item moves the focus to list 6, sets its tag, announces the station and
    // records 6 as the last list used.
    h.action("stacioMB_6")->trigger();
    QCOMPARE(h.env.context.state.focusName, QString("list1  6"));
    QCOMPARE(h.env.clipboard.last(), QString("ﾌｫｰｶｽはEsp Retradio"));
    QCOMPARE(h.window->lastListStation(), 6);

    h.find<QPushButton>("Commandc_3")->setFocus(Qt::TabFocusReason);
    QCOMPARE(h.env.context.state.focusName, QString("commandC  3"));
    h.find<QLineEdit>("Text1")->setFocus(Qt::TabFocusReason);
    QCOMPARE(h.env.context.state.focusName, QString("text1"));
    // Untagged controls leave the tag alone.
    h.find<QPushButton>("Commandx")->setFocus(Qt::TabFocusReason);
    QCOMPARE(h.env.context.state.focusName, QString("text1"));

    // With mes "2" the focus change still sets the tag but shows no message box. With the default
    // mes "1" the focus text goes to the clipboard.
    Harness boxes("", "2");
    boxes.find<QPushButton>("Commandx")->setFocus(Qt::TabFocusReason);
    // The tag is cleared after moving away, so the check shows the build button sets it again.
    boxes.env.context.state.focusName.clear();
    boxes.find<QPushButton>("CommandL")->setFocus(Qt::TabFocusReason);
    QCOMPARE(boxes.env.context.state.focusName, QString("commandL"));
    QVERIFY(boxes.env.dialogs.messages.isEmpty());
    Harness clipboard;
    clipboard.find<QPushButton>("Commandx")->setFocus(Qt::TabFocusReason);
    clipboard.env.clipboard.texts.clear();
    clipboard.find<QPushButton>("CommandL")->setFocus(Qt::TabFocusReason);
    QCOMPARE(clipboard.env.clipboard.texts, QStringList{"ﾌｫｰｶｽは日付作成ボタン"});
}

void TestMainWindow::f1MovesFocusBack()
{
    Harness h;
    QLineEdit* box = h.find<QLineEdit>("Text1");
    box->setFocus(Qt::TabFocusReason);
    // The box takes the tag; Option1_0, which has no tag, leaves it in place.
    h.find<QRadioButton>("Option1_0")->setFocus(Qt::TabFocusReason);
    h.action("kie")->trigger();
    // The box's report ends with a full-width blank.
    QCOMPARE(h.env.clipboard.last(), QString("フォーカスはURL表示テキストボックス　"));
    QVERIFY(box->hasFocus());

    // A date list that cannot take the focus yet: reported, no move, no end.
    h.env.context.state.focusName = "list1  5";
    // List 5 is disabled because no build has run. F1 reports the station and that no date is
    // selected, and leaves the focus in the box.
    h.action("kie")->trigger();
    QCOMPARE(h.env.clipboard.last(), QString("キューバ放送\r\n日付は選択されていません。 "));
    QVERIFY(box->hasFocus());
}

void TestMainWindow::f1WithoutAnnouncements()
{
    Harness h("", "0");
    // With announcements off, F1 still follows the tag and silently moves the focus to station 4's
    // button.
    h.env.context.state.focusName = "commandC  4";
    h.action("kie")->trigger();
    QVERIFY(h.env.clipboard.texts.isEmpty());
    QVERIFY(h.env.dialogs.messages.isEmpty());
    QVERIFY(h.find<QPushButton>("Commandc_4")->hasFocus());
}

void TestMainWindow::dateListKeys()
{
    Harness h;
    h.web.serveFixtureRoutes();
    h.build();
    QListView* esp = h.list(9);
    h.action("stacioMB_9")->trigger();
    // The focus-menu item gives the list the focus but selects nothing, hence -1.
    QVERIFY(esp->hasFocus());
    QCOMPARE(h.window->selectedEntry(9), -1);
    QTest::keyClick(esp, Qt::Key_Down);  // the first arrow selects the first entry
    QCOMPARE(h.window->selectedEntry(9), 0);
    // S marks the selected entry with "#", and Space below takes the mark off; each change is
    // announced.
    QTest::keyClick(esp, Qt::Key_S);
    QCOMPARE(h.lists[9].text(0), QString("elsendo-0412#"));
    QCOMPARE(h.env.clipboard.last(), QString("#マークを付けました"));
    QCOMPARE(h.window->selectedEntry(9), 0);  // typing never moves the selection
    QTest::keyClick(esp, Qt::Key_Space);
    QCOMPARE(h.lists[9].text(0), QString("elsendo-0412"));
    QCOMPARE(h.env.clipboard.last(), QString("#マークを消しました"));

    // Enter on station 0's list opens the address (mode 0: no download).
    QListView* cri = h.list(0);
    // The Enter check runs only if the fixture gave station 0 entries.
    if (h.lists[0].count() > 0) {
        cri->setFocus(Qt::TabFocusReason);
        // selectEntry sets the selection directly, because focusing the list selects nothing.
        h.window->selectEntry(0, 0);
        QTest::keyClick(cri, Qt::Key_Return);
        QVERIFY(h.env.opener.opened.last().startsWith("mms://"));
    }
}

void TestMainWindow::reserveButton()
{
    Harness h;
    h.web.serveFixtureRoutes();
    h.build();
    QPushButton* reserve = h.find<QPushButton>("CommandDL_0");
    reserve->click();  // no list has had the focus: station 0's list gets it
    QVERIFY(h.list(0)->hasFocus());

    h.list(3)->setFocus(Qt::TabFocusReason);
    h.window->selectEntry(3, 1);
    // A mouse click gives the button the focus. The click must still act on list 3, the last list
    // used, and then give the focus back to it.
    reserve->setFocus(Qt::MouseFocusReason);  // as a click with the mouse does
    reserve->click();
    QCOMPARE(h.lists[3].text(1), QString("marto.mp3#"));
    // The last two announcements are the reservation and the focus returning to list 3.
    QCOMPARE(h.env.clipboard.texts.mid(h.env.clipboard.texts.size() - 2),
             (QStringList{"予約しました", "ﾌｫｰｶｽはRadio Nova Boa"}));
    QVERIFY(h.list(3)->hasFocus());

    h.window->selectEntry(3, 0);
    // Shift+Right is the reserve key, so it marks entry 0.
    QTest::keyClick(h.list(3), Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(h.lists[3].text(0), QString("2013-02-24#"));
    // Ctrl+Shift+Left means nothing to the list, so entry 2 keeps its text without a "#".
    QTest::keyClick(h.list(3), Qt::Key_Left, Qt::ShiftModifier | Qt::ControlModifier);
    h.window->selectEntry(3, 2);
    QTest::keyClick(h.list(3), Qt::Key_Left, Qt::ShiftModifier | Qt::ControlModifier);
    QCOMPARE(h.lists[3].text(2), QString("2013-03-1"));
}

void TestMainWindow::downloadThroughWindow()
{
    // Mode 2 saves each broadcast under its own name, here the file name with "esp-" in front.
    Harness h("[TOLVANIR]\nmp3= 2\n");
    const QString mirror = "http://" + h.web.network().host("esp") + "/spegulo/elsendo-0412.mp3";
    // The page links the same file name twice, once relative and once absolute to a mirror; only
    // the relative address is served.
    h.web.serve("esp", "/", ("<a href=\"/podkasto/elsendo-0412.mp3\">rel</a><a href=\"" + mirror + "\">abs</a>").toUtf8());
    h.web.serve("esp", "/podkasto/elsendo-0412.mp3", QByteArray(60000, 'e'));
    h.build();
    QCOMPARE(h.lists[9].count(), 1);  // the same file name offered twice gives one entry
    h.action("stacioMB_9")->trigger();
    QTest::keyClick(h.list(9), Qt::Key_Down);
    QTest::keyClick(h.list(9), Qt::Key_Return);
    // settle waits for the download, after which the saved file is opened for playing.
    h.settle();
    // The relative link of the page was kept and is resolved against the page.
    const QString saved = h.dir.filePath("esp-elsendo-0412.mp3");
    QCOMPARE(QFileInfo(saved).size(), 60000);
    // "*" marks an entry whose broadcast is saved.
    QCOMPARE(h.list(9)->model()->index(0, 0).data().toString(), QString("elsendo-0412*"));
    QCOMPARE(h.find<QLineEdit>("Text1")->text(), saved);
    // The status label and the progress bar are cleared once the download is done.
    QCOMPARE(h.find<QLabel>("LabelJokyo")->text(), QString());
    QVERIFY(h.find<QProgressBar>("progressBar")->isHidden());
    QCOMPARE(h.env.opener.opened, QStringList{saved});
    QCOMPARE(h.env.clipboard.last(), QString("保存終了。再生を行います。"));
}

// A broadcast cut off half-way is completed by the next Enter from where it
// stopped; the run removes kept parts whose address no entry has any more.
void TestMainWindow::cutOffDownloadResumedThroughWindow()
{
    Harness h("[TOLVANIR]\nmp3= 2\n");
    const QString audio = "http://" + h.web.network().host("esp") + "/podkasto/elsendo.mp3";
    h.web.serve("esp", "/", ("<a href=\"" + audio + "\">elsendo</a>").toUtf8());
    QByteArray original;
    // Each byte depends on i in two ways, so any byte placed at the wrong offset on resume shows
    // up in the final comparison.
    for (int i = 0; i < 200000; ++i)
        original.append(char(i * 13 + i / 97));
    test::Reply cut;
    cut.contentType = "audio/mpeg";
    cut.body = original;
    cut.acceptRanges = true;
    cut.validator = "\"e1\"";
    // The reply allows ranges, carries an ETag and drops the connection after 100000 of its 200000
    // bytes.
    cut.dropAfterBytes = 100000;
    h.web.server().setReply("esp", "/podkasto/elsendo.mp3", cut);
    // Kept from earlier runs: one for an address no entry has, one for this entry's.
    const auto keep = [&](const QString& name, const QString& url) {
        QFile part(h.dir.filePath(name + ".part"));
        QVERIFY(part.open(QIODevice::WriteOnly));
        part.write(QByteArray(10, 'o'));
        QFile note(h.dir.filePath(name + ".resume"));
        QVERIFY(note.open(QIODevice::WriteOnly));
        note.write(("tolvanir resume 1\nurl=" + url + "\nstation=9\netag=\"o\"\nlength=99999\n").toUtf8());
    };
    keep("esp-malnova.mp3", "http://" + h.web.network().host("esp") + "/podkasto/malnova.mp3");
    keep("esp-alia.mp3", audio);
    h.build();
    // The run removes both files of the address no entry has, and keeps the part whose address
    // belongs to elsendo.
    QVERIFY(!QFile::exists(h.dir.filePath("esp-malnova.mp3.part")));
    QVERIFY(!QFile::exists(h.dir.filePath("esp-malnova.mp3.resume")));
    QVERIFY(QFile::exists(h.dir.filePath("esp-alia.mp3.part")));

    h.action("stacioMB_9")->trigger();
    QTest::keyClick(h.list(9), Qt::Key_Down);
    QTest::keyClick(h.list(9), Qt::Key_Return);
    h.settle();
    const QString saved = h.dir.filePath("esp-elsendo.mp3");
    // The cut is reported with the bytes received against the full length.
    QCOMPARE(h.env.dialogs.messages.last(), QString("受信が途中で切れました（100000 / 200000 バイト）"));
    QCOMPARE(h.find<QLabel>("LabelJokyo")->text(), QString("ダウンロードエラー．．．"));
    // The received half stays only as a .part file under the saved name.
    QVERIFY(!QFile::exists(saved));
    QCOMPARE(QFileInfo(saved + ".part").size(), 100000);
    // The kept part is no broadcast: the saved-file name is free, no "*".
    QCOMPARE(h.list(9)->model()->index(0, 0).data().toString(), QString("elsendo"));

    // -1 stops the drop, so the next request is answered to the end.
    cut.dropAfterBytes = -1;
    h.web.server().setReply("esp", "/podkasto/elsendo.mp3", cut);
    h.env.clipboard.texts.clear();
    QTest::keyClick(h.list(9), Qt::Key_Return);
    h.settle();
    QCOMPARE(h.env.clipboard.texts, (QStringList{"ダウンロード再開", "保存終了。再生を行います。"}));
    QCOMPARE(fileText(saved), original);
    // The resumed request asks for the bytes from 100000 on, and the server sends the remaining
    // 100000 bytes, which complete the original once joined.
    QCOMPARE(h.web.server().requestDetails().last().headers.value("range"), QByteArray("bytes=100000-"));
    QCOMPARE(h.web.server().requestDetails().last().answeredBytes, 100000);
    QCOMPARE(h.list(9)->model()->index(0, 0).data().toString(), QString("elsendo*"));
    // A completed download leaves neither a part file nor a note.
    QVERIFY(!QFile::exists(saved + ".part"));
    QVERIFY(!QFile::exists(saved + ".resume"));
}

void TestMainWindow::keysWithoutSelection()
{
    Harness h("[TOLVANIR]\nmp3= 2\n");
    h.web.serveFixtureRoutes();
    h.build();
    h.action("stacioMB_9")->trigger();
    // Focusing the list through the menu selects no entry.
    const QStringList before = h.lists[9].texts();
    h.env.clipboard.texts.clear();
    const int requests = h.web.server().requests().size();
    // With nothing selected, reserve, unreserve and choose all do nothing: no text changes, no
    // announcement, no request.
    for (Qt::Key key : {Qt::Key_S, Qt::Key_Space, Qt::Key_Return})
        QTest::keyClick(h.list(9), key);
    QCOMPARE(h.lists[9].texts(), before);
    QVERIFY(h.env.clipboard.texts.isEmpty());
    QCOMPARE(h.controller().workState(), WorkState::Idle);
    QCOMPARE(h.web.server().requests().size(), requests);
}

// A double click chooses the selected entry (station 0's by its address).
void TestMainWindow::doubleClick()
{
    Harness h;
    h.web.serveFixtureRoutes();
    h.build();
    QVERIFY(h.lists[0].count() > 0 && h.lists[3].count() > 0);
    // Emitting doubleClicked for row 0 while nothing is selected opens nothing, so the action
    // follows the selection rather than the clicked index.
    Q_EMIT h.list(0)->doubleClicked(h.list(0)->model()->index(0, 0));  // nothing selected
    QVERIFY(h.env.opener.opened.isEmpty());
    h.window->selectEntry(0, 0);
    Q_EMIT h.list(0)->doubleClicked(h.list(0)->model()->index(0, 0));
    h.window->selectEntry(3, 0);
    Q_EMIT h.list(3)->doubleClicked(h.list(3)->model()->index(0, 0));
    // In the default mode, stations 0 and 3 both open the entry's address.
    QCOMPARE(h.env.opener.opened, (QStringList{h.lists[0].url(0), h.lists[3].url(0)}));
}

// While a download runs, Esc (and the menu command, there only then) stops
// it: "ダウンロード中止", no "@", nothing saved, no part kept; then Esc is
// station 12's button again.
void TestMainWindow::escCancelsDownload()
{
    Harness h("[TOLVANIR]\nmp3= 2\n");
    const QString audio = "http://" + h.web.network().host("esp") + "/podkasto/elsendo.mp3";
    h.web.serve("esp", "/", ("<a href=\"" + audio + "\">elsendo</a>").toUtf8());
    test::Reply slow;
    slow.contentType = "audio/mpeg";
    // 400000 bytes in 20000-byte chunks every 300 ms take twenty chunks, about six seconds, which
    // leaves time to cancel.
    slow.body = QByteArray(400000, 's');
    slow.chunkSize = 20000;
    slow.chunkDelayMs = 300;
    h.web.server().setReply("esp", "/podkasto/elsendo.mp3", slow);
    h.build();
    QAction* cancel = h.action("chushiMB");
    QCOMPARE(cancel->text(), QString("ﾀﾞｳﾝﾛｰﾄﾞ中止(&Q)"));
    // The cancel item is disabled while no download runs.
    QVERIFY(!cancel->isEnabled());
    h.action("stacioMB_9")->trigger();
    QTest::keyClick(h.list(9), Qt::Key_Down);
    QTest::keyClick(h.list(9), Qt::Key_Return);
    QVERIFY(cancel->isEnabled());
    QTRY_VERIFY(h.find<QProgressBar>("progressBar")->isVisible());
    // "@" marks the entry that is being downloaded.
    QCOMPARE(h.list(9)->model()->index(0, 0).data().toString(), QString("elsendo@"));
    h.env.opener.opened.clear();
    // Esc cancels the download while one runs.
    QTest::keyClick(h.window.get(), Qt::Key_Escape);
    QVERIFY(h.settle());
    QCOMPARE(h.env.clipboard.last(), QString("ダウンロード中止"));
    QCOMPARE(h.list(9)->model()->index(0, 0).data().toString(), QString("elsendo"));
    QVERIFY(!QFile::exists(h.dir.filePath("esp-elsendo.mp3")));
    QVERIFY(!QFile::exists(h.dir.filePath("esp-elsendo.mp3.part")));
    QVERIFY(h.env.opener.opened.isEmpty());  // the cancel opened no page
    QVERIFY(!cancel->isEnabled());
    QVERIFY(h.find<QProgressBar>("progressBar")->isHidden());

    // With the download gone, Esc opens the cxerizo page again.
    QTest::keyClick(h.window.get(), Qt::Key_Escape);
    QCOMPARE(h.env.opener.opened,
             QStringList{"http://" + h.web.network().host("cxerizo") + "/podkasto/radiocxerizo.htm"});

    // The menu command does the same.
    QTest::keyClick(h.list(9), Qt::Key_Return);
    QVERIFY(cancel->isEnabled());
    cancel->trigger();
    QVERIFY(h.settle());
    QCOMPARE(h.env.clipboard.last(), QString("ダウンロード中止"));
    QCOMPARE(h.list(9)->model()->index(0, 0).data().toString(), QString("elsendo"));
}

// 設定 › 放送局の選択: the fourteen stations, checked when read; a station
// left out keeps its button, list and focus-menu item, disabled, and tells
// the screen reader why. The choice is one key of the settings file; the
// other keys keep their bytes.
void TestMainWindow::stationChoiceMenu()
{
    // The CRLF line ends and the second section are part of the file, so the checks below can show
    // that every byte besides the one value is kept.
    const QByteArray before = "[TOLVANIR]\r\nmp3= 2\r\nmes= 1\r\nhozon=/srv/radio\r\nskip_stations=5\r\n[other]\r\nx=1\r\n";
    Harness h(before);
    // The settings menu is found by its text in the menu bar.
    QMenu* settings = nullptr;
    for (QAction* item : h.window->menuBar()->actions()) {
        if (item->text() == "設定(&S)")
            settings = item->menu();
    }
    QVERIFY(settings);
    QMenu* stations = h.find<QMenu>("kyokuMB");
    QCOMPARE(stations->menuAction()->text(), QString("放送局の選択(&E)"));
    QVERIFY(settings->actions().contains(stations->menuAction()));
    QCOMPARE(stations->actions().size(), 14);
    for (int s = 0; s < 14; ++s) {
        QAction* item = h.action(QStringLiteral("kyokuMP_%1").arg(s));
        QCOMPARE(item->text(), h.action(QStringLiteral("stacioMB_%1").arg(s))->text());
        QVERIFY(item->isCheckable());
        // Station 5, listed in skip_stations, is unchecked and its button disabled; every other
        // station is checked and enabled.
        QCOMPARE(item->isChecked(), s != 5);
        QCOMPARE(h.find<QPushButton>(QStringLiteral("Commandc_%1").arg(s))->isEnabled(), s != 5);
    }
    QPushButton* cuba = h.find<QPushButton>("Commandc_5");
    // The left-out station's button and list get stationLeftOutText as their description, and
    // station 4's list has none.
    QCOMPARE(cuba->accessibleDescription(), stationLeftOutText());
    QCOMPARE(h.list(5)->accessibleDescription(), stationLeftOutText());
    QVERIFY(h.list(4)->accessibleDescription().isEmpty());

    // Space switches the highlighted item and leaves the menu open.
    stations->popup(QPoint(0, 0));
    // Keys reach the menu only once it is shown on screen.
    QVERIFY(QTest::qWaitForWindowExposed(stations));
    stations->setActiveAction(h.action("kyokuMP_9"));
    QTest::keyClick(stations, Qt::Key_Space);
    QVERIFY(stations->isVisible());
    QVERIFY(!h.action("kyokuMP_9")->isChecked());
    QVERIFY(!h.find<QPushButton>("Commandc_9")->isEnabled());
    stations->close();
    QByteArray after = before;
    // Leaving station 9 out appends it after a comma, and only that value changes.
    after.replace("skip_stations=5", "skip_stations=5,9");
    QCOMPARE(fileText(h.env.context.settings.path()), after);

    // Every station read again: the key stays, empty; nothing else changes.
    h.action("kyokuMP_5")->trigger();
    h.action("kyokuMP_9")->trigger();
    QVERIFY(cuba->isEnabled());
    QVERIFY(cuba->accessibleDescription().isEmpty());
    // With every station read again, the key is kept with an empty value.
    after.replace("skip_stations=5,9", "skip_stations=");
    QCOMPARE(fileText(h.env.context.settings.path()), after);
    // Each switch is said: Qt's menus do not tell a screen reader that an
    // item was unchecked.
    QCOMPARE(h.env.clipboard.texts, (QStringList{"Radio Esperantoは読み込みません", "ｷｭｰﾊﾞ放送を読み込みます",
                                                 "Radio Esperantoを読み込みます"}));
}

// A run with stations left out asks their hosts nothing; their lists and
// items stay disabled after it, also when read again.
void TestMainWindow::leftOutStationsThroughARun()
{
    Harness h("[TOLVANIR]\nskip_stations=5,9\n");
    h.web.serveFixtureRoutes();
    h.build();
    QVERIFY(h.lists.isBuilt());
    // Request lines start with the host name and a blank; neither the kubo host nor the esp host
    // is asked.
    for (const QString& request : h.web.server().requests()) {
        QVERIFY2(!request.startsWith("kubo ") && !request.startsWith("esp "), qPrintable(request));
    }
    // The left-out stations' lists and focus items stay disabled after the build.
    for (const int s : {5, 9}) {
        QVERIFY(!h.list(s)->isEnabled());
        QVERIFY(!h.action(QStringLiteral("stacioMB_%1").arg(s))->isEnabled());
    }
    QVERIFY(h.list(2)->isEnabled());
    h.action("kyokuMP_9")->trigger();  // read from the next start on
    QVERIFY(h.find<QPushButton>("Commandc_9")->isEnabled());
    // The list and the focus item stay disabled until a run reads station 9.
    QVERIFY(!h.list(9)->isEnabled());
    QVERIFY(!h.action("stacioMB_9")->isEnabled());
}

// F1 where a station left out is concerned: its list's and its button's tag,
// and its item highlighted in the focus menu.
void TestMainWindow::f1OnLeftOutStation()
{
    Harness h("[TOLVANIR]\nskip_stations=5\n");
    // The tag is set by hand; F1 on the left-out list reports its station name and why it is left
    // out.
    h.env.context.state.focusName = "list1  5";
    h.action("kie")->trigger();
    QCOMPARE(h.env.clipboard.last(), "キューバ放送\r\n" + stationLeftOutText());
    h.env.context.state.focusName = "commandC  5";
    h.action("kie")->trigger();
    QCOMPARE(h.env.clipboard.last(), "フォーカスはキューバ放送のホームページ表示ボタン\r\n" + stationLeftOutText());
    // F1 does not move the focus to the disabled button.
    QVERIFY(!h.find<QPushButton>("Commandc_5")->hasFocus());

    // The focus menu's keys stop on its disabled items; F1 there says why.
    QMenu* focusMenu = h.find<QMenu>("listMB");
    focusMenu->popup(QPoint(0, 0));
    QVERIFY(QTest::qWaitForWindowExposed(focusMenu));
    QTest::keyClick(focusMenu, Qt::Key_K);  // ｷｭｰﾊﾞ放送(&K)
    // The menu's accelerator key stops on the disabled item.
    QCOMPARE(focusMenu->activeAction(), h.action("stacioMB_5"));
    QVERIFY(focusMenu->isVisible());
    h.env.clipboard.texts.clear();
    // F1 inside the open menu announces the highlighted item's name and the reason, and the menu
    // stays open.
    QTest::keyClick(focusMenu, Qt::Key_F1);
    QCOMPARE(h.env.clipboard.texts, QStringList{"ｷｭｰﾊﾞ放送\r\n" + stationLeftOutText()});
    QVERIFY(focusMenu->isVisible());
    focusMenu->close();
}

QTEST_MAIN(TestMainWindow)
#include "tst_main_window.moc"
