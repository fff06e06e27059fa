// SPDX-License-Identifier: GPL-3.0-or-later
// The podcast screen, offscreen, worked with the keyboard against
// recording fakes: its names, its keys, F1, the guide, and a list that
// gains episodes while it is read.
#include "control/app_controller.h"
#include "control/episode_downloads.h"
#include "control/listening.h"
#include "control/podcast_work.h"
#include "ui/download_band.h"
#include "core/language.h"
#include "core/single_instance.h"
#include "lists/date_list.h"
#include "podcasts/podcasts.h"
#include "support/fakes.h"
#include "ui/application.h"
#include "ui/files/files_screen.h"
#include "ui/files/files_window.h"
#include "ui/main/main_window.h"
#include "ui/podcasts/notes_window.h"
#include "ui/podcasts/podcasts_guide.h"
#include "ui/podcasts/podcasts_settings.h"
#include "ui/podcasts/podcasts_window.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListView>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

using namespace tolvanir;

namespace {

// An episode with a fixed duration of 4501 s. Lists render it as 1:15:01, since 4501 = 3600 + 900
// + 1. The date keeps its +02:00 offset from the ISO text.
Episode episode(const QString& when, const QString& title, const QString& audio)
{
    Episode e;
    e.published = QDateTime::fromString(when, Qt::ISODate);
    e.title = title;
    e.audioUrl = audio;
    e.duration = 4501;
    return e;
}

// The podcast window over a library in a temporary folder. Declaration order is construction
// order: dir comes first because env and podcasts take its paths, controller precedes episodes,
// which uses controller.downloads(), and window comes last because it takes them all.
struct Screen {
    Screen()
        : env(dir.path()),
          podcasts(SubscriptionsFile(dir.filePath("subs.opml")), FeedCache(dir.filePath("cache")),
                   EpisodeFiles(dir.filePath("episodes.json")), dir.filePath("tolvanir.sqlite"))
    {
        env.context.prefs.readModes();  // announcements on the clipboard
        // Downloads go into the temporary folder, like everything else this Screen writes.
        env.context.prefs.readDownloadFolder(dir.path());
        QFile subs(dir.filePath("subs.opml"));
        subs.open(QIODevice::WriteOnly);
        // Two subscriptions, Kern.punkto and Movado. They are written before window.open(), so the
        // show list starts with these two rows.
        subs.write(writeOpml({{"Kern.punkto", "https://kern.example/feed/"}, {"Movado", "https://movado.example/feed/"}},
                             "test"));
        subs.close();
        controller.listening().setPodcasts(&podcasts);
        controller.downloads().addSource(&episodes);
        window.show();
        QApplication::setActiveWindow(&window);
        window.open();
        // Two episodes of show 0, newest first. namesAndMenus sees them as "2件" and the newest
        // date 2025-04-06.
        podcasts.mergeEpisodes(0, {episode("2025-04-06T09:00:00+02:00", "Kern.punkto 123", "https://a.example/123.mp3"),
                          episode("2025-03-30T09:00:00+02:00", "Kern.punkto 122", "https://a.example/122.mp3")},
                      dir.path());
        // Selecting show 1 and then show 0 makes the window take up show 0 again, now with its two
        // merged episodes.
        window.selectShow(1);
        window.selectShow(0);
        // Flushes queued view updates so each test starts from settled lists.
        QCoreApplication::processEvents();
    }

    // Ends the whole run with qFatal when no child has that name, so callers may use the pointer
    // without checking it.
    template <class T>
    T* find(const QString& name) const
    {
        T* found = window.findChild<T*>(name);
        if (!found)
            qFatal("no control %s", qPrintable(name));
        return found;
    }

    // The application-wide focus widget, which is not limited to this window.
    QWidget* focused() const { return QApplication::focusWidget(); }

    QTemporaryDir dir;
    test::FakeEnvironment env;
    Podcasts podcasts;
    test::RecordingMainWindow main;
    BroadcastLists lists;
    AppController controller{env.context, lists, main};
    EpisodeDownloads episodes{env.context, podcasts, controller.downloads()};
    PodcastWork work{env.context, podcasts};
    // Set to true by the go-back callback passed to the window.
    bool backed = false;
    PodcastsWindow window{env.context, podcasts, controller, episodes, work, [this] { backed = true; }};
};

// Action texts in order with their '&' markers, as in the player test.
QStringList captions(const QList<QAction*>& actions)
{
    QStringList out;
    for (const QAction* a : actions)
        out.append(a->text());
    return out;
}

}  // namespace

class TestPodcastsWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void namesAndMenus();
    void keysMoveBetweenTheLists();
    void focusReport_data();
    void focusReport();
    void reserveAndRelease();
    void newEpisodesKeepTheSelection();
    void guideChained();
    void openedFromTheMainWindowAndBack();
    void deletionOnTheSavedFileScreen();
    void savedFileScreenListsEpisodesOfAnyKind();
    void notesWithI();
    void searchWithCtrlF();
    void searchFindsNothing();
    void newAndHeardFromTheMenus();
    void textsInEachLanguage_data();
    void textsInEachLanguage();

private:
    // The XDG variables point here for the whole run, so it must outlive every slot.
    QTemporaryDir m_home;
};

// Nothing the program reads or writes by default lands outside the test.
void TestPodcastsWindow::initTestCase()
{
    // These are set before any Application is built in later slots. QStandardPaths on Linux then
    // resolves config, cache and data inside m_home.
    qputenv("XDG_CONFIG_HOME", m_home.filePath("config").toUtf8());
    qputenv("XDG_CACHE_HOME", m_home.filePath("cache").toUtf8());
    qputenv("XDG_DATA_HOME", m_home.filePath("data").toUtf8());
}

// Submenus are taken by position in the bar: 0 focus, 4 episode, 7 OPML. Reordering the bar breaks
// these indexes. A show with no episodes has no "最新" part, as the Movado row shows.
void TestPodcastsWindow::namesAndMenus()
{
    Screen s;
    QCOMPARE(s.window.windowTitle(), QString("tolvanir　ポッドキャスト画面"));
    QCOMPARE(s.find<QListView>("showList")->accessibleName(), QString("番組リスト"));
    QCOMPARE(s.find<QListView>("episodeList")->accessibleName(), QString("エピソードリスト"));
    QCOMPARE(captions(s.window.menuBar()->actions()),
             (QStringList{"ﾌｫｰｶｽ(&F)", "更新(&U)", "検索(&K)", "番組(&B)", "ｴﾋﾟｿｰﾄﾞ(&E)", "購読追加(&A)", "購読解除(&D)",
                          "OPML(&O)", "設定(&S)", "再生画面(&V)", "ﾀﾞｳﾝﾛｰﾄﾞ中止(&Q)", "ｶﾞｲﾄﾞ(&G)", "戻る(&R)"}));
    QCOMPARE(captions(s.window.menuBar()->actions()[0]->menu()->actions()),
             (QStringList{"番組リストに移動(&0)", "エピソードリストに移動(&1)"}));
    QCOMPARE(captions(s.window.menuBar()->actions()[4]->menu()->actions()),
             (QStringList{"内容(&I)", "新着の印を消す(&N)", "済の印を付ける(&H)", "済の印を消す(&J)"}));
    QCOMPARE(captions(s.window.menuBar()->actions()[7]->menu()->actions()), (QStringList{"OPML読み込み", "OPML書き出し"}));
    const QAbstractItemModel* shows = s.find<QListView>("showList")->model();
    QCOMPARE(shows->index(0, 0).data().toString(), QString("Kern.punkto　2件　最新 2025-04-06(日)"));
    QCOMPARE(shows->index(1, 0).data().toString(), QString("Movado　0件"));
    const QAbstractItemModel* episodes = s.find<QListView>("episodeList")->model();
    // The episode row's accessible text ends with the 1:15:01 made from 4501 s.
    QCOMPARE(episodes->index(0, 0).data(Qt::AccessibleTextRole).toString(),
             QString("2025-04-06(日) Kern.punkto 123　1:15:01"));
}

// Right and Return move from the show list to the episode list, Left moves back, and the focusM_0
// and focusM_1 actions do the same from the menu.
void TestPodcastsWindow::keysMoveBetweenTheLists()
{
    Screen s;
    auto* shows = s.find<QListView>("showList");
    auto* episodes = s.find<QListView>("episodeList");
    QCOMPARE(s.focused(), shows);
    QTest::keyClick(shows, Qt::Key_Right);
    QCOMPARE(s.focused(), episodes);
    QTest::keyClick(episodes, Qt::Key_Down);
    QCOMPARE(s.window.selectedEpisode(), 1);
    QTest::keyClick(episodes, Qt::Key_Left);
    QCOMPARE(s.focused(), shows);
    QTest::keyClick(shows, Qt::Key_Return);
    QCOMPARE(s.focused(), episodes);
    s.window.findChild<QAction*>("focusM_0")->trigger();
    QCOMPARE(s.focused(), shows);
    s.window.findChild<QAction*>("focusM_1")->trigger();
    QCOMPARE(s.focused(), episodes);
    // Another show: its episodes, the newest selected as the focus comes.
    s.window.focusShowList();
    // Down reaches Movado, which has no episodes. Up restores Kern.punkto's two, with none
    // selected until the focus moves, so Right then selects row 0.
    QTest::keyClick(shows, Qt::Key_Down);
    QCOMPARE(episodes->model()->rowCount(), 0);
    QTest::keyClick(shows, Qt::Key_Up);
    QCOMPARE(episodes->model()->rowCount(), 2);
    QCOMPARE(s.window.selectedEpisode(), -1);
    QTest::keyClick(shows, Qt::Key_Right);
    QCOMPARE(s.window.selectedEpisode(), 0);
}

