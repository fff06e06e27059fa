// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/fetch_failure_texts.h"
#include "core/translations.h"

#include <QCoreApplication>
#include <QTest>

#include <curl/curl.h>

#include <cerrno>

using namespace tolvanir;

// Registers both enums so they can serve as QTest column types.
Q_DECLARE_METATYPE(tolvanir::FetchFailure)
Q_DECLARE_METATYPE(tolvanir::Language)

class TestFetchFailureTexts : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void curlCodes_data();
    void curlCodes();
    void everyCodeInWords();
    void httpStatuses_data();
    void httpStatuses();
    void shownAddresses_data();
    void shownAddresses();
    void reasonsInEachLanguage_data();
    void reasonsInEachLanguage();
    void secondsCounted_data();
    void secondsCounted();
};

// Rows give a libcurl code, the system error number and the expected category and text. The same
// `CURLE_COULDNT_CONNECT` becomes `ConnectionRefused` with ECONNREFUSED but `ConnectionFailed`
// with ENETUNREACH. A receive error with ECONNRESET counts as `CutOff`, like a partial file.
void TestFetchFailureTexts::curlCodes_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<long>("osError");
    QTest::addColumn<FetchFailure>("failure");
    QTest::addColumn<QString>("text");
    QTest::newRow("refused") << int(CURLE_COULDNT_CONNECT) << long(ECONNREFUSED) << FetchFailure::ConnectionRefused
                             << "接続が拒否されました";
    QTest::newRow("not reached") << int(CURLE_COULDNT_CONNECT) << long(ENETUNREACH) << FetchFailure::ConnectionFailed
                                 << "サーバーに接続できません";
    QTest::newRow("name not found") << int(CURLE_COULDNT_RESOLVE_HOST) << 0L << FetchFailure::HostNotFound
                                    << "ホストが見つかりません";
    QTest::newRow("certificate") << int(CURLE_PEER_FAILED_VERIFICATION) << 0L << FetchFailure::Certificate
                                 << "サーバーの証明書を信頼できません";
    QTest::newRow("cut off") << int(CURLE_PARTIAL_FILE) << 0L << FetchFailure::CutOff << "受信が途中で切れました";
    QTest::newRow("reset") << int(CURLE_RECV_ERROR) << long(ECONNRESET) << FetchFailure::CutOff << "受信が途中で切れました";
    QTest::newRow("time-out") << int(CURLE_OPERATION_TIMEDOUT) << 0L << FetchFailure::TimedOut << "タイムアウトしました";
    QTest::newRow("too large") << int(CURLE_FILESIZE_EXCEEDED) << 0L << FetchFailure::TooLarge << "ページが大きすぎます";
    // A malformed URL and an unsupported scheme share the `BadAddress` category but have different
    // texts. The second text names http and https as the only schemes.
    QTest::newRow("bad address") << int(CURLE_URL_MALFORMAT) << 0L << FetchFailure::BadAddress
                                 << "アドレスが正しくありません";
    QTest::newRow("other scheme") << int(CURLE_UNSUPPORTED_PROTOCOL) << 0L << FetchFailure::BadAddress
                                  << "開けないアドレスです（http と https だけが使えます）";
    QTest::newRow("redirects") << int(CURLE_TOO_MANY_REDIRECTS) << 0L << FetchFailure::BadRedirect << "転送が多すぎます";
    QTest::newRow("coding") << int(CURLE_BAD_CONTENT_ENCODING) << 0L << FetchFailure::BadAnswer
                            << "サーバーが送った圧縮を解けません";
    QTest::newRow("TLS") << int(CURLE_SSL_CONNECT_ERROR) << 0L << FetchFailure::SecureConnection
                         << "安全な接続（TLS）を確立できません";
    // A code with no entry of its own falls to `Other`. Its text carries the code number and
    // libcurl's own English message inside the Japanese sentence.
    QTest::newRow("unknown, with curl's own words") << int(CURLE_FTP_WEIRD_PASV_REPLY) << 0L << FetchFailure::Other
                                                    << "通信に失敗しました（curl 13: FTP: unknown PASV reply）";
}

// Checks both halves of the `FailureReason`: the category callers branch on and the text shown to
// the user.
void TestFetchFailureTexts::curlCodes()
{
    QFETCH(int, code);
    QFETCH(long, osError);
    QFETCH(FetchFailure, failure);
    QFETCH(QString, text);
    const FailureReason reason = curlFailure(code, osError);
    QCOMPARE(reason.failure, failure);
    QCOMPARE(reason.text, text);
}

// Whatever libcurl ends with reaches the user in Japanese, on one line.
void TestFetchFailureTexts::everyCodeInWords()
{
    // Walks every code from 1 up to `CURL_LAST` (0 is `CURLE_OK`). `curlFailure` is called without
    // a system error number here.
    for (int code = 1; code < CURL_LAST; ++code) {
        const QString text = curlFailure(code).text;
        // On failure, the message names the code that broke the rule.
        QVERIFY2(!text.isEmpty() && !text.contains('\n'), qPrintable(QString::number(code)));
        // The first character must lie above U+3000, where kana and CJK characters are. So even
        // the fallback text starts in Japanese, not with libcurl's ASCII.
        QVERIFY(text.front().unicode() > 0x3000);
    }
}

