// SPDX-License-Identifier: GPL-3.0-or-later
// The saved-file screen's operations against a recording view, recording
// fakes and temporary folders: opening, focus and keyboard models, F1, the
// file operations and the guide.
#include "core/language.h"
#include "core/paths.h"
#include "lists/date_list.h"
#include "support/fakes.h"
#include "ui/files/files_guide.h"
#include "ui/files/files_screen.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace tolvanir;

namespace {

// A view double that keeps whatever the screen sets and hands it back when read, so a test can
// preset a selection before a call and then check what the screen chose; focus requests are queued
// rather than applied.
class RecordingFilesView : public FilesScreenView {
public:
    int selectedFile() const override { return file; }
    void selectFile(int row) override { file = row; }
    int folderHighlight() const override { return folder; }
    void setFolderHighlight(int row) override { folder = row; }
    int selectedDrive() const override { return drive; }
    void setSelectedDrive(int index) override { drive = index; }
    QString folderLabel() const override { return label; }
    void setFolderLabel(const QString& text) override { label = text; }
    void setDeleteEnabled(bool enabled) override { deleteEnabled = enabled; }
    // The newest-first option counts as on only while sortOption is 0, so setting 1 (the name
    // option) turns it off.
    bool isNewestFirstOn() const override { return sortOption == 0; }
    void setSortOption(int option) override { sortOption = option; }
    void showFocusPlace(FilesPlace place) override { shown = place; }
    // Focus moves are appended, not overwritten, so a test can compare the whole sequence;
    // sortOrder expects two moves to the file list in a row.
    void moveFocus(FilesPlace place) override { focusMoves.append(place); }

    // -1 means no file is selected, which is also what the screen leaves after deleting the only
    // line.
    int file = -1;
    int folder = -1;
    int drive = 0;
    QString label;
    bool deleteEnabled = false;
    int sortOption = 0;
    FilesPlace shown = FilesPlace::FileList;
    QList<FilesPlace> focusMoves;
};

// Every time falls on the same month at noon, so only the day differs: day(2) is newer than day(1)
// and lists first while newest-first is on.
QDateTime day(int d)
{
    return QDateTime(QDate(2013, 3, d), QTime(12, 0));
}

// A temporary tree: settings, the program's folder and a download folder
// "radio" beside "other"; the screen over recording fakes, announcing to the
// clipboard.
struct Harness {
    // The folders are made before the screen. The screen is declared last, so it is destroyed
    // before the environment, lists, main window and view that are passed to it.
    Harness() : env(dir.filePath("settings"))
    {
        QDir top(dir.path());
        top.mkpath("settings");
        top.mkpath("program");
        top.mkpath("radio");
        top.mkpath("other");
        env.context.prefs.readModes();  // no settings file: the clipboard
        env.context.prefs.readDownloadFolder(path("radio"));  // as the default
        // Free bytes are the three fields multiplied, 1 × 4096 × 262144, well above the 100 MB
        // that a change of download folder needs.
        env.disk.info = ClusterInfo{1, 4096, 256 * 1024};  // 1024 MB free
        screen = std::make_unique<FilesScreen>(env.context, lists, mainWindow, view, path("program"));
    }

    // cleanPath drops trailing separators and doubled slashes, so the result compares equal to the
    // paths the screen reports for the same folder.
    QString path(const QString& relative) const { return QDir::cleanPath(dir.filePath(relative)); }

    // resize gives the file its size without writing content. QVERIFY returns only from this
    // helper on failure; QTest still marks the calling test as failed.
    void makeFile(const QString& relative, const QDateTime& time = day(1), qint64 bytes = 2048)
    {
        QFile f(dir.filePath(relative));
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(f.resize(bytes));
        QVERIFY(f.setFileTime(time, QFileDevice::FileModificationTime));
    }

    // Names come in the order the screen lists them, so a comparison also checks the sort order.
    QStringList shownFiles() const
    {
        QStringList out;
        for (int i = 0; i < screen->files().count(); ++i)
            out.append(screen->files().fileName(i));
        return out;
    }

    // The folder list's row of a path, -1 when it is not listed.
    int rowOf(const QString& folder) const
    {
        // Each row is mapped through relativeOf and entryPath to a full path and compared exactly,
        // so callers pass paths in cleaned form, as path() gives them.
        const FolderList& folders = screen->folders();
        for (int row = 0; row < folders.rowCount(); ++row) {
            if (folders.entryPath(folders.relativeOf(row)) == folder)
                return row;
        }
        return -1;
    }

    QString settingsText() const { return QString::fromUtf8(settingsBytes()); }

    // An unreadable or missing settings file gives an empty array. Tests take this before and
    // after an action to show that not a byte was written.
    QByteArray settingsBytes() const
    {
        QFile f(env.context.settings.path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // dir is declared first, so it exists when env is built on its settings path in the
    // initializer list, and it is removed last, taking the whole tree with it.
    QTemporaryDir dir;
    test::FakeEnvironment env;
    BroadcastLists lists;
    test::RecordingMainWindow mainWindow;
    RecordingFilesView view;
    std::unique_ptr<FilesScreen> screen;
};

}  // namespace

// Each slot ending in _data fills the rows for the slot of the same name, which QTest then runs
// once per row.
class TestFilesScreen : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void opensOnDownloadFolder_data();
    void opensOnDownloadFolder();
    void opensOnRootFolder();
    void missingDownloadFolderIsReplaced();
    void unmountedDownloadFolderIsKept();

    void focusAnnouncements();
    void driveFocusNamesDriveBeyondFirst();

    void folderKeys_data();
    void folderKeys();
    void folderEnterAndLeft();
    void folderMouse();
    void driveKeys_data();
    void driveKeys();
    void driveEnterOpensRoot();
    void fileListKeys();

    void sortOrder();
    void sortChosenInEffectOnlyMovesFocus();

    void focusReport_data();
    void focusReport();

    void play();
    void playWithoutSelection();
    void deleteKeepsPlace_data();
    void deleteKeepsPlace();
    void deleteOnlyLineClearsMark();
    void deleteAnsweredNo();
    void deleteFailure();

    void changeFolderRefused_data();
    void changeFolderRefused();
    void changeFolderAccepted();
    void changeFolderAnsweredNo();
    void changeFolderThatIsNotThere_data();
    void changeFolderThatIsNotThere();

    void makeFolder_data();
    void makeFolder();
    void makeFolderCancelled();