// place is an object name that find resolves. Row 1 is the 2025-03-30 episode, and Text1 is the
// URL box, whose report has no second line.
void TestPodcastsWindow::focusReport_data()
{
    QTest::addColumn<QString>("place");
    QTest::addColumn<int>("episodeRow");
    QTest::addColumn<QString>("report");
    QTest::newRow("show list") << "showList" << 0 << "フォーカスは番組リスト\r\nKern.punkto　2件　最新 2025-04-06(日)";
    QTest::newRow("episode list") << "episodeList" << 1
                                  << "フォーカスはエピソードリスト\r\n2025-03-30(日) Kern.punkto 122　1:15:01";
    QTest::newRow("URL box") << "Text1" << 0 << "フォーカスはURL表示テキストボックス　";
}

void TestPodcastsWindow::focusReport()
{
    QFETCH(QString, place);
    QFETCH(int, episodeRow);
    QFETCH(QString, report);
    Screen s;
    QWidget* control = s.find<QWidget>(place);
    // The focus is set before the row is selected, and F1 must report both without moving the
    // focus, which the last check proves.
    control->setFocus();
    s.window.selectEpisode(episodeRow);
    QTest::keyClick(&s.window, Qt::Key_F1);
    QCOMPARE(s.env.clipboard.last(), report);
    QCOMPARE(s.focused(), control);
}

// S appends "#" and Space removes it. The clipboard holds exactly two announcements, so building
// the Screen announced nothing.
void TestPodcastsWindow::reserveAndRelease()
{
    Screen s;
    auto* episodes = s.find<QListView>("episodeList");
    s.window.focusEpisodeList();
    QTest::keyClick(episodes, Qt::Key_S);
    QCOMPARE(episodes->model()->index(0, 0).data().toString(), QString("2025-04-06(日) Kern.punkto 123　1:15:01#"));
    QTest::keyClick(episodes, Qt::Key_Space);
    QCOMPARE(episodes->model()->index(0, 0).data().toString(), QString("2025-04-06(日) Kern.punkto 123　1:15:01"));
    QCOMPARE(s.env.clipboard.texts, (QStringList{"#マークを付けました", "#マークを消しました"}));
}

// Rows inserted above and below: the same episode stays selected, the
// focus where it was.
void TestPodcastsWindow::newEpisodesKeepTheSelection()
{
    Screen s;
    auto* episodes = s.find<QListView>("episodeList");
    s.window.focusEpisodeList();
    s.window.selectEpisode(1);
    // One episode newer and one older than the two present. Rows become 124, 123, 122, 121, so the
    // selected 122 moves from row 1 to row 2.
    s.podcasts.mergeEpisodes(0, {episode("2025-04-13T09:00:00+02:00", "Kern.punkto 124", "https://a.example/124.mp3"),
                        episode("2025-03-23T09:00:00+02:00", "Kern.punkto 121", "https://a.example/121.mp3")},
                    s.dir.path());
    QCOMPARE(episodes->model()->rowCount(), 4);
    QCOMPARE(episodes->currentIndex().data().toString(), QString("2025-03-30(日) Kern.punkto 122　1:15:01"));
    QCOMPARE(s.window.selectedEpisode(), 2);
    QCOMPARE(s.focused(), episodes);
    QCOMPARE(s.window.selectedShow(), 0);
    // The show line follows the merge: 4 episodes, newest 2025-04-13.
    QCOMPARE(s.find<QListView>("showList")->model()->index(0, 0).data().toString(),
             QString("Kern.punkto　4件　最新 2025-04-13(日)"));
}

// Five yes answers walk the whole guide. Six texts give five "continue?" questions, then the sixth
// text as a plain message.
void TestPodcastsWindow::guideChained()
{
    Screen s;
    s.env.dialogs.answers = {true, true, true, true, true};
    s.window.findChild<QAction*>("guide_0")->trigger();
    const QStringList texts = podcastsGuideTexts();
    QCOMPARE(texts.size(), 6);
    QCOMPARE(s.env.dialogs.questions.size(), 5);
    QVERIFY(s.env.dialogs.questions[0].startsWith("●ポッドキャスト画面の使い方\r\n\r\n"));
    QVERIFY(s.env.dialogs.questions[0].endsWith("\r\n\r\n 続きを読みますか？"));
    QVERIFY(s.env.dialogs.questions[4].startsWith("●新着と済、内容\r\n\r\n"));
    QCOMPARE(s.env.dialogs.messages, QStringList{texts[5]});
}

