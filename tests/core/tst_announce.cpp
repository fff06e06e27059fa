// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/announce.h"
#include "support/fakes.h"

#include <QTemporaryDir>
#include <QTest>

using namespace tolvanir;

class TestAnnounce : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void channel_data();
    void channel();
    void clipboardHoldsLastText();
    void speechUnreachableFallsBackToClipboard();
};

// The "mes" setting picks the channel: 1 clipboard, 2 message box, 3 speech. A leading blank is
// tolerated. 0, 5 or a word announce nowhere.
void TestAnnounce::channel_data()
{
    QTest::addColumn<QString>("mes");
    QTest::addColumn<bool>("clipboard");
    QTest::addColumn<bool>("box");
    QTest::addColumn<bool>("spoken");
    QTest::newRow("0 none") << "0" << false << false << false;
    QTest::newRow("1 clipboard") << "1" << true << false << false;
    QTest::newRow("text with blank 1") << " 1" << true << false << false;
    QTest::newRow("2 message box") << "2" << false << true << false;
    QTest::newRow("3 speech") << "3" << false << false << true;
    QTest::newRow("3 as stored") << " 3" << false << false << true;
    QTest::newRow("5 none") << "5" << false << false << false;
    QTest::newRow("word none") << "abc" << false << false << false;
}

void TestAnnounce::channel()
{
    QFETCH(QString, mes);
    QFETCH(bool, clipboard);
    QFETCH(bool, box);
    QFETCH(bool, spoken);
    QTemporaryDir dir;
    test::FakeEnvironment env(dir.path());
    env.context.settings.iniWrite("mes", mes);
    // Read after writing, so the mode comes from the setting just stored.
    env.context.prefs.readModes();
    announce(env.context, "リスト作成開始");
    QCOMPARE(env.clipboard.texts, clipboard ? QStringList{"リスト作成開始"} : QStringList{});
    QCOMPARE(env.dialogs.messages, box ? QStringList{"リスト作成開始"} : QStringList{});
    QCOMPARE(env.speech.said, spoken ? QStringList{"リスト作成開始"} : QStringList{});
}

void TestAnnounce::speechUnreachableFallsBackToClipboard()
{
    QTemporaryDir dir;
    test::FakeEnvironment env(dir.path());
    env.context.prefs.setAnnouncementMode(AnnouncementMode::Speech);
    env.speech.reachable = false;
    announce(env.context, "リスト作成開始");
    announce(env.context, "リスト作成完了");
    // With speech unreachable both texts go to the clipboard, and the failure is told once in a
    // box.
    QCOMPARE(env.clipboard.texts, (QStringList{"リスト作成開始", "リスト作成完了"}));
    QCOMPARE(env.dialogs.messages, QStringList{"音声読み上げを開始できません。クリップボードに出力します。"});
    // Speech that works again is used again; a later failure is not told twice.
    env.speech.reachable = true;
    announce(env.context, "保存終了");
    QCOMPARE(env.speech.said, QStringList{"保存終了"});
    // A text the service took but never spoke comes back to the clipboard.
    env.speech.lost();
    QCOMPARE(env.clipboard.last(), QString("保存終了"));
    env.speech.reachable = false;
    announce(env.context, "ダウンロード開始");
    QCOMPARE(env.clipboard.last(), QString("ダウンロード開始"));
    QCOMPARE(env.dialogs.messages.size(), 1);
    // Each announcement tries speech again: two failures, one success, one more failure, four
    // attempts in all, still with a single box.
    QCOMPARE(env.speech.attempts, 4);
}

void TestAnnounce::clipboardHoldsLastText()
{
    QTemporaryDir dir;
    test::FakeEnvironment env(dir.path());
    env.context.prefs.setAnnouncementMode(AnnouncementMode::Clipboard);
    announce(env.context, "ダウンロード開始");
    announce(env.context, "保存終了");
    // Only the latest text is checked, since each announcement replaces the last.
    QCOMPARE(env.clipboard.last(), QString("保存終了"));
}

QTEST_GUILESS_MAIN(TestAnnounce)
#include "tst_announce.moc"