    void guideChaining_data();
    void guideChaining();
    void textsInEachLanguage_data();
    void textsInEachLanguage();
    void guideInEachLanguage_data();
    void guideInEachLanguage();
    void focusDescriptionFollowsTheLanguage();
};

void TestFilesScreen::opensOnDownloadFolder_data()
{
    QTest::addColumn<QString>("suffix");
    // Both rows must give the same folder list, label and files; only currentFolder keeps the
    // trailing separator as set.
    QTest::newRow("without separator") << "";
    QTest::newRow("with separator") << "/";
}

// The sort order is preset to the name option in both the state and the view, and open must put
// both back to newest-first. The folder list opens on the parent of radio with radio highlighted,
// the label is the cleaned path, the file in "other" is left out, the first line is selected and
// nothing is announced.
void TestFilesScreen::opensOnDownloadFolder()
{
    QFETCH(QString, suffix);
    Harness h;
    h.env.context.prefs.setDownloadFolder(h.path("radio") + suffix);
    h.env.context.state.sortOrder = 1;
    h.view.sortOption = 1;
    h.makeFile("radio/old.mp3", day(1));
    h.makeFile("radio/new.mp3", day(2));
    h.makeFile("other/elsewhere.mp3", day(3));
    h.screen->open();

    QCOMPARE(h.screen->folders().path(), QDir::cleanPath(h.dir.path()));
    QCOMPARE(h.view.folder, h.rowOf(h.path("radio")));
    QCOMPARE(h.screen->currentFolder(), h.path("radio") + suffix);
    QCOMPARE(h.view.label, h.path("radio"));
    QCOMPARE(h.shownFiles(), (QStringList{"new.mp3", "old.mp3"}));
    QCOMPARE(h.view.file, 0);
    QVERIFY(h.view.deleteEnabled);
    QCOMPARE(h.view.sortOption, 0);
    QCOMPARE(h.env.context.state.sortOrder, 0);
    QCOMPARE(h.view.drive, 0);
    QVERIFY(h.env.clipboard.texts.isEmpty());
}

// "/" has no parent to open, so the list, the current folder and the label all stay at "/".
void TestFilesScreen::opensOnRootFolder()
{
    Harness h;
    h.env.context.prefs.setDownloadFolder("/");
    h.screen->open();
    QCOMPARE(h.screen->folders().path(), QStringLiteral("/"));
    QCOMPARE(h.screen->currentFolder(), QStringLiteral("/"));
    QCOMPARE(h.view.label, QStringLiteral("/"));
}

// A download folder that does not exist is replaced by the program's folder with a trailing
// separator. The replacement goes into the preferences, into the settings file under hozon and at
// the start of the free-space text, and one message names both the missing folder and the
// replacement.
void TestFilesScreen::missingDownloadFolderIsReplaced()
{
    Harness h;
    h.env.context.prefs.setDownloadFolder(h.path("gone"));
    h.makeFile("program/kept.mp3");
    h.screen->open();

    const QString fallback = h.path("program") + "/";
    QCOMPARE(h.env.context.prefs.downloadFolder(), fallback);
    QVERIFY2(h.settingsText().contains("hozon=" + fallback), qPrintable(h.settingsText()));
    QVERIFY(h.mainWindow.freeSpaceText.startsWith(fallback));
    QCOMPARE(h.view.folder, h.rowOf(h.path("program")));
    QCOMPARE(h.shownFiles(), QStringList{"kept.mp3"});
    QCOMPARE(h.view.label, h.path("program"));
    QCOMPARE(h.env.dialogs.messages, QStringList{"保存先のフォルダがありません。\r\n" + h.path("gone") + "\r\n保存先を "
                                                 + fallback + " に変更しました。"});
}

// A download folder on a disk that is not mounted is no folder that is gone:
// the setting, the file and the marks stay, the list is empty, and the user
// is told.
void TestFilesScreen::unmountedDownloadFolderIsKept()
{
    Harness h;
    const QString usb = "/media/nobody/USB-TOLVANIR/radio";
    // Writing hozon and then reading the download folder with the program folder as default makes
    // the preferences take the stored path, which is not on disk.
    h.env.context.settings.iniWrite("hozon", usb);
    h.env.context.prefs.readDownloadFolder(h.path("program"));
    h.lists.setBuilt();
    // A saved entry shows with a trailing star; it must still have it after open, so the screen
    // must not treat the unmounted folder's files as gone.
    h.lists[9].append("ondo", "http://esp/ondo.mp3", QString(), Marker::Saved);
    h.makeFile("program/elsewhere.mp3");
    const QByteArray settings = h.settingsBytes();
    h.screen->open();

    QCOMPARE(h.env.context.prefs.downloadFolder(), usb);
    // The byte snapshot taken before open must match, so the unmounted path is never rewritten.
    QCOMPARE(h.settingsBytes(), settings);
    QCOMPARE(h.lists[9].text(0), QStringLiteral("ondo*"));
    QCOMPARE(h.screen->files().count(), 0);
    QVERIFY(!h.view.deleteEnabled);
    QCOMPARE(h.view.label, usb);
    QCOMPARE(h.screen->currentFolder(), usb);
    QVERIFY(h.mainWindow.freeSpaceText.isEmpty());
    QCOMPARE(h.env.dialogs.messages,
             QStringList{"保存先のフォルダが使えません。ドライブが接続されているか確かめてください。\r\n" + usb});
}

// In the empty folder, the folder list is announced without a selection; after a file appears and
// mklist rebuilds the list, the same focus also names the selected folder. Each focus handler
// records its tag in the state and the shown place in the view.
void TestFilesScreen::focusAnnouncements()
{
    Harness h;
    h.screen->open();  // "radio" is empty
    h.screen->folderListFocused();
    QCOMPARE(h.env.clipboard.last(), QStringLiteral("ﾌｫｰｶｽはﾌｫﾙﾀﾞﾘｽﾄです。"));
    QCOMPARE(h.env.context.state.focusName, QStringLiteral("listdir"));
    QCOMPARE(h.view.shown, FilesPlace::FolderList);

    h.makeFile("radio/a.mp3");
    h.screen->mklist();
    h.screen->folderListFocused();
    QCOMPARE(h.env.clipboard.last(), "ﾌｫｰｶｽはﾌｫﾙﾀﾞﾘｽﾄです。選択されているのは　" + h.path("radio"));

    h.screen->driveListFocused();
    QCOMPARE(h.env.clipboard.last(), QStringLiteral("ﾌｫｰｶｽはﾄﾞﾗｲﾌﾞﾘｽﾄです。"));
    QCOMPARE(h.env.context.state.focusName, QStringLiteral("listDrive"));
    QCOMPARE(h.view.shown, FilesPlace::DriveList);

    const int announced = h.env.clipboard.texts.size();
    h.screen->fileListFocused();
    QCOMPARE(h.env.context.state.focusName, QStringLiteral("list1"));
    QCOMPARE(h.view.shown, FilesPlace::FileList);
    // The sort option's tag is a ready-made description, the option's heading and name joined by a
    // line break, not a control name.
    h.screen->sortOptionFocused(1);
    QCOMPARE(h.env.context.state.focusName, QStringLiteral("並び替えオプションボタン\r\n名前順"));
    QCOMPARE(h.view.shown, FilesPlace::SortOptions);
    // The count taken before shows that focusing the file list or a sort option adds nothing to
    // the clipboard.
    QCOMPARE(h.env.clipboard.texts.size(), announced);
}

// With the download folder on the second volume, open selects drive 1, and focusing the drive list
// names that drive by its path.
void TestFilesScreen::driveFocusNamesDriveBeyondFirst()
{
    Harness h;
    h.env.disk.volumeList = {{"/", "root"}, {h.path("radio"), "usb"}};
    h.screen->open();
    QCOMPARE(h.view.drive, 1);
    h.screen->driveListFocused();
    QCOMPARE(h.env.clipboard.last(), "ﾌｫｰｶｽはﾄﾞﾗｲﾌﾞﾘｽﾄです。選択されているﾄﾞﾗｲﾌﾞは" + h.path("radio") + "ﾄﾞﾗｲﾌﾞ");
}

// The tree for the folder keys: radio/{a, b/{b1, b2}, c}; the screen is
// opened on radio itself.
void TestFilesScreen::folderKeys_data()
{
    QTest::addColumn<QString>("highlight");  // the entry highlighted when the key goes down
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("announced");  // empty: nothing
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("openFolder");
    QTest::addColumn<QString>("newHighlight");  // empty: the list moves it itself
    // From the last sub-folder, Down announces nothing and leaves radio current. Up on the root
    // keeps "/". Right opens the highlighted folder and moves the highlight to its first
    // sub-folder, or keeps it on the folder when there is none; these are the only rows the screen
    // reports as handled.
    QTest::newRow("down on a sub-folder") << "radio/a" << int(Qt::Key_Down) << "radio/b" << "radio/b" << "radio" << "";
    QTest::newRow("down on the last sub-folder") << "radio/c" << int(Qt::Key_Down) << "" << "radio" << "radio" << "";
    QTest::newRow("down on the open folder") << "radio" << int(Qt::Key_Down) << "radio/a" << "radio/a" << "radio" << "";
    QTest::newRow("up on a sub-folder") << "radio/b" << int(Qt::Key_Up) << "radio/a" << "radio/a" << "radio" << "";
    QTest::newRow("up on the root") << "/" << int(Qt::Key_Up) << "/" << "/" << "radio" << "";
    QTest::newRow("right without sub-folders") << "radio/a" << int(Qt::Key_Right) << "radio/a" << "radio/a"
                                               << "radio/a" << "radio/a";
    QTest::newRow("right with sub-folders") << "radio/b" << int(Qt::Key_Right) << "radio/b/b1" << "radio/b/b1"
                                            << "radio/b" << "radio/b/b1";
}

void TestFilesScreen::folderKeys()
{
    QFETCH(QString, highlight);
    QFETCH(int, key);
    QFETCH(QString, announced);
    QFETCH(QString, current);
    QFETCH(QString, openFolder);
    QFETCH(QString, newHighlight);
    Harness h;
    QDir top(h.dir.path());
    for (const char* sub : {"radio/a", "radio/b/b1", "radio/b/b2", "radio/c"})
        QVERIFY(top.mkpath(sub));
    h.makeFile("radio/b/b1/in-b1.mp3");
    h.makeFile("radio/in-radio.mp3");
    // Opening lands on the parent of radio; folderOpened then re-roots the list on radio, so its
    // sub-folders and the root entry are the rows the keys act on.
    h.screen->open();
    h.screen->folderOpened(h.rowOf(h.path("radio")));
    QCOMPARE(h.screen->folders().path(), h.path("radio"));

    // "/" stays as it is; any other relative name is joined to the temporary tree.
    auto full = [&](const QString& relative) { return relative == "/" ? relative : h.path(relative); };
    h.view.folder = h.rowOf(full(highlight));
    QVERIFY(h.view.folder >= 0);
    // The clipboard is cleared so that only this key's announcement is compared.
    h.env.clipboard.texts.clear();
    const bool handled = h.screen->folderListKey(key);

    QCOMPARE(h.env.clipboard.texts, announced.isEmpty() ? QStringList() : QStringList{full(announced)});
    QCOMPARE(h.screen->currentFolder(), full(current));
    QCOMPARE(h.screen->folders().path(), full(openFolder));
    // The key counts as handled exactly when the screen moves the highlight itself, which is the
    // rows with a new highlight.
    QCOMPARE(handled, !newHighlight.isEmpty());
    if (!newHighlight.isEmpty())
        QCOMPARE(h.view.folder, h.rowOf(full(newHighlight)));
    const QStringList expectedFiles = current == "radio" ? QStringList{"in-radio.mp3"}
        : current == "radio/b/b1"                          ? QStringList{"in-b1.mp3"}
                                                           : QStringList();
    // At "/" the listing depends on the machine's root, so files are checked only elsewhere.
    if (current != "/")
        QCOMPARE(h.shownFiles(), expectedFiles);
}

// Return makes the highlighted folder current, announces it, lists its files and sends focus to
// the file list. Left sends focus to the drive list. Home is left to the list and reports false.
void TestFilesScreen::folderEnterAndLeft()
{
    Harness h;
    h.makeFile("other/x.mp3");
    h.screen->open();
    h.view.folder = h.rowOf(h.path("other"));
    QVERIFY(h.screen->folderListKey(Qt::Key_Return));
    QCOMPARE(h.screen->currentFolder(), h.path("other"));
    QCOMPARE(h.env.clipboard.last(), h.path("other"));
    QCOMPARE(h.shownFiles(), QStringList{"x.mp3"});
    QCOMPARE(h.view.focusMoves, QList<FilesPlace>{FilesPlace::FileList});
    QVERIFY(h.screen->folderListKey(Qt::Key_Left));
    QCOMPARE(h.view.focusMoves.last(), FilesPlace::DriveList);
    QVERIFY(!h.screen->folderListKey(Qt::Key_Home));
}

// A press makes the folder current and lists its files without re-rooting the list; opening
// re-roots it and highlights the row the folder list gives for -1. Neither mouse action announces
// anything.
void TestFilesScreen::folderMouse()
{
    Harness h;
    h.makeFile("other/x.mp3");
    h.screen->open();
    h.screen->folderPressed(h.rowOf(h.path("other")));
    QCOMPARE(h.screen->currentFolder(), h.path("other"));
    QCOMPARE(h.screen->folders().path(), QDir::cleanPath(h.dir.path()));
    QCOMPARE(h.shownFiles(), QStringList{"x.mp3"});
    h.screen->folderOpened(h.rowOf(h.path("other")));
    QCOMPARE(h.screen->folders().path(), h.path("other"));
    QCOMPARE(h.view.folder, h.screen->folders().rowOf(-1));
    QVERIFY(h.env.clipboard.texts.isEmpty());
}

void TestFilesScreen::driveKeys_data()
{
    QTest::addColumn<int>("drive");
    QTest::addColumn<int>("key");
    // Rows check the announcement for each key: Up on the first drive gives none, and the other
    // rows each name a drive's root.
    QTest::addColumn<QString>("announced");  // a drive's folder, "/" or empty for none
    QTest::newRow("up on the first drive") << 0 << int(Qt::Key_Up) << "";
    QTest::newRow("down on the first drive") << 0 << int(Qt::Key_Down) << "radio";
    QTest::newRow("up on the second drive") << 1 << int(Qt::Key_Up) << "/";
    QTest::newRow("down on the last drive") << 2 << int(Qt::Key_Down) << "other";
}

void TestFilesScreen::driveKeys()
{
    QFETCH(int, drive);
    QFETCH(int, key);
    QFETCH(QString, announced);
    Harness h;
    // Three volumes: the root and the two folders of the tree, in that order.
    h.env.disk.volumeList = {{"/", "root"}, {h.path("radio"), "usb"}, {h.path("other"), "card"}};
    h.screen->open();
    h.view.drive = drive;
    h.env.clipboard.texts.clear();
    // driveListKey returns false in every row, leaving the list to move its own selection; only
    // the announcement, the drive's root followed by the drive word, is checked.
    QVERIFY(!h.screen->driveListKey(key));
    const QString root = announced == "/" ? announced : h.path(announced);
    QCOMPARE(h.env.clipboard.texts, announced.isEmpty() ? QStringList() : QStringList{root + "ﾄﾞﾗｲﾌﾞ"});
}

// Enter on a drive opens its root in the folder list, lists the files there and sends focus to the
// folder list. driveChosen on drive 0 opens "/" and makes it current.
void TestFilesScreen::driveEnterOpensRoot()
{
    Harness h;
    h.env.disk.volumeList = {{"/", "root"}, {h.path("other"), "card"}};
    h.makeFile("other/card.mp3");
    h.screen->open();
    h.view.drive = 1;
    QVERIFY(h.screen->driveListKey(Qt::Key_Enter));
    QCOMPARE(h.screen->folders().path(), h.path("other"));
    QCOMPARE(h.shownFiles(), QStringList{"card.mp3"});
    QCOMPARE(h.view.focusMoves, QList<FilesPlace>{FilesPlace::FolderList});

    h.view.drive = 0;
    h.screen->driveChosen();
    QCOMPARE(h.screen->folders().path(), QStringLiteral("/"));
    QCOMPARE(h.screen->currentFolder(), QStringLiteral("/"));
}

// Left sends focus to the folder list, Return opens the selected file by its full path, and Down
// is left to the list; none of them announces anything.
void TestFilesScreen::fileListKeys()
{
    Harness h;
    h.makeFile("radio/a.mp3");
    h.screen->open();
    QVERIFY(h.screen->fileListKey(Qt::Key_Left));
    QCOMPARE(h.view.focusMoves, QList<FilesPlace>{FilesPlace::FolderList});
    QVERIFY(h.screen->fileListKey(Qt::Key_Return));
    QCOMPARE(h.env.opener.opened, QStringList{h.path("radio") + "/a.mp3"});
    QVERIFY(!h.screen->fileListKey(Qt::Key_Down));
    QVERIFY(h.env.clipboard.texts.isEmpty());
}

// a.mp3 is newer, and by name it also comes first, so the order looks the same either way.
// Clicking the name option sets the state to 1 and rebuilds the list, which moves the selection
// from 1 to 0. Choosing 0 afterwards sets both the view and the state back. Across the click and
// the choice, exactly two focus moves are expected, both to the file list.
void TestFilesScreen::sortOrder()
{
    Harness h;
    h.makeFile("radio/a.mp3", day(2));
    h.makeFile("radio/b.mp3", day(1));
    h.screen->open();
    QCOMPARE(h.shownFiles(), (QStringList{"a.mp3", "b.mp3"}));
    h.view.file = 1;
    h.view.sortOption = 1;  // the user turned the name option on
    h.screen->sortOptionClicked(1);
    QCOMPARE(h.env.context.state.sortOrder, 1);
    QCOMPARE(h.shownFiles(), (QStringList{"a.mp3", "b.mp3"}));
    QCOMPARE(h.view.file, 0);
    h.screen->sortChosen(0);
    QCOMPARE(h.view.sortOption, 0);
    QCOMPARE(h.env.context.state.sortOrder, 0);
    QCOMPARE(h.view.focusMoves, (QList<FilesPlace>{FilesPlace::FileList, FilesPlace::FileList}));
}

// Choosing the order already in effect keeps the selection at 1, so the list is not rebuilt, and
// it still moves focus each time: two calls, two moves.
void TestFilesScreen::sortChosenInEffectOnlyMovesFocus()
{
    Harness h;
    h.makeFile("radio/a.mp3", day(2));
    h.makeFile("radio/b.mp3", day(1));
    h.screen->open();
    h.screen->sortChosen(1);
    QCOMPARE(h.env.context.state.sortOrder, 1);
    h.view.file = 1;
    h.screen->sortChosen(1);
    QCOMPARE(h.view.file, 1);  // no rebuild, which would select the first line
    QCOMPARE(h.view.focusMoves.size(), 2);
}

void TestFilesScreen::focusReport_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<bool>("withFiles");
    // With files present, b.mp3 on day 2 is the newest and so the selected line. "LIST1" gets the
    // same file-list report as "list1". A sort-option tag and a tag of the main window are
    // reported after the focus prefix unchanged and move no focus.
    QTest::addColumn<QString>("expected");  // {radio} stands for the download folder
    QTest::addColumn<int>("focus");         // the place the focus moves to, -1 for none
    QTest::newRow("file list, no files") << "list1" << false
                                         << "フォーカスはファイルリスト\r\n\r\nMP３ファイルはありません。 \r\n" << 0;
    QTest::newRow("file list with files")
        << "LIST1" << true
        << "フォーカスはファイルリスト\r\n\r\nMP３ファイルの数は  2。\r\n\r\n選択されているファイルは \r\nb.mp3\r\n" << 0;
    QTest::newRow("folder list") << "listdir" << true
                                 << "フォーカスはフォルダリストです。\r\n\r\n選択されているフォルダは \r\n{radio}\r\n" << 1;
    QTest::newRow("drive list") << "listDrive" << false
                                << "フォーカスはドライブリストです。\r\n\r\n選択されているドライブは / [root]\r\n\r\n" << 2;
    QTest::newRow("sort option") << "並び替えオプションボタン\r\n作成日降順" << false
                                 << "フォーカスは並び替えオプションボタン\r\n作成日降順" << -1;
    QTest::newRow("a tag of the main window") << "list1  3" << false << "フォーカスはlist1  3" << -1;
}