// Alt+P hides the main window and shows the screen; Alt+R brings it back.
void TestPodcastsWindow::openedFromTheMainWindowAndBack()
{
    // A whole Application over a fake environment. The lock file sits in the temporary folder, so
    // it cannot clash with a running instance.
    QTemporaryDir dir;
    test::FakeEnvironment env(dir.path());
    SingleInstance instance(dir.filePath("lock"));
    Application app(env.context, instance, dir.path());
    QVERIFY(app.start());
    QApplication::setActiveWindow(app.mainWindow());
    QStringList bar = captions(app.mainWindow()->menuBar()->actions());
    // The podcast menu must sit right after the MP3 menu.
    QCOMPARE(bar.indexOf("ﾎﾟｯﾄﾞｷｬｽﾄ(&P)"), bar.indexOf("MP3(&M)") + 1);
    QTest::keyClick(app.mainWindow(), Qt::Key_P, Qt::AltModifier);
    QCoreApplication::processEvents();
    QVERIFY(app.podcastsWindow());
    QVERIFY(app.podcastsWindow()->isVisible());
    QVERIFY(!app.mainWindow()->isVisible());
    // The default subscriptions, as soon as the library is read.
    QTRY_COMPARE(app.podcastsWindow()->findChild<QListView*>("showList")->model()->rowCount(), 6);
    QApplication::setActiveWindow(app.podcastsWindow());
    QTest::keyClick(app.podcastsWindow(), Qt::Key_R, Qt::AltModifier);
    QCoreApplication::processEvents();
    QVERIFY(app.mainWindow()->isVisible());
    QVERIFY(!app.podcastsWindow()->isVisible());
}

// The saved-file screen deletes an episode's file: exactly that episode
// loses "*"; another episode's file of a similar name keeps it.
void TestPodcastsWindow::deletionOnTheSavedFileScreen()
{
    QTemporaryDir dir;
    const QString radio = QDir(dir.path()).filePath("radio");
    QVERIFY(QDir().mkpath(radio));
    test::FakeEnvironment env(dir.path());
    // The "hozon" setting points at the radio folder, where both files below are written.
    env.context.settings.iniWrite("hozon", radio);
    // The fake dialogs answer yes once.
    env.dialogs.answers = {true};
    SingleInstance instance(dir.filePath("lock"));
    Application app(env.context, instance, dir.path());
    QVERIFY(app.start());
    QApplication::setActiveWindow(app.mainWindow());
    QTest::keyClick(app.mainWindow(), Qt::Key_P, Qt::AltModifier);
    QCoreApplication::processEvents();
    QTRY_VERIFY(app.podcasts().isOpen());
    Podcasts& podcasts = app.podcasts();
    const Episode a = episode("2025-04-12T18:00:00+02:00", "A", "https://a.example/2025/audio.mp3");
    const Episode b = episode("2025-04-05T18:00:00+02:00", "B", "https://b.example/2025/audio.mp3");
    // Both files end in "audio.mp3", and B's name contains A's. Deleting A must match by the
    // recorded name, not by a suffix.
    for (const auto& [e, name] : {std::pair{a, QString("audio.mp3")}, std::pair{b, QString("Kern 2025-04-05 audio.mp3")}}) {
        QFile f(QDir(radio).filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(3000, 'x'));
        f.close();
        // The recorded folder, URL and file name are what let mergeEpisodes mark the episode
        // Saved, as the next check confirms.
        podcasts.files().record(radio, e.audioUrl, name);
    }
    podcasts.mergeEpisodes(0, {a, b}, radio);
    const EpisodeList& list = podcasts.shows().episodes(0);
    QCOMPARE(list.marker(list.indexOf(a.audioUrl)), Marker::Saved);

    QApplication::setActiveWindow(app.podcastsWindow());
    // The saved-file screen is reached from the main window, so Alt+R first returns there and
    // Alt+M then opens it.
    QTest::keyClick(app.podcastsWindow(), Qt::Key_R, Qt::AltModifier);
    QCoreApplication::processEvents();
    QApplication::setActiveWindow(app.mainWindow());
    QTest::keyClick(app.mainWindow(), Qt::Key_M, Qt::AltModifier);
    QCoreApplication::processEvents();
    FilesWindow* files = app.filesWindow();
    QVERIFY(files);
    auto* fileList = files->findChild<QListView*>("list1");
    int row = -1;
    // The trailing space keeps a row for a longer name that starts with "audio.mp3" from matching.
    // Matching rows overwrite row, so the last one wins.
    for (int i = 0; i < fileList->model()->rowCount(); ++i) {
        if (fileList->model()->index(i, 0).data().toString().startsWith("audio.mp3 "))
            row = i;
    }
    QVERIFY(row >= 0);
    files->selectFile(row);
    files->screen().deleteSelected();
    QVERIFY(!QFile::exists(QDir(radio).filePath("audio.mp3")));
    // Only A loses its marker and its record; B keeps both.
    QCOMPARE(list.marker(list.indexOf(a.audioUrl)), Marker::None);
    QCOMPARE(list.marker(list.indexOf(b.audioUrl)), Marker::Saved);
    QVERIFY(podcasts.files().fileOf(radio, a.audioUrl).isEmpty());
}

