#include "core/network_web_client.h"
#include "support/loopback_server.h"
#include "support/wait_for_fetch.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QNetworkReply>
#include <QStringEncoder>
#include <QTest>
#include <QTimer>

using namespace tolvanir;
using tolvanir::test::LoopbackServer;
using tolvanir::test::Reply;

namespace {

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
    RefusingDevice() { open(QIODevice::WriteOnly); }
protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64) override
    {
        setErrorString("disk full");
        return -1;
    }
};

}  // namespace

class TestWebClient : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void textDecoding_data();
    void textDecoding();
    void bytesUnchanged();
    void httpErrorStatusIsFailure_data();
    void httpErrorStatusIsFailure();
    void refusedConnection();
    void stalledServerTimesOut();
    void longestTimeoutDoesNotFireEarly();
    void redirectFollowed();
    void eventsHandledWhileWaiting();
    void parallelFetches();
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
    void finalAddressAfterRedirect();
    void proxyFromTheEnvironment();

private:
    LoopbackServer m_server;
    NetworkWebClient m_client;
};

void TestWebClient::initTestCase()
{
    m_server.addSite("web");
}

void TestWebClient::textDecoding_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("contentType");
    QTest::addColumn<QString>("text");
    const QString japanese = QStringLiteral("放送リスト 2013-03-01(金)");
    QTest::newRow("utf-8 declared") << japanese.toUtf8() << QByteArray("text/html; charset=UTF-8") << japanese;
    QTest::newRow("nothing declared") << japanese.toUtf8() << QByteArray("text/html") << japanese;
    QStringEncoder sjis("Shift_JIS");
    QTest::newRow("shift_jis") << QByteArray(sjis.encode(japanese)) << QByteArray("text/html; charset=Shift_JIS") << japanese;
    QTest::newRow("quoted latin-1") << QByteArray("Esperanto: \xe6\x75\x64\xe4") << QByteArray("text/html; charset=\"iso-8859-1\"")
                                    << QString::fromLatin1("Esperanto: \xe6\x75\x64\xe4");
    QTest::newRow("unknown charset as utf-8") << japanese.toUtf8() << QByteArray("text/html; charset=x-nonsense") << japanese;
}

void TestWebClient::textDecoding()
{
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, contentType);
    QFETCH(QString, text);
    m_server.setReply("web", "/page", page(body, contentType));
    const FetchResult r = test::fetch(m_client, {m_server.url("web", "/page"), 5, BodyMode::Text});
    QCOMPARE(r.error, 0);
    QCOMPARE(r.text, text);
}

void TestWebClient::bytesUnchanged()
{
    QByteArray bytes;
    for (int i = 0; i < 70000; ++i)
        bytes.append(char(i * 7));
    m_server.setReply("web", "/a.mp3", page(bytes, "audio/mpeg"));
    const FetchResult r = test::fetch(m_client, {m_server.url("web", "/a.mp3"), 5, BodyMode::Bytes});
    QCOMPARE(r.error, 0);
    QCOMPARE(r.body, bytes);
}

void TestWebClient::httpErrorStatusIsFailure_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("reason");
    QTest::addColumn<QString>("text");
    QTest::newRow("404") << 404 << QByteArray("Not Found") << "404 Not Found";
    QTest::newRow("500") << 500 << QByteArray("Internal Server Error") << "500 Internal Server Error";
    QTest::newRow("403") << 403 << QByteArray("Forbidden") << "403 Forbidden";
}

void TestWebClient::httpErrorStatusIsFailure()
{
    QFETCH(int, status);
    QFETCH(QByteArray, reason);
    QFETCH(QString, text);
    Reply r = page("<html>error page with .mp3 links</html>");
    r.status = status;
    r.reason = reason;
    m_server.setReply("web", "/err", r);
    for (BodyMode mode : {BodyMode::Text, BodyMode::Bytes}) {
        const FetchResult result = test::fetch(m_client, {m_server.url("web", "/err"), 5, mode});
        QCOMPARE(result.error, status);
        QCOMPARE(result.errorText, text);
        QVERIFY(result.text.isEmpty());
        QVERIFY(result.body.isEmpty());
    }
}

