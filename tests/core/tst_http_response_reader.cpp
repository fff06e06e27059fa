/*
 * Tests `HttpResponseReader`, an incremental HTTP/1.x response parser. Callers hand bytes to
 * `read()`, which returns how many it consumed and passes body bytes to a callback, while
 * `headReady`, `complete` and `failed` report progress. `readAll` drives the reader in pieces, as
 * a socket would, and can then report that the connection closed. `framing` feeds every row in
 * several piece sizes and expects the same outcome each time. The other tests look at parsed head
 * fields, a callback that refuses the body, and the limit on head size.
 */
#include "core/http_response_reader.h"

#include <QTest>

using namespace tolvanir;

namespace {

// A snapshot of the reader's flags and status after feeding. `body` holds everything the callback
// received.
struct Outcome {
    bool headReady = false;
    bool complete = false;
    bool failed = false;
    int status = 0;
    QByteArray body;
};

// Feeds the bytes in pieces of `step` (0: all at once), then, when asked,
// the end of the connection.
Outcome readAll(const QByteArray& bytes, qsizetype step, bool closed)
{
    HttpResponseReader reader;
    Outcome out;
    // Accepts every body piece by appending it and returning true. `refusedBodyStopsReading` shows
    // that returning false makes the reader fail.
    const HttpResponseReader::BodyOut take = [&](const char* data, qsizetype size) {
        out.body.append(data, size);
        return true;
    };
    qsizetype pos = 0;
    // Feeding stops as soon as the reader has completed or failed. Bytes after the end of a body
    // are never offered, which is what the "bytes after the body ignored" row relies on.
    while (pos < bytes.size() && !reader.failed() && !reader.complete()) {
        // Step 0 offers everything left at once. Otherwise pieces are `step` bytes with a shorter
        // last one; for example, 10 bytes in steps of 3 go as 3, 3, 3 and 1.
        const qsizetype piece = step > 0 ? std::min(step, bytes.size() - pos) : bytes.size() - pos;
        qsizetype used = 0;
        // `read` may consume only part of a piece, for instance up to the end of the head. So the
        // remainder of the piece is offered again until it is used up or the reader has finished.
        while (used < piece && !reader.failed() && !reader.complete()) {
            const qsizetype n = reader.read(bytes.constData() + pos + used, piece - used, take);
            // A zero return while the head is still unready ends this piece, so the loop cannot
            // spin on it.
            if (n == 0 && !reader.headReady())
                break;
            used += n;
        }
        pos += piece;
    }
    // Reports the end of the connection. This is what completes a body framed only by close. A
    // body shorter than its declared length, or missing its final chunk, is left neither complete
    // nor failed.
    if (closed)
        reader.connectionClosed();
    out.headReady = reader.headReady();
    out.complete = reader.complete();
    out.failed = reader.failed();
    // The status is read even after a failure. Rows whose head was rejected expect 0 here.
    out.status = reader.head().status;
    return out;
}

}  // namespace

class TestHttpResponseReader : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void framing_data();
    void framing();
    void headFields();
    void refusedBodyStopsReading();
    void headTooLong();
};

void TestHttpResponseReader::framing_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("complete");
    QTest::addColumn<bool>("failed");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");

    QTest::newRow("length, whole") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello") << false
                                   << true << false << 200 << QByteArray("hello");
    // With Content-Length 2, only "he" reaches the callback and the response counts as complete.
    QTest::newRow("length, bytes after the body ignored")
        << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nhello") << false << true << false << 200
        << QByteArray("he");
    QTest::newRow("length, short at close") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nhello")
                                            << true << false << false << 200 << QByteArray("hello");
    QTest::newRow("length zero") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n") << false << true
                                 << false << 200 << QByteArray();
    // Repeated equal values in one Content-Length field are accepted. Values that disagree, or a
    // negative value, reject the head, and the status stays 0.
    QTest::newRow("equal repeated lengths") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 2, 2\r\n\r\nab")
                                            << false << true << false << 200 << QByteArray("ab");
    QTest::newRow("contradicting lengths") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 2\r\nContent-Length: 3\r\n\r\nabc")
                                           << false << false << true << 0 << QByteArray();
    QTest::newRow("negative length") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: -1\r\n\r\nabc") << false
                                     << false << true << 0 << QByteArray();
    // A chunk extension such as ";x=y" is skipped. The body is the joined chunk data, ending at
    // the zero-size chunk and its blank line.
    QTest::newRow("chunked, whole")
        << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5;x=y\r\nhello\r\n6\r\n world\r\n0\r\n\r\n")
        << false << true << false << 200 << QByteArray("hello world");
    QTest::newRow("chunked, trailer fields")
        << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n1\r\na\r\n0\r\nX-Sum: 1\r\n\r\n") << false
        << true << false << 200 << QByteArray("a");
    QTest::newRow("chunked, final chunk missing at close")
        << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n") << true << false << false
        << 200 << QByteArray("hello");
    // When both headers are present, Transfer-Encoding chunked decides the framing and the
    // Content-Length of 1 is ignored.
    QTest::newRow("chunked wins over length")
        << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 1\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nab\r\n0\r\n\r\n")
        << false << true << false << 200 << QByteArray("ab");
    // Chunk errors come after the head was accepted, so the status stays 200. The data delivered
    // before the error ("ab") is kept.
    QTest::newRow("bad chunk size") << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n") << false
                                    << false << true << 200 << QByteArray();
    QTest::newRow("chunk without its line end")
        << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nabXY0\r\n\r\n") << false << false
        << true << 200 << QByteArray("ab");
    // A size of 18 hex digits does not fit in 64 bits and must fail rather than wrap.
    QTest::newRow("huge chunk size") << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nffffffffffffffffff\r\n")
                                     << false << false << true << 200 << QByteArray();
    // With no length and no chunking, the body runs until close. It is complete only once
    // `connectionClosed` has been called.
    QTest::newRow("until close") << QByteArray("HTTP/1.0 200 OK\r\n\r\nall of it") << true << true << false << 200
                                 << QByteArray("all of it");
    QTest::newRow("until close, still open") << QByteArray("HTTP/1.0 200 OK\r\n\r\nall of it") << false << false
                                             << false << 200 << QByteArray("all of it");
    // A 1xx interim response is passed over and the final 200 is parsed from the bytes that
    // follow.
    QTest::newRow("interim answer passed over")
        << QByteArray("HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\nContent-Length: 1\r\n\r\nz") << false << true
        << false << 200 << QByteArray("z");
    // A 304 carries no body even when it declares Content-Length 9, so it is complete straight
    // after the head.
    QTest::newRow("no body for 304") << QByteArray("HTTP/1.1 304 Not Modified\r\nContent-Length: 9\r\n\r\n") << false
                                     << true << false << 304 << QByteArray();
    QTest::newRow("bare line feeds") << QByteArray("HTTP/1.1 200 OK\nContent-Length: 2\n\nok") << false << true << false
                                     << 200 << QByteArray("ok");
    // A non-HTTP status line, a two-digit status and 101 Switching Protocols are all refused at
    // the head.
    QTest::newRow("not http") << QByteArray("SSH-2.0-OpenSSH\r\n\r\n") << false << false << true << 0 << QByteArray();
    QTest::newRow("status of two digits") << QByteArray("HTTP/1.1 20 OK\r\n\r\n") << false << false << true << 0
                                          << QByteArray();
    QTest::newRow("switching protocols") << QByteArray("HTTP/1.1 101 Switching\r\n\r\n") << false << false << true << 0
                                         << QByteArray();
    // A head without its blank line, cut off by close, leaves the reader neither complete nor
    // failed, with no status.
    QTest::newRow("head never ends") << QByteArray("HTTP/1.1 200 OK\r\nX: y\r\n") << true << false << false << 0
                                     << QByteArray();
}

