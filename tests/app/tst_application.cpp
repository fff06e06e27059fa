// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/single_instance.h"
#include "support/fakes.h"
#include "ui/application.h"
#include "ui/files/files_window.h"
#include "ui/main/main_window.h"
#include "ui/main/splash_window.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

using namespace tolvanir;

// Starts the Application on FakeEnvironment's fakes in temporary folders and checks its windows,
// its preferences and the messages it shows.
class TestApplication : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void startsIntoMainWindow();
    void secondInstanceRefused();
    void filesScreenSwitch();
    void unreadableSettingsKept();
    void missingDownloadFolderToldAtStart_data();
    void missingDownloadFolderToldAtStart();

private:
    // Holds the XDG folders of the whole test case and lives as long as the test object.
    QTemporaryDir m_home;
};

// Nothing the program reads or writes by default (the podcasts' files and
// library among them) lands outside the test.
void TestApplication::initTestCase()
{
    // Set before any test slot runs, so every later lookup of these variables in this process
    // resolves into m_home.
    qputenv("XDG_CONFIG_HOME", m_home.filePath("config").toUtf8());
    qputenv("XDG_CACHE_HOME", m_home.filePath("cache").toUtf8());
    qputenv("XDG_DATA_HOME", m_home.filePath("data").toUtf8());
}

void TestApplication::startsIntoMainWindow()
{
    QTemporaryDir dir;
    test::FakeEnvironment env(dir.path());
    // A stored mp3 of "5" is expected to read back as DownloadMode::TempFile.
    env.context.settings.iniWrite("mp3", "5");
    // These fake disk figures are what the label is expected to show as 2,048MB free.
    env.disk.info = ClusterInfo{1, 4096, 256 * 2048};
    SingleInstance instance(dir.filePath("lock"));
    Application app(env.context, instance, dir.path());
    QVERIFY(app.start());
    // After start the splash window still exists but is hidden, while the main window, under its
    // own object name, is shown.
    QCOMPARE(app.splash()->objectName(), QString("tolvanir"));
    QCOMPARE(app.splash()->windowTitle(), QString("Tolvanir 7.42"));
    QVERIFY(app.splash()->isHidden());
    QCOMPARE(app.mainWindow()->objectName(), QString("tolvanirJ"));
    QCOMPARE(app.mainWindow()->windowTitle(), QString("Tolvanir 7.42"));
    QVERIFY(app.mainWindow()->isVisible());
    QCOMPARE(env.context.prefs.downloadMode(), DownloadMode::TempFile);
    QCOMPARE(env.context.prefs.announcementMode(), AnnouncementMode::Clipboard);
    // With no hozon stored, the download folder is the folder handed to FakeEnvironment and
    // Application.
    QCOMPARE(env.context.prefs.downloadFolder(), dir.path());
    auto* label = app.mainWindow()->findChild<QLabel*>("LabelSV");
    QVERIFY(label);
    // The label joins the folder and the free space with a full-width space.
    QCOMPARE(label->text(), dir.path() + "　(空き=2,048MB)");
    // A start with readable settings and an existing folder shows no message.
    QVERIFY(env.dialogs.messages.isEmpty());
}

void TestApplication::secondInstanceRefused()
{
    QTemporaryDir dir;
    SingleInstance running(dir.filePath("lock"));
    // This instance holds the lock for the rest of the test, so the second one cannot take it.
    QVERIFY(running.acquire());

    test::FakeEnvironment env(dir.path());
    SingleInstance second(dir.filePath("lock"));
    Application app(env.context, second, dir.path());
    // A refused start shows exactly one message and creates neither window.
    QVERIFY(!app.start());
    QCOMPARE(env.dialogs.messages, QStringList{" 実行中"});
    QVERIFY(!app.mainWindow());
    QVERIFY(!app.splash());
}