void TestWebClient::refusedConnection()
{
    const QString url = QStringLiteral("http://127.0.0.1:%1/").arg(LoopbackServer::closedPort());
    const FetchResult r = test::fetch(m_client, {url, 5, BodyMode::Text});
    QCOMPARE(r.error, int(QNetworkReply::ConnectionRefusedError));
    QVERIFY(!r.errorText.isEmpty());
    QVERIFY(r.text.isEmpty());
}

void TestWebClient::stalledServerTimesOut()
{
    Reply r;
    r.stall = true;
    m_server.setReply("web", "/stall", r);
    QElapsedTimer t;
    t.start();
    const FetchResult result = test::fetch(m_client, {m_server.url("web", "/stall"), 1, BodyMode::Text});
    QCOMPARE(result.error, int(QNetworkReply::TimeoutError));
    QCOMPARE(result.errorText, QString("タイムアウトしました"));
    QVERIFY2(t.elapsed() >= 1000, "the time-out fired early");
    QVERIFY(t.elapsed() < 10000);
}

// A day in milliseconds does not overflow into a short interval.
void TestWebClient::longestTimeoutDoesNotFireEarly()
{
    Reply r;
    r.stall = true;
    m_server.setReply("web", "/stall-long", r);
    for (int seconds : {86400, 2147, 4294}) {
        auto pending = m_client.start({m_server.url("web", "/stall-long"), seconds, BodyMode::Text});
        QTest::qWait(1200);
        QVERIFY(!pending->isFinished());
    }
}

void TestWebClient::redirectFollowed()
{
    Reply moved;
    moved.status = 302;
    moved.reason = "Found";
    moved.location = m_server.url("web", "/new").toUtf8();
    m_server.setReply("web", "/old", moved);
    m_server.setReply("web", "/new", page("arrived"));
    const FetchResult r = test::fetch(m_client, {m_server.url("web", "/old"), 5, BodyMode::Text});
    QCOMPARE(r.error, 0);
    QCOMPARE(r.text, QString("arrived"));
}

void TestWebClient::eventsHandledWhileWaiting()
{
    Reply slow = page(QByteArray(4000, 'x'));
    slow.chunkSize = 1000;
    slow.chunkDelayMs = 150;
    m_server.setReply("web", "/slow", slow);
    bool timerRan = false;
    bool finishedWhenTimerRan = true;
    auto pending = m_client.start({m_server.url("web", "/slow"), 5, BodyMode::Text});
    QTimer::singleShot(50, [&] {
        timerRan = true;
        finishedWhenTimerRan = pending->isFinished();
    });
    const FetchResult r = test::waitFor(*pending);
    QCOMPARE(r.error, 0);
    QVERIFY(timerRan);
    QVERIFY(!finishedWhenTimerRan);
}

void TestWebClient::parallelFetches()
{
    Reply slow = page("first");
    slow.chunkSize = 1;
    slow.chunkDelayMs = 100;
    m_server.setReply("web", "/p1", slow);
    m_server.setReply("web", "/p2", page("second"));
    auto a = m_client.start({m_server.url("web", "/p1"), 5, BodyMode::Text});
    auto b = m_client.start({m_server.url("web", "/p2"), 5, BodyMode::Text});
    QCOMPARE(test::waitFor(*b).text, QString("second"));
    QCOMPARE(test::waitFor(*a).text, QString("first"));
}

void TestWebClient::streamingWritesAsItArrives()
{
    Reply r = page(QByteArray(300000, 'm'), "audio/mpeg");
    r.chunkSize = 100000;
    r.chunkDelayMs = 50;
    m_server.setReply("web", "/big.mp3", r);
    QBuffer sink;
    sink.open(QIODevice::WriteOnly);
    QList<qint64> seen;
    FetchRequest req{m_server.url("web", "/big.mp3"), 5, BodyMode::Bytes, &sink};
    const auto job = m_client.start(req);
    connect(job.get(), &FetchJob::progress, [&](qint64 received, qint64 total) {
        seen.append(received);
        QCOMPARE(total, 300000);
    });
    const FetchResult result = test::waitFor(*job);
    QCOMPARE(result.error, 0);
    QCOMPARE(result.received, 300000);
    QVERIFY(result.body.isEmpty());
    QCOMPARE(sink.data(), QByteArray(300000, 'm'));
    QVERIFY(seen.size() >= 2);
    QCOMPARE(seen.last(), 300000);
}

