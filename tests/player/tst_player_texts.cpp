// SPDX-License-Identifier: GPL-3.0-or-later
// What the player says and tells, in each of the program's languages: the
// Japanese as it has always been, the others from their catalogues.
#include "core/translations.h"
#include "library/memory_playback_store.h"
#include "player/chapters.h"
#include "player/failure_clues.h"
#include "player/player.h"
#include "support/fakes.h"

#include <QTemporaryDir>
#include <QTest>

#include <mpv/client.h>

Q_DECLARE_METATYPE(tolvanir::Language)

using namespace tolvanir;
using test::FakeEnvironment;

class PlayerTextsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs after every row and switches back to Japanese, so a row's language does not carry into
    // the next test.
    void cleanup();
    void announcements_data();
    void announcements();
    void failureReasons_data();
    void failureReasons();

private:
    // One Translations object serves every row; apply switches the language the player's texts are
    // taken from.
    Translations m_translations;
};

void PlayerTextsTest::cleanup()
{
    m_translations.apply(Language::Japanese);
}

void PlayerTextsTest::announcements_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QStringList>("said");
    QTest::addColumn<QString>("missingFile");
    QTest::addColumn<QString>("unnamedChapter");
    QTest::newRow("ja") << Language::Japanese << QStringList{"音量 95", "速度 1.3倍", "速度 1.0倍"}
                        << "再生できません：ファイルがありません" << "チャプター 2";
    QTest::newRow("eo") << Language::Esperanto << QStringList{"Laŭteco 95", "Rapido 1.3-obla", "Rapido 1.0-obla"}
                        << "Ne eblas ludi: la dosiero ne ekzistas" << "Ĉapitro 2";
    QTest::newRow("en") << Language::English << QStringList{"Volume 95", "Speed 1.3x", "Speed 1.0x"}
                        << "Cannot play: the file does not exist" << "Chapter 2";
}

// The volume and speed as they are said, a file that is gone as it is told
// (the reason, then the path on a line of its own), a chapter without a title.
void PlayerTextsTest::announcements()
{
    QFETCH(Language, language);
    QFETCH(QStringList, said);
    QFETCH(QString, missingFile);
    QFETCH(QString, unnamedChapter);
    m_translations.apply(language);
    QTemporaryDir settings;
    FakeEnvironment env(settings.path());
    env.context.prefs.readModes();  // announcements on the clipboard
    MemoryPlaybackStore store;
    Player player(env.context, &store, EngineSettings{});
    // Each of the three calls puts one text on the clipboard, in call order: the volume after one
    // step down, the speed after three steps up, then the speed reset to 1.0.
    player.changeVolume(-1);
    player.changeSpeed(3);
    player.resetSpeed();
    QCOMPARE(env.clipboard.texts, said);
    // The volume's own text matches its first announcement.
    QCOMPARE(player.volumeText(), said.first());

    const QString gone = settings.filePath("gone.mp3");
    // play refuses a path that does not exist, and reports it in a dialog.
    QVERIFY(!player.play({QStringLiteral("Gone"), gone, MediaKey::savedFile(gone), {}}));
    // QTRY_COMPARE polls until a time limit, since the dialog may arrive only after the event loop
    // has run.
    QTRY_COMPARE(env.dialogs.messages.size(), 1);
    // The reason and the path are joined by "\r\n", so the path stands on its own line.
    QCOMPARE(env.dialogs.messages.first(), missingFile + QStringLiteral("\r\n") + gone);

    const QList<Chapter> chapters{{0, QStringLiteral("Enkonduko")}, {60'000, QString()}};
    // A chapter with a title keeps it in any language; only the untitled one takes the translated
    // "chapter N" text.
    QCOMPARE(chapterName(chapters, 0), QStringLiteral("Enkonduko"));
    QCOMPARE(chapterName(chapters, 1), unnamedChapter);
}

void PlayerTextsTest::failureReasons_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("engineError");
    QTest::addColumn<QString>("reason");
    QTest::newRow("ja refused") << Language::Japanese << "tcp: Connection refused" << int(MPV_ERROR_LOADING_FAILED)
                                << "接続が拒否されました";
    QTest::newRow("eo refused") << Language::Esperanto << "tcp: Connection refused" << int(MPV_ERROR_LOADING_FAILED)
                                << "La servilo rifuzis la konekton";
    QTest::newRow("en refused") << Language::English << "tcp: Connection refused" << int(MPV_ERROR_LOADING_FAILED)
                                << "The server refused the connection";
    QTest::newRow("ja not audio") << Language::Japanese << "" << int(MPV_ERROR_UNKNOWN_FORMAT)
                                  << "音声のファイルではありません";
    QTest::newRow("eo not audio") << Language::Esperanto << "" << int(MPV_ERROR_UNKNOWN_FORMAT)
                                  << "Ĝi ne estas sondosiero";
    QTest::newRow("en not audio") << Language::English << "" << int(MPV_ERROR_UNKNOWN_FORMAT)
                                  << "It is not an audio file";
}

// The engine's lines are read into the reason in the language on.
void PlayerTextsTest::failureReasons()
{
    QFETCH(Language, language);
    QFETCH(QString, line);
    QFETCH(int, engineError);
    QFETCH(QString, reason);
    m_translations.apply(language);
    FailureClues clues;
    // With no line, nothing is noted, so the reason comes from the engine error alone.
    if (!line.isEmpty())
        clues.note(QStringLiteral("ffmpeg"), line);
    QCOMPARE(clues.reason(engineError), reason);
}

QTEST_GUILESS_MAIN(PlayerTextsTest)
#include "tst_player_texts.moc"