// The tag is set directly in the state after open, so the report reads only that tag; the message
// is compared after the download folder is put in for {radio}.
void TestFilesScreen::focusReport()
{
    QFETCH(QString, tag);
    QFETCH(bool, withFiles);
    QFETCH(QString, expected);
    QFETCH(int, focus);
    Harness h;
    h.env.context.prefs.setAnnouncementMode(AnnouncementMode::None);
    if (withFiles) {
        h.makeFile("radio/a.mp3", day(1));
        h.makeFile("radio/b.mp3", day(2));
    }
    h.screen->open();
    h.env.context.state.focusName = tag;
    h.screen->reportFocus();
    QCOMPARE(h.env.dialogs.messages, QStringList{QString(expected).replace("{radio}", h.path("radio"))});
    QCOMPARE(h.view.focusMoves,
             focus < 0 ? QList<FilesPlace>() : QList<FilesPlace>{FilesPlace(focus)});
}

// b.MPGA, older and so second, is listed despite its upper-case extension and is opened by its
// full path. Playing keeps the selection and announces nothing.
void TestFilesScreen::play()
{
    Harness h;
    h.makeFile("radio/a.mp3", day(2));
    h.makeFile("radio/b.MPGA", day(1));
    h.screen->open();
    h.view.file = 1;
    h.screen->playSelected();
    QCOMPARE(h.env.opener.opened, QStringList{h.path("radio") + "/b.MPGA"});
    QCOMPARE(h.view.file, 1);
    QVERIFY(h.env.clipboard.texts.isEmpty());
}

