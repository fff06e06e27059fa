// SPDX-License-Identifier: GPL-3.0-or-later
// Speech through libspeechd against a stand-in of the speech service that
// records what it is asked to speak (tests/support/ssip_standin.py, on a Unix
// socket named by SPEECHD_ADDRESS).
#include "core/announce.h"
#include "core/desktop_services.h"
#include "core/language.h"
#include "core/speech_dispatcher.h"
#include "core/translations.h"
#include "support/fakes.h"
#include "support/speech_standin.h"

#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace tolvanir;

Q_DECLARE_METATYPE(tolvanir::Language)

namespace {

// A service that takes connections and never answers, as one whose sound
// output hangs. It may be given a deadline: then it goes away, so that a
// caller held waiting for its answer comes back and the test fails rather
// than hangs.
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
    ~SilentService()
    {
        {
            std::lock_guard lock(m_mutex);
            m_ended = true;
            closeSocket();
        }
        m_ending.notify_all();
        if (m_deadline.joinable())
            m_deadline.join();
    }
    bool listening() const { return m_listening; }

    // After `deadline` it goes away: its socket closed, the connections it
    // holds unanswered are reset.
    void goAwayAfter(std::chrono::milliseconds deadline)
    {
        m_deadline = std::thread([this, deadline] {
            std::unique_lock lock(m_mutex);
            if (m_ending.wait_for(lock, deadline, [this] { return m_ended; }))
                return;
            m_wentAway = true;
            closeSocket();
        });
    }
    bool wentAway() const
    {
        std::lock_guard lock(m_mutex);
        return m_wentAway;
    }

private:
    void closeSocket()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }

    mutable std::mutex m_mutex;
    std::condition_variable m_ending;
    std::thread m_deadline;
    int m_fd = -1;
    bool m_listening = false;
    bool m_ended = false;
    bool m_wentAway = false;
};

}  // namespace

class TestSpeech : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void speaksInTheInterfaceLanguageAsMessageInOrder_data();
    void speaksInTheInterfaceLanguageAsMessageInOrder();
    void languageChangedWhileConnected();
    void noVoiceForTheLanguageToldOnceAndSpeechGoesOn_data();
    void noVoiceForTheLanguageToldOnceAndSpeechGoesOn();
    void serviceBackWhileTheLanguageChanged();
    void voicesListedSlowlyLoseNothing();
    void voicesNeverListedGiveTheWaitingTextsBack();
    void slowServiceNeverHoldsTheCaller();
    void serviceGoneAndBack();
    void serviceNotThereGivesClipboardAndOneBox();
    void serviceThatNeverAnswersIsNotWaitedFor();
    void stuckServiceGivesTheWaitingTextsToTheClipboard();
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

// Announcements spoken through the service, in the language the context
// has on.
struct SpokenContext {
    explicit SpokenContext(const QString& folder, int stuckMilliseconds = 1000)
        : env(folder), speech(stuckMilliseconds)
    {
        env.context.svc.speech = &speech;
        env.context.prefs.setAnnouncementMode(AnnouncementMode::Speech);
    }
    void use(Language language) { env.context.translations.apply(language); }
    void announceAll(const QStringList& texts)
    {
        for (const QString& text : texts)
            announce(env.context, text);
    }
    test::FakeEnvironment env;
    SpeechDispatcher speech;
};

QString noVoiceText()
{
    return QCoreApplication::translate("tolvanir::Speech",
                                       "音声読み上げに日本語の声がありません。ほかの言語の声で読み上げます。");
}

}  // namespace

void TestSpeech::speaksInTheInterfaceLanguageAsMessageInOrder_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QStringList>("said");
    QStringList japanese{"リスト作成完了", "ﾌｫｰｶｽはRadio Esperanto"};
    for (int i = 1; i <= 20; ++i)
        japanese.append(QStringLiteral("ダウンロード開始 %1").arg(i));
    QTest::newRow("ja") << Language::Japanese << japanese;
    QTest::newRow("eo") << Language::Esperanto
                        << QStringList{"La listoj estas pretaj", "Ŝargado komenciĝis", "Ĉiuĵaŭde ĝis 23:00"};
    QTest::newRow("en") << Language::English << QStringList{"The lists are ready", "Download started"};
}

// Every announcement reaches the service, in the order it was made, each
// in the interface's language: a Japanese voice reading Esperanto or
// English cannot be understood.
void TestSpeech::speaksInTheInterfaceLanguageAsMessageInOrder()
{
    QFETCH(Language, language);
    QFETCH(QStringList, said);
    QTemporaryDir dir;
    test::SpeechStandIn standIn(dir.path());
    QVERIFY(standIn.start());
    SpokenContext spoken(dir.path());
    spoken.use(language);
    spoken.announceAll(said);
    QTRY_COMPARE_WITH_TIMEOUT(standIn.texts(), said, 10000);
    for (const QJsonObject& message : standIn.spoken()) {
        QCOMPARE(message["language"].toString(), languageCode(language));
        QCOMPARE(message["priority"].toString(), QStringLiteral("message"));
        QVERIFY2(message["client_name"].toString().contains(":tolvanir:"),
                 qPrintable(message["client_name"].toString()));
    }
    QVERIFY(spoken.env.clipboard.texts.isEmpty());
    QVERIFY(spoken.env.dialogs.messages.isEmpty());
}

