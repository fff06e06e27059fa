// SPDX-License-Identifier: GPL-3.0-or-later
// The player window, offscreen: its fields as a screen reader reads them,
// its keys and menus turned into the player's intents and announced, F1,
// and Alt+R back to the window it came from while playback goes on.
#include "control/app_controller.h"
#include "core/translations.h"
#include "library/memory_playback_store.h"
#include "lists/date_list.h"
#include "player/player.h"
#include "support/audio_fixtures.h"
#include "support/fakes.h"
#include "ui/player/player_keys.h"
#include "ui/player/player_window.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>

using namespace tolvanir;
using namespace tolvanir::test;

// Test slots for the player window. initTestCase makes one tone file that every other slot plays
// through m_tone, so it must run first, which QtTest guarantees. keys checks the key table alone;
// the other slots drive a whole window built by Screen.
class PlayerWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void keys_data();
    void keys();
    void fieldsAndMenus();
    void keysAnnounced();
    void backWhilePlaying();
    void inEachLanguage_data();
    void inEachLanguage();

private:
    // Lives as a member so the tone file stays on disk for the whole run; a QTemporaryDir local to
    // initTestCase would delete it on return.
    QTemporaryDir m_dir;
    // Empty until initTestCase fills it; each play() call in the slots below reads it.
    QString m_tone;
};

namespace {

// One player window with all it needs. Members are built in declaration order: settings before
// env, which takes its path, and lists and mainView before controller. The body then makes player
// before window, because the window keeps a reference to *player. Reverse destruction tears window
// down before player.
struct Screen {
    Screen() : env(settings.path()), controller(env.context, lists, mainView)
    {
        env.context.prefs.readModes();  // the clipboard
        EngineSettings engine;
        // With the "null" output, playback runs offscreen without a sound device, while position
        // and duration still advance.
        engine.audioOutput = "null";
        player = std::make_unique<Player>(env.context, &store, engine);
        window = std::make_unique<PlayerWindow>(env.context, *player, controller);
    }
    // Looks the field up by object name and returns null when none matches, so callers QVERIFY the
    // result before use.
    QPlainTextEdit* field(const char* name) { return window->findChild<QPlainTextEdit*>(QString::fromLatin1(name)); }
    // Only the most recent announcement is seen. Each check in keysAnnounced therefore follows its
    // key at once.
    QString said() const { return env.clipboard.last(); }

    QTemporaryDir settings;
    FakeEnvironment env;
    BroadcastLists lists;
    RecordingMainWindow mainView;
    AppController controller;
    MemoryPlaybackStore store;
    std::unique_ptr<Player> player;
    std::unique_ptr<PlayerWindow> window;
};

// Action texts in menu order, '&' markers kept, so comparisons also pin each Alt letter.
QStringList captions(const QList<QAction*>& actions)
{
    QStringList out;
    for (const QAction* action : actions)
        out.append(action->text());
    return out;
}

}  // namespace

// makeAudio returns an error text, which is empty on success. It makes a 40-second tone with
// chapters starting at 0 and 20. keysAnnounced later sees these as "0:40" and "2/2 Dua parto".
void PlayerWindowTest::initTestCase()
{
    m_tone = m_dir.filePath(QStringLiteral("tone.mp3"));
    const QString made = makeAudio(m_tone, 40, {{0, QStringLiteral("Enkonduko")}, {20, QStringLiteral("Dua parto")}});
    QVERIFY2(made.isEmpty(), qPrintable(made));
}