// Playing on an empty list, and playing or deleting with no line selected, opens nothing and asks
// nothing.
void TestFilesScreen::playWithoutSelection()
{
    Harness h;
    h.screen->open();
    h.screen->playSelected();  // empty list
    h.makeFile("radio/a.mp3");
    h.screen->mklist();
    h.view.file = -1;
    h.screen->playSelected();
    h.screen->deleteSelected();
    QVERIFY(h.env.opener.opened.isEmpty());
    QVERIFY(h.env.dialogs.questions.isEmpty());
}

void TestFilesScreen::deleteKeepsPlace_data()
{
    QTest::addColumn<int>("files");
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("selectedAfter");
    // Files f0 to f4 have days 1 to 5, so newest-first puts f4 on row 0. After a deletion the
    // selection goes to the line above; on the first line it stays at 0: row 2 of 5 goes to 1, row
    // 0 of 3 stays 0, and row 1 of 2 goes to 0.
    QTest::newRow("third of five") << 5 << 2 << 1;
    QTest::newRow("first of three: the new first line") << 3 << 0 << 0;
    QTest::newRow("last of two") << 2 << 1 << 0;
}

// The question is the file's name followed by the question text. Once the file is gone from disk
// and from the list, the free-space text is refreshed for the download folder.
void TestFilesScreen::deleteKeepsPlace()
{
    QFETCH(int, files);
    QFETCH(int, selected);
    QFETCH(int, selectedAfter);
    Harness h;
    for (int i = 0; i < files; ++i)
        h.makeFile(QStringLiteral("radio/f%1.mpga").arg(i), day(i + 1));
    h.screen->open();
    const QString name = h.screen->files().fileName(selected);
    h.view.file = selected;
    h.screen->deleteSelected();
    QCOMPARE(h.env.dialogs.questions, QStringList{name + "を削除しますか"});
    QVERIFY(!QFile::exists(h.path("radio") + "/" + name));
    QCOMPARE(h.screen->files().count(), files - 1);
    QVERIFY(!h.shownFiles().contains(name));
    QCOMPARE(h.view.file, selectedAfter);
    QVERIFY(h.mainWindow.freeSpaceText.startsWith(h.path("radio")));
}

