// SPDX-License-Identifier: GPL-3.0-or-later
// Speech through libspeechd against a stand-in of the speech service that
// records what it is asked to speak (tests/support/ssip_standin.py, on a Unix
// socket named by SPEECHD_ADDRESS).
#include "core/announce.h"
#include "core/desktop_services.h"
#include "core/speech_dispatcher.h"
#include "support/fakes.h"
#include "support/speech_standin.h"

#include <QElapsedTimer>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace tolvanir;

namespace {

// A service that takes connections and never answers, as one whose sound
// output hangs.
class SilentService {
public:
    explicit SilentService(const QString& path)
    {
        qputenv("SPEECHD_ADDRESS", ("unix_socket:" + path).toUtf8());
        m_fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray bytes = path.toLocal8Bit();
        std::memcpy(address.sun_path, bytes.constData(), size_t(bytes.size()));
        m_listening = ::bind(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 && ::listen(m_fd, 8) == 0;
    }
    ~SilentService() { ::close(m_fd); }
    bool listening() const { return m_listening; }

private:
    int m_fd = -1;
    bool m_listening = false;
};

}  // namespace

class TestSpeech : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void speaksInJapaneseAsMessageInOrder();
    void slowServiceNeverHoldsTheCaller();
    void serviceGoneAndBack();
    void serviceNotThereGivesClipboardAndOneBox();
    void serviceThatNeverAnswersIsNotWaitedFor();
};

namespace {

// Collects what the service hands back.
struct Returned {
    QStringList texts;
    Speech::Undelivered take()
    {
        return [this](const QString& text) { texts.append(text); };
    }
};

}  // namespace

void TestSpeech::speaksInJapaneseAsMessageInOrder()
{
    QTemporaryDir dir;
    test::SpeechStandIn standIn(dir.path());
    QVERIFY(standIn.start());
    SpeechDispatcher speech;
    Returned returned;
    QStringList said{"リスト作成完了", "ﾌｫｰｶｽはRadio Esperanto"};
    for (int i = 1; i <= 20; ++i)
        said.append(QStringLiteral("ダウンロード開始 %1").arg(i));
    for (const QString& text : said)
        QVERIFY(speech.say(text, returned.take()));
    // Every announcement reaches the service, in the order it was made.
    QTRY_COMPARE_WITH_TIMEOUT(standIn.texts(), said, 10000);
    for (const QJsonObject& message : standIn.spoken()) {
        QCOMPARE(message["language"].toString(), QStringLiteral("ja"));
        QCOMPARE(message["priority"].toString(), QStringLiteral("message"));
        QVERIFY2(message["client_name"].toString().contains(":tolvanir:"),
                 qPrintable(message["client_name"].toString()));
    }
    QVERIFY(returned.texts.isEmpty());
}

// A service that answers each message 0.3 s late: the caller goes on at
// once, and the texts follow one another to the service.
void TestSpeech::slowServiceNeverHoldsTheCaller()
{
    QTemporaryDir dir;
    test::SpeechStandIn standIn(dir.path());
    QVERIFY(standIn.start(0.3));
    SpeechDispatcher speech;
    Returned returned;
    const QStringList said{"#マークを付けました", "#マークを消しました", "予約しました"};
    for (const QString& text : said)
        QVERIFY(speech.say(text, returned.take()));
    // Had say() waited for the answers, the service would hold all three.
    QVERIFY2(standIn.texts().size() < said.size(), qPrintable(standIn.texts().join(", ")));
    QTRY_COMPARE_WITH_TIMEOUT(standIn.texts(), said, 10000);
    QVERIFY(returned.texts.isEmpty());
}

void TestSpeech::serviceGoneAndBack()
{
    QTemporaryDir dir;
    test::SpeechStandIn standIn(dir.path());
    QVERIFY(standIn.start());
    SpeechDispatcher speech;
    Returned returned;
    QVERIFY(speech.say("一", returned.take()));
    QTRY_COMPARE_WITH_TIMEOUT(standIn.texts(), QStringList{"一"}, 10000);
    standIn.stop();
    speech.say("二", returned.take());
    QTRY_COMPARE_WITH_TIMEOUT(returned.texts, QStringList{"二"}, 10000);
    QVERIFY(standIn.start());
    QVERIFY(speech.say("三", returned.take()));
    QTRY_COMPARE_WITH_TIMEOUT(standIn.texts(), (QStringList{"一", "三"}), 10000);
    QCOMPARE(returned.texts, QStringList{"二"});
}

void TestSpeech::serviceNotThereGivesClipboardAndOneBox()
{
    QTemporaryDir dir;
    test::SpeechStandIn standIn(dir.path());  // names the socket, never started
    test::FakeEnvironment env(dir.path());
    SpeechDispatcher speech;
    env.context.svc.speech = &speech;
    env.context.prefs.setAnnouncementMode(AnnouncementMode::Speech);
    announce(env.context, "リスト作成開始");
    announce(env.context, "リスト作成完了");
    QTRY_COMPARE_WITH_TIMEOUT(env.clipboard.texts, (QStringList{"リスト作成開始", "リスト作成完了"}), 10000);
    QCOMPARE(env.dialogs.messages, QStringList{"音声読み上げを開始できません。クリップボードに出力します。"});
}

void TestSpeech::serviceThatNeverAnswersIsNotWaitedFor()
{
    QTemporaryDir dir;
    SilentService service(dir.filePath("speechd.sock"));
    QVERIFY(service.listening());
    test::FakeEnvironment env(dir.path());
    SpeechDispatcher speech(300);
    env.context.svc.speech = &speech;
    env.context.prefs.setAnnouncementMode(AnnouncementMode::Speech);
    QElapsedTimer both;
    both.start();
    announce(env.context, "リスト作成開始");
    announce(env.context, "リスト作成完了");
    QVERIFY2(both.elapsed() < 250, "an announcement waited for the silent service");
    // Once the service counts as stuck, what waited for it goes to the
    // clipboard, and later texts go there at once.
    QTRY_COMPARE_WITH_TIMEOUT(env.clipboard.texts, (QStringList{"リスト作成開始", "リスト作成完了"}), 10000);
    announce(env.context, "保存終了");
    QCOMPARE(env.clipboard.texts.last(), QStringLiteral("保存終了"));
    QCOMPARE(env.dialogs.messages, QStringList{"音声読み上げを開始できません。クリップボードに出力します。"});
}

QTEST_GUILESS_MAIN(TestSpeech)
#include "tst_speech.moc"