void TestApplication::filesScreenSwitch()
{
    QTemporaryDir dir;
    test::FakeEnvironment env(dir.path());
    SingleInstance instance(dir.filePath("lock"));
    Application app(env.context, instance, dir.path());
    QVERIFY(app.start());
    // Triggering the action hides the main window and shows the files window; the files window's
    // "modoru" action brings the main window back.
    app.mainWindow()->findChild<QAction*>("mp3MB")->trigger();
    QVERIFY(app.filesWindow());
    QVERIFY(app.filesWindow()->isVisible());
    QCOMPARE(app.filesWindow()->windowTitle(), QString("tolvanir　MP3ファイル画面"));
    QVERIFY(!app.mainWindow()->isVisible());
    app.filesWindow()->findChild<QAction*>("modoru")->trigger();
    QVERIFY(app.mainWindow()->isVisible());
    // The files window goes away only once the event loop has run, so QTRY_VERIFY keeps processing
    // events until it does.
    QTRY_VERIFY(!app.filesWindow());
    // Going back to the main window does not end the program.
    QCOMPARE(env.program.ends, 0);
}

// A settings file that cannot be read: the program starts on defaults, says
// so once, and does not write the download mode it writes at every start.
void TestApplication::unreadableSettingsKept()
{
    QTemporaryDir dir;
    // A folder under the settings file's name makes the file unreadable.
    QVERIFY(QDir(dir.path()).mkdir("tolvanir.ini"));
    test::FakeEnvironment env(dir.path());
    SingleInstance instance(dir.filePath("lock"));
    Application app(env.context, instance, dir.path());
    QVERIFY(app.start());
    QCOMPARE(env.dialogs.messages, QStringList{"設定ファイルを読めません。設定は保存されません。"});
    // With settings unreadable, the download mode is Open and the announcement mode Clipboard.
    QCOMPARE(env.context.prefs.downloadMode(), DownloadMode::Open);
    QCOMPARE(env.context.prefs.announcementMode(), AnnouncementMode::Clipboard);
    // The folder is left in place: nothing was written over it.
    QVERIFY(QFileInfo(dir.filePath("tolvanir.ini")).isDir());
    QVERIFY(QDir(dir.path()).rmdir("tolvanir.ini"));
    env.context.settings.iniWrite("mes", " 2");  // readable again: still not written in this run
    // No settings file appears even once the folder is gone.
    QVERIFY(!QFile::exists(dir.filePath("tolvanir.ini")));
}

// A stored download folder that is not there stays stored; the user is told
// once, and the settings file keeps every byte.
void TestApplication::missingDownloadFolderToldAtStart_data()
{
    // Rows cannot know the temporary folder, so {tmp} is replaced in both columns before use.
    QTest::addColumn<QString>("folder");  // {tmp} is the test's folder
    QTest::addColumn<QString>("told");
    // The message and the folder are parted by "\r\n".
    QTest::newRow("removed") << "{tmp}/gone" << "保存先のフォルダがありません。\r\n{tmp}/gone";
    // A folder under /media gets the message about the drive instead of the one for a missing
    // folder.
    QTest::newRow("on a disk not mounted")
        << "/media/nobody/USB-TOLVANIR/radio"
        << "保存先のフォルダが使えません。ドライブが接続されているか確かめてください。\r\n/media/nobody/USB-TOLVANIR/radio";
}

void TestApplication::missingDownloadFolderToldAtStart()
{
    QFETCH(QString, folder);
    QFETCH(QString, told);
    QTemporaryDir dir;
    folder.replace("{tmp}", dir.path());
    told.replace("{tmp}", dir.path());
    test::FakeEnvironment env(dir.path());
    // mp3 is stored as " 0", with a leading space.
    env.context.settings.iniWrite("mp3", " 0");
    env.context.settings.iniWrite("hozon", folder);
    // The settings file is read before start so its bytes can be compared afterwards.
    QFile file(env.context.settings.path());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    SingleInstance instance(dir.filePath("lock"));
    Application app(env.context, instance, dir.path());
    QVERIFY(app.start());
    QCOMPARE(env.dialogs.messages, QStringList{told});
    QCOMPARE(env.context.prefs.downloadFolder(), folder);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
    // The label still shows the stored folder, followed by its free space.
    QVERIFY(app.mainWindow()->findChild<QLabel*>("LabelSV")->text().startsWith(folder + "　(空き="));
}

// QTEST_MAIN creates a QApplication, which the windows made in these tests need.
QTEST_MAIN(TestApplication)
#include "tst_application.moc"