void TestFilesScreen::deleteOnlyLineClearsMark()
{
    Harness h;
    h.lists.setBuilt();
    // Two saved entries in list 1, both shown with a star, match a file in radio by name; the
    // second also has a copy in backup.
    h.lists[1].append("2011-03-01(火)", "http://pola/1.mp3", QString(), Marker::Saved);
    h.lists[1].append("2011-03-08(火)", "http://pola/2.mp3", QString(), Marker::Saved);
    h.makeFile("radio/pola-2011-03-01.mp3");
    QFile::copy(h.dir.filePath("radio/pola-2011-03-01.mp3"), h.dir.filePath("radio/pola-2011-03-08.mp3"));
    QVERIFY(QDir(h.dir.path()).mkpath("backup"));
    h.makeFile("backup/pola-2011-03-08.mp3");

    // The same name deleted elsewhere leaves the saved broadcast's mark.
    h.env.context.prefs.setDownloadFolder(h.path("backup"));
    // The screen is opened on backup, and then the preference is set back to radio, so the file
    // deleted is a copy outside the download folder.
    h.screen->open();
    h.env.context.prefs.setDownloadFolder(h.path("radio"));
    h.view.file = 0;
    h.screen->deleteSelected();
    QCOMPARE(h.screen->files().count(), 0);
    QVERIFY(!h.view.deleteEnabled);
    QCOMPARE(h.view.file, -1);
    // Deleting the only line empties the list, disables delete and clears the selection, yet the
    // second entry keeps its star because the download folder still holds its file.
    QCOMPARE(h.lists[1].text(1), QStringLiteral("2011-03-08(火)*"));

    // Once radio's copy for the second entry is removed, only the first entry's file remains, so
    // it is row 0 when the list is reopened.
    QFile::remove(h.dir.filePath("radio/pola-2011-03-08.mp3"));
    h.screen->open();
    h.view.file = 0;
    h.screen->deleteSelected();
    // Deleting the first entry's file in the download folder clears that entry's star.
    QCOMPARE(h.lists[1].text(0), QStringLiteral("2011-03-01(火)"));
}

void TestFilesScreen::deleteAnsweredNo()
{
    Harness h;
    h.makeFile("radio/a.mp3");
    h.screen->open();
    // The queued answer No leaves the file, the list and the free-space text as they were.
    h.env.dialogs.answers = {false};
    h.screen->deleteSelected();
    QVERIFY(QFile::exists(h.dir.filePath("radio/a.mp3")));
    QCOMPARE(h.screen->files().count(), 1);
    QVERIFY(h.mainWindow.freeSpaceText.isEmpty());
}

