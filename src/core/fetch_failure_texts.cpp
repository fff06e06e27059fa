// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/fetch_failure_texts.h"

#include <QCoreApplication>
#include <curl/curl.h>

#include <cerrno>

namespace tolvanir {
namespace {

// Pairs a libcurl code with its category and an untranslated text. QT_TRANSLATE_NOOP only marks
// the text; curlFailure translates it under the same context.
struct CurlReason {
    CURLcode code;
    FetchFailure failure;
    const char* text;
};

// Every libcurl error a web transfer can end with, in the user's words.
constexpr CurlReason kCurlReasons[] = {
    {CURLE_UNSUPPORTED_PROTOCOL, FetchFailure::BadAddress, QT_TRANSLATE_NOOP("tolvanir::FetchFailures", "開けないアドレスです（http と https だけが使えます）")},
    {CURLE_URL_MALFORMAT, FetchFailure::BadAddress, QT_TRANSLATE_NOOP("tolvanir::FetchFailures", "アドレスが正しくありません")},
    {CURLE_COULDNT_RESOLVE_PROXY, FetchFailure::HostNotFound, QT_TRANSLATE_NOOP("tolvanir::FetchFailures", "プロキシのホストが見つかりません")},
    {CURLE_COULDNT_RESOLVE_HOST, FetchFailure::HostNotFound, QT_TRANSLATE_NOOP("tolvanir::FetchFailures", "ホストが見つかりません")},
    {CURLE_COULDNT_CONNECT, FetchFailure::ConnectionFailed, QT_TRANSLATE_NOOP("tolvanir::FetchFailures", "サーバーに接続できません")},
    {CURLE_WEIRD_SERVER_REPLY, FetchFailure::BadAnswer, QT_TRANSLATE_NOOP("tolvanir::FetchFailures", "サーバーの応答を読めません")},
    {CURLE_HTTP2, FetchFailure::BadAnswer, QT_TRANSLATE_NOOP("tolvanir::FetchFailures", "サーバーの応答を読めません（HTTP/2）")},
    {CURLE_HTTP2_STREAM, FetchFailure::CutOff, QT_TRANSLATE_NOOP("tolvanir::FetchFailures", "受信が途中で切れました（HTTP/2）")},
    {CURLE_PARTIAL_FILE, FetchFailure::CutOff, QT_TRANSLATE_NOOP("tolvanir::FetchFailures", "受信が途中で切れました")},
    {CURLE_WRITE_ERROR, FetchFailure::WriteError, QT_TRANSLATE_NOOP("tolvanir::FetchFailures", "受け取ったデータを書き込めません")},
    {CURLE_OUT_OF_MEMORY, FetchFailure::Other, QT_TRANSLATE_NOOP("tolvanir::FetchFailures", "メモリが足りません")},
    {CURLE_OPERATION_TIMEDOUT, FetchFailure::TimedOut, QT_TRANSLATE_NOOP("tolvanir::FetchFailures", "タイムアウトしました")},
    {CURLE_RANGE_ERROR, FetchFailure::BadAnswer, QT_TRANSLATE_NOOP("tolvanir::FetchFailures", "サーバーが範囲の指定に応じません")},
    {CURLE_SSL_CONNECT_ERROR, FetchFailure::SecureConnection, QT_TRANSLATE_NOOP("tolvanir::FetchFailures", "安全な接続（TLS）を確立できません")},
    {CURLE_TOO_MANY_REDIRECTS, FetchFailure::BadRedirect, QT_TRANSLATE_NOOP("tolvanir::FetchFailures", "転送が多すぎます")},
    {CURLE_GOT_NOTHING, FetchFailure::CutOff, QT_TRANSLATE_NOOP("tolvanir::FetchFailures", "サーバーが何も送らずに接続を切りました")},
    {CURLE_SSL_ENGINE_NOTFOUND, FetchFailure::SecureConnection, QT_TRANSLATE_NOOP("tolvanir::FetchFailures", "安全な接続（TLS）を確立できません")},
    {CURLE_SSL_ENGINE_SETFAILED, FetchFailure::SecureConnection, QT_TRANSLATE_NOOP("tolvanir::FetchFailures", "安全な接続（TLS）を確立できません")},
    {CURLE_SEND_ERROR, FetchFailure::CutOff, QT_TRANSLATE_NOOP("tolvanir::FetchFailures", "送信が途中で切れました")},
    {CURLE_RECV_ERROR, FetchFailure::CutOff, QT_TRANSLATE_NOOP("tolvanir::FetchFailures", "受信が途中で切れました")},
    {CURLE_SSL_CERTPROBLEM, FetchFailure::SecureConnection, QT_TRANSLATE_NOOP("tolvanir::FetchFailures", "安全な接続（TLS）を確立できません")},
    {CURLE_SSL_CIPHER, FetchFailure::SecureConnection, QT_TRANSLATE_NOOP("tolvanir::FetchFailures", "サーバーと共通の暗号方式がありません")},
    {CURLE_PEER_FAILED_VERIFICATION, FetchFailure::Certificate, QT_TRANSLATE_NOOP("tolvanir::FetchFailures", "サーバーの証明書を信頼できません")},
    {CURLE_BAD_CONTENT_ENCODING, FetchFailure::BadAnswer, QT_TRANSLATE_NOOP("tolvanir::FetchFailures", "サーバーが送った圧縮を解けません")},
    {CURLE_FILESIZE_EXCEEDED, FetchFailure::TooLarge, QT_TRANSLATE_NOOP("tolvanir::FetchFailures", "ページが大きすぎます")},
    {CURLE_SSL_CACERT_BADFILE, FetchFailure::Certificate,
     QT_TRANSLATE_NOOP("tolvanir::FetchFailures", "信頼する証明書を読めません（SSL_CERT_FILE、SSL_CERT_DIR、CURL_CA_BUNDLE を確かめてください）")},
    {CURLE_SSL_SHUTDOWN_FAILED, FetchFailure::CutOff, QT_TRANSLATE_NOOP("tolvanir::FetchFailures", "受信が途中で切れました（TLS）")},
    {CURLE_SSL_CRL_BADFILE, FetchFailure::Certificate, QT_TRANSLATE_NOOP("tolvanir::FetchFailures", "サーバーの証明書を信頼できません")},
    {CURLE_SSL_ISSUER_ERROR, FetchFailure::Certificate, QT_TRANSLATE_NOOP("tolvanir::FetchFailures", "サーバーの証明書を信頼できません")},
    {CURLE_SSL_PINNEDPUBKEYNOTMATCH, FetchFailure::Certificate, QT_TRANSLATE_NOOP("tolvanir::FetchFailures", "サーバーの証明書を信頼できません")},
    {CURLE_SSL_INVALIDCERTSTATUS, FetchFailure::Certificate, QT_TRANSLATE_NOOP("tolvanir::FetchFailures", "サーバーの証明書を信頼できません")},
    {CURLE_SSL_CLIENTCERT, FetchFailure::SecureConnection, QT_TRANSLATE_NOOP("tolvanir::FetchFailures", "安全な接続（TLS）を確立できません")},
    {CURLE_PROXY, FetchFailure::ConnectionFailed, QT_TRANSLATE_NOOP("tolvanir::FetchFailures", "プロキシに接続できません")},
    {CURLE_UNRECOVERABLE_POLL, FetchFailure::Other, QT_TRANSLATE_NOOP("tolvanir::FetchFailures", "接続を見張れなくなりました")},
};

// An HTTP status paired with its untranslated text, marked the same way.
struct StatusReason {
    int status;
    const char* text;
};

// Only these statuses have texts of their own. Any other status falls back to the general text for
// its class in httpStatusText.
constexpr StatusReason kStatusReasons[] = {
    {400, QT_TRANSLATE_NOOP("tolvanir::FetchFailures", "サーバーが要求を受け付けません")},
    {401, QT_TRANSLATE_NOOP("tolvanir::FetchFailures", "認証が必要なページです")},
    {403, QT_TRANSLATE_NOOP("tolvanir::FetchFailures", "アクセスが禁止されています")},
    {404, QT_TRANSLATE_NOOP("tolvanir::FetchFailures", "ページが見つかりません")},
    {407, QT_TRANSLATE_NOOP("tolvanir::FetchFailures", "プロキシの認証が必要です")},
    {408, QT_TRANSLATE_NOOP("tolvanir::FetchFailures", "サーバーが要求を待ちきれませんでした")},
    {410, QT_TRANSLATE_NOOP("tolvanir::FetchFailures", "ページはもうありません")},
    {416, QT_TRANSLATE_NOOP("tolvanir::FetchFailures", "求めた範囲がありません")},
    {429, QT_TRANSLATE_NOOP("tolvanir::FetchFailures", "要求が多すぎます。しばらく待ってください")},
    {500, QT_TRANSLATE_NOOP("tolvanir::FetchFailures", "サーバーの内部エラーです")},
    {502, QT_TRANSLATE_NOOP("tolvanir::FetchFailures", "中継サーバーのエラーです")},
    {503, QT_TRANSLATE_NOOP("tolvanir::FetchFailures", "サーバーが一時的に使えません")},
    {504, QT_TRANSLATE_NOOP("tolvanir::FetchFailures", "中継サーバーが時間切れになりました")},
};

}  // namespace

// This runs before the table lookup, because the table maps every CURLE_COULDNT_CONNECT to
// ConnectionFailed. With ECONNREFUSED it becomes ConnectionRefused; with any other osError, such
// as ETIMEDOUT, it stays ConnectionFailed.
FailureReason curlFailure(int curlCode, long osError)
{
    if (curlCode == CURLE_COULDNT_CONNECT && osError == ECONNREFUSED)
        return {FetchFailure::ConnectionRefused, QCoreApplication::translate("tolvanir::FetchFailures", "接続が拒否されました")};
    // A linear scan where the first match wins. Several codes share a text, so the category
    // carries the finer distinction.
    for (const CurlReason& reason : kCurlReasons) {
        if (reason.code == curlCode)
            return {reason.failure, QCoreApplication::translate("tolvanir::FetchFailures", reason.text)};
    }
    // A code not in the table gives Other, with the number and libcurl's own description, so the
    // user still sees something to search for.
    return {FetchFailure::Other, QCoreApplication::translate("tolvanir::FetchFailures", "通信に失敗しました（curl %1: %2）")
                                     .arg(curlCode)
                                     .arg(QString::fromUtf8(curl_easy_strerror(CURLcode(curlCode))))};
}

QString httpStatusText(int status)
{
    // The default follows the class: below 500 the request was refused, 500 and above is a server
    // error. For example, 418 gives "サーバーが要求を断りました（HTTP 418）". A listed status such as 404
    // replaces the default with its own text.
    QString text = status < 500 ? QCoreApplication::translate("tolvanir::FetchFailures", "サーバーが要求を断りました") : QCoreApplication::translate("tolvanir::FetchFailures", "サーバーのエラーです");
    // There is no break, but the statuses in the table differ, so at most one matches.
    for (const StatusReason& reason : kStatusReasons) {
        if (reason.status == status)
            text = QCoreApplication::translate("tolvanir::FetchFailures", reason.text);
    }
    // The status number is always appended, listed or not, so two statuses with the same text can
    // still be told apart.
    return QCoreApplication::translate("tolvanir::FetchFailures", "%1（HTTP %2）").arg(text, QString::number(status));
}

QString shownAddress(const QString& url)
{
    // The limit counts QString units (UTF-16), not visible characters.
    constexpr qsizetype kMostShown = 200;
    QString shown = url.left(kMostShown);
    // Control and format characters, and the line and paragraph separators, become spaces. This
    // keeps the address on one line in message boxes and announcements.
    for (QChar& c : shown) {
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format
            || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = QLatin1Char(' ');
    }
    // The ellipsis is added only when the address was cut. For example, 250 units give the first
    // 200 followed by "…".
    return url.size() > kMostShown ? shown + QStringLiteral("…") : shown;
}

}  // namespace tolvanir
