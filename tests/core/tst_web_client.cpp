// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/curl_web_client.h"
#include "core/network_config.h"
#include "support/loopback_server.h"
#include "support/test_certificates.h"
#include "support/wait_for_fetch.h"

#include <QBuffer>
#include <QSignalSpy>
#include <QStringEncoder>
#include <QTcpServer>
#include <QTest>
#include <QTimer>

#include <sys/socket.h>
#include <netinet/in.h>
#include <unistd.h>

using namespace tolvanir;
using tolvanir::test::LoopbackServer;
using tolvanir::test::Reply;

// Lets Reply and FetchFailure be used as QTest data columns and read back with QFETCH.
Q_DECLARE_METATYPE(tolvanir::test::Reply)
Q_DECLARE_METATYPE(tolvanir::FetchFailure)

namespace {

// A reply that serves body with the given Content-Type and leaves every other Reply field at its
// default; the type defaults to UTF-8 HTML.
Reply page(const QByteArray& body, const QByteArray& type = "text/html; charset=utf-8")
{
    Reply r;
    r.body = body;
    r.contentType = type;
    return r;
}

// A device that refuses every write, like a full disk.
class RefusingDevice : public QIODevice {
public:
    // Opened write-only on construction so that the client can write to it at once; each write
    // then fails.
    RefusingDevice() { open(QIODevice::WriteOnly); }
protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64) override
    {
        // streamingWriteFailure expects this exact string as the fetch's errorText, so the
        // device's errorString is what reaches the result.
        setErrorString("disk full");
        return -1;
    }
};

// Deterministic body bytes: letter number (i * 7) mod 26, so i = 0, 1, 2 give 'a', 'h', 'o'; 7 and
// 26 share no factor, so every letter appears. All bytes are ASCII, which lets tls() compare
// decoded text through toLatin1().
QByteArray letters(int size)
{
    QByteArray bytes;
    bytes.reserve(size);
    for (int i = 0; i < size; ++i)
        bytes.append(char('a' + (i * 7) % 26));
    return bytes;
}

// The "deflate" content coding: a zlib stream, as qCompress makes it after
// its four bytes of length.
QByteArray deflated(const QByteArray& data)
{
    // What is left still begins with zlib's two-byte header and ends with its four-byte Adler-32
    // checksum, which gzipped() strips.
    return qCompress(data).mid(4);
}

// Bitwise, reflected CRC-32 as the gzip trailer needs: it starts from all ones and is inverted at
// the end.
quint32 crc32Of(const QByteArray& data)
{
    quint32 crc = 0xffffffffu;
    for (const char c : data) {
        crc ^= quint8(c);
        // 0u - (crc & 1u) is all ones when the low bit is set and zero otherwise, so the constant
        // is XORed in only after shifting out a 1 bit.
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void appendLittleEndian(QByteArray& out, quint32 value)
{
    // Least significant byte first: 0x01020304 is appended as 04 03 02 01, the order of the gzip
    // trailer fields.
    for (int i = 0; i < 4; ++i)
        out.append(char((value >> (8 * i)) & 0xff));
}

// The "gzip" coding: the raw deflate data of a zlib stream between a gzip
// header and its CRC-32 and length.
QByteArray gzipped(const QByteArray& data)
{
    const QByteArray zlib = deflated(data);
    // The length is given explicitly because the header holds zero bytes, which would end a C
    // string early.
    QByteArray out("\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\x03", 10);
    // Drops zlib's two-byte header and four-byte Adler-32 trailer, leaving the raw deflate data
    // between gzip's header and trailer.
    out += zlib.mid(2, zlib.size() - 6);
    appendLittleEndian(out, crc32Of(data));
    // The size is stored as 32 bits, as the gzip trailer holds it.
    appendLittleEndian(out, quint32(data.size()));
    return out;
}

// One HTTP/1.1 chunk: size in lower-case hex, CRLF, the data, CRLF; a 60000-byte piece starts with
// "ea60".
QByteArray chunk(const QByteArray& piece)
{
    return QByteArray::number(piece.size(), 16) + "\r\n" + piece + "\r\n";
}

// The bytes go out exactly as given, head included; the rows pass pieceSize and delayMs to send
// them in pieces with pauses, and reset to end the connection abruptly rather than with a clean
// close.
Reply raw(const QByteArray& bytes, int pieceSize = 0, int delayMs = 0, bool reset = false)
{
    Reply r;
    r.raw = bytes;
    r.chunkSize = pieceSize;
    r.chunkDelayMs = delayMs;
    r.reset = reset;
    return r;
}

// Sets an environment variable for the length of a scope.
class ScopedEnv {
public:
    // Records the previous value and whether the variable was set at all. A null QByteArray unsets
    // the variable for the scope; an empty non-null one would set it to an empty value.
    ScopedEnv(const char* name, const QByteArray& value) : m_name(name), m_before(qgetenv(name)), m_had(qEnvironmentVariableIsSet(name))
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    // Restores the earlier value, or unsets the variable if it was not set before. m_name is kept
    // as a pointer, so the name passed in has to live as long as this object.
    ~ScopedEnv()
    {
        if (m_had)
            qputenv(m_name, m_before);
        else
            qunsetenv(m_name);
    }

private:
    const char* m_name;
    QByteArray m_before;
    bool m_had;
};

// A listening IPv6 loopback socket whose queue of connections is full, so
// that a new connection is never answered (the packets are dropped), as
// with an IPv6 address that leads nowhere. Needs no privileges.
class SilentAddress {
public:
    // The listener has a backlog of 0, and four non-blocking connects then fill its queue, so a
    // further connection attempt gets no answer instead of a refusal.
    explicit SilentAddress(quint16 port)
    {
        m_listener = ::socket(AF_INET6, SOCK_STREAM, 0);
        sockaddr_in6 address{};
        address.sin6_family = AF_INET6;
        address.sin6_addr = in6addr_loopback;
        address.sin6_port = htons(port);
        // IPV6_V6ONLY keeps this socket to IPv6, so binding the port here does not touch IPv4
        // connections to the same port, which dualStack still expects to succeed.
        int yes = 1;
        ::setsockopt(m_listener, IPPROTO_IPV6, IPV6_V6ONLY, &yes, sizeof yes);
        // ok() is false if bind or listen fails, for example without an IPv6 loopback; the loop
        // below then adds no fillers and dualStack skips the row.
        m_ok = ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 && ::listen(m_listener, 0) == 0;
        for (int i = 0; m_ok && i < 4; ++i) {
            // Non-blocking so that each connect returns at once instead of waiting on a queue that
            // stops answering; its result is not checked.
            const int filler = ::socket(AF_INET6, SOCK_STREAM | SOCK_NONBLOCK, 0);
            ::connect(filler, reinterpret_cast<sockaddr*>(&address), sizeof address);
            m_fillers.append(filler);
        }
        // Gives the fillers' handshakes time to land in the queue before the test opens its own
        // connection.
        QTest::qWait(200);
    }
    // Closing the fillers and the listener frees the port once the test row ends.
    ~SilentAddress()
    {
        for (int filler : m_fillers)
            ::close(filler);
        ::close(m_listener);
    }
    bool ok() const { return m_ok; }

private:
    int m_listener = -1;
    bool m_ok = false;
    QList<int> m_fillers;
};

// A 2 s deadline for the response head. The "head trickled a byte at a time" row expects a failure
// text that names these 2 seconds.
CurlTransferSettings shortHeadDeadline()
{
    CurlTransferSettings settings;
    settings.headDeadlineMs = 2000;
    return settings;
}

}  // namespace

// All cases share one LoopbackServer and one client; sites other than "web" are added by the cases
// that need them, and replies are set per path before each fetch.
class TestWebClient : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void serverBehaviours_data();
    void serverBehaviours();
    void textDecoding_data();
    void textDecoding();
    void bytesUnchanged();
    void httpErrorStatusIsFailure_data();
    void httpErrorStatusIsFailure();
    void notModifiedIsSuccess();
    void refusedConnection();
    void badAddresses_data();
    void badAddresses();
    void stalledServerTimesOut();
    void longestTimeoutDoesNotFireEarly();
    void redirectFollowed();
    void tooManyRedirects();
    void eventsHandledWhileWaiting();
    void parallelFetches();
    void jobEndsOnceAndNeverInsideStart();
    void cancelKeepsHeadAndSink();
    void streamingWritesAsItArrives();
    void streamingTimeoutCountsFromLastData();
    void streamingStallTimesOut();
    void streamingWriteFailure();
    void streamingErrorPageNotWritten();
    void droppedConnectionIsFailure();
    void truncatedBodyIsFailure_data();
    void truncatedBodyIsFailure();
    void completeBodies_data();
    void completeBodies();
    void pageSizeLimit_data();
    void pageSizeLimit();
    void heldBodyCapPerRequest();
    void codingsAskedFor();
    void extraFieldsSent();
    void headCheckedBeforeTheBody();
    void finalAddressAfterRedirect();
    void dualStack_data();
    void dualStack();
    void tls_data();
    void tls();
    void proxyFromTheEnvironment();
    void proxyRulesAsCurls_data();
    void proxyRulesAsCurls();
    void connectRoutesOfTheHostsFile();

private:
    LoopbackServer m_server;
    // Built with the 2 s head deadline; cases that need other settings build their own
    // CurlWebClient.
    CurlWebClient m_client{shortHeadDeadline()};
};

