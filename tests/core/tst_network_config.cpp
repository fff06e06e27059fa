#include "core/network_config.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace tolvanir;

class TestNetworkConfig : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void defaults();
    void overrides();
    void chooseFile();
};

void TestNetworkConfig::defaults()
{
    const NetworkConfig config;
    QCOMPARE(config.pageTimeoutSeconds(), 60);
    QCOMPARE(config.downloadTimeoutSeconds(), 1200);
    for (const QString& key : NetworkConfig::keys())
        QVERIFY2(!config.host(key).isEmpty(), qPrintable(key));
    QCOMPARE(config.host("vatican_audio"), config.host("vatican"));
    QCOMPARE(config.host("no_such_key"), QString());
    QVERIFY(config.http("cri").startsWith("http://"));
}

void TestNetworkConfig::overrides()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("hosts.ini");
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("[hosts]\ncri = 127.0.0.1:8080\nVatican=127.0.0.1:81\n[network]\npage_timeout=5\ndownload_timeout=abc\n");
    f.close();
    const NetworkConfig config = NetworkConfig::fromFile(path);
    QCOMPARE(config.host("cri"), QString("127.0.0.1:8080"));
    QCOMPARE(config.http("cri"), QString("http://127.0.0.1:8080"));
    QCOMPARE(config.host("vatican_audio"), QString("127.0.0.1:81"));
    QCOMPARE(config.pageTimeoutSeconds(), 5);
    QCOMPARE(config.downloadTimeoutSeconds(), 1200);
    QCOMPARE(config.host("feeds"), NetworkConfig().host("feeds"));
}

void TestNetworkConfig::chooseFile()
{
    QTemporaryDir dir;
    const QString settings = dir.filePath("tolvanir.ini");
    QCOMPARE(NetworkConfig::chooseFile("/given.ini", settings), QString("/given.ini"));
    QCOMPARE(NetworkConfig::chooseFile(QString(), settings), QString());
    QFile f(dir.filePath("tolvanir-hosts.ini"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    QCOMPARE(NetworkConfig::chooseFile(QString(), settings), dir.filePath("tolvanir-hosts.ini"));
}

QTEST_GUILESS_MAIN(TestNetworkConfig)
#include "tst_network_config.moc"
