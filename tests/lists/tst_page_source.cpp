#include "core/network_web_client.h"
#include "lists/page_source.h"
#include "support/loopback_server.h"

#include <QNetworkReply>
#include <QTest>

using namespace tolvanir;
using tolvanir::test::LoopbackServer;
using tolvanir::test::Reply;

class TestPageSource : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void pages_data();
    void pages();
    void prefetchStartsAllAtOnce();
    void prefetchedPageServedOnce();

private:
    LoopbackServer m_server;
    NetworkWebClient m_web;
};

void TestPageSource::initTestCase()
{
    m_server.addSite("station");
    Reply ok;
    ok.body = "<a href=\"/x/elsendo.mp3\">";
    m_server.setReply("station", "/ok", ok);
    Reply stall;
    stall.stall = true;
    m_server.setReply("station", "/stall", stall);
    m_server.setReply("station", "/stall2", stall);
}

void TestPageSource::pages_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("report");
    QTest::newRow("success") << m_server.url("station", "/ok") << "<a href=\"/x/elsendo.mp3\">" << "";
    QTest::newRow("not found") << m_server.url("station", "/none") << "" << "404 Not Found";
    QTest::newRow("refused") << QString("http://127.0.0.1:%1/").arg(LoopbackServer::closedPort()) << ""
                             << "Connection refused";
    QTest::newRow("stalled") << m_server.url("station", "/stall") << "" << "タイムアウトしました";
}

void TestPageSource::pages()
{
    QFETCH(QString, url);
    QFETCH(QString, text);
    QFETCH(QString, report);
    QStringList reports;
    WebPageSource source(m_web, 1, [&](const QString& error) { reports.append(error); });
    QCOMPARE(source.page(url), text);
    QCOMPARE(reports.size(), report.isEmpty() ? 0 : 1);
    if (!report.isEmpty())
        QVERIFY2(reports.first().contains(report), qPrintable(reports.first()));
}

void TestPageSource::prefetchStartsAllAtOnce()
{
    const QStringList before = m_server.requests();
    QStringList reports;
    WebPageSource source(m_web, 2, [&](const QString& error) { reports.append(error); });
    source.prefetch({m_server.url("station", "/stall"), m_server.url("station", "/stall2")});
    // Both requests reach the server before anything waits for either.
    QTRY_VERIFY(m_server.requests().size() >= before.size() + 2);
    QVERIFY(m_server.requests().contains("station /stall2"));
    QCOMPARE(source.page(m_server.url("station", "/stall")), QString());
    QCOMPARE(source.page(m_server.url("station", "/stall2")), QString());
    QCOMPARE(reports.size(), 2);
}

void TestPageSource::prefetchedPageServedOnce()
{
    WebPageSource source(m_web, 5, {});
    const int before = m_server.requests().count("station /ok");
    source.prefetch({m_server.url("station", "/ok")});
    QVERIFY(!source.page(m_server.url("station", "/ok")).isEmpty());
    QVERIFY(!source.page(m_server.url("station", "/ok")).isEmpty());  // asked again: fetched again
    QCOMPARE(m_server.requests().count("station /ok"), before + 2);
}

QTEST_GUILESS_MAIN(TestPageSource)
#include "tst_page_source.moc"