// The language is set again at once on the connection that is open: the
// first text after a change is in the new language, on the same connection.
void TestSpeech::languageChangedWhileConnected()
{
    QTemporaryDir dir;
    test::SpeechStandIn standIn(dir.path());
    QVERIFY(standIn.start());
    SpokenContext spoken(dir.path());
    const std::pair<Language, QString> rounds[] = {{Language::Japanese, "リスト作成完了"},
                                                   {Language::Esperanto, "La listoj estas pretaj"},
                                                   {Language::English, "The lists are ready"},
                                                   {Language::Esperanto, "Elŝuto finiĝis"},
                                                   {Language::Japanese, "保存終了"}};
    QStringList texts;
    QStringList languages;
    for (const auto& [language, text] : rounds) {
        spoken.use(language);
        announce(spoken.env.context, text);
        texts.append(text);
        languages.append(languageCode(language));
        QTRY_COMPARE_WITH_TIMEOUT(standIn.texts(), texts, 10000);
    }
    QCOMPARE(standIn.languages(), languages);
    QSet<int> connections;
    for (const QJsonObject& message : standIn.spoken())
        connections.insert(message["client"].toInt());
    QCOMPARE(connections.size(), 1);
    QVERIFY(spoken.env.dialogs.messages.isEmpty());
}

void TestSpeech::noVoiceForTheLanguageToldOnceAndSpeechGoesOn_data()
{
    QTest::addColumn<QStringList>("voices");
    QTest::addColumn<QStringList>("refused");
    QTest::newRow("no Esperanto voice") << QStringList{"ja", "en"} << QStringList{};
    QTest::newRow("Esperanto refused") << QStringList{} << QStringList{"eo"};
    QTest::newRow("no Esperanto voice, English as en-GB") << QStringList{"ja", "en-GB"} << QStringList{};
}