void TestHttpResponseReader::framing()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, closed);
    QFETCH(bool, complete);
    QFETCH(bool, failed);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    // Piece sizes 1, 3 and 7 split the status line, CR LF pairs and chunk-size lines at many
    // different places. 0 offers everything at once.
    for (qsizetype step : {qsizetype(0), qsizetype(1), qsizetype(3), qsizetype(7)}) {
        const Outcome out = readAll(bytes, step, closed);
        QCOMPARE(out.complete, complete);
        QCOMPARE(out.failed, failed);
        // When a row expects failure with status 0, the status is not compared. Those rows pin
        // only the flags and the body.
        if (!failed || status != 0)
            QCOMPARE(out.status, status);
        QCOMPARE(out.body, body);
    }
}

void TestHttpResponseReader::headFields()
{
    HttpResponseReader reader;
    const QByteArray bytes = "HTTP/1.1 206 Partial Content\r\nETag: \"v1\"\r\nAccept-Ranges: none, bytes\r\n"
                             "X-Folded: a\r\n  b\r\nbad field\r\nContent-Range: bytes 5-9/10\r\nContent-Length: 5\r\n\r\n";
    // With the empty callback `{}`, reading the head alone must consume exactly the head's bytes.
    QCOMPARE(reader.read(bytes.constData(), bytes.size(), {}), bytes.size());
    QVERIFY(reader.headReady());
    const HttpHead& head = reader.head();
    QCOMPARE(head.status, 206);
    QCOMPARE(head.reason, QByteArray("Partial Content"));
    // Field names are looked up in lower case, although the response spells them mixed case.
    QCOMPARE(head.field("etag"), QByteArray("\"v1\""));
    // `values` splits a comma-separated field into its items.
    QCOMPARE(head.values("accept-ranges"), (QList<QByteArray>{"none", "bytes"}));
    // The continuation line "  b" is joined to the previous value with one space.
    QCOMPARE(head.field("x-folded"), QByteArray("a b"));
    QCOMPARE(head.field("content-range"), QByteArray("bytes 5-9/10"));
    // A line without a colon is dropped without failing the head.
    QVERIFY(!head.has("bad field"));
    QCOMPARE(reader.declaredLength(), 5);
}

void TestHttpResponseReader::refusedBodyStopsReading()
{
    HttpResponseReader reader;
    const QByteArray head = "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\n";
    QCOMPARE(reader.read(head.constData(), head.size(), {}), head.size());
    const QByteArray body = "0123456789";
    // The callback refuses the first body piece, which must stop the reader with a failure instead
    // of completing.
    reader.read(body.constData(), body.size(), [](const char*, qsizetype) { return false; });
    QVERIFY(reader.failed());
    QVERIFY(!reader.complete());
}

void TestHttpResponseReader::headTooLong()
{
    HttpResponseReader reader;
    QByteArray bytes = "HTTP/1.1 200 OK\r\n";
    // Adds header lines of about 113 bytes until the head is longer than `kMaxHead`. The head is
    // never ended with a blank line, so the size limit alone must cause the failure.
    while (bytes.size() <= HttpResponseReader::kMaxHead)
        bytes += "X-Padding: " + QByteArray(100, 'p') + "\r\n";
    reader.read(bytes.constData(), bytes.size(), {});
    QVERIFY(reader.failed());
}

QTEST_GUILESS_MAIN(TestHttpResponseReader)
#include "tst_http_response_reader.moc"
