// SPDX-License-Identifier: GPL-3.0-or-later
// The saved-file screen as the user reaches it: from the main window's MP3
// menu, offscreen, worked with the keyboard against recording fakes.
#include "core/single_instance.h"
#include "lists/date_list.h"
#include "lists/station_table.h"
#include "support/fakes.h"
#include "ui/application.h"
#include "ui/files/files_window.h"
#include "ui/main/main_window.h"

#include "player/player.h"
#include "ui/player/player_window.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QListView>
#include <QPushButton>
#include <QMenu>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

using namespace tolvanir;

namespace {

// Builds one complete program per test in a fresh temporary directory, with recording fakes in
// place of the system. Members are built in declaration order, so dir exists before env, instance
// and app take its path, and app is destroyed before dir removes the files.
struct Harness {
    // Each Harness has its own lock file under dir, so no test shares the single-instance lock
    // with another.
    Harness() : env(dir.path()), instance(dir.filePath("lock")), app(env.context, instance, dir.path())
    {
        // The layout is radio (two MP3 files and an empty sub folder) and other (no files). The
        // folder and drive tests move between these.
        QDir top(dir.path());
        top.mkpath("radio/sub");
        top.mkpath("other");
        // a.mp3 gets the earlier day and b.mp3 the later one. Under the default newest-first order
        // b.mp3 is listed first, and under name order a.mp3 is.
        makeFile("radio/a.mp3", 1);
        makeFile("radio/b.mp3", 2);
        // Points "hozon" at radio. The tests expect the screen to open on this folder and LabelF
        // to show it.
        env.context.settings.iniWrite("hozon", path("radio"));
        env.context.settings.iniWrite("mes", "1");
        env.disk.info = ClusterInfo{1, 4096, 256 * 1024};
        // Nothing later can run without a started program, so a failed start ends the whole run
        // rather than one check.
        if (!app.start())
            qFatal("the program did not start");
        // The main window is made active and pending events are processed so the first key click
        // reaches a shown, active window.
        QApplication::setActiveWindow(app.mainWindow());
        QCoreApplication::processEvents();
    }

    // cleanPath keeps the expected strings free of doubled or trailing separators, so they compare
    // equal to the paths the screen shows.
    QString path(const QString& relative) const { return QDir::cleanPath(dir.filePath(relative)); }

    // Writes 3000 bytes and sets the modification time to noon on the given day. The listings in
    // the tests show each file as "3 kb".
    void makeFile(const QString& relative, int day)
    {
        QFile f(dir.filePath(relative));
        f.open(QIODevice::WriteOnly);
        f.write(QByteArray(3000, 'x'));
        f.setFileTime(QDateTime(QDate(2013, 3, day), QTime(12, 0)), QFileDevice::FileModificationTime);
    }

    // Alt+M in the main window, as the user opens the screen.
    FilesWindow* openScreen()
    {
        // Alt+M goes to the main window, as it would from the keyboard. processEvents lets the
        // screen be created and shown before the pointer is read.
        QTest::keyClick(app.mainWindow(), Qt::Key_M, Qt::AltModifier);
        QCoreApplication::processEvents();
        FilesWindow* files = app.filesWindow();
        // The screen is made active so later key clicks and F1 reach it. A null result is passed
        // back for the caller's QVERIFY.
        if (files)
            QApplication::setActiveWindow(files);
        return files;
    }

    // Looks up a child by object name under the files window only, so the screen must be open. A
    // missing control ends the run with its name.
    template <class T>
    T* find(const QString& name) const
    {
        T* found = app.filesWindow()->findChild<T*>(name);
        if (!found)
            qFatal("no control %s", qPrintable(name));
        return found;
    }

    // Returns the display text of column 0, row by row, as list1 shows it. An empty folder gives
    // an empty list.
    QStringList lines() const
    {
        QStringList out;
        const QAbstractItemModel* model = find<QListView>("list1")->model();
        for (int i = 0; i < model->rowCount(); ++i)
            out.append(model->index(i, 0).data().toString());
        return out;
    }

    QTemporaryDir dir;
    test::FakeEnvironment env;
    SingleInstance instance;
    Application app;
};

// An item view with no current index yields an empty string here rather than failing.
QString currentText(const QListView* view)
{
    return view->currentIndex().data().toString();
}

}  // namespace

