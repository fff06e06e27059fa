// Speech through libspeechd against a stand-in of the speech service that
// records what it is asked to speak (tests/support/ssip_standin.py, on a Unix
// socket named by SPEECHD_ADDRESS).
#include "core/announce.h"
#include "core/speech_dispatcher.h"
#include "support/fakes.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace tolvanir;

namespace {

class StandIn {
public:
    explicit StandIn(const QString& folder)
        : m_socket(folder + "/speechd.sock"), m_log(folder + "/spoken.jsonl")
    {
        qputenv("SPEECHD_ADDRESS", ("unix_socket:" + m_socket).toUtf8());
    }
    ~StandIn() { stop(); }

    bool start()
    {
        m_process.start("python3", {TOLVANIR_SSIP_STANDIN, "--socket", m_socket, "--log", m_log});
        const bool ready = m_process.waitForReadyRead(10000) && m_process.readAll().startsWith("ready");
        if (!ready)
            qWarning() << m_process.errorString() << m_process.readAllStandardError();
        return ready;
    }
    void stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.terminate();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
        m_process.waitForFinished(5000);
    }
    QList<QJsonObject> spoken() const
    {
        QList<QJsonObject> out;
        QFile f(m_log);
        if (!f.open(QIODevice::ReadOnly))
            return out;
        for (const QByteArray& line : f.readAll().split('\n')) {
            if (!line.isEmpty())
                out.append(QJsonDocument::fromJson(line).object());
        }
        return out;
    }

private:
    QString m_socket;
    QString m_log;
    QProcess m_process;
};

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
    void speaksInJapaneseAsMessage();
    void serviceGoneAndBack();
    void serviceNotThereGivesClipboardAndOneBox();
    void serviceThatNeverAnswersIsNotWaitedFor();
};

void TestSpeech::speaksInJapaneseAsMessage()
{
    QTemporaryDir dir;
    StandIn standIn(dir.path());
    QVERIFY(standIn.start());
    SpeechDispatcher speech;
    QVERIFY(speech.say("リスト作成完了"));
    QVERIFY(speech.say("ﾌｫｰｶｽはRadio Esperanto"));
    const QList<QJsonObject> spoken = standIn.spoken();
    QCOMPARE(spoken.size(), 2);
    QCOMPARE(spoken[0]["text"].toString(), QStringLiteral("リスト作成完了"));
    QCOMPARE(spoken[1]["text"].toString(), QStringLiteral("ﾌｫｰｶｽはRadio Esperanto"));
    for (const QJsonObject& message : spoken) {
        QCOMPARE(message["language"].toString(), QStringLiteral("ja"));
        QCOMPARE(message["priority"].toString(), QStringLiteral("message"));
        QVERIFY2(message["client_name"].toString().contains(":tolvanir:"),
                 qPrintable(message["client_name"].toString()));
    }
}

void TestSpeech::serviceGoneAndBack()
{
    QTemporaryDir dir;
    StandIn standIn(dir.path());
    QVERIFY(standIn.start());
    SpeechDispatcher speech;
    QVERIFY(speech.say("一"));
    standIn.stop();
    QVERIFY(!speech.say("二"));
    QVERIFY(standIn.start());
    QVERIFY(speech.say("三"));
    QStringList texts;
    for (const QJsonObject& message : standIn.spoken())
        texts.append(message["text"].toString());
    QCOMPARE(texts, (QStringList{"一", "三"}));
}

void TestSpeech::serviceNotThereGivesClipboardAndOneBox()
{
    QTemporaryDir dir;
    StandIn standIn(dir.path());  // names the socket, never started
    test::FakeEnvironment env(dir.path());
    SpeechDispatcher speech;
    env.context.svc.speech = &speech;
    env.context.prefs.setAnnouncementMode(AnnouncementMode::Speech);
    announce(env.context, "リスト作成開始");
    announce(env.context, "リスト作成完了");
    QCOMPARE(env.clipboard.texts, (QStringList{"リスト作成開始", "リスト作成完了"}));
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
    announce(env.context, "リスト作成開始");
    QElapsedTimer second;
    second.start();
    announce(env.context, "リスト作成完了");
    QVERIFY2(second.elapsed() < 250, "the second announcement waited for the silent service again");
    QCOMPARE(env.clipboard.texts, (QStringList{"リスト作成開始", "リスト作成完了"}));
    QCOMPARE(env.dialogs.messages, QStringList{"音声読み上げを開始できません。クリップボードに出力します。"});
}

QTEST_GUILESS_MAIN(TestSpeech)
#include "tst_speech.moc"