void TestWebClient::initTestCase()
{
    // The default site, used by most cases below.
    m_server.addSite("web");
}

// What a server does, and what comes of it for a body held in memory and
// for one written to a sink alike.
void TestWebClient::serverBehaviours_data()
{
    QTest::addColumn<Reply>("reply");
    // With None the row expects success and the body column; otherwise the text column must be the
    // start of errorText.
    QTest::addColumn<FetchFailure>("failure");  // None: success
    QTest::addColumn<QByteArray>("body");       // on success
    QTest::addColumn<QString>("text");          // the failure's text begins so

    // 100000 bytes, so that rows cutting it at 40000 or sending it in 30000-byte pieces leave part
    // of it undelivered.
    const QByteArray body = letters(100000);
    // A head without its closing blank line: each raw row adds its framing fields and then "\r\n".
    const QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nConnection: close\r\n";
    const auto ok = FetchFailure::None;
    const auto cut = FetchFailure::CutOff;

    Reply whole = page(body);
    QTest::newRow("declared length, whole") << whole << ok << body << "";
    Reply resetAfterWhole = whole;
    // All 100000 bytes arrive before the reset, so the row expects success in spite of the abrupt
    // end.
    resetAfterWhole.dropAfterBytes = body.size();
    resetAfterWhole.reset = true;
    QTest::newRow("declared length, reset after the whole body") << resetAfterWhole << ok << body << "";
    Reply shortClose = whole;
    // The connection closes cleanly after 40000 of the 100000 declared bytes, and the expected
    // text gives both counts.
    shortClose.dropAfterBytes = 40000;
    QTest::newRow("declared length, short, clean close") << shortClose << cut << QByteArray()
                                                         << "受信が途中で切れました（40000 / 100000 バイト）";
    Reply shortReset = shortClose;
    shortReset.reset = true;
    QTest::newRow("declared length, short, reset") << shortReset << cut << QByteArray() << "受信が途中で切れました";
    // Two chunks of 60000 and 40000 bytes and then the zero-size last chunk that ends a chunked
    // body.
    QTest::newRow("chunked, whole") << raw(head + "Transfer-Encoding: chunked\r\n\r\n" + chunk(body.left(60000))
                                           + chunk(body.mid(60000)) + "0\r\n\r\n")
                                    << ok << body << "";
    // The body is complete, but without "0\r\n\r\n" the chunked framing is unfinished, so the row
    // expects CutOff.
    QTest::newRow("chunked, last chunk missing, clean close")
        << raw(head + "Transfer-Encoding: chunked\r\n\r\n" + chunk(body)) << cut << QByteArray() << "受信が途中で切れました";
    QTest::newRow("chunked, last chunk missing, reset")
        << raw(head + "Transfer-Encoding: chunked\r\n\r\n" + chunk(body), 0, 0, true) << cut << QByteArray()
        << "受信が途中で切れました";
    // Both framings are declared: the two-byte chunked body "ab" must come back whole, not cut to
    // the single byte Content-Length names.
    QTest::newRow("chunked wins over a length")
        << raw(head + "Content-Length: 1\r\nTransfer-Encoding: chunked\r\n\r\n" + chunk("ab") + "0\r\n\r\n") << ok
        << QByteArray("ab") << "";
    // Neither length nor chunking: only the connection's end marks the end of the body; it goes
    // out in 30000-byte pieces 10 ms apart, and a clean close counts as success.
    QTest::newRow("unframed, clean close") << raw(head + "\r\n" + body, 30000, 10) << ok << body << "";
    // Without framing, a reset after 30000 bytes cannot be told apart from an incomplete body, so
    // the row expects CutOff.
    QTest::newRow("unframed, reset after the first part")
        << raw(head + "\r\n" + body.left(30000), 0, 0, true) << cut << QByteArray() << "受信が途中で切れました";
    // Content-Length gives the coded size, yet received is compared with the decoded 100000 bytes
    // in serverBehaviours.
    QTest::newRow("Content-Encoding: gzip")
        << raw(head + "Content-Encoding: gzip\r\nContent-Length: " + QByteArray::number(gzipped(body).size())
               + "\r\n\r\n" + gzipped(body))
        << ok << body << "";
    QTest::newRow("Content-Encoding: deflate")
        << raw(head + "Content-Encoding: deflate\r\n\r\n" + deflated(body)) << ok << body << "";
    // gzip here is a transfer coding under chunked, split at 500 bytes of the coded data.
    QTest::newRow("Transfer-Encoding: gzip, chunked")
        << raw(head + "Transfer-Encoding: gzip, chunked\r\n\r\n" + chunk(gzipped(body).left(500))
               + chunk(gzipped(body).mid(500)) + "0\r\n\r\n")
        << ok << body << "";
    // Only the first 200 coded bytes are sent while the full coded length is declared.
    QTest::newRow("Content-Encoding: gzip, cut off")
        << raw(head + "Content-Encoding: gzip\r\nContent-Length: " + QByteArray::number(gzipped(body).size())
               + "\r\n\r\n" + gzipped(body).left(200))
        << cut << QByteArray() << "受信が途中で切れました";
    QTest::newRow("Content-Encoding: gzip, not gzip")
        << raw(head + "Content-Encoding: gzip\r\n\r\nplain text, not gzip") << FetchFailure::BadAnswer << QByteArray()
        << "サーバーが送った圧縮を解けません";
    // The 100 and 102 interim answers come before the real answer, whose two-byte body must be the
    // result.
    QTest::newRow("interim answers, then the answer")
        << raw("HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 102 Processing\r\n\r\n" + head + "Content-Length: 2\r\n\r\nok")
        << ok << QByteArray("ok") << "";
    QByteArray interims;
    // 20000 interim answers; the expected text says failure comes once more than 10 have arrived.
    for (int i = 0; i < 20000; ++i)
        interims += "HTTP/1.1 100 Continue\r\n\r\n";
    QTest::newRow("endless interim answers") << raw(interims) << FetchFailure::BadAnswer << QByteArray()
                                             << "サーバーの応答を読めません（中間応答 1xx が 10 回を超えました）";
    // The head is about 470 bytes sent one byte every 20 ms, roughly 9.5 s, so the 2 s head
    // deadline ends it before the 10 s time-out of the request.
    QTest::newRow("head trickled a byte at a time")
        << raw(head + "X-Slow: " + QByteArray(400, 's') + "\r\n\r\nbody", 1, 20) << FetchFailure::TimedOut << QByteArray()
        << "タイムアウトしました（応答の見出しが 2 秒以内に届きませんでした）";
    // A redirect may not leave http(s): a file: target fails as BadAddress.
    QTest::newRow("redirect to file:") << raw("HTTP/1.1 302 Found\r\nLocation: file:///etc/passwd\r\nContent-Length: 0\r\n\r\n")
                                       << FetchFailure::BadAddress << QByteArray() << "開けないアドレスです";
    // A redirect target whose port is out of range also fails as BadAddress, with a different text
    // than the file: row.
    QTest::newRow("redirect to port 65536")
        << raw("HTTP/1.1 302 Found\r\nLocation: http://127.0.0.1:65536/\r\nContent-Length: 0\r\n\r\n")
        << FetchFailure::BadAddress << QByteArray() << "アドレスが正しくありません";
    // A reply that does not begin with an HTTP status line fails as BadAnswer.
    QTest::newRow("not http at all") << raw("SSH-2.0-OpenSSH_9.2\r\n\r\n") << FetchFailure::BadAnswer << QByteArray()
                                     << "サーバーの応答を読めません（HTTP の応答ではありません）";
    // The connection ends with no bytes at all: CutOff, with its own text.
    QTest::newRow("nothing at all") << raw(QByteArray("")) << FetchFailure::CutOff << QByteArray()
                                    << "サーバーが何も送らずに接続を切りました";
}