// Key and modifiers travel as ints, and so does the expected PlayerKey. The last three rows expect
// Other, leaving those combinations to the menu bar and to focus movement.
void PlayerWindowTest::keys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("meaning");
    QTest::newRow("Space") << int(Qt::Key_Space) << 0 << int(PlayerKey::PlayPause);
    QTest::newRow("Left") << int(Qt::Key_Left) << 0 << int(PlayerKey::Back10);
    QTest::newRow("Ctrl+Right") << int(Qt::Key_Right) << int(Qt::ControlModifier) << int(PlayerKey::ForwardMinute);
    QTest::newRow("keypad Home") << int(Qt::Key_Home) << int(Qt::KeypadModifier) << int(PlayerKey::Beginning);
    QTest::newRow("PageDown") << int(Qt::Key_PageDown) << 0 << int(PlayerKey::NextChapter);
    QTest::newRow("[") << int(Qt::Key_BracketLeft) << 0 << int(PlayerKey::Slower);
    QTest::newRow("0") << int(Qt::Key_0) << 0 << int(PlayerKey::NormalSpeed);
    QTest::newRow("T") << int(Qt::Key_T) << 0 << int(PlayerKey::SayPosition);
    QTest::newRow("Alt+R is the menu's") << int(Qt::Key_R) << int(Qt::AltModifier) << int(PlayerKey::Other);
    QTest::newRow("Shift+Tab moves on") << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << int(PlayerKey::Other);
    QTest::newRow("Ctrl+Space") << int(Qt::Key_Space) << int(Qt::ControlModifier) << int(PlayerKey::Other);
}

// Calls playerKey directly, with no window, so a failure here is in the mapping and not in event
// delivery.
void PlayerWindowTest::keys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, meaning);
    QCOMPARE(int(playerKey(key, Qt::KeyboardModifiers(modifiers))), meaning);
}

// names and objects are parallel arrays, and index i pairs an object name with its accessible
// name. The loop bound 5 must match both.
void PlayerWindowTest::fieldsAndMenus()
{
    Screen s;
    QCOMPARE(s.window->windowTitle(), QStringLiteral("tolvanir　再生画面"));
    const QStringList names{"題名", "位置", "チャプター", "速度", "音量"};
    const char* objects[] = {"titleText", "positionText", "chapterText", "speedText", "volumeText"};
    for (int i = 0; i < 5; ++i) {
        QPlainTextEdit* field = s.field(objects[i]);
        QVERIFY(field);
        QCOMPARE(field->accessibleName(), names[i]);
        QVERIFY(field->isReadOnly());
        QVERIFY(field->focusPolicy() & Qt::TabFocus);
    }
    QCOMPARE(captions(s.window->menuBar()->actions()),
             (QStringList{"再生(&P)", "チャプター(&C)", "音量・速度(&O)", "戻る(&R)", "終了(&X)"}));
    // Top-level actions without a menu give an empty list, so only submenu items must carry an
    // '&'.
    for (QAction* menu : s.window->menuBar()->actions()) {
        for (QAction* item : menu->menu() ? menu->menu()->actions() : QList<QAction*>())
            QVERIFY2(item->text().contains(QLatin1Char('&')), qPrintable(item->text()));  // an Alt key each
    }
}