void TestWebClient::streamingTimeoutCountsFromLastData()
{
    // Six pieces 400 ms apart take 2 s in all, longer than the 1 s time-out,
    // but no pause is as long as the time-out.
    Reply r = page(QByteArray(6, 'd'), "audio/mpeg");
    r.chunkSize = 1;
    r.chunkDelayMs = 400;
    m_server.setReply("web", "/long.mp3", r);
    QBuffer sink;
    sink.open(QIODevice::WriteOnly);
    const FetchResult result = test::fetch(m_client, {m_server.url("web", "/long.mp3"), 1, BodyMode::Bytes, &sink});
    QCOMPARE(result.error, 0);
    QCOMPARE(sink.data(), QByteArray(6, 'd'));
}

void TestWebClient::streamingStallTimesOut()
{
    Reply r = page(QByteArray(100, 'd'), "audio/mpeg");
    r.chunkSize = 10;
    r.chunkDelayMs = 3000;
    m_server.setReply("web", "/stuck.mp3", r);
    QBuffer sink;
    sink.open(QIODevice::WriteOnly);
    const FetchResult result = test::fetch(m_client, {m_server.url("web", "/stuck.mp3"), 1, BodyMode::Bytes, &sink});
    QCOMPARE(result.error, int(QNetworkReply::TimeoutError));
}

void TestWebClient::streamingWriteFailure()
{
    m_server.setReply("web", "/w.mp3", page(QByteArray(1000, 'w'), "audio/mpeg"));
    RefusingDevice sink;
    const FetchResult result = test::fetch(m_client, {m_server.url("web", "/w.mp3"), 5, BodyMode::Bytes, &sink});
    QCOMPARE(result.error, FetchResult::kWriteError);
    QCOMPARE(result.errorText, QString("disk full"));
}

void TestWebClient::streamingErrorPageNotWritten()
{
    QBuffer sink;
    sink.open(QIODevice::WriteOnly);
    const FetchResult result = test::fetch(m_client, {m_server.url("web", "/missing.mp3"), 5, BodyMode::Bytes, &sink});
    QCOMPARE(result.error, 404);
    QVERIFY(sink.data().isEmpty());
}

void TestWebClient::droppedConnectionIsFailure()
{
    Reply r = page(QByteArray(100000, 'z'), "audio/mpeg");
    r.dropAfterBytes = 30000;
    m_server.setReply("web", "/drop.mp3", r);
    const FetchResult text = test::fetch(m_client, {m_server.url("web", "/drop.mp3"), 5, BodyMode::Bytes});
    QVERIFY(text.error != 0);
    QBuffer sink;
    sink.open(QIODevice::WriteOnly);
    const FetchResult streamed = test::fetch(m_client, {m_server.url("web", "/drop.mp3"), 5, BodyMode::Bytes, &sink});
    QVERIFY(streamed.error != 0);
}

// A body that ends before its declared length, or a chunked body without
// its final chunk, is a failure however the connection ends, in every mode.
void TestWebClient::truncatedBodyIsFailure_data()
{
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
    Reply r = page(QByteArray(600000, 'c'), "audio/mpeg");
    r.chunked = chunked;
    r.omitLastChunk = chunked;
    if (!chunked)
        r.dropAfterBytes = 300000;
    else
        r.body = QByteArray(300000, 'c');
    r.reset = reset;
    r.chunkSize = 300000 / pieces;
    r.chunkDelayMs = pieces > 1 ? 20 : 0;
    r.reset = reset;
    m_server.setReply("web", "/cut.mp3", r);
    // The outcome depended on timing: try each mode several times.
    for (int round = 0; round < 5; ++round) {
        for (BodyMode mode : {BodyMode::Text, BodyMode::Bytes}) {
            const FetchResult held = test::fetch(m_client, {m_server.url("web", "/cut.mp3"), 5, mode});
            QVERIFY2(held.error != 0, "a cut-off body held in memory counted as complete");
            QVERIFY(held.body.isEmpty() && held.text.isEmpty());
            QVERIFY(!held.errorText.isEmpty());
        }
        QBuffer sink;
        sink.open(QIODevice::WriteOnly);
        const FetchResult streamed = test::fetch(m_client, {m_server.url("web", "/cut.mp3"), 5, BodyMode::Bytes, &sink});
        QVERIFY2(streamed.error != 0, "a cut-off body written to a sink counted as complete");
        QVERIFY(!streamed.errorText.isEmpty());
    }
}

