// SPDX-License-Identifier: GPL-3.0-or-later
// A station's pages over a loopback server: fetched side by side, then
// served to the scraper without waiting; each failure with its reason.
#include "core/curl_web_client.h"
#include "core/web_client.h"
#include "lists/page_failures.h"
#include "lists/station_pages.h"
#include "support/loopback_server.h"

#include <QSignalSpy>
#include <QTest>
#include <QUrl>

using namespace tolvanir;
using tolvanir::test::LoopbackServer;
using tolvanir::test::Reply;

// One loopback server and one web client serve every test function. initTestCase sets all replies
// before any fetch. The server's request log grows across tests, so the tests compare counts
// against the counts taken when they start.
class TestStationPages : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void pages_data();
    void pages();
    void allStartAtOnce();
    void pageServedFromOneFetch();

private:
    LoopbackServer m_server;
    CurlWebClient m_web;
};

void TestStationPages::initTestCase()
{
    m_server.addSite("station");
    Reply ok;
    ok.body = "<a href=\"/x/elsendo.mp3\">";
    m_server.setReply("station", "/ok", ok);
    Reply moved;
    moved.status = 302;
    moved.reason = "Found";
    // A relative Location, which the client must resolve against /malnova; page() then reports
    // /eo/nova/ as the page's address.
    moved.location = "/eo/nova/";
    m_server.setReply("station", "/malnova", moved);
    m_server.setReply("station", "/eo/nova/", ok);
    Reply cut = ok;
    // The same reply as /ok, but the connection is cut after 5 bytes, so the receive ends early.
    cut.dropAfterBytes = 5;
    m_server.setReply("station", "/cut", cut);
    Reply huge;
    // One byte past kMaxHeldBody, sent without a length and in chunks of 1 MiB. The client can
    // only find the size by counting what arrives.
    huge.body = QByteArray(kMaxHeldBody + 1, 'x');
    huge.omitLength = true;
    huge.chunkSize = 1 << 20;
    m_server.setReply("station", "/huge", huge);
    Reply stall;
    stall.stall = true;
    m_server.setReply("station", "/stall", stall);
    // Two stalling paths, so allStartAtOnce can hold two requests open at the same time.
    m_server.setReply("station", "/stall2", stall);
}

void TestStationPages::pages_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("report");
    QTest::addColumn<QString>("address");
    const QString ok = m_server.url("station", "/ok");
    // Columns: the text page(url) must return, the start of the failure reason (empty for
    // success), and the address page() reports. /none has no reply set and is expected to fail
    // with 404.
    QTest::newRow("success") << ok << "<a href=\"/x/elsendo.mp3\">" << "" << ok;
    QTest::newRow("redirected: the final address") << m_server.url("station", "/malnova") << "<a href=\"/x/elsendo.mp3\">"
                                                   << "" << m_server.url("station", "/eo/nova/");
    QTest::newRow("not found") << m_server.url("station", "/none") << "" << "ページが見つかりません（HTTP 404）"
                               << m_server.url("station", "/none");
    // The expected reason is a refused connection, so nothing may listen on closedPort().
    const QString refused = QString("http://127.0.0.1:%1/").arg(LoopbackServer::closedPort());
    QTest::newRow("refused") << refused << "" << "接続が拒否されました" << refused;
    QTest::newRow("stalled") << m_server.url("station", "/stall") << "" << "タイムアウトしました"
                             << m_server.url("station", "/stall");
    QTest::newRow("cut off") << m_server.url("station", "/cut") << "" << "受信が途中で切れました"
                             << m_server.url("station", "/cut");
    QTest::newRow("larger than 16 MB") << m_server.url("station", "/huge") << "" << "ページが大きすぎます"
                                       << m_server.url("station", "/huge");
}

void TestStationPages::pages()
{
    QFETCH(QString, url);
    QFETCH(QString, text);
    QFETCH(QString, report);
    QFETCH(QString, address);
    StationPages pages(m_web, 5, {url}, 1);
    QSignalSpy in(&pages, &StationPages::allIn);
    pages.start();
    QVERIFY(in.wait(10000));
    QVERIFY(pages.isAllIn());
    const FetchedPage fetched = pages.page(url);
    QCOMPARE(fetched.text, text);
    QCOMPARE(fetched.address, address);
    const QList<PageFailure> failures = pages.failures();
    // With one page, one failure means every page failed, so the failure count and allFailed move
    // together here.
    QCOMPARE(failures.size(), report.isEmpty() ? 0 : 1);
    QCOMPARE(pages.allFailed(), !report.isEmpty());
    if (report.isEmpty())
        return;
    // The box names the station and the page's host, then the reason.
    const PageFailure& failure = failures.first();
    QCOMPARE(failure.station, 5);
    QCOMPARE(failure.url, url);
    // Only the start of the reason is compared; text after the expected words is allowed.
    QVERIFY2(failure.reason.startsWith(report), qPrintable(failure.reason));
    const QString host = QUrl(url).host() + ':' + QString::number(QUrl(url).port());
    QCOMPARE(pageFailureText(failure), "ｷｭｰﾊﾞ放送\r\n" + host + "\r\n" + failure.reason);
    QCOMPARE(pageFailureLine(failure), "ｷｭｰﾊﾞ放送: " + host + ": " + failure.reason);
}

void TestStationPages::allStartAtOnce()
{
    const QStringList before = m_server.requests();
    StationPages pages(m_web, 5, {m_server.url("station", "/stall"), m_server.url("station", "/stall2")}, 2);
    QSignalSpy in(&pages, &StationPages::allIn);
    pages.start();
    // Both requests reach the server before either is answered.
    QTRY_VERIFY(m_server.requests().size() >= before.size() + 2);
    QVERIFY(m_server.requests().contains("station /stall2"));
    // Both requests are still stalled, so allIn has not fired yet.
    QVERIFY(!pages.isAllIn());
    // allIn fires once both stalls have failed; both pages are then empty and both count as
    // failures.
    QVERIFY(in.wait(10000));
    QCOMPARE(pages.page(m_server.url("station", "/stall")).text, QString());
    QCOMPARE(pages.page(m_server.url("station", "/stall2")).text, QString());
    QCOMPARE(pages.failures().size(), 2);
    QVERIFY(pages.allFailed());
}

// A page asked for twice is served twice from its one fetch; a page that was
// not declared is empty and fetches nothing.
void TestStationPages::pageServedFromOneFetch()
{
    // The count is taken first because earlier tests also fetched /ok.
    const int before = m_server.requests().count("station /ok");
    StationPages pages(m_web, 5, {m_server.url("station", "/ok")}, 5);
    QSignalSpy in(&pages, &StationPages::allIn);
    pages.start();
    QVERIFY(in.wait(10000));
    QVERIFY(!pages.page(m_server.url("station", "/ok")).text.isEmpty());
    QVERIFY(!pages.page(m_server.url("station", "/ok")).text.isEmpty());
    // /other was never given to the constructor, so page() returns an empty text and sends no
    // request.
    QCOMPARE(pages.page(m_server.url("station", "/other")).text, QString());
    QCOMPARE(m_server.requests().count("station /ok"), before + 1);
    QCOMPARE(m_server.requests().count("station /other"), 0);
    QVERIFY(pages.failures().isEmpty());
}

QTEST_GUILESS_MAIN(TestStationPages)
#include "tst_station_pages.moc"