// All keys go to the title field, and each step checks the last announcement and the field it
// changed. After Space pauses near the start, Right gives 0:10 and T repeats it. PageDown jumps to
// the chapter at 20 s, Down lowers the volume to 95, and ] raises the speed to 1.1, which 0
// resets. Ctrl+Left then lands on 0:00.
void PlayerWindowTest::keysAnnounced()
{
    Screen s;
    QWidget origin;
    origin.show();
    // play takes the title, the file, its MediaKey and an empty fourth part, and returns false
    // when it cannot start.
    QVERIFY(s.player->play({QStringLiteral("Kern.punkto 124"), m_tone, MediaKey::savedFile(m_tone), {}}));
    s.window->showFrom(&origin);
    QApplication::setActiveWindow(s.window.get());
    QPlainTextEdit* title = s.field("titleText");
    // Focus reaches the title only through events after showFrom, hence the QTRY.
    QTRY_VERIFY(title->hasFocus());
    QCOMPARE(title->toPlainText(), QStringLiteral("Kern.punkto 124"));
    // PageDown and the chapter list need the file probed first: a nonzero duration and both
    // chapters.
    QTRY_VERIFY(s.player->duration() > 0 && s.player->chapters().size() == 2);

    QTest::keyClick(title, Qt::Key_Space);
    QCOMPARE(s.said(), QStringLiteral("一時停止"));
    QVERIFY(s.field("positionText")->toPlainText().endsWith(QStringLiteral("一時停止中")));
    QTest::keyClick(title, Qt::Key_Right);
    QCOMPARE(s.said(), QStringLiteral("0:10"));
    QCOMPARE(s.field("positionText")->toPlainText(), QStringLiteral("0:10 / 0:40　一時停止中"));
    QTest::keyClick(title, Qt::Key_T);
    QCOMPARE(s.said(), QStringLiteral("0:10"));
    QTest::keyClick(title, Qt::Key_PageDown);
    QCOMPARE(s.said(), QStringLiteral("Dua parto"));
    QCOMPARE(s.field("chapterText")->toPlainText(), QStringLiteral("2/2　Dua parto"));
    QTest::keyClick(title, Qt::Key_Down);
    QCOMPARE(s.said(), QStringLiteral("音量 95"));
    QCOMPARE(s.field("volumeText")->toPlainText(), QStringLiteral("95"));
    QTest::keyClick(title, Qt::Key_BracketRight);
    QCOMPARE(s.said(), QStringLiteral("速度 1.1倍"));
    QCOMPARE(s.field("speedText")->toPlainText(), QStringLiteral("1.1倍"));
    QTest::keyClick(title, Qt::Key_0);
    QCOMPARE(s.said(), QStringLiteral("速度 1.0倍"));
    QTest::keyClick(title, Qt::Key_Left, Qt::ControlModifier);
    QCOMPARE(s.said(), QStringLiteral("0:00"));
    QTest::keyClick(title, Qt::Key_F1);
    QCOMPARE(s.said(), QStringLiteral("フォーカスは題名　0:00 / 0:40　チャプター Enkonduko　速度 1.0倍"));

    // Alt+C, L: the chapter list; the one chosen is said.
    s.env.dialogs.choices = {1};
    // The action is triggered directly, and the fake dialog answers with choice 1, the second
    // chapter.
    s.window->findChild<QAction*>(QStringLiteral("chapterList"))->trigger();
    // The fake records the prompt as its parts joined by '|': two chapters, and current index 0
    // because the position was back at 0:00.
    QCOMPARE(s.env.dialogs.prompts.last(), QStringLiteral("チャプター一覧|チャプターを選んでください|2|0"));
    QCOMPARE(s.said(), QStringLiteral("Dua parto"));
    // Returns to the start so the later field checks begin from a known position.
    QTest::keyClick(title, Qt::Key_Home);

    // The field that has the focus keeps its text while the clock runs,
    // lest the screen reader read it again and again; the others follow.
    QPlainTextEdit* position = s.field("positionText");
    QTest::keyClick(title, Qt::Key_Tab);
    QTRY_VERIFY(position->hasFocus());
    QVERIFY(!position->textCursor().hasSelection());  // a screen reader would say "selected"
    QTest::keyClick(position, Qt::Key_Space);  // plays on
    const QString shown = position->toPlainText();
    // A 2.5 s wait lets the clock tick at least twice while playing. The focused position field
    // must still show the same text.
    QTest::qWait(2500);
    QCOMPARE(position->toPlainText(), shown);
    title->setFocus();
    // Once the focus leaves, the position field resumes updating.
    QTRY_VERIFY(position->toPlainText() != shown);
}

// showFrom hides the origin window. Alt+R must show it again and hide the player, while the media
// stays loaded and unpaused.
void PlayerWindowTest::backWhilePlaying()
{
    Screen s;
    QWidget origin;
    origin.show();
    QVERIFY(s.player->play({QStringLiteral("Tono"), m_tone, MediaKey::savedFile(m_tone), {}}));
    s.window->showFrom(&origin);
    QVERIFY(!origin.isVisible());
    QApplication::setActiveWindow(s.window.get());
    // keys() shows playerKey gives Other for Alt+R, so the menu's shortcut handles it rather than
    // the player's key handling.
    QTest::keyClick(s.window.get(), Qt::Key_R, Qt::AltModifier);
    QTRY_VERIFY(origin.isVisible());
    QVERIFY(!s.window->isVisible());
    QVERIFY(s.player->hasMedia());
    QVERIFY(!s.player->isPaused());
}