void TestFilesScreen::deleteFailure()
{
    Harness h;
    h.makeFile("radio/a.mp3", day(1));
    h.makeFile("radio/b.mp3", day(2));
    h.screen->open();
    // Row 0 is b.mp3, the newer file, which is removed before the screen deletes it. The failure
    // gives one message, leaves both lines listed, does not refresh the free space and leaves
    // a.mp3 on disk.
    QFile::remove(h.dir.filePath("radio/b.mp3"));  // gone behind the screen's back
    h.screen->deleteSelected();
    QCOMPARE(h.env.dialogs.messages, QStringList{"削除できません"});
    QCOMPARE(h.shownFiles(), (QStringList{"b.mp3", "a.mp3"}));
    QVERIFY(h.mainWindow.freeSpaceText.isEmpty());
    QVERIFY(QFile::exists(h.dir.filePath("radio/a.mp3")));
}

void TestFilesScreen::changeFolderRefused_data()
{
    QTest::addColumn<qlonglong>("bytesPerSector");
    QTest::addColumn<qlonglong>("freeClusters");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("expected");
    // Free bytes are 1 × 512 × 203776 = 104333312, which is 99.5 MB: shown rounded as 100 but
    // still refused, while the accepted case needs exactly 100 × 1048576.
    QTest::newRow("99.5 MB shows as 100 and is refused")
        << 512LL << 199LL * 1024 << "other" << "/ﾄﾞﾗｲﾌﾞの空容量は 100MBです。\r\n空き容量が不足のため変更できません。";
    // With 0 bytes per sector the free space reads as 0 MB and is refused.
    QTest::newRow("free space unreadable")
        << 0LL << 0LL << "other" << "/ﾄﾞﾗｲﾌﾞの空容量は 0MBです。\r\n空き容量が不足のため変更できません。";
    // Choosing radio, the folder already in use, is refused with its own message even though the
    // space is enough.
    QTest::newRow("the same folder") << 4096LL << 256LL * 1024 << "radio" << "変更先は現在と同じです ";
}

void TestFilesScreen::changeFolderRefused()
{
    QFETCH(qlonglong, bytesPerSector);
    QFETCH(qlonglong, freeClusters);
    QFETCH(QString, folder);
    QFETCH(QString, expected);
    Harness h;
    // A sibling named RADIO is made beside radio; rowOf compares exactly, so the rows choose radio
    // or other among the listed folders.
    QVERIFY(QDir(h.dir.path()).mkpath("RADIO"));
    h.env.disk.info = ClusterInfo{1, bytesPerSector, freeClusters};
    h.screen->open();
    h.screen->folderPressed(h.rowOf(h.path(folder)));
    h.screen->changeDownloadFolder();
    QCOMPARE(h.env.dialogs.messages, QStringList{expected});
    QVERIFY(h.env.dialogs.questions.isEmpty());
    QCOMPARE(h.env.context.prefs.downloadFolder(), h.path("radio"));
    // After any refusal there is one message and no question, the preference stays radio, and no
    // hozon line is written.
    QVERIFY(!h.settingsText().contains("hozon"));
}

void TestFilesScreen::changeFolderAccepted()
{
    Harness h;
    h.lists.setBuilt();
    h.lists[1].append("2011-03-01(火)", "http://pola/1.mp3");
    h.makeFile("other/pola-2011-03-01.mp3");
    // 1 × 1024 × 102400 bytes is exactly 100 MB, which is accepted.
    h.env.disk.info = ClusterInfo{1, 1024, 100 * 1024};  // exactly 100 MB
    h.screen->open();
    h.screen->folderPressed(h.rowOf(h.path("other")));
    h.screen->changeDownloadFolder();
    QCOMPARE(h.env.dialogs.questions, QStringList{"ﾀﾞｳﾝﾛｰﾄﾞ先を " + h.path("other") + " に変更しますか？"});
    QVERIFY(h.env.dialogs.messages.isEmpty());
    QCOMPARE(h.env.context.prefs.downloadFolder(), h.path("other"));
    // The setting is written as its own line, hozon= and the path followed by a line break.
    QVERIFY(h.settingsText().contains("hozon=" + h.path("other") + "\n"));
    // The entry had no star; a matching file in the new download folder gives it one once the
    // folder changes.
    QCOMPARE(h.lists[1].text(0), QStringLiteral("2011-03-01(火)*"));
    QCOMPARE(h.mainWindow.freeSpaceText, h.path("other") + "　(空き=100MB)");
}

// Answering No to the change question keeps radio and leaves the free-space text untouched.
void TestFilesScreen::changeFolderAnsweredNo()
{
    Harness h;
    h.screen->open();
    h.screen->folderPressed(h.rowOf(h.path("other")));
    h.env.dialogs.answers = {false};
    h.screen->changeDownloadFolder();
    QCOMPARE(h.env.context.prefs.downloadFolder(), h.path("radio"));
    QVERIFY(h.mainWindow.freeSpaceText.isEmpty());
}

// "保存先変更" on a folder that is not there (one that could not be made, a
// file of the typed name, one removed since) refuses in words and changes
// nothing, in the settings file not a byte.
void TestFilesScreen::changeFolderThatIsNotThere_data()
{
    QTest::addColumn<QString>("typed");  // a folder name to make, or empty
    QTest::addColumn<QString>("current");
    // "a/b" is refused as a folder name yet becomes the current folder. "clash" already exists as
    // a plain file. The last row chooses other and then removes it from disk.
    QTest::newRow("a name that could not be made") << "a/b" << "radio/a/b";
    QTest::newRow("a file of the typed name") << "clash" << "radio/clash";
    QTest::newRow("removed after it was chosen") << "" << "other";
}

void TestFilesScreen::changeFolderThatIsNotThere()
{
    QFETCH(QString, typed);
    QFETCH(QString, current);
    Harness h;
    h.makeFile("radio/clash");
    // hozon is written before the snapshot, so the byte comparison shows it is not written again.
    h.env.context.settings.iniWrite("hozon", h.path("radio"));
    const QByteArray settings = h.settingsBytes();
    h.screen->open();
    if (typed.isEmpty()) {
        h.screen->folderPressed(h.rowOf(h.path(current)));
        QVERIFY(QDir(h.path(current)).removeRecursively());
    } else {
        h.env.dialogs.inputs = {typed};
        h.screen->makeFolder();
    }
    // cleanPath is applied so that the screen's form of the path compares with the cleaned
    // expected one.
    QCOMPARE(QDir::cleanPath(h.screen->currentFolder()), h.path(current));
    // Messages from making the folder are dropped, so only the refusal is compared.
    h.env.dialogs.messages.clear();
    h.screen->changeDownloadFolder();

    QCOMPARE(h.env.dialogs.messages,
             QStringList{"フォルダがありません。保存先は変更できません。\r\n" + h.screen->currentFolder()});
    QVERIFY(h.env.dialogs.questions.isEmpty());
    QCOMPARE(h.env.context.prefs.downloadFolder(), h.path("radio"));
    QCOMPARE(h.settingsBytes(), settings);
    QVERIFY(h.mainWindow.freeSpaceText.isEmpty());
}