// QTEST_MAIN runs the private slots in the order they are declared here, after initTestCase. Every
// test builds its own Harness.
class TestFilesWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void opensFromMainWindow();
    void controlsAndMenus();
    void fileListKeys();
    void enterPlaysInThePlayerWindow();
    void folderListKeys();
    void driveListKeys();
    void deleteThroughMenu();
    void sortOptionsByAltKeys();
    void focusMenu();
    void f1Report();
    void backWithAltR();
    void f1AfterReturnReportsMainWindowFocus_data();
    void f1AfterReturnReportsMainWindowFocus();
    void arrowOnOptionEndsWhereItMoves_data();
    void arrowOnOptionEndsWhereItMoves();
    void focusOptionsReportedByF1_data();
    void focusOptionsReportedByF1();
    void otherLetterCaseIsAnotherFolder();
    void drivesAnnouncedByVolumeName();

private:
    // Lives as long as the test object, so the XDG paths set in initTestCase stay valid for every
    // test.
    QTemporaryDir m_home;
};

// Nothing the program reads or writes by default (the podcasts' files and
// library among them) lands outside the test.
void TestFilesWindow::initTestCase()
{
    // The variables are set before any Harness exists, so paths resolved by the program from the
    // start already point under m_home.
    qputenv("XDG_CONFIG_HOME", m_home.filePath("config").toUtf8());
    qputenv("XDG_CACHE_HOME", m_home.filePath("cache").toUtf8());
    qputenv("XDG_DATA_HOME", m_home.filePath("data").toUtf8());
}

void TestFilesWindow::opensFromMainWindow()
{
    Harness h;
    FilesWindow* files = h.openScreen();
    QVERIFY(files);
    QVERIFY(files->isVisible());
    // The screen replaces the main window: one hides while the other shows.
    QVERIFY(!h.app.mainWindow()->isVisible());
    QCOMPARE(files->objectName(), QStringLiteral("tolvanir0"));
    QCOMPARE(files->windowTitle(), QStringLiteral("tolvanir　MP3ファイル画面"));
    QCOMPARE(h.find<QLabel>("LabelF")->text(), h.path("radio"));
    // b.mp3 comes first because its later day wins under the default date-descending order
    // (OptionS_0).
    QCOMPARE(h.lines(), (QStringList{"b.mp3" + QString(25, ' ') + "         3 kb",
                                     "a.mp3" + QString(25, ' ') + "         3 kb"}));
    auto* fileList = h.find<QListView>("list1");
    // Focus arrives through the event loop, so the check retries until the file list has it.
    QTRY_VERIFY(fileList->hasFocus());
    QCOMPARE(currentText(fileList), h.lines().first());
    QCOMPARE(currentText(h.find<QListView>("Dir1")), h.path("radio"));
    // Drive entries read "path [name]". Here the fake's default volume shows as the root.
    QCOMPARE(currentText(h.find<QListView>("Drive1")), QStringLiteral("/ [root]"));
    QCOMPARE(h.env.context.state.focusName, QStringLiteral("list1"));
    QVERIFY(h.find<QRadioButton>("OptionF_0")->isChecked());
    QVERIFY(h.find<QRadioButton>("OptionS_0")->isChecked());
}