// The saved-file screen lists the episodes the program saved whatever
// their extension, beside the MP3 files; other files of those extensions
// are not listed.
void TestPodcastsWindow::savedFileScreenListsEpisodesOfAnyKind()
{
    QTemporaryDir dir;
    const QString radio = QDir(dir.path()).filePath("radio");
    QVERIFY(QDir().mkpath(radio));
    test::FakeEnvironment env(dir.path());
    env.context.settings.iniWrite("hozon", radio);
    SingleInstance instance(dir.filePath("lock"));
    Application app(env.context, instance, dir.path());
    QVERIFY(app.start());
    QApplication::setActiveWindow(app.mainWindow());
    QTest::keyClick(app.mainWindow(), Qt::Key_P, Qt::AltModifier);
    QCoreApplication::processEvents();
    QTRY_VERIFY(app.podcasts().isOpen());
    // ep.ogg and ep2.m4a are recorded below as saved episodes. other.ogg is not recorded, and
    // mine.mp3 is listed as an MP3. Each QFile closes when it goes out of scope at the end of its
    // iteration.
    for (const QString& name : {QString("ep.ogg"), QString("other.ogg"), QString("mine.mp3"), QString("ep2.m4a")}) {
        QFile f(QDir(radio).filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(3000, 'x'));
    }
    app.podcasts().files().record(radio, "https://a.example/ep.ogg", "ep.ogg");
    app.podcasts().files().record(radio, "https://a.example/ep2.m4a", "ep2.m4a");

    QApplication::setActiveWindow(app.podcastsWindow());
    QTest::keyClick(app.podcastsWindow(), Qt::Key_R, Qt::AltModifier);
    QCoreApplication::processEvents();
    QApplication::setActiveWindow(app.mainWindow());
    QTest::keyClick(app.mainWindow(), Qt::Key_M, Qt::AltModifier);
    QCoreApplication::processEvents();
    QVERIFY(app.filesWindow());
    auto* fileList = app.filesWindow()->findChild<QListView*>("list1");
    QStringList names;
    for (int i = 0; i < fileList->model()->rowCount(); ++i)
        names.append(fileList->model()->index(i, 0).data().toString().section(' ', 0, 0));
    // Sorted so the check ignores the listing order.
    names.sort();
    QCOMPARE(names, QStringList({"ep.ogg", "ep2.m4a", "mine.mp3"}));
}

namespace {

// Kern.punkto's two episodes as the library keeps them, with notes and
// chapters.
void keepKernWithNotes(Screen& s)
{
    // The notes hold blank lines, and chapter starts are in milliseconds. The notes window shows
    // 330000 as 0:05:30, since 330000 ms is 330 s.
    Episode e123 = episode("2025-04-06T09:00:00+02:00", "Kern.punkto 123", "https://a.example/123.mp3");
    e123.notes = "Pri la homa cerbo.\n\nKaj pri lingvoj.";
    e123.chapters = {{0, "Enkonduko"}, {330000, "Cerbo"}};
    e123.link = "https://kern.example/kp-123/";
    Episode e122 = episode("2025-03-30T09:00:00+02:00", "Kern.punkto 122", "https://a.example/122.mp3");
    e122.notes = "Printempo.";
    // storeFeed returns an error text that is empty on success. The two empty parts of CachedFeed
    // stay empty here.
    QVERIFY(s.podcasts.storeFeed(CachedFeed{"https://kern.example/feed/", {}, {}, Feed{"Kern.punkto", {e123, e122}}})
                .isEmpty());
}

}  // namespace

