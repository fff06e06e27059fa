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

#include <QElapsedTimer>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace tolvanir;

Q_DECLARE_METATYPE(tolvanir::Language)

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
    spoken.announceAll({"Denove en Esperanto"});
    QTRY_COMPARE_WITH_TIMEOUT(standIn.texts().size(), said.size() + 2, 10000);
    QTest::qWait(200);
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
