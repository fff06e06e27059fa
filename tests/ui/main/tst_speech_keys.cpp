// SPDX-License-Identifier: GPL-3.0-or-later
// Keys of a date list while the speech service answers each message 0.3 s
// late: the list changes and the announcements are handed on at once; the
// service then receives them all, in order.
#include "core/speech_dispatcher.h"
#include "lists/date_list.h"
#include "support/fakes.h"
#include "support/speech_standin.h"
#include "ui/main/main_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListView>
#include <QTemporaryDir>
#include <QTest>

using namespace tolvanir;

class TestSpeechKeys : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void keysNeverWaitForSpeech();
};

void TestSpeechKeys::keysNeverWaitForSpeech()
{
    QTemporaryDir dir;
    test::SpeechStandIn standIn(dir.path());
    QVERIFY(standIn.start(0.3));
    test::FakeEnvironment env(dir.path());
    SpeechDispatcher speech;
    env.context.svc.speech = &speech;
    env.context.prefs.setAnnouncementMode(AnnouncementMode::Speech);
    BroadcastLists lists;
    lists[1].append("2013-03-12(火)", "http://127.0.0.1:1/pola-0312.mp3");
    MainWindow window(env.context, lists, dir.path());
    window.show();
    window.load();
    window.enableDateList(0);
    window.enableDateList(1);
    window.showListsBuilt();
    lists.setBuilt();
    QApplication::setActiveWindow(&window);
    auto* polish = window.findChild<QListView*>("list1_1");
    polish->setFocus(Qt::TabFocusReason);
    window.selectEntry(1, 0);

    QElapsedTimer keys;
    keys.start();
    QTest::keyClick(polish, Qt::Key_S);
    QCOMPARE(lists[1].text(0), QStringLiteral("2013-03-12(火)#"));
    QTest::keyClick(polish, Qt::Key_Space);
    QCOMPARE(lists[1].text(0), QStringLiteral("2013-03-12(火)"));
    QTest::keyClick(&window, Qt::Key_F1);
    const qint64 elapsed = keys.elapsed();
    qInfo("three keys took %lld ms with a service answering 0.3 s late", elapsed);
    const QStringList said{"ﾌｫｰｶｽはPola radio", "#マークを付けました", "#マークを消しました",
                           "ポーランド放送\n2013-03-12(火)"};  // lines reach the service as SSIP lines
    // Had the keys waited for the service, it would hold everything by now.
    QVERIFY2(standIn.texts().size() < said.size(), qPrintable(standIn.texts().join(" | ")));
    QTRY_COMPARE_WITH_TIMEOUT(standIn.texts(), said, 10000);
    QVERIFY(env.clipboard.texts.isEmpty());
    QVERIFY(env.dialogs.messages.isEmpty());
}

QTEST_MAIN(TestSpeechKeys)
#include "tst_speech_keys.moc"
