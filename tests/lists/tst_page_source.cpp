// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/curl_web_client.h"
#include "core/web_client.h"
#include "lists/page_source.h"
#include "support/loopback_server.h"

#include <QNetworkReply>
#include <QTest>

using namespace tolvanir;
using tolvanir::test::LoopbackServer;
using tolvanir::test::Reply;

// Runs WebPageSource over a real CurlWebClient against a loopback server that gives one reply per
// path.
class TestPageSource : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void pages_data();
    void pages();
    void prefetchStartsAllAtOnce();
    void prefetchedPageServedOnce();

private:
    // Shared by every test: the replies are set once in initTestCase, and the server's request log
    // grows across tests.
    LoopbackServer m_server;
    CurlWebClient m_web;
};

void TestPageSource::initTestCase()
{
    m_server.addSite("station");
    Reply ok;
    ok.body = "<a href=\"/x/elsendo.mp3\">";
    m_server.setReply("station", "/ok", ok);
    Reply moved;
    moved.status = 302;
    moved.reason = "Found";
    moved.location = "/eo/nova/";
    m_server.setReply("station", "/malnova", moved);
    m_server.setReply("station", "/eo/nova/", ok);
    Reply cut = ok;
    cut.dropAfterBytes = 5;
    m_server.setReply("station", "/cut", cut);
    Reply huge;
    // One byte past kMaxHeldBody, sent without a length and in chunks of 1 << 20 bytes, so the
    // size limit can only be met while the body arrives.
    huge.body = QByteArray(kMaxHeldBody + 1, 'x');
    huge.omitLength = true;
    huge.chunkSize = 1 << 20;
    m_server.setReply("station", "/huge", huge);
    Reply stall;
    // Both stall paths are expected to end in a time-out. Having two lets the prefetch test see
    // two requests running at once.
    stall.stall = true;
    m_server.setReply("station", "/stall", stall);
    m_server.setReply("station", "/stall2", stall);
}

void TestPageSource::pages_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("report");
    QTest::addColumn<QString>("address");
    const QString ok = m_server.url("station", "/ok");
    // On success no report is made and the address is the one asked. After a redirect the address
    // is the final one, /eo/nova/.
    QTest::newRow("success") << ok << "<a href=\"/x/elsendo.mp3\">" << "" << ok;
    QTest::newRow("redirected: the final address") << m_server.url("station", "/malnova") << "<a href=\"/x/elsendo.mp3\">"
                                                   << "" << m_server.url("station", "/eo/nova/");
    // Every failing row expects empty text and the asked address, and exactly one report whose
    // message contains the row's reason.
    QTest::newRow("not found") << m_server.url("station", "/none") << "" << "ページが見つかりません（HTTP 404）"
                               << m_server.url("station", "/none");
    // A port with nothing listening gives the refused-connection report.
    const QString refused = QString("http://127.0.0.1:%1/").arg(LoopbackServer::closedPort());
    QTest::newRow("refused") << refused << "" << "接続が拒否されました" << refused;
    QTest::newRow("stalled") << m_server.url("station", "/stall") << "" << "タイムアウトしました"
                             << m_server.url("station", "/stall");
    QTest::newRow("cut off") << m_server.url("station", "/cut") << "" << "受信が途中で切れました"
                             << m_server.url("station", "/cut");
    QTest::newRow("larger than 16 MB") << m_server.url("station", "/huge") << "" << "ページが大きすぎます"
                                       << m_server.url("station", "/huge");
}

void TestPageSource::pages()
{
    QFETCH(QString, url);
    QFETCH(QString, text);
    QFETCH(QString, report);
    QFETCH(QString, address);
    QStringList reports;
    WebPageSource source(m_web, 1, [&](const QString& error) { reports.append(error); });
    const FetchedPage fetched = source.page(url);
    QCOMPARE(fetched.text, text);
    QCOMPARE(fetched.address, address);
    QCOMPARE(reports.size(), report.isEmpty() ? 0 : 1);
    if (!report.isEmpty())
        QVERIFY2(reports.first().contains(report), qPrintable(reports.first()));
}

void TestPageSource::prefetchStartsAllAtOnce()
{
    // The request log is shared with the other tests, so only requests made after this point are
    // counted.
    const QStringList before = m_server.requests();
    QStringList reports;
    WebPageSource source(m_web, 2, [&](const QString& error) { reports.append(error); });
    // prefetch starts both transfers itself: the server sees both before page() is called for
    // either.
    source.prefetch({m_server.url("station", "/stall"), m_server.url("station", "/stall2")});
    // Both requests reach the server before anything waits for either.
    QTRY_VERIFY(m_server.requests().size() >= before.size() + 2);
    QVERIFY(m_server.requests().contains("station /stall2"));
    // Each stalled page then gives empty text and its own report, two in all.
    QCOMPARE(source.page(m_server.url("station", "/stall")).text, QString());
    QCOMPARE(source.page(m_server.url("station", "/stall2")).text, QString());
    QCOMPARE(reports.size(), 2);
}

void TestPageSource::prefetchedPageServedOnce()
{
    // An empty report function: this test checks only request counts.
    WebPageSource source(m_web, 5, {});
    const int before = m_server.requests().count("station /ok");
    // The prefetch makes one request and the first page() is served from it. The second page()
    // finds nothing held and asks the server again, so two requests in all.
    source.prefetch({m_server.url("station", "/ok")});
    QVERIFY(!source.page(m_server.url("station", "/ok")).text.isEmpty());
    QVERIFY(!source.page(m_server.url("station", "/ok")).text.isEmpty());  // asked again: fetched again
    QCOMPARE(m_server.requests().count("station /ok"), before + 2);
}

QTEST_GUILESS_MAIN(TestPageSource)
#include "tst_page_source.moc"