void TestFilesWindow::controlsAndMenus()
{
    Harness h;
    QVERIFY(h.openScreen());
    QCOMPARE(h.find<QListView>("list1")->accessibleName(), QStringLiteral("ファイルリスト"));
    QCOMPARE(h.find<QListView>("Dir1")->accessibleName(), QStringLiteral("フォルダリスト"));
    QCOMPARE(h.find<QListView>("Drive1")->accessibleName(), QStringLiteral("ドライブリスト"));
    // The four focus-move options, checked in order against OptionF_0 to OptionF_3.
    const QStringList optionCaptions{"ﾌｧｲﾙ", "ﾌｫﾙﾀﾞ", "ﾄﾞﾗｲﾌﾞ", "他"};
    for (int i = 0; i < 4; ++i)
        QCOMPARE(h.find<QRadioButton>(QStringLiteral("OptionF_%1").arg(i))->text(), optionCaptions[i]);
    QCOMPARE(h.find<QRadioButton>("OptionS_0")->text(), QStringLiteral("作成日 降順(&T)"));
    QCOMPARE(h.find<QRadioButton>("OptionS_1")->text(), QStringLiteral("名前順(&N)"));
    const QList<std::pair<const char*, const char*>> items{
        {"focusM_0", "ﾌｧｲﾙに移動(&0)"}, {"focusM_1", "ﾌｫﾙﾀﾞに移動(&1)"}, {"focusM_2", "ﾄﾞﾗｲﾌﾞに移動(&2)"},
        {"downMB", "保存先変更(&C)"},   {"Foldermk", "ﾌｫﾙﾀﾞ作成(&M)"},   {"delMB", "削除(&D)"},
        {"sort_0", "作成日順"},         {"sort_1", "名前順"},            {"helpm_0", "保存されているMP3ファイルの再生方法"},
        {"helpm_1", "MP３ファイルの削除の方法"}, {"helpm_4", "保存先の変更方法"}, {"modoru", "戻る(&R)"}};
    // The captions are UTF-8 byte literals, so they are converted before comparing with the
    // actions' QString text.
    for (const auto& [name, caption] : items)
        QCOMPARE(h.find<QAction>(name)->text(), QString::fromUtf8(caption));
    QCOMPARE(h.find<QMenu>("focusMB")->title(), QStringLiteral("フォーカス(&F)"));
    QCOMPARE(h.find<QMenu>("sortMB")->title(), QStringLiteral("並び替え(&S)"));
    QCOMPARE(h.find<QMenu>("helpbar")->title(), QStringLiteral("ｶﾞｲﾄﾞ(&G)"));
    QCOMPARE(h.find<QAction>("kie")->shortcut(), QKeySequence(Qt::Key_F1));
    // Delete is on because the opening folder holds two files (deleteThroughMenu shows it turning
    // off once the list is empty).
    QVERIFY(h.find<QAction>("delMB")->isEnabled());
}

// With the built-in player (the default), Enter plays the file in the
// player window; Alt+R there comes back to this screen while it plays on.
void TestFilesWindow::enterPlaysInThePlayerWindow()
{
    Harness h;
    FilesWindow* files = h.openScreen();
    QVERIFY(files);
    auto* fileList = h.find<QListView>("list1");
    QTRY_VERIFY(fileList->hasFocus());
    // Down moves from b.mp3, the first row, to a.mp3.
    QTest::keyClick(fileList, Qt::Key_Down);
    QTest::keyClick(fileList, Qt::Key_Return);
    // The system opener fake stays empty, so the file went to the built-in player and not to the
    // system.
    QVERIFY(h.env.opener.opened.isEmpty());
    QCOMPARE(h.app.player().request().source, h.path("radio") + "/a.mp3");
    PlayerWindow* player = h.app.playerWindow();
    QTRY_VERIFY(player->isVisible());
    QVERIFY(!files->isVisible());
    QCOMPARE(player->findChild<QPlainTextEdit*>("titleText")->toPlainText(), QStringLiteral("a.mp3"));
    QApplication::setActiveWindow(player);
    QTest::keyClick(player, Qt::Key_R, Qt::AltModifier);
    QTRY_VERIFY(files->isVisible());
    QVERIFY(!player->isVisible());
    // The source is unchanged after returning, so going back did not replace the playing request.
    QCOMPARE(h.app.player().request().source, h.path("radio") + "/a.mp3");
}