// A service without a voice for the interface's language still speaks
// every text, with the voice it has; the listener is told so once, in the
// language on, and not again for a language that has a voice (English has
// one in "en-GB" too).
void TestSpeech::noVoiceForTheLanguageToldOnceAndSpeechGoesOn()
{
    QFETCH(QStringList, voices);
    QFETCH(QStringList, refused);
    QTemporaryDir dir;
    test::SpeechStandIn standIn(dir.path());
    QVERIFY(standIn.start({0, voices, refused, 0}));
    SpokenContext spoken(dir.path());
    spoken.use(Language::Esperanto);
    const QString told = noVoiceText();
    QVERIFY2(told.contains("esperant", Qt::CaseInsensitive), qPrintable(told));
    const QStringList said{"La listoj estas pretaj", "Elŝuto komenciĝis", "Konservita"};
    spoken.announceAll(said);
    QTRY_COMPARE_WITH_TIMEOUT(standIn.texts(), said, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(spoken.env.dialogs.messages, QStringList{told}, 10000);
    spoken.use(Language::English);
    spoken.announceAll({"The lists are ready"});
    spoken.use(Language::Esperanto);
    spoken.announceAll({"Denove en Esperanto", "Ĝis"});
    // The texts go to the service one after the other: once the last is
    // there, what the ones before it had to tell is posted.
    QTRY_COMPARE_WITH_TIMEOUT(standIn.texts().size(), said.size() + 3, 10000);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(spoken.env.dialogs.messages, QStringList{told});
    QVERIFY(spoken.env.clipboard.texts.isEmpty());
    QCOMPARE(standIn.languages().at(said.size()), QStringLiteral("en"));
}

// The service goes away, the language changes meanwhile, the service comes
// back: the new connection speaks the new language; nothing is lost.
void TestSpeech::serviceBackWhileTheLanguageChanged()
{
    QTemporaryDir dir;
    test::SpeechStandIn standIn(dir.path());
    QVERIFY(standIn.start());
    SpokenContext spoken(dir.path());
    announce(spoken.env.context, "リスト作成開始");
    QTRY_COMPARE_WITH_TIMEOUT(standIn.texts(), QStringList{"リスト作成開始"}, 10000);
    standIn.stop();
    announce(spoken.env.context, "リスト作成完了");
    QTRY_COMPARE_WITH_TIMEOUT(spoken.env.clipboard.texts, QStringList{"リスト作成完了"}, 10000);
    spoken.use(Language::Esperanto);
    QVERIFY(standIn.start());
    announce(spoken.env.context, "La listoj estas pretaj");
    QTRY_COMPARE_WITH_TIMEOUT(standIn.texts(), (QStringList{"リスト作成開始", "La listoj estas pretaj"}), 10000);
    QCOMPARE(standIn.languages(), (QStringList{"ja", "eo"}));
}

// A service that answers each message 0.3 s late: the caller goes on at
// once, and the texts follow one another to the service.
// A service that takes seconds to list its voices (espeak-ng's, loaded at
// the first asking): the first text is spoken at once, the texts said
// meanwhile follow when the list has come, none goes to the clipboard.
void TestSpeech::voicesListedSlowlyLoseNothing()
{
    QTemporaryDir dir;
    test::SpeechStandIn standIn(dir.path());
    QVERIFY(standIn.start({0, {}, {}, 2.0}));
    SpokenContext spoken(dir.path(), 300);
    spoken.use(Language::Esperanto);
    const QStringList said{"La listoj estas pretaj", "Elŝuto komenciĝis", "Konservita"};
    announce(spoken.env.context, said[0]);
    QTRY_COMPARE_WITH_TIMEOUT(standIn.texts(), QStringList{said[0]}, 10000);
    QTest::qWait(300);
    spoken.announceAll(said.mid(1));
    QTRY_COMPARE_WITH_TIMEOUT(standIn.texts(), said, 10000);
    QVERIFY(spoken.env.clipboard.texts.isEmpty());
    QVERIFY(spoken.env.dialogs.messages.isEmpty());
}

// A service that never lists its voices holds the texts said after the
// first one only for the listing's allowance; then they go to the
// clipboard, told once.
void TestSpeech::voicesNeverListedGiveTheWaitingTextsBack()
{
    QTemporaryDir dir;
    test::SpeechStandIn standIn(dir.path());
    QVERIFY(standIn.start({0, {}, {}, 3600}));
    test::FakeEnvironment env(dir.path());
    SpeechDispatcher speech(300, 800);
    env.context.svc.speech = &speech;
    env.context.prefs.setAnnouncementMode(AnnouncementMode::Speech);
    announce(env.context, "リスト作成開始");
    QTRY_COMPARE_WITH_TIMEOUT(standIn.texts(), QStringList{"リスト作成開始"}, 10000);
    announce(env.context, "リスト作成完了");
    QTRY_COMPARE_WITH_TIMEOUT(env.clipboard.texts, QStringList{"リスト作成完了"}, 10000);
    QCOMPARE(env.dialogs.messages, QStringList{"音声読み上げを開始できません。クリップボードに出力します。"});
    standIn.stop();
}

void TestSpeech::slowServiceNeverHoldsTheCaller()
{
    QTemporaryDir dir;
    test::SpeechStandIn standIn(dir.path());
    QVERIFY(standIn.start(0.3));
    SpeechDispatcher speech;
    Returned returned;
    const QStringList said{"#マークを付けました", "#マークを消しました", "予約しました"};
    for (const QString& text : said)
        QVERIFY(speech.say(text, QStringLiteral("ja"), returned.take(), {}));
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
    QVERIFY(speech.say("一", QStringLiteral("ja"), returned.take(), {}));
    QTRY_COMPARE_WITH_TIMEOUT(standIn.texts(), QStringList{"一"}, 10000);
    standIn.stop();
    speech.say("二", QStringLiteral("ja"), returned.take(), {});
    QTRY_COMPARE_WITH_TIMEOUT(returned.texts, QStringList{"二"}, 10000);
    QVERIFY(standIn.start());
    QVERIFY(speech.say("三", QStringLiteral("ja"), returned.take(), {}));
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

// The caller goes on while the service holds the texts unanswered. The
// service is not given up on within the test: a caller that waited for it
// would still be waiting when it goes away at the deadline.
void TestSpeech::serviceThatNeverAnswersIsNotWaitedFor()
{
    QTemporaryDir dir;
    SilentService service(dir.filePath("speechd.sock"));
    QVERIFY(service.listening());
    service.goAwayAfter(std::chrono::seconds(30));
    constexpr int kNeverStuckMs = 24 * 3600 * 1000;
    SpokenContext spoken(dir.path(), kNeverStuckMs);
    spoken.announceAll({"リスト作成開始", "リスト作成完了"});
    QVERIFY2(!service.wentAway(), "an announcement waited for the silent service");
    QVERIFY(spoken.env.clipboard.texts.isEmpty());  // both taken, waiting for the service
    QVERIFY(spoken.env.dialogs.messages.isEmpty());
}

// Once the service counts as stuck, the texts that waited for it go to the
// clipboard, told once, and later texts go there at once.
void TestSpeech::stuckServiceGivesTheWaitingTextsToTheClipboard()
{
    QTemporaryDir dir;
    SilentService service(dir.filePath("speechd.sock"));
    QVERIFY(service.listening());
    SpokenContext spoken(dir.path());
    spoken.announceAll({"リスト作成開始", "リスト作成完了"});
    QTRY_COMPARE_WITH_TIMEOUT(spoken.env.clipboard.texts, (QStringList{"リスト作成開始", "リスト作成完了"}), 10000);
    announce(spoken.env.context, "保存終了");
    QCOMPARE(spoken.env.clipboard.texts.last(), QStringLiteral("保存終了"));
    QCOMPARE(spoken.env.dialogs.messages, QStringList{"音声読み上げを開始できません。クリップボードに出力します。"});
}

QTEST_GUILESS_MAIN(TestSpeech)
#include "tst_speech.moc"