void TestFilesScreen::makeFolder_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("current");  // relative to the download folder
    QTest::addColumn<bool>("made");
    QTest::addColumn<QString>("error");
    // current is joined to the temporary tree by dir.filePath, not to the download folder. Blanks
    // around a name are trimmed. An existing name, a separator, "..", or blanks alone are refused,
    // yet each still becomes the current folder; only blanks trims to an empty name and leaves
    // radio/.
    QTest::addColumn<QStringList>("files");
    QTest::newRow("blanks around the name") << "  new  " << "radio/new" << true << "" << QStringList();
    QTest::newRow("a name that exists") << "old" << "radio/old" << false
                                        << "同じ名前のファイルまたはフォルダがすでにあります。"
                                        << QStringList{"kept.mp3"};
    QTest::newRow("a name with a separator") << "a/b" << "radio/a/b" << false << "フォルダ名が正しくありません。"
                                             << QStringList();
    QTest::newRow("the parent folder") << ".." << "radio/.." << false << "フォルダ名が正しくありません。"
                                       << QStringList();
    QTest::newRow("only blanks") << "   " << "radio/" << false << "フォルダ名が正しくありません。"
                                 << QStringList();
}

void TestFilesScreen::makeFolder()
{
    QFETCH(QString, answer);
    QFETCH(QString, current);
    QFETCH(bool, made);
    QFETCH(QString, error);
    QFETCH(QStringList, files);
    Harness h;
    QVERIFY(QDir(h.dir.path()).mkpath("radio/old"));
    h.makeFile("radio/old/kept.mp3");
    // The entries in radio are counted before and after, to show that at most one was made and
    // only when the row expects it.
    const QStringList before = QDir(h.dir.filePath("radio")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    h.screen->open();
    h.env.dialogs.inputs = {answer};
    h.screen->makeFolder();

    // The prompt records the download folder, the request text and an empty third part, joined by
    // bars.
    QCOMPARE(h.env.dialogs.prompts, QStringList{h.path("radio") + "|ﾌｫﾙﾀﾞ名を入力してください|"});
    QCOMPARE(h.screen->currentFolder(), h.dir.filePath(current));
    QCOMPARE(h.env.dialogs.messages, error.isEmpty() ? QStringList() : QStringList{error});
    QCOMPARE(h.shownFiles(), files);
    const QStringList after = QDir(h.dir.filePath("radio")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    QCOMPARE(after.size(), before.size() + (made ? 1 : 0));
    if (made) {
        // A folder that is made is a real directory; the folder list and the label move to it.
        QVERIFY(QFileInfo(h.dir.filePath(current)).isDir());
        QCOMPARE(h.screen->folders().path(), h.path(current));
        QCOMPARE(h.view.label, h.path(current));
    }
}

void TestFilesScreen::makeFolderCancelled()
{
    Harness h;
    h.screen->open();
    // No input is queued for the dialog fake, so the prompt is shown once and nothing changes: no
    // message, and the current folder stays radio.
    h.screen->makeFolder();
    QCOMPARE(h.env.dialogs.prompts.size(), 1);
    QCOMPARE(h.screen->currentFolder(), h.path("radio"));
    QVERIFY(h.env.dialogs.messages.isEmpty());
}

void TestFilesScreen::guideChaining_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<QList<bool>>("answers");
    QTest::addColumn<QStringList>("headings");
    QTest::addColumn<bool>("endsWithMessage");
    // The five topic headings in order; each row starts at topic first, and the answers reply to
    // the question after each topic but the last one shown.
    const QStringList all{"●保存されているMP3ファイルの再生方法", "●MP3ファイルの削除方法",
                          "●ファイルリストに表示するフォルダの変更方法", "●ドライブの変更", "●保存先の変更方法"};
    // Four Yes answers go through all five topics, and the fifth is a plain message. No stops at
    // once: the third and fourth are shown, then No. Starting at the last topic asks nothing.
    QTest::newRow("all five") << 0 << QList<bool>{true, true, true, true} << all << true;
    QTest::newRow("No after the first") << 0 << QList<bool>{false} << all.mid(0, 1) << false;
    QTest::newRow("from the third, No after the fourth")
        << 2 << QList<bool>{true, false} << all.mid(2, 2) << false;
    QTest::newRow("the last alone") << 4 << QList<bool>{} << all.mid(4) << true;
}

void TestFilesScreen::guideChaining()
{
    QFETCH(int, first);
    QFETCH(QList<bool>, answers);
    QFETCH(QStringList, headings);
    QFETCH(bool, endsWithMessage);
    Harness h;
    h.env.context.prefs.setAnnouncementMode(AnnouncementMode::None);
    h.env.dialogs.answers = answers;
    h.screen->showGuide(first);
    // Questions and then the final message are joined, so their order must match the headings;
    // every question ends with the prompt to read on, and the final message has none.
    QStringList shown = h.env.dialogs.questions;
    for (const QString& question : h.env.dialogs.questions)
        QVERIFY2(question.endsWith("\r\n\r\n 続きを読みますか？"), qPrintable(question));
    QCOMPARE(h.env.dialogs.messages.size(), endsWithMessage ? 1 : 0);
    shown += h.env.dialogs.messages;
    QCOMPARE(shown.size(), headings.size());
    for (int i = 0; i < headings.size(); ++i)
        QVERIFY2(shown[i].startsWith(headings[i] + "\r\n\r\n"), qPrintable(shown[i]));
    if (endsWithMessage)
        QVERIFY(!h.env.dialogs.messages.last().contains("続きを読みますか"));
}

// The texts made of parts, in each language: F1 on the file list with its
// count (one file, more files), the question before a deletion and the
// refusal for want of space. The Japanese are those the screen has always
// shown.
void TestFilesScreen::textsInEachLanguage_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<int>("files");
    QTest::addColumn<QString>("report");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("refusal");
    // In the 12-file rows the files are a to l, the newest is l on row 0, and the count sits in
    // the same place in the text.
    const QString ja1 = "フォーカスはファイルリスト\r\n\r\nMP３ファイルの数は  1。\r\n\r\n選択されているファイルは \r\na.mp3\r\n";
    const QString jaRefusal = "/ﾄﾞﾗｲﾌﾞの空容量は 0MBです。\r\n空き容量が不足のため変更できません。";
    QTest::newRow("ja, one file") << Language::Japanese << 1 << ja1 << "a.mp3を削除しますか" << jaRefusal;
    QTest::newRow("ja, 12 files") << Language::Japanese << 12
                                  << QString(ja1).replace("  1。", "  12。").replace("a.mp3", "l.mp3")
                                  << "l.mp3を削除しますか" << jaRefusal;
    const QString eoRefusal = "Libera spaco sur la disko /: 0 MB.\r\n"
                              "Ne estas sufiĉe da libera spaco, do la elŝutujo ne povas esti ŝanĝita.";
    // Esperanto and English say one file in the singular and twelve in the plural.
    QTest::newRow("eo, one file")
        << Language::Esperanto << 1
        << "Fokuso en la dosierlisto\r\n\r\nEstas 1 MP3-dosiero.\r\n\r\nElektita dosiero:\r\na.mp3\r\n"
        << "Ĉu forigi a.mp3?" << eoRefusal;
    QTest::newRow("eo, 12 files")
        << Language::Esperanto << 12
        << "Fokuso en la dosierlisto\r\n\r\nEstas 12 MP3-dosieroj.\r\n\r\nElektita dosiero:\r\nl.mp3\r\n"
        << "Ĉu forigi l.mp3?" << eoRefusal;
    const QString enRefusal = "Free space on the drive /: 0 MB.\r\n"
                              "There is not enough free space, so the download folder cannot be changed.";
    QTest::newRow("en, one file")
        << Language::English << 1
        << "Focus on the file list\r\n\r\nThere is 1 MP3 file.\r\n\r\nSelected file:\r\na.mp3\r\n"
        << "Delete a.mp3?" << enRefusal;
    QTest::newRow("en, 12 files")
        << Language::English << 12
        << "Focus on the file list\r\n\r\nThere are 12 MP3 files.\r\n\r\nSelected file:\r\nl.mp3\r\n"
        << "Delete l.mp3?" << enRefusal;
}