void TestWebClient::serverBehaviours()
{
    QFETCH(Reply, reply);
    QFETCH(FetchFailure, failure);
    QFETCH(QByteArray, body);
    QFETCH(QString, text);
    // Each data row replaces the reply on the same path.
    m_server.setReply("web", "/behaviour", reply);
    const QString url = m_server.url("web", "/behaviour");

    // The same reply is fetched twice: once held in memory and once streamed into a QBuffer, with
    // 10 s each, and both results must agree.
    const FetchResult held = test::fetch(m_client, {url, 10, BodyMode::Bytes});
    QBuffer sink;
    sink.open(QIODevice::WriteOnly);
    const FetchResult streamed = test::fetch(m_client, {url, 10, BodyMode::Bytes, &sink});
    for (const FetchResult* result : {&held, &streamed}) {
        QCOMPARE(result->failure, failure);
        if (failure == FetchFailure::None) {
            QVERIFY(result->ok());
            // received counts the body after decoding, so the gzip and deflate rows also expect
            // 100000.
            QCOMPARE(result->received, body.size());
        } else {
            QCOMPARE(result->outcome, FetchOutcome::Failed);
            QVERIFY2(result->errorText.startsWith(text), qPrintable(result->errorText));
        }
    }
    // A held body is empty on any failure and whole on success; the sink is compared only on
    // success, so the test claims nothing about what was written to it before a failure.
    QCOMPARE(held.body, failure == FetchFailure::None ? body : QByteArray());
    if (failure == FetchFailure::None)
        QCOMPARE(sink.data(), body);
}

void TestWebClient::textDecoding_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("contentType");
    QTest::addColumn<QString>("text");
    const QString japanese = QStringLiteral("放送リスト 2013-03-01(金)");
    QTest::newRow("utf-8 declared") << japanese.toUtf8() << QByteArray("text/html; charset=UTF-8") << japanese;
    // Without a charset parameter the body is read as UTF-8.
    QTest::newRow("nothing declared") << japanese.toUtf8() << QByteArray("text/html") << japanese;
    QStringEncoder sjis("Shift_JIS");
    // The same Japanese text in Shift_JIS bytes must decode to the same QString as the UTF-8 rows.
    QTest::newRow("shift_jis") << QByteArray(sjis.encode(japanese)) << QByteArray("text/html; charset=Shift_JIS") << japanese;
    // The charset value is quoted, and its bytes above 0x7f must become the same code points, as
    // QString::fromLatin1 gives them.
    QTest::newRow("quoted latin-1") << QByteArray("Esperanto: \xe6\x75\x64\xe4") << QByteArray("text/html; charset=\"iso-8859-1\"")
                                    << QString::fromLatin1("Esperanto: \xe6\x75\x64\xe4");
    // An unknown charset name does not fail the fetch; the bytes are read as UTF-8.
    QTest::newRow("unknown charset as utf-8") << japanese.toUtf8() << QByteArray("text/html; charset=x-nonsense") << japanese;
}

void TestWebClient::textDecoding()
{
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, contentType);
    QFETCH(QString, text);
    m_server.setReply("web", "/page", page(body, contentType));
    // BodyMode::Text yields the decoded r.text, which is compared here.
    const FetchResult r = test::fetch(m_client, {m_server.url("web", "/page"), 5, BodyMode::Text});
    QVERIFY(r.ok());
    QCOMPARE(r.text, text);
}

void TestWebClient::bytesUnchanged()
{
    QByteArray bytes;
    // char(i * 7) runs through all 256 byte values, including zero and bytes that are not valid
    // UTF-8, and 70000 is past 65536, so any text conversion or 16-bit size limit would change the
    // body.
    for (int i = 0; i < 70000; ++i)
        bytes.append(char(i * 7));
    m_server.setReply("web", "/a.mp3", page(bytes, "audio/mpeg"));
    const FetchResult r = test::fetch(m_client, {m_server.url("web", "/a.mp3"), 5, BodyMode::Bytes});
    QVERIFY(r.ok());
    // BodyMode::Bytes gives the raw bytes back in r.body, with no decoding.
    QCOMPARE(r.body, bytes);
}

void TestWebClient::httpErrorStatusIsFailure_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("reason");
    QTest::addColumn<QString>("text");
    // Each status has its own Japanese text ending in the status number.
    QTest::newRow("404") << 404 << QByteArray("Not Found") << "ページが見つかりません（HTTP 404）";
    QTest::newRow("500") << 500 << QByteArray("Internal Server Error") << "サーバーの内部エラーです（HTTP 500）";
    QTest::newRow("403") << 403 << QByteArray("Forbidden") << "アクセスが禁止されています（HTTP 403）";
    // 418 has no text of its own, and its reason phrase holds control and escape bytes; the
    // expected text is a fixed one that carries none of them.
    QTest::newRow("a status without a text of its own")
        << 418 << QByteArray("I'm a teapot \x01\x1b[2J") << "サーバーが要求を断りました（HTTP 418）";
}

void TestWebClient::httpErrorStatusIsFailure()
{
    QFETCH(int, status);
    QFETCH(QByteArray, reason);
    QFETCH(QString, text);
    // The error page has content that must not reach text or body in either mode.
    Reply r = page("<html>error page with .mp3 links</html>");
    r.status = status;
    r.reason = reason;
    m_server.setReply("web", "/err", r);
    for (BodyMode mode : {BodyMode::Text, BodyMode::Bytes}) {
        const FetchResult result = test::fetch(m_client, {m_server.url("web", "/err"), 5, mode});
        QCOMPARE(result.failure, FetchFailure::HttpStatus);
        QCOMPARE(result.code, status);
        // The status is given both as result.code and in the response head.
        QCOMPARE(result.head.status, status);
        QCOMPARE(result.errorText, text);
        QVERIFY(result.text.isEmpty());
        QVERIFY(result.body.isEmpty());
    }
}

// A feed asked for with a validator that still holds.
void TestWebClient::notModifiedIsSuccess()
{
    // A 304 with no body and no length; since it answers a conditional request, it counts as
    // success.
    m_server.setReply("web", "/feed", raw("HTTP/1.1 304 Not Modified\r\nETag: \"v7\"\r\n\r\n"));
    FetchRequest request{m_server.url("web", "/feed"), 5, BodyMode::Text};
    // extraFields holds whole header lines, each ending in CRLF.
    request.extraFields = "If-None-Match: \"v7\"\r\n";
    const FetchResult r = test::fetch(m_client, request);
    QVERIFY(r.ok());
    QCOMPARE(r.head.status, 304);
    // The ETag is kept with its quotes, so it can be sent back as it stands.
    QCOMPARE(r.head.etag, QByteArray("\"v7\""));
    QVERIFY(r.text.isEmpty());
}

