// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/fetch_failure_texts.h"

#include <QTest>

#include <curl/curl.h>

#include <cerrno>

using namespace tolvanir;

Q_DECLARE_METATYPE(tolvanir::FetchFailure)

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
};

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
    QTest::newRow("bad address") << int(CURLE_URL_MALFORMAT) << 0L << FetchFailure::BadAddress
                                 << "アドレスが正しくありません";
    QTest::newRow("other scheme") << int(CURLE_UNSUPPORTED_PROTOCOL) << 0L << FetchFailure::BadAddress
                                  << "開けないアドレスです（http と https だけが使えます）";
    QTest::newRow("redirects") << int(CURLE_TOO_MANY_REDIRECTS) << 0L << FetchFailure::BadRedirect << "転送が多すぎます";
    QTest::newRow("coding") << int(CURLE_BAD_CONTENT_ENCODING) << 0L << FetchFailure::BadAnswer
                            << "サーバーが送った圧縮を解けません";
    QTest::newRow("TLS") << int(CURLE_SSL_CONNECT_ERROR) << 0L << FetchFailure::SecureConnection
                         << "安全な接続（TLS）を確立できません";
    QTest::newRow("unknown, with curl's own words") << int(CURLE_FTP_WEIRD_PASV_REPLY) << 0L << FetchFailure::Other
                                                    << "通信に失敗しました（curl 13: FTP: unknown PASV reply）";
}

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
    for (int code = 1; code < CURL_LAST; ++code) {
        const QString text = curlFailure(code).text;
        QVERIFY2(!text.isEmpty() && !text.contains('\n'), qPrintable(QString::number(code)));
        QVERIFY(text.front().unicode() > 0x3000);
    }
}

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
    QTest::newRow("long") << "http://x/" + QString(300, 'a') << "http://x/" + QString(191, 'a') + "…";
}

void TestFetchFailureTexts::shownAddresses()
{
    QFETCH(QString, url);
    QFETCH(QString, shown);
    QCOMPARE(shownAddress(url), shown);
}

QTEST_GUILESS_MAIN(TestFetchFailureTexts)
#include "tst_fetch_failure_texts.moc"