void TestFilesScreen::textsInEachLanguage()
{
    QFETCH(Language, language);
    QFETCH(int, files);
    QFETCH(QString, report);
    QFETCH(QString, question);
    QFETCH(QString, refusal);
    Harness h;
    h.env.context.translations.apply(language);
    h.env.context.prefs.setAnnouncementMode(AnnouncementMode::None);
    for (int i = 0; i < files; ++i)
        h.makeFile(QStringLiteral("radio/%1.mp3").arg(QChar(u'a' + i)), day(i + 1));
    // Zero bytes per sector makes the free space 0 MB, so the change to other is refused in the
    // chosen language.
    h.env.disk.info = ClusterInfo{1, 0, 0};
    h.screen->open();
    h.view.file = 0;  // the newest
    h.env.context.state.focusName = "list1";
    h.screen->reportFocus();
    h.env.dialogs.answers = {false};
    h.screen->deleteSelected();
    h.screen->folderPressed(h.rowOf(h.path("other")));
    // In order: the F1 report, the delete question answered No, then the refusal, which is why the
    // messages are the report and the refusal and the questions hold only the delete question.
    h.screen->changeDownloadFolder();
    QCOMPARE(h.env.dialogs.messages, (QStringList{report, refusal}));
    QCOMPARE(h.env.dialogs.questions, QStringList{question});
}

// The options record a ready-made description as their focus tag; F1 after
// a change of language says it in the new language, not the one on as the
// focus came. A tag recorded since by another control stays its own.
void TestFilesScreen::focusDescriptionFollowsTheLanguage()
{
    Harness h;
    h.screen->open();
    // Focusing the name option records its Japanese description as the tag; after the change to
    // Esperanto, the report must use the Esperanto words with no Japanese left.
    h.screen->sortOptionFocused(1);
    h.env.context.translations.apply(Language::Esperanto);
    h.screen->languageChanged();
    h.screen->reportFocus();
    QCOMPARE(h.env.dialogs.messages.size(), 1);
    const QString esperanto = h.env.dialogs.messages.last();
    QVERIFY2(esperanto.contains(QStringLiteral("butonoj de la ordo")) && esperanto.contains(QStringLiteral("laŭ nomo"))
                 && !esperanto.contains(QStringLiteral("名前順")),
             qPrintable(esperanto));
    // The focus option's tag is rebuilt in Japanese after switching back, and reported after the
    // Japanese focus prefix.
    h.screen->focusOptionFocused(3);
    h.env.context.translations.apply(Language::Japanese);
    h.screen->languageChanged();
    h.screen->reportFocus();
    QCOMPARE(h.env.dialogs.messages.last(), QStringLiteral("フォーカスはフォーカス移動オプションボタン\r\n他"));
    // list1 is a plain control tag, not a description, so a change of language leaves it as it is.
    h.screen->fileListFocused();
    h.env.context.translations.apply(Language::English);
    h.screen->languageChanged();
    QCOMPARE(h.env.context.state.focusName, QStringLiteral("list1"));
    // Japanese is put back on as the last step, so the test ends in the language it started with.
    h.env.context.translations.apply(Language::Japanese);
}

void TestFilesScreen::guideInEachLanguage_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("firstHeading");
    QTest::newRow("ja") << Language::Japanese << "●保存されているMP3ファイルの再生方法";
    QTest::newRow("eo") << Language::Esperanto << "●Ludi konservitajn MP3-dosierojn";
    QTest::newRow("en") << Language::English << "●Playing saved MP3 files";
}

// Each topic is a heading, an empty line and a body of several lines, all
// parted by the program's line break, in the language on.
void TestFilesScreen::guideInEachLanguage()
{
    QFETCH(Language, language);
    QFETCH(QString, firstHeading);
    Harness h;
    h.env.context.translations.apply(language);
    const QStringList texts = filesGuideTexts();
    QCOMPARE(texts.size(), filesGuideTopicCount());
    QVERIFY(texts.first().startsWith(firstHeading + "\r\n\r\n"));
    // Ranges for CJK punctuation with kana, CJK ideographs, and full- and half-width forms; none
    // may appear in a guide text or caption outside Japanese.
    const QRegularExpression japanese(QStringLiteral("[\\x{3000}-\\x{30ff}\\x{3400}-\\x{9fff}\\x{ff00}-\\x{ffef}]"));
    for (int i = 0; i < texts.size(); ++i) {
        QVERIFY(texts[i].startsWith(QStringLiteral("●")));
        // At least four CRLF breaks, and no lone line feed once the CRLF pairs are removed.
        QVERIFY2(texts[i].count("\r\n") >= 4 && !QString(texts[i]).remove("\r\n").contains(QLatin1Char('\n')),
                 qPrintable(texts[i]));
        QVERIFY(!filesGuideCaption(i).isEmpty());
        if (language != Language::Japanese) {
            QVERIFY2(!texts[i].contains(japanese), qPrintable(texts[i]));
            QVERIFY2(!filesGuideCaption(i).contains(japanese), qPrintable(filesGuideCaption(i)));
        }
    }
    // The last topic, shown alone, is one message equal to its text, with no question to read on.
    h.screen->showGuide(filesGuideTopicCount() - 1);
    QCOMPARE(h.env.dialogs.messages, QStringList{texts.last()});
}

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestFilesScreen)
#include "tst_files_screen.moc"