void TestWebClient::refusedConnection()
{
    // A port on which nothing listens, so the connection is refused at once.
    const QString url = QStringLiteral("http://127.0.0.1:%1/").arg(LoopbackServer::closedPort());
    const FetchResult r = test::fetch(m_client, {url, 5, BodyMode::Text});
    QCOMPARE(r.failure, FetchFailure::ConnectionRefused);
    QCOMPARE(r.errorText, QString("接続が拒否されました"));
    QVERIFY(r.text.isEmpty());
}

// Addresses that are never asked for, each refused with its reason.
void TestWebClient::badAddresses_data()
{
    // Every row must fail as BadAddress, and no error text may contain a line break.
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("text");
    // 65536 is one past the largest port; the expected text names the range 1 to 65535.
    QTest::newRow("port 65536") << "http://127.0.0.1:65536/" << "アドレスのポート番号が正しくありません（1 から 65535 まで）";
    // A port far beyond 16 bits fails the same way; only the start of the text is compared.
    QTest::newRow("port 99999999") << "http://127.0.0.1:99999999/x" << "アドレスのポート番号が正しくありません";
    QTest::newRow("file:") << "file:///etc/passwd" << "開けないアドレスです: file:///etc/passwd";
    QTest::newRow("ftp:") << "ftp://127.0.0.1/a.mp3" << "開けないアドレスです";
    QTest::newRow("mms:") << "mms://live.cri.cn/esperanto" << "開けないアドレスです";
    // An http address with an empty host.
    QTest::newRow("no host") << "http:///a.mp3" << "アドレスが正しくありません";
    // A path with no scheme and no host.
    QTest::newRow("relative") << "/audio/ep12.mp3" << "開けないアドレスです";
    // The newline and tabs in the address each appear as a space in the error text, which keeps
    // the message on one line, as the check below requires.
    QTest::newRow("a line break in it") << "gopher://x/\n3\t0\tforged" << "開けないアドレスです: gopher://x/ 3 0 forged";
}

void TestWebClient::badAddresses()
{
    QFETCH(QString, url);
    QFETCH(QString, text);
    const FetchResult r = test::fetch(m_client, {url, 5, BodyMode::Text});
    QCOMPARE(r.failure, FetchFailure::BadAddress);
    QVERIFY2(r.errorText.startsWith(text), qPrintable(r.errorText));
    QVERIFY(!r.errorText.contains('\n'));
}

void TestWebClient::stalledServerTimesOut()
{
    // A stalled reply: the test expects only a time-out to end the fetch.
    Reply r;
    r.stall = true;
    m_server.setReply("web", "/stall", r);
    QElapsedTimer t;
    t.start();
    const FetchResult result = test::fetch(m_client, {m_server.url("web", "/stall"), 1, BodyMode::Text});
    QCOMPARE(result.failure, FetchFailure::TimedOut);
    QCOMPARE(result.errorText, QString("タイムアウトしました（1 秒以内に終わりませんでした）"));
    // The time-out is 1 s, so at least 1000 ms must have passed before it fires.
    QVERIFY2(t.elapsed() >= 1000, "the time-out fired early");
}

// A day in milliseconds does not overflow into a short interval.
void TestWebClient::longestTimeoutDoesNotFireEarly()
{
    // Reply with stall set, as in stalledServerTimesOut, on its own path.
    Reply r;
    r.stall = true;
    m_server.setReply("web", "/stall-long", r);
    CurlWebClient client;  // the program's own head deadline of 30 seconds
    QBuffer sink;
    sink.open(QIODevice::WriteOnly);
    // A day is 86,400,000 ms. In microseconds, 2147 s and 4294 s come just under 2^31 and 2^32.
    // Each value gets both a held page and a streamed download.
    for (int seconds : {86400, 2147, 4294}) {
        auto page = client.start({m_server.url("web", "/stall-long"), seconds, BodyMode::Text});
        auto download = client.start({m_server.url("web", "/stall-long"), seconds, BodyMode::Bytes, &sink});
        // After 1.2 s neither job may have finished, although each of its time-outs is far longer.
        QTest::qWait(1200);
        QVERIFY(!page->isFinished());
        QVERIFY(!download->isFinished());
    }
}

void TestWebClient::redirectFollowed()
{
    Reply moved;
    moved.status = 302;
    moved.reason = "Found";
    // An absolute Location on the same site.
    moved.location = m_server.url("web", "/new").toUtf8();
    m_server.setReply("web", "/old", moved);
    m_server.setReply("web", "/new", page("arrived"));
    const FetchResult r = test::fetch(m_client, {m_server.url("web", "/old"), 5, BodyMode::Text});
    QVERIFY(r.ok());
    QCOMPARE(r.text, QString("arrived"));
}

void TestWebClient::tooManyRedirects()
{
    Reply loop;
    loop.status = 302;
    loop.reason = "Found";
    // A relative Location pointing back to the same path, so the redirects never end.
    loop.location = "/loop";
    m_server.setReply("web", "/loop", loop);
    // The server's request log builds up over the whole run, so only the requests added by this
    // fetch are counted.
    const int before = m_server.requests().count("web /loop");
    const FetchResult r = test::fetch(m_client, {m_server.url("web", "/loop"), 10, BodyMode::Text});
    QCOMPARE(r.failure, FetchFailure::BadRedirect);
    QCOMPARE(r.errorText, QString("転送が多すぎます"));
    // 21 requests: the first one and 20 followed redirects, after which the fetch fails as
    // BadRedirect.
    QCOMPARE(m_server.requests().count("web /loop") - before, 21);
}

void TestWebClient::eventsHandledWhileWaiting()
{
    // Four 1000-byte pieces 150 ms apart take about 450 ms, well after the 50 ms timer.
    Reply slow = page(QByteArray(4000, 'x'));
    slow.chunkSize = 1000;
    slow.chunkDelayMs = 150;
    m_server.setReply("web", "/slow", slow);
    bool timerRan = false;
    // Starts as true, so the check below passes only if the timer ran while the job was still
    // going.
    bool finishedWhenTimerRan = true;
    auto job = m_client.start({m_server.url("web", "/slow"), 5, BodyMode::Text});
    QTimer::singleShot(50, [&] {
        timerRan = true;
        finishedWhenTimerRan = job->isFinished();
    });
    // The timer can run only if waitFor lets the event loop handle events while it waits.
    const FetchResult r = test::waitFor(*job);
    QVERIFY(r.ok());
    QVERIFY(timerRan);
    QVERIFY(!finishedWhenTimerRan);
}

void TestWebClient::parallelFetches()
{
    Reply slow = page("first");
    // One byte every 100 ms, so "first" takes about half a second while /p2 comes at once.
    slow.chunkSize = 1;
    slow.chunkDelayMs = 100;
    m_server.setReply("web", "/p1", slow);
    m_server.setReply("web", "/p2", page("second"));
    auto a = m_client.start({m_server.url("web", "/p1"), 5, BodyMode::Text});
    auto b = m_client.start({m_server.url("web", "/p2"), 5, BodyMode::Text});
    // Waiting for b first, then a, each job gives back its own body.
    QCOMPARE(test::waitFor(*b).text, QString("second"));
    QCOMPARE(test::waitFor(*a).text, QString("first"));
}

