// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/response_head_reader.h"

#include <QTest>

using namespace tolvanir;

namespace {

// Checks ResponseHeadReader, which takes an HTTP response head one line at a time. takeLine
// returns true at each blank line that ends a head. readLines splits a byte string into lines with
// their line ends kept, and counts those true results. The tests then check the status, the
// interim and redirect flags, and the ResponseHead fields. Where several heads arrive, as after a
// 100 Continue or a redirect, only the last head's values may remain.
struct Read {
    int headsEnded = 0;
    ResponseHeadReader reader;
};

// Feeds the lines as libcurl does, one at a time, each with its line end.
Read readLines(const QByteArray& text)
{
    Read read;
    qsizetype from = 0;
    while (from < text.size()) {
        // A final piece with no line feed runs to the end of the text. Otherwise end points one
        // past the '\n', so "HTTP/1.1 200 OK\r\n" is passed whole, CRLF included.
        qsizetype end = text.indexOf('\n', from);
        end = end < 0 ? text.size() : end + 1;
        if (read.reader.takeLine(QByteArrayView(text).sliced(from, end - from)))
            ++read.headsEnded;
        from = end;
    }
    return read;
}

}  // namespace

class TestResponseHeadReader : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void heads_data();
    void heads();
    void fieldsOfTheFinalHead();
    void longFieldBounded();
};

void TestResponseHeadReader::heads_data()
{
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<int>("status");
    QTest::addColumn<qint64>("length");
    QTest::addColumn<bool>("interim");
    QTest::addColumn<bool>("redirect");
    QTest::addColumn<bool>("encoded");

    // The length is -1 when it is absent or negative. It is also -1 when the body is chunked, or
    // when any listed content coding is not identity. The same coding makes encoded true, as for
    // "identity, gzip".
    QTest::newRow("length") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\n") << 200 << qint64(5) << false
                            << false << false;
    QTest::newRow("HTTP/2 status line") << QByteArray("HTTP/2 200\r\ncontent-length: 7\r\n\r\n") << 200 << qint64(7)
                                        << false << false << false;
    QTest::newRow("bare line feeds") << QByteArray("HTTP/1.1 200 OK\nContent-Length: 2\n\n") << 200 << qint64(2) << false
                                     << false << false;
    QTest::newRow("no length") << QByteArray("HTTP/1.0 200 OK\r\n\r\n") << 200 << qint64(-1) << false << false << false;
    QTest::newRow("negative length") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: -1\r\n\r\n") << 200 << qint64(-1)
                                     << false << false << false;
    QTest::newRow("chunked: the length does not count")
        << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 1\r\nTransfer-Encoding: chunked\r\n\r\n") << 200 << qint64(-1)
        << false << false << false;
    QTest::newRow("gzip: the coded length does not count")
        << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 90\r\nContent-Encoding: gzip\r\n\r\n") << 200 << qint64(-1)
        << false << false << true;
    QTest::newRow("identity is no coding")
        << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 90\r\nContent-Encoding: identity\r\n\r\n") << 200 << qint64(90)
        << false << false << false;
    QTest::newRow("identity and gzip") << QByteArray("HTTP/1.1 200 OK\r\nContent-Encoding: identity, gzip\r\n\r\n") << 200
                                       << qint64(-1) << false << false << true;
    // 100 Continue is an interim head. When a final head follows it, only the final status and
    // length are kept.
    QTest::newRow("interim") << QByteArray("HTTP/1.1 100 Continue\r\n\r\n") << 100 << qint64(-1) << true << false << false;
    QTest::newRow("interim, then the answer")
        << QByteArray("HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 206 Partial Content\r\nContent-Length: 1\r\n\r\n") << 206
        << qint64(1) << false << false << false;
    // A redirect needs a 3xx status and a Location, and 304 does not count even when it has one.
    QTest::newRow("redirect") << QByteArray("HTTP/1.1 302 Found\r\nLocation: /elsewhere\r\n\r\n") << 302 << qint64(-1)
                              << false << true << false;
    QTest::newRow("3xx without a Location") << QByteArray("HTTP/1.1 300 Multiple Choices\r\n\r\n") << 300 << qint64(-1)
                                            << false << false << false;
    QTest::newRow("304 with a Location") << QByteArray("HTTP/1.1 304 Not Modified\r\nLocation: /x\r\n\r\n") << 304
                                         << qint64(-1) << false << false << false;
    // A status code that is not exactly three digits reads as 0.
    QTest::newRow("status of two digits") << QByteArray("HTTP/1.1 20 OK\r\n\r\n") << 0 << qint64(-1) << false << false
                                          << false;
    QTest::newRow("status of four digits") << QByteArray("HTTP/1.1 2000 OK\r\n\r\n") << 0 << qint64(-1) << false << false
                                           << false;
}