// "I" on an episode: its notes in a read-only text, the focus in it; Esc
// closes them and the focus is on the same line again.
void TestPodcastsWindow::notesWithI()
{
    Screen s;
    keepKernWithNotes(s);
    auto* episodes = s.find<QListView>("episodeList");
    s.window.focusEpisodeList();
    s.window.selectEpisode(0);
    QTest::keyClick(episodes, Qt::Key_I);
    NotesWindow* notes = s.window.notesWindow();
    QVERIFY(notes->isVisible());
    // Title, date with duration, the notes, then a chapters heading with h:mm:ss starts and a link
    // heading.
    QCOMPARE(notes->text(), QString("Kern.punkto 123\n2025-04-06(日)　1:15:01\n\nPri la homa cerbo.\n\nKaj pri lingvoj.\n\n"
                                    "チャプター\n0:00:00　Enkonduko\n0:05:30　Cerbo\n\nリンク\nhttps://kern.example/kp-123/"));
    auto* text = notes->findChild<QPlainTextEdit*>("notesText");
    QCOMPARE(text->accessibleName(), QString("内容"));
    QVERIFY(text->isReadOnly());
    QTRY_COMPARE(QApplication::focusWidget(), text);
    QTest::keyClick(text, Qt::Key_F1);
    // F1 in the notes names the place and the episode's title.
    QCOMPARE(s.env.clipboard.last(), QString("フォーカスはエピソードの内容\r\nKern.punkto 123"));
    QTest::keyClick(text, Qt::Key_Escape);
    QVERIFY(!notes->isVisible());
    // After Esc the focus comes back through events, hence QTRY, and the same row stays selected.
    QTRY_COMPARE(s.focused(), episodes);
    QCOMPARE(s.window.selectedEpisode(), 0);
    // The menu's command does the same for the line selected.
    s.window.selectEpisode(1);
    // episode_0 is the first Episode menu item, "内容(&I)" in namesAndMenus, and it acts on the
    // selected row 1.
    s.window.findChild<QAction*>("episode_0")->trigger();
    QVERIFY(notes->text().startsWith("Kern.punkto 122\n"));
    // reject closes the notes the way Esc does, with the same return of focus.
    notes->reject();
    QTRY_COMPARE(s.focused(), episodes);
    QCOMPARE(s.window.selectedEpisode(), 1);
}

// Ctrl+F: the words asked for, every episode that holds them with its show's
// name; Enter, S, Space and I work there; Esc goes back to the list.
void TestPodcastsWindow::searchWithCtrlF()
{
    Screen s;
    keepKernWithNotes(s);
    // In Open mode Enter hands the audio URL to env.opener, which the check after Return reads.
    s.env.context.prefs.setDownloadMode(DownloadMode::Open);
    auto* episodes = s.find<QListView>("episodeList");
    s.window.focusEpisodeList();
    // "CERBO" matches only episode 123, whose notes and chapter hold "cerbo" in other cases. 122's
    // notes lack it, so one row results.
    s.env.dialogs.inputs = {"CERBO"};
    QTest::keyClick(&s.window, Qt::Key_F, Qt::ControlModifier);
    // Recorded as title, prompt and an empty default, joined by '|'.
    QCOMPARE(s.env.dialogs.prompts.last(), QString("検索|探す言葉を入力してください。|"));
    QVERIFY(s.window.isShowingResults());
    auto* results = s.find<QListView>("searchList");
    QCOMPARE(results->accessibleName(), QString("検索結果"));
    QCOMPARE(results->model()->rowCount(), 1);
    QCOMPARE(results->model()->index(0, 0).data().toString(),
             QString("Kern.punkto　2025-04-06(日) Kern.punkto 123　1:15:01"));
    QCOMPARE(s.focused(), results);
    QCOMPARE(s.env.clipboard.last(), QString("検索結果 1 件"));

    // S and Space mark and unmark in the results just as in the episode list.
    QTest::keyClick(results, Qt::Key_S);
    QCOMPARE(results->model()->index(0, 0).data().toString(),
             QString("Kern.punkto　2025-04-06(日) Kern.punkto 123　1:15:01#"));
    QTest::keyClick(results, Qt::Key_Space);
    QTest::keyClick(&s.window, Qt::Key_F1);
    QCOMPARE(s.env.clipboard.last(),
             QString("フォーカスは検索結果\r\nKern.punkto　2025-04-06(日) Kern.punkto 123　1:15:01"));
    QTest::keyClick(results, Qt::Key_Return);
    QCOMPARE(s.env.opener.opened, QStringList{"https://a.example/123.mp3"});
    QTest::keyClick(results, Qt::Key_I);
    QVERIFY(s.window.notesWindow()->text().startsWith("Kern.punkto 123\n"));
    s.window.notesWindow()->reject();
    // Closing the notes returns the focus to the results, not to the episode list.
    QTRY_COMPARE(s.focused(), results);

    // Esc leaves the results and gives the focus back to the episode list it came from.
    QTest::keyClick(results, Qt::Key_Escape);
    QVERIFY(!s.window.isShowingResults());
    QCOMPARE(s.focused(), episodes);
}