// finished() comes exactly once, from the event loop, also for an address
// refused at once.
void TestWebClient::jobEndsOnceAndNeverInsideStart()
{
    m_server.setReply("web", "/once", page("once"));
    // Once with a page that loads and once with an ftp address that is refused without connecting;
    // in both cases finished must not fire inside start(), so a connect made after start() still
    // sees it.
    for (const QString& url : {m_server.url("web", "/once"), QString("ftp://127.0.0.1/x")}) {
        auto job = m_client.start({url, 5, BodyMode::Text});
        QSignalSpy finished(job.get(), &FetchJob::finished);
        QVERIFY(!job->isFinished());
        QCOMPARE(finished.size(), 0);
        QVERIFY(finished.wait(5000));
        QVERIFY(job->isFinished());
        // Lets any late second emission arrive before counting.
        QTest::qWait(50);
        // cancel() after the end must not emit finished again or change the outcome.
        job->cancel();  // too late: nothing changes
        QCOMPARE(finished.size(), 1);
        QCOMPARE(job->result().outcome, url.startsWith("ftp") ? FetchOutcome::Failed : FetchOutcome::Succeeded);
    }
}

void TestWebClient::cancelKeepsHeadAndSink()
{
    // 300000 bytes in three 100000-byte pieces 3 s apart, so there is a long pause in which to
    // cancel.
    Reply slow = page(QByteArray(300000, 'm'), "audio/mpeg");
    slow.chunkSize = 100000;
    slow.chunkDelayMs = 3000;
    m_server.setReply("web", "/cancel.mp3", slow);
    QBuffer sink;
    sink.open(QIODevice::WriteOnly);
    auto job = m_client.start({m_server.url("web", "/cancel.mp3"), 10, BodyMode::Bytes, &sink});
    QSignalSpy progress(job.get(), &FetchJob::progress);
    QSignalSpy finished(job.get(), &FetchJob::finished);
    // The first chunk may come in more than one read: cancel once all of it is in.
    QTRY_VERIFY_WITH_TIMEOUT(!progress.isEmpty() && progress.last().at(0).toLongLong() == 100000, 5000);
    // Runs during the pause after the first piece, once progress reports exactly 100000 received
    // bytes.
    job->cancel();
    // Already 1 with no wait, so cancel() emits finished before it returns.
    QCOMPARE(finished.size(), 1);
    const FetchResult& r = job->result();
    QCOMPARE(r.outcome, FetchOutcome::Cancelled);
    // A cancelled fetch is neither a success nor cut short.
    QVERIFY(!r.ok() && !r.cutShort());
    QCOMPARE(r.head.status, 200);
    // The head that came before cancelling is kept, with the full declared length of 300000.
    QCOMPARE(r.head.length, 300000);
    QCOMPARE(sink.data(), QByteArray(100000, 'm'));
    // The sink keeps exactly the first piece and stays open; the client does not close it.
    QVERIFY(sink.isOpen());
}

void TestWebClient::streamingWritesAsItArrives()
{
    // Three 100000-byte pieces 50 ms apart.
    Reply r = page(QByteArray(300000, 'm'), "audio/mpeg");
    r.chunkSize = 100000;
    r.chunkDelayMs = 50;
    m_server.setReply("web", "/big.mp3", r);
    QBuffer sink;
    sink.open(QIODevice::WriteOnly);
    QList<qint64> seen;
    auto job = m_client.start({m_server.url("web", "/big.mp3"), 5, BodyMode::Bytes, &sink});
    // this is the context object, so the lambda is dropped along with the test object.
    connect(job.get(), &FetchJob::progress, this, [&](qint64 received, qint64 total) {
        seen.append(received);
        // total is the declared length, the same in every progress report.
        QCOMPARE(total, 300000);
    });
    const FetchResult result = test::waitFor(*job);
    QVERIFY(result.ok());
    QCOMPARE(result.received, 300000);
    // With a sink the body goes there and is not held in memory as well.
    QVERIFY(result.body.isEmpty());
    QCOMPARE(sink.data(), QByteArray(300000, 'm'));
    // At least two reports, and the last one equals the whole length.
    QVERIFY(seen.size() >= 2);
    QCOMPARE(seen.last(), 300000);
}

void TestWebClient::streamingTimeoutCountsFromLastData()
{
    // Six pieces 400 ms apart take 2 s in all, longer than the 1 s time-out,
    // but no pause is as long as the time-out.
    Reply r = page(QByteArray(6, 'd'), "audio/mpeg");
    // One byte every 400 ms: six pauses, none of them as long as the 1 s time-out.
    r.chunkSize = 1;
    r.chunkDelayMs = 400;
    m_server.setReply("web", "/long.mp3", r);
    QBuffer sink;
    sink.open(QIODevice::WriteOnly);
    // Succeeds only if the 1 s time-out counts from the last data received and not from the start.
    const FetchResult result = test::fetch(m_client, {m_server.url("web", "/long.mp3"), 1, BodyMode::Bytes, &sink});
    QVERIFY2(result.ok(), qPrintable(result.errorText));
    QCOMPARE(sink.data(), QByteArray(6, 'd'));
}

void TestWebClient::streamingStallTimesOut()
{
    Reply r = page(QByteArray(100, 'd'), "audio/mpeg");
    // Ten-byte pieces 3 s apart: the first pause is already longer than the 1 s time-out.
    r.chunkSize = 10;
    r.chunkDelayMs = 3000;
    m_server.setReply("web", "/stuck.mp3", r);
    QBuffer sink;
    sink.open(QIODevice::WriteOnly);
    const FetchResult result = test::fetch(m_client, {m_server.url("web", "/stuck.mp3"), 1, BodyMode::Bytes, &sink});
    QCOMPARE(result.failure, FetchFailure::TimedOut);
    // Part of the body had already been written, so the failure counts as cut short.
    QVERIFY(result.cutShort());
    QVERIFY2(result.errorText.startsWith("タイムアウトしました（1 秒のあいだ"), qPrintable(result.errorText));
}

void TestWebClient::streamingWriteFailure()
{
    m_server.setReply("web", "/w.mp3", page(QByteArray(1000, 'w'), "audio/mpeg"));
    // Every write to this device fails, so the first body bytes end the fetch.
    RefusingDevice sink;
    const FetchResult result = test::fetch(m_client, {m_server.url("web", "/w.mp3"), 5, BodyMode::Bytes, &sink});
    QCOMPARE(result.failure, FetchFailure::WriteError);
    // The device's errorString is passed on as the failure text.
    QCOMPARE(result.errorText, QString("disk full"));
}

void TestWebClient::streamingErrorPageNotWritten()
{
    QBuffer sink;
    sink.open(QIODevice::WriteOnly);
    // No reply is set for this path, and the test expects a 404 for it.
    const FetchResult result = test::fetch(m_client, {m_server.url("web", "/missing.mp3"), 5, BodyMode::Bytes, &sink});
    QCOMPARE(result.code, 404);
    // The error page's body must not reach the sink.
    QVERIFY(sink.data().isEmpty());
}

void TestWebClient::droppedConnectionIsFailure()
{
    Reply r = page(QByteArray(100000, 'z'), "audio/mpeg");
    // 100000 bytes declared, the connection dropped after 30000.
    r.dropAfterBytes = 30000;
    m_server.setReply("web", "/drop.mp3", r);
    const FetchResult text = test::fetch(m_client, {m_server.url("web", "/drop.mp3"), 5, BodyMode::Bytes});
    QVERIFY(!text.ok());
    QBuffer sink;
    sink.open(QIODevice::WriteOnly);
    const FetchResult streamed = test::fetch(m_client, {m_server.url("web", "/drop.mp3"), 5, BodyMode::Bytes, &sink});
    QVERIFY(!streamed.ok());
    // The streamed fetch fails and counts as cut short, since part of the body was written to the
    // sink.
    QVERIFY(streamed.cutShort());
}

// A body that ends before its declared length, or a chunked body without
// its final chunk, is a failure however the connection ends, in every mode.
void TestWebClient::truncatedBodyIsFailure_data()
{
    // chunked selects the framing, reset how the connection ends, pieces how the 300000 sent bytes
    // are split.
    QTest::addColumn<bool>("chunked");
    QTest::addColumn<bool>("reset");
    QTest::addColumn<int>("pieces");
    QTest::newRow("declared length, clean close") << false << false << 1;
    QTest::newRow("declared length, reset") << false << true << 1;
    QTest::newRow("declared length, clean close after pieces") << false << false << 3;
    QTest::newRow("chunked without last chunk") << true << false << 1;
    QTest::newRow("chunked without last chunk, pieces") << true << false << 3;
    QTest::newRow("chunked without last chunk, reset") << true << true << 3;
}