// The seven texts are read by index in inEachLanguage; the column comment gives their order.
void PlayerWindowTest::inEachLanguage_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QStringList>("texts");  // title, a field's name, chapter, speed, paused, F1's start, F1's chapter
    QTest::newRow("ja") << Language::Japanese
                        << QStringList{"tolvanir　再生画面", "位置", "1/2　Enkonduko", "1.0倍", "　一時停止中",
                                       "フォーカスは題名　", "　チャプター Enkonduko　"};
    QTest::newRow("eo") << Language::Esperanto
                        << QStringList{"tolvanir - Ludilo", "Pozicio", "1 el 2: Enkonduko", "1.0-obla", " (paŭzita)",
                                       "Fokuso ĉe Titolo, ", ", ĉapitro Enkonduko, "};
    QTest::newRow("en") << Language::English
                        << QStringList{"tolvanir - Player", "Position", "1 of 2: Enkonduko", "1.0x", " (paused)",
                                       "Focus on Title, ", ", chapter Enkonduko, "};
}

// The language changed while the window shows a paused recording: its texts,
// the title (a station's name) and the fields made of parts follow at once.
void PlayerWindowTest::inEachLanguage()
{
    QFETCH(Language, language);
    QFETCH(QStringList, texts);
    Screen s;
    QWidget origin;
    origin.show();
    // QT_TRANSLATE_NOOP only marks the source text. The lambda translates it each time the
    // LiveText is made, so the title can follow a later language change.
    const char* station = QT_TRANSLATE_NOOP("tolvanir::Stations", "ポーランド放送");
    const LiveText stationTitle =
        LiveText::made([station] { return QCoreApplication::translate("tolvanir::Stations", station) + " 2025-04-12"; });
    QVERIFY(s.player->play({stationTitle, m_tone, MediaKey::savedFile(m_tone), {}}));
    s.window->showFrom(&origin);
    QApplication::setActiveWindow(s.window.get());
    QPlainTextEdit* title = s.field("titleText");
    QTRY_VERIFY(title->hasFocus());
    QTRY_VERIFY(s.player->duration() > 0 && s.player->chapters().size() == 2);
    QTest::keyClick(title, Qt::Key_Space);
    // Pausing makes the position field end with the paused marker that texts[4] checks.
    QTRY_VERIFY(s.player->isPaused());

    Translations translations;
    translations.apply(language);
    // Lets the language-change events reach the window before any text is compared.
    QCoreApplication::processEvents();
    QCOMPARE(s.window->windowTitle(), texts[0]);
    QCOMPARE(title->toPlainText(), QCoreApplication::translate("tolvanir::Stations", station) + " 2025-04-12");
    // The title equals the Japanese source only in the Japanese row, so the title was
    // re-translated rather than kept.
    QCOMPARE(title->toPlainText() == QStringLiteral("ポーランド放送 2025-04-12"), language == Language::Japanese);
    QCOMPARE(s.field("positionText")->accessibleName(), texts[1]);
    QCOMPARE(s.field("chapterText")->toPlainText(), texts[2]);
    QCOMPARE(s.field("speedText")->toPlainText(), texts[3]);
    QVERIFY2(s.field("positionText")->toPlainText().endsWith(texts[4]), qPrintable(s.field("positionText")->toPlainText()));
    QTest::keyClick(title, Qt::Key_F1);
    QVERIFY2(s.said().startsWith(texts[5]) && s.said().contains(texts[6]), qPrintable(s.said()));
    // Restores Japanese so the next data row starts from the same language.
    translations.apply(Language::Japanese);
}

QTEST_MAIN(PlayerWindowTest)
#include "tst_player_window.moc"