void TestFilesWindow::fileListKeys()
{
    Harness h;
    // With the system method, Enter hands the path to the opener fake instead of the player
    // window.
    h.env.context.prefs.setPlaybackMethod(PlaybackMethod::System);  // the system's player, as before
    QVERIFY(h.openScreen());
    auto* fileList = h.find<QListView>("list1");
    QTRY_VERIFY(fileList->hasFocus());
    QTest::keyClick(fileList, Qt::Key_Down);
    QCOMPARE(currentText(fileList), h.lines()[1]);
    QTest::keyClick(fileList, Qt::Key_Return);
    QCOMPARE(h.env.opener.opened, QStringList{h.path("radio") + "/a.mp3"});
    // Cleared so the comparison below sees only what moving to the folder list announces.
    h.env.clipboard.texts.clear();
    QTest::keyClick(fileList, Qt::Key_Left);
    QVERIFY(h.find<QListView>("Dir1")->hasFocus());
    // The recorded focus name for the folder list is "listdir", not its object name Dir1. The
    // matching focus option, OptionF_1, is turned on as well.
    QCOMPARE(h.env.context.state.focusName, QStringLiteral("listdir"));
    QVERIFY(h.find<QRadioButton>("OptionF_1")->isChecked());
    QCOMPARE(h.env.clipboard.texts, QStringList{"ﾌｫｰｶｽはﾌｫﾙﾀﾞﾘｽﾄです。選択されているのは　" + h.path("radio")});
}

void TestFilesWindow::folderListKeys()
{
    Harness h;
    QVERIFY(h.openScreen());
    auto* folders = h.find<QListView>("Dir1");
    // Focus is given directly. Only the arrow keys below are checked for announcements.
    folders->setFocus();
    QCOMPARE(currentText(folders), h.path("radio"));
    h.env.clipboard.texts.clear();
    // Up goes from radio to other, the folder listed before it. The new path is copied to the
    // clipboard fake.
    QTest::keyClick(folders, Qt::Key_Up);
    QCOMPARE(h.env.clipboard.texts, QStringList{h.path("other")});
    QCOMPARE(currentText(folders), h.path("other"));
    // Selecting a folder reloads the file list at once, and other holds no MP3 files.
    QVERIFY(h.lines().isEmpty());
    QTest::keyClick(folders, Qt::Key_Down);
    QCOMPARE(currentText(folders), h.path("radio"));
    QCOMPARE(h.lines().size(), 2);
    // Right enters the sub folder. Both the folder label and the announcement follow it.
    QTest::keyClick(folders, Qt::Key_Right);  // radio has one sub-folder
    QCOMPARE(h.env.clipboard.last(), h.path("radio/sub"));
    QCOMPARE(currentText(folders), h.path("radio/sub"));
    QCOMPARE(h.find<QLabel>("LabelF")->text(), h.path("radio/sub"));
    QTest::keyClick(folders, Qt::Key_Up);
    QCOMPARE(currentText(folders), h.path("radio"));
    // Return takes the focus to the file list and keeps radio's two files listed.
    QTest::keyClick(folders, Qt::Key_Return);
    QVERIFY(h.find<QListView>("list1")->hasFocus());
    QCOMPARE(h.lines().size(), 2);
    folders->setFocus();
    // Left continues the move leftward: file list, folder list, then drive list.
    QTest::keyClick(folders, Qt::Key_Left);
    QVERIFY(h.find<QListView>("Drive1")->hasFocus());
}

void TestFilesWindow::driveListKeys()
{
    Harness h;
    // Two-field entries are mount path and name. These have no third field, so they are announced
    // by mount path (compare drivesAnnouncedByVolumeName).
    h.env.disk.volumeList = {{"/", "root"}, {h.path("other"), "card"}};
    QVERIFY(h.openScreen());
    auto* drives = h.find<QListView>("Drive1");
    drives->setFocus();
    QCOMPARE(h.env.clipboard.last(), QStringLiteral("ﾌｫｰｶｽはﾄﾞﾗｲﾌﾞﾘｽﾄです。"));
    QTest::keyClick(drives, Qt::Key_Down);
    // Moving to row 1 announces its mount path followed by the drive suffix, and makes that path
    // the current folder.
    QCOMPARE(h.env.clipboard.last(), h.path("other") + "ﾄﾞﾗｲﾌﾞ");
    QCOMPARE(drives->currentIndex().row(), 1);
    QCOMPARE(h.find<QLabel>("LabelF")->text(), h.path("other"));
    QTest::keyClick(drives, Qt::Key_Return);
    // Return moves focus to the folder list, which now lists the chosen drive's folder.
    QVERIFY(h.find<QListView>("Dir1")->hasFocus());
    QCOMPARE(currentText(h.find<QListView>("Dir1")), h.path("other"));
}