void TestWebClient::truncatedBodyIsFailure()
{
    QFETCH(bool, chunked);
    QFETCH(bool, reset);
    QFETCH(int, pieces);
    // 600000 bytes declared, of which only half is sent in every row.
    Reply r = page(QByteArray(600000, 'c'), "audio/mpeg");
    r.chunked = chunked;
    // With chunking there is no declared length; leaving out the last chunk is what marks the body
    // as incomplete.
    r.omitLastChunk = chunked;
    if (!chunked)
        r.dropAfterBytes = 300000;
    else
        r.body = QByteArray(300000, 'c');
    r.reset = reset;
    // 1 piece sends 300000 bytes at once; 3 pieces send 100000 bytes each, 20 ms apart.
    r.chunkSize = 300000 / pieces;
    r.chunkDelayMs = pieces > 1 ? 20 : 0;
    m_server.setReply("web", "/cut.mp3", r);
    // The outcome depended on timing: try each mode several times.
    for (int round = 0; round < 5; ++round) {
        // Each round does two held fetches, Text and Bytes, and one streamed fetch: 15 fetches in
        // all, every one of them a CutOff.
        for (BodyMode mode : {BodyMode::Text, BodyMode::Bytes}) {
            const FetchResult held = test::fetch(m_client, {m_server.url("web", "/cut.mp3"), 5, mode});
            QVERIFY2(!held.ok(), "a cut-off body held in memory counted as complete");
            QCOMPARE(held.failure, FetchFailure::CutOff);
            // Neither a partial body nor partial text is handed back.
            QVERIFY(held.body.isEmpty() && held.text.isEmpty());
            QVERIFY(!held.errorText.isEmpty());
        }
        QBuffer sink;
        sink.open(QIODevice::WriteOnly);
        const FetchResult streamed = test::fetch(m_client, {m_server.url("web", "/cut.mp3"), 5, BodyMode::Bytes, &sink});
        QVERIFY2(!streamed.ok(), "a cut-off body written to a sink counted as complete");
        QCOMPARE(streamed.failure, FetchFailure::CutOff);
        QVERIFY(!streamed.errorText.isEmpty());
    }
}

void TestWebClient::completeBodies_data()
{
    QTest::addColumn<bool>("chunked");
    // With omitLength and no chunking, only a clean close ends the body.
    QTest::addColumn<bool>("omitLength");
    QTest::addColumn<int>("pieces");
    QTest::newRow("declared length") << false << false << 1;
    QTest::newRow("chunked, one chunk") << true << false << 1;
    QTest::newRow("chunked, several chunks") << true << false << 4;
    QTest::newRow("no length, ended by a clean close") << false << true << 2;
}

void TestWebClient::completeBodies()
{
    QFETCH(bool, chunked);
    QFETCH(bool, omitLength);
    QFETCH(int, pieces);
    const QByteArray bytes = letters(200000);
    Reply r = page(bytes, "audio/mpeg");
    r.chunked = chunked;
    r.omitLength = omitLength;
    // pieces of 1, 1, 4 and 2 give pieces of 200000, 200000, 50000 and 100000 bytes.
    r.chunkSize = int(bytes.size()) / pieces;
    // A 10 ms pause only when there is more than one piece.
    r.chunkDelayMs = pieces > 1 ? 10 : 0;
    m_server.setReply("web", "/whole.mp3", r);
    // Held in memory and then streamed to a sink: both must give back the same 200000 bytes.
    const FetchResult held = test::fetch(m_client, {m_server.url("web", "/whole.mp3"), 5, BodyMode::Bytes});
    QVERIFY(held.ok());
    QCOMPARE(held.body, bytes);
    QBuffer sink;
    sink.open(QIODevice::WriteOnly);
    const FetchResult streamed = test::fetch(m_client, {m_server.url("web", "/whole.mp3"), 5, BodyMode::Bytes, &sink});
    QVERIFY(streamed.ok());
    QCOMPARE(sink.data(), bytes);
}

// A page is held in memory: more than 16 MB is refused, declared or not,
// and also when it only grows beyond that as it is decoded.
void TestWebClient::pageSizeLimit_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("omitLength");
    QTest::addColumn<bool>("gzip");
    QTest::addColumn<bool>("refused");
    // 16 MiB, 16,777,216 bytes: a page of exactly that size passes, one byte more is refused.
    const qint64 limit = 16 * 1024 * 1024;
    QTest::newRow("exactly 16 MB") << limit << false << false << false;
    QTest::newRow("one byte more, declared") << limit + 1 << false << false << true;
    QTest::newRow("one byte more, undeclared") << limit + 1 << true << false << true;
    // A page of one repeated byte compresses to far less than the limit, so only its decoded size
    // is too large.
    QTest::newRow("one byte more once decoded") << limit + 1 << false << true << true;
}

void TestWebClient::pageSizeLimit()
{
    QFETCH(qint64, size);
    QFETCH(bool, omitLength);
    QFETCH(bool, gzip);
    QFETCH(bool, refused);
    Reply r = page(QByteArray(size, 'p'));
    if (gzip) {
        r.body = gzipped(r.body);
        // extraHeaders adds the coding field to the head that page() builds.
        r.extraHeaders = "Content-Encoding: gzip\r\n";
    }
    r.omitLength = omitLength;
    // Sent in 1 MiB pieces.
    r.chunkSize = 1024 * 1024;
    m_server.setReply("web", "/big", r);
    // 20 s, more than the 5 s most cases use, for the larger body.
    const FetchResult result = test::fetch(m_client, {m_server.url("web", "/big"), 20, BodyMode::Text});
    if (refused) {
        QCOMPARE(result.failure, FetchFailure::TooLarge);
        QCOMPARE(result.errorText, QString("ページが大きすぎます"));
        QVERIFY(result.text.isEmpty());
    } else {
        QVERIFY(result.ok());
        // 'p' is ASCII, so the text has one character per byte.
        QCOMPARE(result.text.size(), size);
    }
}

void TestWebClient::heldBodyCapPerRequest()
{
    m_server.setReply("web", "/feed.xml", page(QByteArray(5000, 'f'), "application/rss+xml"));
    FetchRequest request{m_server.url("web", "/feed.xml"), 5, BodyMode::Text};
    // The cap is inclusive: a 5000-byte body is refused at 4999 and accepted at 5000.
    request.maxHeldBody = 4999;
    QCOMPARE(test::fetch(m_client, request).failure, FetchFailure::TooLarge);
    request.maxHeldBody = 5000;
    QVERIFY(test::fetch(m_client, request).ok());
}

// A page takes every coding libcurl decodes; a broadcast is asked for as
// stored.
void TestWebClient::codingsAskedFor()
{
    m_server.setReply("web", "/codings", page("x"));
    QVERIFY(test::fetch(m_client, {m_server.url("web", "/codings"), 5, BodyMode::Text}).ok());
    // The server's header names are lower case.
    const QByteArray pageCodings = m_server.requestDetails().last().headers.value("accept-encoding");
    QVERIFY2(pageCodings.contains("gzip") && pageCodings.contains("deflate"), pageCodings.constData());
    QBuffer sink;
    sink.open(QIODevice::WriteOnly);
    QVERIFY(test::fetch(m_client, {m_server.url("web", "/codings"), 5, BodyMode::Bytes, &sink}).ok());
    // A download into a sink asks only for identity, so the bytes written are the stored ones.
    QCOMPARE(m_server.requestDetails().last().headers.value("accept-encoding"), QByteArray("identity"));
}