void TestPodcastsWindow::searchFindsNothing()
{
    Screen s;
    keepKernWithNotes(s);
    // The input starts with a quote. The announcement shows it exactly as typed, and no message
    // box opens.
    s.env.dialogs.inputs = {"\"neniu"};
    // searchMB starts the same search from the menu as Ctrl+F does.
    s.window.findChild<QAction*>("searchMB")->trigger();
    QVERIFY(!s.window.isShowingResults());
    QCOMPARE(s.env.clipboard.last(), QString("「\"neniu」は見つかりませんでした"));
    QVERIFY(s.env.dialogs.messages.isEmpty());
}

// "新 " in front while new, "済" before the marker once heard, the show's
// line with the number of new ones.
void TestPodcastsWindow::newAndHeardFromTheMenus()
{
    Screen s;
    auto* shows = s.find<QListView>("showList");
    auto* episodes = s.find<QListView>("episodeList");
    // With the empty list, both of show 0's episodes become new, as "新着 2" shows.
    s.podcasts.setFresh(0, {}, true);
    QCOMPARE(shows->model()->index(0, 0).data().toString(), QString("Kern.punkto　2件　新着 2　最新 2025-04-06(日)"));
    QCOMPARE(episodes->model()->index(0, 0).data().toString(), QString("新 2025-04-06(日) Kern.punkto 123　1:15:01"));
    s.window.focusEpisodeList();
    s.window.selectEpisode(0);
    // episode_1 removes row 0's new mark and episode_2 marks it heard, so the row ends in "済" and
    // the show's count drops from 2 to 1.
    s.window.findChild<QAction*>("episode_1")->trigger();
    s.window.findChild<QAction*>("episode_2")->trigger();
    QCOMPARE(episodes->model()->index(0, 0).data().toString(), QString("2025-04-06(日) Kern.punkto 123　1:15:01済"));
    QCOMPARE(shows->model()->index(0, 0).data().toString(), QString("Kern.punkto　2件　新着 1　最新 2025-04-06(日)"));
    // show_0 clears the show's remaining new count, and the "新着" part disappears from its line.
    s.window.findChild<QAction*>("show_0")->trigger();
    QCOMPARE(shows->model()->index(0, 0).data().toString(), QString("Kern.punkto　2件　最新 2025-04-06(日)"));
    QTest::keyClick(&s.window, Qt::Key_F1);
    // The focus stayed on the episode list, and F1 reads the selected line with its "済".
    QCOMPARE(s.env.clipboard.last(), QString("フォーカスはエピソードリスト\r\n2025-04-06(日) Kern.punkto 123　1:15:01済"));
}

// The texts made of parts and the plural forms, in each language: the
// search's announcements (one hit, two hits, none), F1 on the URL box, the
// refresh interval told back, the guide's first heading, and the window's
// own names switched while it is open.
void TestPodcastsWindow::textsInEachLanguage_data()
{
    // said holds the one-hit, two-hit and no-hit announcements, then F1 on the URL box. hours
    // holds the texts for 0, 1 and 6 hours, covering off, singular and plural.
    QTest::addColumn<Language>("language");
    QTest::addColumn<QStringList>("said");
    QTest::addColumn<QStringList>("hours");  // 0, 1 and 6 hours told back
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("title");
    QTest::newRow("ja") << Language::Japanese
                        << QStringList{"検索結果 1 件", "検索結果 2 件", "「zzz」は見つかりませんでした",
                                       "フォーカスはURL表示テキストボックス　"}
                        << QStringList{"番組を自動で更新しません", "自動更新の間隔を 1 時間にしました",
                                       "自動更新の間隔を 6 時間にしました"}
                        << "●ポッドキャスト画面の使い方" << "tolvanir　ポッドキャスト画面";
    QTest::newRow("eo") << Language::Esperanto
                        << QStringList{"1 serĉrezulto", "2 serĉrezultoj", "Nenio troviĝis por „zzz“",
                                       "Fokuso en la adreso (URL)"}
                        << QStringList{"La podkastoj ne aktualiĝas aŭtomate",
                                       "La podkastoj aktualiĝas aŭtomate ĉiun 1 horon",
                                       "La podkastoj aktualiĝas aŭtomate ĉiujn 6 horojn"}
                        << "●Kiel uzi la podkastojn" << "tolvanir - Podkastoj";
    QTest::newRow("en") << Language::English
                        << QStringList{"1 search result", "2 search results", "Nothing found for \"zzz\"",
                                       "Focus on the address (URL)"}
                        << QStringList{"Podcasts are not updated automatically",
                                       "Podcasts are updated automatically every 1 hour",
                                       "Podcasts are updated automatically every 6 hours"}
                        << "●Using the podcast screen" << "tolvanir - Podcasts";
}