void TestWebClient::completeBodies_data()
{
    QTest::addColumn<bool>("chunked");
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
    QByteArray bytes;
    for (int i = 0; i < 200000; ++i)
        bytes.append(char('a' + i % 26));
    Reply r = page(bytes, "audio/mpeg");
    r.chunked = chunked;
    r.omitLength = omitLength;
    r.chunkSize = int(bytes.size()) / pieces;
    r.chunkDelayMs = pieces > 1 ? 10 : 0;
    m_server.setReply("web", "/whole.mp3", r);
    const FetchResult held = test::fetch(m_client, {m_server.url("web", "/whole.mp3"), 5, BodyMode::Bytes});
    QCOMPARE(held.error, 0);
    QCOMPARE(held.body, bytes);
    QBuffer sink;
    sink.open(QIODevice::WriteOnly);
    const FetchResult streamed = test::fetch(m_client, {m_server.url("web", "/whole.mp3"), 5, BodyMode::Bytes, &sink});
    QCOMPARE(streamed.error, 0);
    QCOMPARE(sink.data(), bytes);
}

// A page is held in memory: more than 16 MB is refused, declared or not.
void TestWebClient::pageSizeLimit_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("omitLength");
    QTest::addColumn<bool>("refused");
    const qint64 limit = 16 * 1024 * 1024;
    QTest::newRow("exactly 16 MB") << limit << false << false;
    QTest::newRow("one byte more, declared") << limit + 1 << false << true;
    QTest::newRow("one byte more, undeclared") << limit + 1 << true << true;
}

void TestWebClient::pageSizeLimit()
{
    QFETCH(qint64, size);
    QFETCH(bool, omitLength);
    QFETCH(bool, refused);
    Reply r = page(QByteArray(size, 'p'));
    r.omitLength = omitLength;
    r.chunkSize = 1024 * 1024;
    m_server.setReply("web", "/big", r);
    const FetchResult result = test::fetch(m_client, {m_server.url("web", "/big"), 20, BodyMode::Text});
    if (refused) {
        QVERIFY(result.error != 0);
        QCOMPARE(result.errorText, QString("ページが大きすぎます"));
        QVERIFY(result.text.isEmpty());
    } else {
        QCOMPARE(result.error, 0);
        QCOMPARE(result.text.size(), size);
    }
}

void TestWebClient::finalAddressAfterRedirect()
{
    Reply moved;
    moved.status = 301;
    moved.reason = "Moved Permanently";
    moved.location = m_server.url("web", "/dir/new/page.html").toUtf8();
    m_server.setReply("web", "/old/page.html", moved);
    m_server.setReply("web", "/dir/new/page.html", page("here"));
    const FetchResult r = test::fetch(m_client, {m_server.url("web", "/old/page.html"), 5, BodyMode::Text});
    QCOMPARE(r.error, 0);
    QCOMPARE(r.url, m_server.url("web", "/dir/new/page.html"));
    const FetchResult direct = test::fetch(m_client, {m_server.url("web", "/dir/new/page.html"), 5, BodyMode::Text});
    QCOMPARE(direct.url, m_server.url("web", "/dir/new/page.html"));
}

// The proxy the environment names is used, as Qt's own network access did.
void TestWebClient::proxyFromTheEnvironment()
{
    m_server.addSite("proxy");
    m_server.setReply("proxy", "http://elsendoj.invalid/listo.html", page("via the proxy"));
    const QByteArray before = qgetenv("http_proxy");
    const QByteArray noProxy = qgetenv("no_proxy");
    qputenv("http_proxy", m_server.url("proxy", "").toLatin1());
    qunsetenv("no_proxy");
    const FetchResult r = test::fetch(m_client, {"http://elsendoj.invalid/listo.html", 5, BodyMode::Text});
    if (before.isNull())
        qunsetenv("http_proxy");
    else
        qputenv("http_proxy", before);
    if (!noProxy.isNull())
        qputenv("no_proxy", noProxy);
    QCOMPARE(r.error, 0);
    QCOMPARE(r.text, QString("via the proxy"));
    QCOMPARE(m_server.requestDetails().last().headers.value("host"), QByteArray("elsendoj.invalid"));
}

QTEST_GUILESS_MAIN(TestWebClient)
#include "tst_web_client.moc"