void TestWebClient::extraFieldsSent()
{
    m_server.setReply("web", "/fields", page("x"));
    FetchRequest request{m_server.url("web", "/fields"), 5, BodyMode::Text};
    // Three lines: one ending in CRLF, one ending in a bare LF, and one with a lone CR inside its
    // value.
    request.extraFields = "If-Modified-Since: Fri, 01 Mar 2013 10:00:00 GMT\r\nRange: bytes=5-\nX-Split: a\rb\r\n";
    QVERIFY(test::fetch(m_client, request).ok());
    const auto headers = m_server.requestDetails().last().headers;
    QCOMPARE(headers.value("if-modified-since"), QByteArray("Fri, 01 Mar 2013 10:00:00 GMT"));
    // The line ended by a bare LF is still sent, as "bytes=5-".
    QCOMPARE(headers.value("range"), QByteArray("bytes=5-"));
    // The field with a lone CR in its value is not sent at all.
    QVERIFY(!headers.contains("x-split"));
}

// checkHead sees the final answer's head after redirects, before any of its
// body reaches the sink; its refusal ends the transfer.
void TestWebClient::headCheckedBeforeTheBody()
{
    Reply moved;
    moved.status = 301;
    moved.reason = "Moved Permanently";
    // A relative Location; only the target's head may reach checkHead.
    moved.location = "/checked.mp3";
    m_server.setReply("web", "/first.mp3", moved);
    Reply target = page(QByteArray(1000, 'k'), "audio/mpeg");
    target.acceptRanges = true;
    // validator sets the value the head must report as its ETag.
    target.validator = "\"e1\"";
    m_server.setReply("web", "/checked.mp3", target);
    QBuffer sink;
    sink.open(QIODevice::WriteOnly);
    QList<ResponseHead> seen;
    qint64 sinkSizeAtCheck = -1;
    FetchRequest request{m_server.url("web", "/first.mp3"), 5, BodyMode::Bytes, &sink};
    request.checkHead = [&](const ResponseHead& head) {
        seen.append(head);
        sinkSizeAtCheck = sink.size();
        // A non-empty string refuses the answer and becomes the fetch's error text.
        return QString("違います");
    };
    const FetchResult r = test::fetch(m_client, request);
    QCOMPARE(r.failure, FetchFailure::Refused);
    QCOMPARE(r.errorText, QString("違います"));
    // Called once, for the final 200 answer and not for the 301 before it.
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen[0].status, 200);
    QCOMPARE(seen[0].length, 1000);
    QVERIFY(seen[0].acceptsRanges);
    QCOMPARE(seen[0].etag, QByteArray("\"e1\""));
    // When checkHead ran, not a single body byte had yet reached the sink.
    QCOMPARE(sinkSizeAtCheck, 0);
    QVERIFY(sink.data().isEmpty());
}

void TestWebClient::finalAddressAfterRedirect()
{
    Reply moved;
    moved.status = 301;
    moved.reason = "Moved Permanently";
    moved.location = m_server.url("web", "/dir/new/page.html").toUtf8();
    m_server.setReply("web", "/old/page.html", moved);
    m_server.setReply("web", "/dir/new/page.html", page("here"));
    // r.url is the address of the final answer, after the 301.
    const FetchResult r = test::fetch(m_client, {m_server.url("web", "/old/page.html"), 5, BodyMode::Text});
    QVERIFY(r.ok());
    QCOMPARE(r.url, m_server.url("web", "/dir/new/page.html"));
    const FetchResult direct = test::fetch(m_client, {m_server.url("web", "/dir/new/page.html"), 5, BodyMode::Text});
    // Without a redirect, url is the address asked for.
    QCOMPARE(direct.url, m_server.url("web", "/dir/new/page.html"));

    // Raw 8-bit bytes in a Location are sent percent-encoded, and the final
    // address says so: no byte becomes U+FFFD.
    m_server.setReply("web", "/latin", raw("HTTP/1.1 302 Found\r\nLocation: /caf\xe9/k\xc4\x89o\r\nContent-Length: 0\r\n\r\n"));
    // The server answers only this percent-encoded path, so the fetch succeeds only if each raw
    // byte of the Location goes out as %xx in lower-case hex.
    m_server.setReply("web", "/caf%e9/k%c4%89o", page("trovita"));
    const FetchResult latin = test::fetch(m_client, {m_server.url("web", "/latin"), 5, BodyMode::Text});
    QVERIFY2(latin.ok(), qPrintable(latin.errorText));
    QCOMPARE(latin.text, QString("trovita"));
    QCOMPARE(latin.url, m_server.url("web", "/caf%e9/k%c4%89o"));
    QVERIFY(!latin.url.contains(QChar::ReplacementCharacter));
}

// A name whose first address (IPv6) refuses, or never answers, is reached on
// its second (IPv4) well within the time-out: the addresses are raced.
void TestWebClient::dualStack_data()
{
    QTest::addColumn<bool>("silent");
    QTest::newRow("first address refuses") << false;
    QTest::newRow("first address never answers") << true;
}

void TestWebClient::dualStack()
{
    QFETCH(bool, silent);
    // addSite returns host:port; section(':', 1) takes the port.
    const QString site = m_server.addSite(silent ? "dual-silent" : "dual-refusing");
    const quint16 port = site.section(':', 1).toUShort();
    m_server.setReply(silent ? "dual-silent" : "dual-refusing", "/", page("du adresoj"));
    // Constructed only for the silent row; the refusing row uses the same IPv6 address with
    // nothing listening there.
    std::optional<SilentAddress> silentAddress;
    if (silent) {
        silentAddress.emplace(port);
        if (!silentAddress->ok())
            QSKIP("no IPv6 loopback here");
    }
    CurlTransferSettings settings;
    // In curl's resolve form host:port:addresses, with the IPv6 one in brackets and tried first.
    settings.resolve = {"du.test:" + QByteArray::number(port) + ":[::1],127.0.0.1"};
    CurlWebClient client(settings);
    // Three rounds with a 5 s time-out each: every one must reach the IPv4 site.
    for (int round = 0; round < 3; ++round) {
        const FetchResult r = test::fetch(client, {QString("http://du.test:%1/").arg(port), 5, BodyMode::Text});
        QVERIFY2(r.ok(), qPrintable(r.errorText));
        QCOMPARE(r.text, QString("du adresoj"));
    }
}

// https with a CA made for this run: trusted where SSL_CERT_FILE or
// SSL_CERT_DIR names it, refused otherwise; verification is never off.
void TestWebClient::tls_data()
{
    // "other" names the CA of another run, so a CA file is given but it is the wrong one.
    QTest::addColumn<QString>("trust");  // "file", "folder", "bundle" or "none"
    QTest::addColumn<bool>("trusted");
    QTest::newRow("CA given by SSL_CERT_FILE") << "file" << true;
    QTest::newRow("CA given by SSL_CERT_DIR") << "folder" << true;
    QTest::newRow("CA given by CURL_CA_BUNDLE") << "bundle" << true;
    QTest::newRow("CA of another run given") << "other" << false;
    QTest::newRow("no CA given") << "none" << false;
}

