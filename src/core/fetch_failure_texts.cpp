// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/fetch_failure_texts.h"

#include <curl/curl.h>

#include <cerrno>

namespace tolvanir {
namespace {

struct CurlReason {
    CURLcode code;
    FetchFailure failure;
    const char* text;
};

// Every libcurl error a web transfer can end with, in the user's words.
constexpr CurlReason kCurlReasons[] = {
    {CURLE_UNSUPPORTED_PROTOCOL, FetchFailure::BadAddress, "開けないアドレスです（http と https だけが使えます）"},
    {CURLE_URL_MALFORMAT, FetchFailure::BadAddress, "アドレスが正しくありません"},
    {CURLE_COULDNT_RESOLVE_PROXY, FetchFailure::HostNotFound, "プロキシのホストが見つかりません"},
    {CURLE_COULDNT_RESOLVE_HOST, FetchFailure::HostNotFound, "ホストが見つかりません"},
    {CURLE_COULDNT_CONNECT, FetchFailure::ConnectionFailed, "サーバーに接続できません"},
    {CURLE_WEIRD_SERVER_REPLY, FetchFailure::BadAnswer, "サーバーの応答を読めません"},
    {CURLE_HTTP2, FetchFailure::BadAnswer, "サーバーの応答を読めません（HTTP/2）"},
    {CURLE_HTTP2_STREAM, FetchFailure::CutOff, "受信が途中で切れました（HTTP/2）"},
    {CURLE_PARTIAL_FILE, FetchFailure::CutOff, "受信が途中で切れました"},
    {CURLE_WRITE_ERROR, FetchFailure::WriteError, "受け取ったデータを書き込めません"},
    {CURLE_OUT_OF_MEMORY, FetchFailure::Other, "メモリが足りません"},
    {CURLE_OPERATION_TIMEDOUT, FetchFailure::TimedOut, "タイムアウトしました"},
    {CURLE_RANGE_ERROR, FetchFailure::BadAnswer, "サーバーが範囲の指定に応じません"},
    {CURLE_SSL_CONNECT_ERROR, FetchFailure::SecureConnection, "安全な接続（TLS）を確立できません"},
    {CURLE_TOO_MANY_REDIRECTS, FetchFailure::BadRedirect, "転送が多すぎます"},
    {CURLE_GOT_NOTHING, FetchFailure::CutOff, "サーバーが何も送らずに接続を切りました"},
    {CURLE_SSL_ENGINE_NOTFOUND, FetchFailure::SecureConnection, "安全な接続（TLS）を確立できません"},
    {CURLE_SSL_ENGINE_SETFAILED, FetchFailure::SecureConnection, "安全な接続（TLS）を確立できません"},
    {CURLE_SEND_ERROR, FetchFailure::CutOff, "送信が途中で切れました"},
    {CURLE_RECV_ERROR, FetchFailure::CutOff, "受信が途中で切れました"},
    {CURLE_SSL_CERTPROBLEM, FetchFailure::SecureConnection, "安全な接続（TLS）を確立できません"},
    {CURLE_SSL_CIPHER, FetchFailure::SecureConnection, "サーバーと共通の暗号方式がありません"},
    {CURLE_PEER_FAILED_VERIFICATION, FetchFailure::Certificate, "サーバーの証明書を信頼できません"},
    {CURLE_BAD_CONTENT_ENCODING, FetchFailure::BadAnswer, "サーバーが送った圧縮を解けません"},
    {CURLE_FILESIZE_EXCEEDED, FetchFailure::TooLarge, "ページが大きすぎます"},
    {CURLE_SSL_CACERT_BADFILE, FetchFailure::Certificate,
     "信頼する証明書を読めません（SSL_CERT_FILE、SSL_CERT_DIR、CURL_CA_BUNDLE を確かめてください）"},
    {CURLE_SSL_SHUTDOWN_FAILED, FetchFailure::CutOff, "受信が途中で切れました（TLS）"},
    {CURLE_SSL_CRL_BADFILE, FetchFailure::Certificate, "サーバーの証明書を信頼できません"},
    {CURLE_SSL_ISSUER_ERROR, FetchFailure::Certificate, "サーバーの証明書を信頼できません"},
    {CURLE_SSL_PINNEDPUBKEYNOTMATCH, FetchFailure::Certificate, "サーバーの証明書を信頼できません"},
    {CURLE_SSL_INVALIDCERTSTATUS, FetchFailure::Certificate, "サーバーの証明書を信頼できません"},
    {CURLE_SSL_CLIENTCERT, FetchFailure::SecureConnection, "安全な接続（TLS）を確立できません"},
    {CURLE_PROXY, FetchFailure::ConnectionFailed, "プロキシに接続できません"},
    {CURLE_UNRECOVERABLE_POLL, FetchFailure::Other, "接続を見張れなくなりました"},
};

struct StatusReason {
    int status;
    const char* text;
};

constexpr StatusReason kStatusReasons[] = {
    {400, "サーバーが要求を受け付けません"},
    {401, "認証が必要なページです"},
    {403, "アクセスが禁止されています"},
    {404, "ページが見つかりません"},
    {407, "プロキシの認証が必要です"},
    {408, "サーバーが要求を待ちきれませんでした"},
    {410, "ページはもうありません"},
    {416, "求めた範囲がありません"},
    {429, "要求が多すぎます。しばらく待ってください"},
    {500, "サーバーの内部エラーです"},
    {502, "中継サーバーのエラーです"},
    {503, "サーバーが一時的に使えません"},
    {504, "中継サーバーが時間切れになりました"},
};

}  // namespace

FailureReason curlFailure(int curlCode, long osError)
{
    if (curlCode == CURLE_COULDNT_CONNECT && osError == ECONNREFUSED)
        return {FetchFailure::ConnectionRefused, QStringLiteral("接続が拒否されました")};
    for (const CurlReason& reason : kCurlReasons) {
        if (reason.code == curlCode)
            return {reason.failure, QString::fromUtf8(reason.text)};
    }
    return {FetchFailure::Other, QStringLiteral("通信に失敗しました（curl %1: %2）")
                                     .arg(curlCode)
                                     .arg(QString::fromUtf8(curl_easy_strerror(CURLcode(curlCode))))};
}

QString httpStatusText(int status)
{
    QString text = status < 500 ? QStringLiteral("サーバーが要求を断りました") : QStringLiteral("サーバーのエラーです");
    for (const StatusReason& reason : kStatusReasons) {
        if (reason.status == status)
            text = QString::fromUtf8(reason.text);
    }
    return text + QStringLiteral("（HTTP %1）").arg(status);
}

QString shownAddress(const QString& url)
{
    constexpr qsizetype kMostShown = 200;
    QString shown = url.left(kMostShown);
    for (QChar& c : shown) {
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format
            || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = QLatin1Char(' ');
    }
    return url.size() > kMostShown ? shown + QStringLiteral("…") : shown;
}

}  // namespace tolvanir