void TestFilesWindow::deleteThroughMenu()
{
    Harness h;
    // The dialog fake answers yes once. It is refilled before the second delete.
    h.env.dialogs.answers = {true};
    QVERIFY(h.openScreen());
    QTRY_VERIFY(h.find<QListView>("list1")->hasFocus());
    // Alt+D deletes the current row, b.mp3, after asking about it by name. The file is gone from
    // disk, not only from the list.
    QTest::keyClick(h.app.filesWindow(), Qt::Key_D, Qt::AltModifier);
    QCOMPARE(h.env.dialogs.questions, QStringList{"b.mp3を削除しますか"});
    QVERIFY(!QFile::exists(h.dir.filePath("radio/b.mp3")));
    QCOMPARE(h.lines().size(), 1);
    h.env.dialogs.answers = {true};
    QTest::keyClick(h.app.filesWindow(), Qt::Key_D, Qt::AltModifier);
    QVERIFY(h.lines().isEmpty());
    // With no file left to select, delete is turned off.
    QVERIFY(!h.find<QAction>("delMB")->isEnabled());
}

void TestFilesWindow::sortOptionsByAltKeys()
{
    Harness h;
    QVERIFY(h.openScreen());
    // A mnemonic clicks its option button a moment after the key.
    QTest::keyClick(h.app.filesWindow(), Qt::Key_N, Qt::AltModifier);
    QTRY_COMPARE(h.env.context.state.sortOrder, 1);
    QVERIFY(h.find<QRadioButton>("OptionS_1")->isChecked());
    // Sort order 1 is name order, so a.mp3 now leads.
    QVERIFY(h.lines().first().startsWith("a.mp3"));
    // Changing the order through a mnemonic leaves the focus on the file list.
    QVERIFY(h.find<QListView>("list1")->hasFocus());
    QTest::keyClick(h.app.filesWindow(), Qt::Key_T, Qt::AltModifier);
    QTRY_COMPARE(h.env.context.state.sortOrder, 0);
    QVERIFY(h.find<QRadioButton>("OptionS_0")->isChecked());
    QVERIFY(h.lines().first().startsWith("b.mp3"));
    // The menu action acts at once, so no retry is needed, and it keeps the option button in step.
    h.find<QAction>("sort_1")->trigger();
    QVERIFY(h.find<QRadioButton>("OptionS_1")->isChecked());
    QVERIFY(h.lines().first().startsWith("a.mp3"));
}

void TestFilesWindow::focusMenu()
{
    Harness h;
    QVERIFY(h.openScreen());
    // The focus menu entry both moves the focus and checks the matching focus option.
    h.find<QAction>("focusM_2")->trigger();
    QVERIFY(h.find<QListView>("Drive1")->hasFocus());
    QVERIFY(h.find<QRadioButton>("OptionF_2")->isChecked());
    // Option 3 ("他") sends the focus on to the sort options. The recorded focus name becomes the
    // sort option's two-line description.
    h.find<QRadioButton>("OptionF_3")->click();
    QVERIFY(h.find<QRadioButton>("OptionS_0")->hasFocus());
    QCOMPARE(h.env.context.state.focusName, QStringLiteral("並び替えオプションボタン\r\n作成日降順"));
    h.find<QAction>("focusM_0")->trigger();
    QVERIFY(h.find<QListView>("list1")->hasFocus());
}

void TestFilesWindow::f1Report()
{
    Harness h;
    QVERIFY(h.openScreen());
    QTRY_VERIFY(h.find<QListView>("list1")->hasFocus());
    // With announcements set to None, F1's report is expected in the message dialog fake. It
    // covers the focused list, the file count and the selected file.
    h.env.context.prefs.setAnnouncementMode(AnnouncementMode::None);
    QTest::keyClick(h.app.filesWindow(), Qt::Key_F1);
    QCOMPARE(h.env.dialogs.messages,
             QStringList{"フォーカスはファイルリスト\r\n\r\nMP３ファイルの数は  2。\r\n\r\n選択されているファイルは \r\nb.mp3\r\n"});
}