void TestWebClient::tls()
{
    QFETCH(QString, trust);
    QFETCH(bool, trusted);
    // Static, so the certificates are made once per run and shared by all rows.
    static test::TestCertificates ours;
    static test::TestCertificates others(QStringLiteral("Other"));
    QVERIFY2(ours.isValid() && others.isValid(), qPrintable(ours.error() + others.error()));
    // Set up on the first row only; later rows reuse the site and its replies.
    if (m_server.site("tls").isEmpty()) {
        m_server.addTlsSite("tls", ours.server());
        const QByteArray body = letters(200000);
        // A gzip-coded page with no length, ended by the close.
        Reply coded = raw("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Encoding: gzip\r\nConnection: close\r\n\r\n"
                          + gzipped(body));
        m_server.setReply("tls", "/sekura.html", coded);
        m_server.setReply("tls", "/elsendo.mp3", page(body, "audio/mpeg"));
        // /down goes from https to the plain site, /up from the plain site to https.
        Reply down;
        down.status = 302;
        down.reason = "Found";
        down.location = m_server.url("web", "/plain.html").toUtf8();
        m_server.setReply("tls", "/down", down);
        Reply up = down;
        up.location = m_server.url("tls", "/elsendo.mp3").toUtf8();
        m_server.setReply("web", "/up", up);
        m_server.setReply("web", "/plain.html", page("malsekura"));
    }
    // Each variable is set only for its own row; a null value unsets it, so the "none" row has all
    // three unset.
    ScopedEnv file("SSL_CERT_FILE", trust == "file" ? ours.caFile().toLocal8Bit()
                                        : trust == "other" ? others.caFile().toLocal8Bit() : QByteArray());
    ScopedEnv folder("SSL_CERT_DIR", trust == "folder" ? ours.caFolder().toLocal8Bit() : QByteArray());
    ScopedEnv bundle("CURL_CA_BUNDLE", trust == "bundle" ? ours.caFile().toLocal8Bit() : QByteArray());
    const FetchResult held = test::fetch(m_client, {m_server.url("tls", "/sekura.html"), 10, BodyMode::Text});
    QBuffer sink;
    sink.open(QIODevice::WriteOnly);
    const FetchResult streamed = test::fetch(m_client, {m_server.url("tls", "/elsendo.mp3"), 10, BodyMode::Bytes, &sink});
    if (trusted) {
        QVERIFY2(held.ok(), qPrintable(held.errorText));
        // letters() is ASCII, so toLatin1 gives the original bytes back.
        QCOMPARE(held.text.toLatin1(), letters(200000));
        QVERIFY2(streamed.ok(), qPrintable(streamed.errorText));
        QCOMPARE(sink.data(), letters(200000));
        // Redirects between http and https are followed both ways, as
        // podcast hosts' tracking redirects need.
        QVERIFY(test::fetch(m_client, {m_server.url("web", "/up"), 10, BodyMode::Bytes}).ok());
        const FetchResult down = test::fetch(m_client, {m_server.url("tls", "/down"), 10, BodyMode::Text});
        QVERIFY2(down.ok(), qPrintable(down.errorText));
        QCOMPARE(down.text, QString("malsekura"));
    } else {
        for (const FetchResult* r : {&held, &streamed}) {
            QCOMPARE(r->failure, FetchFailure::Certificate);
            QCOMPARE(r->errorText, QString("サーバーの証明書を信頼できません"));
        }
        // With an untrusted certificate no byte reaches the sink.
        QVERIFY(sink.data().isEmpty());
    }
}

// The proxy the environment names is used.
void TestWebClient::proxyFromTheEnvironment()
{
    m_server.addSite("proxy");
    // The proxy site's reply is keyed by the full address, as it arrives in the request to the
    // proxy; .invalid names never resolve, so only the proxy can answer.
    m_server.setReply("proxy", "http://elsendoj.invalid/listo.html", page("via the proxy"));
    ScopedEnv proxy("http_proxy", m_server.url("proxy", "").toLatin1());
    // Both spellings are unset so that neither can exclude the host from the proxy.
    ScopedEnv noProxy("no_proxy", QByteArray());
    ScopedEnv noProxyUpper("NO_PROXY", QByteArray());
    const FetchResult r = test::fetch(m_client, {"http://elsendoj.invalid/listo.html", 5, BodyMode::Text});
    QVERIFY2(r.ok(), qPrintable(r.errorText));
    QCOMPARE(r.text, QString("via the proxy"));
    // The Host header still names the site asked for, not the proxy.
    QCOMPARE(m_server.requestDetails().last().headers.value("host"), QByteArray("elsendoj.invalid"));
}

// The variables are read as curl reads them: http_proxy only in lower case,
// no_proxy with its domain patterns.
void TestWebClient::proxyRulesAsCurls_data()
{
    QTest::addColumn<QByteArray>("variable");
    QTest::addColumn<QByteArray>("noProxy");
    QTest::addColumn<bool>("viaProxy");
    QTest::newRow("http_proxy") << QByteArray("http_proxy") << QByteArray() << true;
    // With only HTTP_PROXY set the request goes direct.
    QTest::newRow("upper-case HTTP_PROXY is not read") << QByteArray("HTTP_PROXY") << QByteArray() << false;
    QTest::newRow("all_proxy") << QByteArray("all_proxy") << QByteArray() << true;
    QTest::newRow("ALL_PROXY") << QByteArray("ALL_PROXY") << QByteArray() << true;
    QTest::newRow("no_proxy names the domain") << QByteArray("http_proxy") << QByteArray("stacio.test") << false;
    QTest::newRow("no_proxy names it with a dot") << QByteArray("http_proxy") << QByteArray(".stacio.test") << false;
    QTest::newRow("no_proxy names another domain") << QByteArray("http_proxy") << QByteArray("alia.test,test2") << true;
    QTest::newRow("no_proxy is *") << QByteArray("http_proxy") << QByteArray("*") << false;
}

void TestWebClient::proxyRulesAsCurls()
{
    QFETCH(QByteArray, variable);
    QFETCH(QByteArray, noProxy);
    QFETCH(bool, viaProxy);
    // The two sites are added on the first row only.
    if (m_server.site("rules-proxy").isEmpty()) {
        m_server.addSite("rules-proxy");
        m_server.addSite("rules-direct");
    }
    const QString direct = m_server.site("rules-direct");
    const QByteArray port = direct.section(':', 1).toLatin1();
    // The port is the direct site's, so the same address leads to the direct site when the proxy
    // is not used.
    const QString url = "http://www.stacio.test:" + port + "/listo.html";
    m_server.setReply("rules-proxy", url, page("proxy"));
    m_server.setReply("rules-direct", "/listo.html", page("direct"));
    CurlTransferSettings settings;
    settings.resolve = {"www.stacio.test:" + port + ":127.0.0.1"};
    CurlWebClient client(settings);
    // All six variables are unset first; they are restored in reverse order, after exceptions and
    // proxy have undone their own changes.
    ScopedEnv cleared[] = {{"http_proxy", QByteArray()}, {"HTTP_PROXY", QByteArray()}, {"all_proxy", QByteArray()},
                           {"ALL_PROXY", QByteArray()},  {"no_proxy", QByteArray()},   {"NO_PROXY", QByteArray()}};
    ScopedEnv proxy(variable.constData(), m_server.url("rules-proxy", "").toLatin1());
    // An empty row value becomes a null QByteArray, so no_proxy stays unset.
    ScopedEnv exceptions("no_proxy", noProxy.isEmpty() ? QByteArray() : noProxy);
    const FetchResult r = test::fetch(client, {url, 5, BodyMode::Text});
    QVERIFY2(r.ok(), qPrintable(r.errorText));
    QCOMPARE(r.text, QString(viaProxy ? "proxy" : "direct"));
}

// The hosts file's [connect] section: the address keeps its host name (the
// server sees it in Host) while the connection goes to the mapped place.
void TestWebClient::connectRoutesOfTheHostsFile()
{
    const QString site = m_server.addSite("routed");
    m_server.setReply("routed", "/feed/", page("mapita"));
    const int port = site.section(':', 1).toInt();
    NetworkConfig network;
    network.setConnectRoutes({ConnectRoute{"pola-retradio.example", 80, "127.0.0.1", port}});
    CurlWebClient client(transferSettingsFor(network));
    const FetchResult r = test::fetch(client, {"http://pola-retradio.example/feed/", 5, BodyMode::Text});
    QVERIFY2(r.ok(), qPrintable(r.errorText));
    QCOMPARE(r.text, QString("mapita"));
    const QList<test::Request> seen = m_server.requestDetails();
    QVERIFY(!seen.isEmpty());
    // The request reached the routed site, with the original name in Host and no port, since 80 is
    // the default.
    QCOMPARE(seen.last().site, QString("routed"));
    QCOMPARE(seen.last().headers.value("host"), QByteArray("pola-retradio.example"));
}

QTEST_GUILESS_MAIN(TestWebClient)
#include "tst_web_client.moc"