// 404, 410, 416 and 503 have texts of their own. Any other 4xx or 5xx falls back to a text for its
// class. Every text ends with the status in full-width parentheses.
void TestFetchFailureTexts::httpStatuses_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("text");
    QTest::newRow("404") << 404 << "ページが見つかりません（HTTP 404）";
    QTest::newRow("410") << 410 << "ページはもうありません（HTTP 410）";
    QTest::newRow("416") << 416 << "求めた範囲がありません（HTTP 416）";
    QTest::newRow("other 4xx") << 451 << "サーバーが要求を断りました（HTTP 451）";
    QTest::newRow("503") << 503 << "サーバーが一時的に使えません（HTTP 503）";
    QTest::newRow("other 5xx") << 599 << "サーバーのエラーです（HTTP 599）";
}

void TestFetchFailureTexts::httpStatuses()
{
    QFETCH(int, status);
    QFETCH(QString, text);
    QCOMPARE(httpStatusText(status), text);
}

void TestFetchFailureTexts::shownAddresses_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("shown");
    QTest::newRow("plain") << "http://esp.test/a.mp3" << "http://esp.test/a.mp3";
    QTest::newRow("controls") << "gopher://x/\n3\t0\r\u2028y" << "gopher://x/ 3 0  y";
    // A 309-character address (9 + 300) is cut to its first 200 characters (9 + 191) and then "…"
    // is added.
    QTest::newRow("long") << "http://x/" + QString(300, 'a') << "http://x/" + QString(191, 'a') + "…";
}

void TestFetchFailureTexts::shownAddresses()
{
    QFETCH(QString, url);
    QFETCH(QString, shown);
    QCOMPARE(shownAddress(url), shown);
}

// The reasons in the language on: a table's text, one made of parts, the
// one told apart by the system's error number.
void TestFetchFailureTexts::reasonsInEachLanguage_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("notFound");
    QTest::addColumn<QString>("otherStatus");
    QTest::addColumn<QString>("refused");
    QTest::newRow("ja") << Language::Japanese << "ページが見つかりません（HTTP 404）"
                        << "サーバーが要求を断りました（HTTP 451）" << "接続が拒否されました";
    QTest::newRow("eo") << Language::Esperanto << "La paĝo ne troviĝis (HTTP 404)"
                        << "La servilo rifuzis la peton (HTTP 451)" << "La konekto estis rifuzita";
    QTest::newRow("en") << Language::English << "The page was not found (HTTP 404)"
                        << "The server refused the request (HTTP 451)" << "The connection was refused";
}

void TestFetchFailureTexts::reasonsInEachLanguage()
{
    QFETCH(Language, language);
    QFETCH(QString, notFound);
    QFETCH(QString, otherStatus);
    QFETCH(QString, refused);
    // A `Translations` object applies the row's language, so the same calls below must return that
    // language's text.
    Translations translations;
    translations.apply(language);
    QCOMPARE(httpStatusText(404), notFound);
    QCOMPARE(httpStatusText(451), otherStatus);
    QCOMPARE(curlFailure(CURLE_COULDNT_CONNECT, ECONNREFUSED).text, refused);
    // Only the text depends on the language. The category stays the same whatever catalogue is
    // applied.
    QCOMPARE(curlFailure(CURLE_COULDNT_CONNECT, ECONNREFUSED).failure, FetchFailure::ConnectionRefused);
}

// A spoken number of seconds takes the plural the language asks for; the
// Japanese is written as it always was.
void TestFetchFailureTexts::secondsCounted_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("text");
    // Japanese has no plural forms, so 1 and 1200 use the same wording. Esperanto and English
    // switch between singular and plural.
    QTest::newRow("ja 1") << Language::Japanese << 1 << "タイムアウトしました（1 秒以内に終わりませんでした）";
    QTest::newRow("ja 1200") << Language::Japanese << 1200 << "タイムアウトしました（1200 秒以内に終わりませんでした）";
    QTest::newRow("eo 1") << Language::Esperanto << 1 << "Tempo elĉerpiĝis (ne finiĝis ene de 1 sekundo)";
    QTest::newRow("eo 30") << Language::Esperanto << 30 << "Tempo elĉerpiĝis (ne finiĝis ene de 30 sekundoj)";
    QTest::newRow("en 1") << Language::English << 1 << "Timed out (not finished within 1 second)";
    QTest::newRow("en 1200") << Language::English << 1200 << "Timed out (not finished within 1200 seconds)";
}

void TestFetchFailureTexts::secondsCounted()
{
    QFETCH(Language, language);
    QFETCH(int, seconds);
    QFETCH(QString, text);
    Translations translations;
    translations.apply(language);
    // The context and source text must match the catalogue entry exactly, or the Japanese source
    // comes back untranslated. The count argument picks the plural form and replaces %n.
    QCOMPARE(QCoreApplication::translate("tolvanir::FetchFailures", "タイムアウトしました（%n 秒以内に終わりませんでした）",
                                         nullptr, seconds),
             text);
}

QTEST_GUILESS_MAIN(TestFetchFailureTexts)
#include "tst_fetch_failure_texts.moc"