void TestFilesWindow::backWithAltR()
{
    Harness h;
    QVERIFY(h.openScreen());
    QTest::keyClick(h.app.filesWindow(), Qt::Key_R, Qt::AltModifier);
    QVERIFY(h.app.mainWindow()->isVisible());
    // The screen is gone only after event processing, so the check retries. Its pointer is then
    // null.
    QTRY_VERIFY(!h.app.filesWindow());
    // Opened again, the screen starts afresh from the download folder.
    QVERIFY(h.openScreen());
    // A second opening starts again from "hozon", not from the folder last shown.
    QCOMPARE(h.find<QLabel>("LabelF")->text(), h.path("radio"));
}

// Back from the saved-file screen, F1 reports the main window's control that
// has the focus, not the screen's file list, and leaves the focus there.
void TestFilesWindow::f1AfterReturnReportsMainWindowFocus_data()
{
    // Each listed control is focused in turn before the screen opens. Only the last leaves the
    // focus, unless the window moves it.
    QTest::addColumn<QStringList>("focused");  // the main window's controls, in turn
    QTest::addColumn<QString>("reported");
    QTest::addColumn<QString>("focusAfter");
    QTest::newRow("URL box") << QStringList{"Text1"} << "フォーカスはURL表示テキストボックス　" << "Text1";
    // Reports the station name with the date of the entry selected by selectEntry(5, 1), the
    // second of station 5's two entries.
    QTest::newRow("station 5's date list, lists built")
        << QStringList{"list1_5"} << stationName(5) + "\r\n2013-02-17" << "list1_5";
    QTest::newRow("station button 4") << QStringList{"Commandc_4"}
                                      << "フォーカスは" + stationName(4) + "のホームページ表示ボタン" << "Commandc_4";
    // Commandx is focused last, yet the URL box is expected both in the report and as the final
    // focus.
    QTest::newRow("exit button after the URL box") << QStringList{"Text1", "Commandx"}
                                                   << "フォーカスはURL表示テキストボックス　" << "Text1";
}

void TestFilesWindow::f1AfterReturnReportsMainWindowFocus()
{
    QFETCH(QStringList, focused);
    QFETCH(QString, reported);
    QFETCH(QString, focusAfter);
    Harness h;
    MainWindow* main = h.app.mainWindow();
    // Station 0 gets one entry and station 5 two. Both date lists are enabled and marked built, so
    // the list controls can take focus and be reported.
    h.app.lists()[0].append("2013-03-11", "mms://cri/a.mp3");
    h.app.lists()[5].append("2013-02-10", "http://kubo/a.mp3");
    h.app.lists()[5].append("2013-02-17", "http://kubo/b.mp3");
    main->enableDateList(0);
    main->enableDateList(5);
    main->showListsBuilt();
    main->selectEntry(5, 1);
    for (const QString& name : focused) {
        auto* widget = main->findChild<QWidget*>(name);
        QVERIFY2(widget, qPrintable(name));
        widget->setFocus(Qt::TabFocusReason);
        QVERIFY(widget->hasFocus());
    }
    QVERIFY(h.openScreen());
    // Waits until the screen has recorded its own file-list focus. That is the stale value F1 must
    // not report after returning.
    QTRY_COMPARE(h.env.context.state.focusName, QStringLiteral("list1"));
    QTest::keyClick(h.app.filesWindow(), Qt::Key_R, Qt::AltModifier);
    QTRY_VERIFY(!h.app.filesWindow());
    QVERIFY(main->isVisible());
    QApplication::setActiveWindow(main);
    QCoreApplication::processEvents();
    // Cleared so the single expected entry comes only from the F1 below.
    h.env.clipboard.texts.clear();

    QTest::keyClick(main, Qt::Key_F1);
    QCOMPARE(h.env.clipboard.texts, QStringList{reported});
    QVERIFY(main->findChild<QWidget*>(focusAfter)->hasFocus());
    // list1_0 is the first station's date list, which must not take the focus while the main
    // window comes back.
    QVERIFY(!main->findChild<QWidget*>("list1_0")->hasFocus());
}