void TestResponseHeadReader::heads()
{
    QFETCH(QByteArray, lines);
    QFETCH(int, status);
    QFETCH(qint64, length);
    QFETCH(bool, interim);
    QFETCH(bool, redirect);
    QFETCH(bool, encoded);
    const Read read = readLines(lines);
    // Every blank line after a line feed ends one head. So "interim, then the answer" expects 2
    // true results, and each of the other rows expects 1.
    QCOMPARE(read.headsEnded, int(lines.count("\n\r\n") + lines.count("\n\n")));
    QCOMPARE(read.reader.status(), status);
    QCOMPARE(read.reader.isInterim(), interim);
    QCOMPARE(read.reader.isRedirect(), redirect);
    const ResponseHead head = read.reader.head();
    QCOMPARE(head.status, status);
    QCOMPARE(head.length, length);
    QCOMPARE(head.encoded, encoded);
}

// Only the last head counts; names are matched without case.
void TestResponseHeadReader::fieldsOfTheFinalHead()
{
    // The second head starts clean, so the first head's ETag and Location are dropped. The
    // colonless "bad field" line does not stop the fields after it from being read.
    const Read read = readLines("HTTP/1.1 302 Found\r\nLocation: /a\r\nETag: \"old\"\r\n\r\n"
                                "HTTP/1.1 206 Partial Content\r\nETAG: \"v1\"\r\nAccept-Ranges: none, Bytes\r\n"
                                "bad field\r\nContent-Range:  bytes 5-9/10 \r\nlast-modified: Fri, 01 Mar 2013 10:00:00 GMT\r\n"
                                "Content-Type: audio/mpeg\r\nContent-Length: 5\r\n\r\n");
    const ResponseHead head = read.reader.head();
    QCOMPARE(head.status, 206);
    QCOMPARE(head.etag, QByteArray("\"v1\""));
    // Accept-Ranges is true because one listed unit matches bytes in any case.
    QVERIFY(head.acceptsRanges);
    // The blanks around the value are trimmed and the inner ones are kept.
    QCOMPARE(head.contentRange, QByteArray("bytes 5-9/10"));
    QCOMPARE(head.lastModified, QByteArray("Fri, 01 Mar 2013 10:00:00 GMT"));
    QCOMPARE(head.contentType, QByteArray("audio/mpeg"));
    QCOMPARE(head.length, 5);
    QVERIFY(read.reader.location().isEmpty());
}

void TestResponseHeadReader::longFieldBounded()
{
    const Read read = readLines("HTTP/1.1 200 OK\r\nETag: \"" + QByteArray(100000, 'e') + "\"\r\n\r\n");
    // A 100000-byte ETag is cut to kMostFieldBytes, so one field cannot grow without bound.
    QCOMPARE(read.reader.head().etag.size(), ResponseHeadReader::kMostFieldBytes);
}

// The .moc include supplies the meta-object code for the Q_OBJECT class defined in this file.
QTEST_GUILESS_MAIN(TestResponseHeadReader)
#include "tst_response_head_reader.moc"