// Japanese lines are captured first, then the language changes while a status text and the notes
// are on screen. The same row's texts are compared before and after.
void TestPodcastsWindow::textsInEachLanguage()
{
    QFETCH(Language, language);
    QFETCH(QStringList, said);
    QFETCH(QStringList, hours);
    QFETCH(QString, heading);
    QFETCH(QString, title);
    Screen s;
    keepKernWithNotes(s);
    auto* shows = s.find<QListView>("showList");
    auto* episodes = s.find<QListView>("episodeList");
    const QString japaneseShow = shows->model()->index(0, 0).data().toString();
    const QString japaneseEpisode = episodes->model()->index(0, 0).data().toString();
    // A download's status and an episode's notes, open on their fourth line,
    // shown before the language changes.
    const char* receiving = QT_TRANSLATE_NOOP("tolvanir::EntryDownload", "ダウンロード中．．．");
    // A LiveText made from the marked source, so the label can follow the language change.
    s.window.downloadBand().setStatusText(LiveText::translated("tolvanir::EntryDownload", receiving));
    s.window.focusEpisodeList();
    s.window.selectEpisode(0);
    QTest::keyClick(episodes, Qt::Key_I);
    NotesWindow* notes = s.window.notesWindow();
    auto* notesText = notes->findChild<QPlainTextEdit*>("notesText");
    const QString japaneseNotes = notes->text();
    // Three Downs from the top. The block number is read back rather than assumed, then compared
    // after the switch.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(notesText, Qt::Key_Down);
    const int notesLine = notesText->textCursor().blockNumber();
    s.env.context.translations.apply(language);
    QCoreApplication::processEvents();
    QCOMPARE(s.window.windowTitle(), title);
    auto* status = s.find<QLabel>("LabelJokyo");
    QCOMPARE(status->text(), QCoreApplication::translate("tolvanir::EntryDownload", receiving));
    // The status label's accessible name must follow its text in each language.
    QCOMPARE(status->accessibleName(), status->text());
    QCOMPARE(notes->text() == japaneseNotes, language == Language::Japanese);
    QVERIFY2(language == Language::Japanese || !notes->text().contains(QStringLiteral("チャプター")),
             qPrintable(notes->text()));
    // The episode's own notes are not translated.
    QVERIFY(notes->text().contains(QStringLiteral("Pri la homa cerbo.")));
    QCOMPARE(notesText->textCursor().blockNumber(), notesLine);
    notes->reject();
    // The window must be active again before the search keys and F1 reach it.
    QTRY_VERIFY(s.window.isActiveWindow());
    // The lines the window shows are made again in the language on.
    const bool japanese = language == Language::Japanese;
    QCOMPARE(shows->model()->index(0, 0).data().toString() == japaneseShow, japanese);
    QCOMPARE(episodes->model()->index(0, 0).data().toString() == japaneseEpisode, japanese);
    QStringList heard;
    // "cerbo" finds one episode, "punkto" finds both titles and "zzz" finds none. Esc after each
    // leaves any results shown.
    for (const QString& words : {QStringLiteral("cerbo"), QStringLiteral("punkto"), QStringLiteral("zzz")}) {
        s.env.dialogs.inputs = {words};
        s.window.search();
        heard.append(s.env.clipboard.last());
        QTest::keyClick(&s.window, Qt::Key_Escape);
    }
    s.find<QWidget>("Text1")->setFocus();
    QTest::keyClick(&s.window, Qt::Key_F1);
    heard.append(s.env.clipboard.last());
    QCOMPARE(heard, said);
    // refreshHoursText is called directly, so this checks 0, 1 and 6 hours without the settings
    // dialog.
    QCOMPARE((QStringList{refreshHoursText(0), refreshHoursText(1), refreshHoursText(6)}), hours);
    // The guide's first text starts with its heading followed by a blank line.
    QVERIFY(podcastsGuideTexts().first().startsWith(heading + "\r\n\r\n"));
}

QTEST_MAIN(TestPodcastsWindow)
#include "tst_podcasts_window.moc"