// An arrow key on the option button that is on turns the next one on,
// which acts, and the focus ends where that option sends it; it does not
// come back to the option.
void TestFilesWindow::arrowOnOptionEndsWhereItMoves_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("checked");
    QTest::addColumn<QString>("focusAfter");
    // The sort order column stays 0 for the focus options, which do not change it.
    QTest::addColumn<int>("sortOrder");
    QTest::newRow("Right on 作成日") << "OptionS_0" << int(Qt::Key_Right) << "OptionS_1" << "list1" << 1;
    QTest::newRow("Left on 名前順") << "OptionS_1" << int(Qt::Key_Left) << "OptionS_0" << "list1" << 0;
    QTest::newRow("Right on ﾌｧｲﾙ") << "OptionF_0" << int(Qt::Key_Right) << "OptionF_1" << "Dir1" << 0;
    QTest::newRow("Right on ﾌｫﾙﾀﾞ") << "OptionF_1" << int(Qt::Key_Right) << "OptionF_2" << "Drive1" << 0;
    QTest::newRow("Left on ﾄﾞﾗｲﾌﾞ") << "OptionF_2" << int(Qt::Key_Left) << "OptionF_1" << "Dir1" << 0;
}

void TestFilesWindow::arrowOnOptionEndsWhereItMoves()
{
    QFETCH(QString, option);
    QFETCH(int, key);
    QFETCH(QString, checked);
    QFETCH(QString, focusAfter);
    QFETCH(int, sortOrder);
    Harness h;
    QVERIFY(h.openScreen());
    auto* start = h.find<QRadioButton>(option);
    // To start on name order, the order is first set through the menu, so that Left back to
    // OptionS_0 visibly changes it from 1 to 0.
    if (option == "OptionS_1") {
        h.find<QAction>("sort_1")->trigger();
        QCOMPARE(h.env.context.state.sortOrder, 1);
    }
    start->setChecked(true);  // the focus place it shows, or the order in effect
    start->setFocus(Qt::TabFocusReason);
    QVERIFY(start->hasFocus());
    QList<QWidget*> focusPath;
    // Records every widget that takes the focus while the key acts. The files window as context
    // ties the connection to the screen.
    const QMetaObject::Connection watch = QObject::connect(
        qApp, &QApplication::focusChanged, h.app.filesWindow(), [&](QWidget*, QWidget* now) { focusPath.append(now); });

    QTest::keyClick(start, Qt::Key(key));
    QCoreApplication::processEvents();
    // Disconnected here, before focusPath goes out of scope ahead of the Harness, so focus changes
    // during teardown cannot write to the list.
    QObject::disconnect(watch);

    QVERIFY(h.find<QRadioButton>(checked)->isChecked());
    QCOMPARE(h.env.context.state.sortOrder, sortOrder);
    QWidget* target = h.find<QWidget>(focusAfter);
    QVERIFY2(target->hasFocus(), qPrintable(QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                                                         : QString("nothing")));
    QVERIFY(!focusPath.isEmpty());
    QCOMPARE(focusPath.last(), target);
    // Appearing once, as the last entry, shows the focus went straight to the target and did not
    // come back to the option button.
    QCOMPARE(focusPath.count(target), 1);  // reached once, never left again
}

// The focus option buttons record their own tags; F1 there reports them.
void TestFilesWindow::focusOptionsReportedByF1_data()
{
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("reported");
    QTest::newRow("ﾌｧｲﾙ") << 0 << "フォーカスはフォーカス移動オプションボタン\r\nファイル";
    QTest::newRow("ﾌｫﾙﾀﾞ") << 1 << "フォーカスはフォーカス移動オプションボタン\r\nフォルダ";
    QTest::newRow("ﾄﾞﾗｲﾌﾞ") << 2 << "フォーカスはフォーカス移動オプションボタン\r\nドライブ";
    QTest::newRow("他") << 3 << "フォーカスはフォーカス移動オプションボタン\r\n他";
}

void TestFilesWindow::focusOptionsReportedByF1()
{
    QFETCH(int, option);
    QFETCH(QString, reported);
    Harness h;
    QVERIFY(h.openScreen());
    // Reached by Tab from the sort options, as the user reaches them.
    h.find<QRadioButton>("OptionS_0")->setFocus(Qt::TabFocusReason);
    auto* button = h.find<QRadioButton>(QStringLiteral("OptionF_%1").arg(option));
    button->setFocus(Qt::TabFocusReason);
    QVERIFY(button->hasFocus());
    QTest::keyClick(h.app.filesWindow(), Qt::Key_F1);
    QCOMPARE(h.env.dialogs.messages, QStringList{reported});
    // F1 only reports. The focus stays on the option button.
    QVERIFY(button->hasFocus());
}

// Folders whose names differ only in letter case are two folders.
void TestFilesWindow::otherLetterCaseIsAnotherFolder()
{
    Harness h;
    // RADIO is made after the harness starts but before the screen opens, so the folder list
    // includes it beside radio.
    QVERIFY(QDir(h.dir.path()).mkpath("RADIO"));
    QVERIFY(h.openScreen());
    auto* folders = h.find<QListView>("Dir1");
    folders->setFocus();
    QCOMPARE(currentText(folders), h.path("radio"));
    QTest::keyClick(folders, Qt::Key_Up);  // RADIO sorts next to radio
    QCOMPARE(h.find<QLabel>("LabelF")->text(), h.path("RADIO"));
    h.env.dialogs.answers = {true};
    // Alt+C asks, through the yes-answering fake, to make the selected folder the download folder.
    QTest::keyClick(h.app.filesWindow(), Qt::Key_C, Qt::AltModifier);
    QCOMPARE(h.env.dialogs.messages, QStringList());
    QCOMPARE(h.env.dialogs.questions, QStringList{"ﾀﾞｳﾝﾛｰﾄﾞ先を " + h.path("RADIO") + " に変更しますか？"});
    // The stored folder is RADIO exactly, not radio, which it would be if the names were treated
    // as one folder.
    QCOMPARE(h.env.context.prefs.downloadFolder(), h.path("RADIO"));
}

// The drives are announced by their volume names where they have one, by
// their mount paths otherwise.
void TestFilesWindow::drivesAnnouncedByVolumeName()
{
    Harness h;
    // The three-field entry carries a volume name, KARTO; the two-field entries do not. The radio
    // entry's mount path is the opening folder.
    h.env.disk.volumeList = {{"/", "sda1"}, {h.path("other"), "KARTO", "KARTO"}, {h.path("radio"), "sdc1"}};
    QVERIFY(h.openScreen());
    auto* drives = h.find<QListView>("Drive1");
    QCOMPARE(drives->accessibleName(), QStringLiteral("ドライブリスト"));
    // The list starts on row 2, the entry mounted at radio, the folder the screen opened on.
    QCOMPARE(drives->currentIndex().row(), 2);
    drives->setFocus();
    // Gaining the focus announces the list and the selected drive, by mount path here since that
    // entry has no volume name.
    QCOMPARE(h.env.clipboard.last(), "ﾌｫｰｶｽはﾄﾞﾗｲﾌﾞﾘｽﾄです。選択されているﾄﾞﾗｲﾌﾞは" + h.path("radio") + "ﾄﾞﾗｲﾌﾞ");
    QTest::keyClick(drives, Qt::Key_Up);
    QCOMPARE(h.env.clipboard.last(), QStringLiteral("KARTOﾄﾞﾗｲﾌﾞ"));
    QCOMPARE(drives->currentIndex().row(), 1);
    // The displayed text keeps the "path [name]" form, while the announcement uses the volume name
    // alone.
    QCOMPARE(currentText(drives), h.path("other") + " [KARTO]");
    QTest::keyClick(drives, Qt::Key_Up);
    QCOMPARE(h.env.clipboard.last(), QStringLiteral("/ﾄﾞﾗｲﾌﾞ"));
    QCOMPARE(drives->currentIndex().row(), 0);
    QTest::keyClick(drives, Qt::Key_Down);
    QCOMPARE(h.env.clipboard.last(), QStringLiteral("KARTOﾄﾞﾗｲﾌﾞ"));
    // Leaving and returning repeats the full focus announcement, now naming the KARTO drive.
    h.find<QListView>("list1")->setFocus();
    drives->setFocus();
    QCOMPARE(h.env.clipboard.last(), QStringLiteral("ﾌｫｰｶｽはﾄﾞﾗｲﾌﾞﾘｽﾄです。選択されているﾄﾞﾗｲﾌﾞはKARTOﾄﾞﾗｲﾌﾞ"));
}

QTEST_MAIN(TestFilesWindow)
#include "tst_files_window.moc"
