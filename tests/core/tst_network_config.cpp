// SPDX-License-Identifier: GPL-3.0-or-later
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
    void timeouts_data();
    void timeouts();
    void chooseFile();
    void connectRoutes_data();
    void connectRoutes();
};

// With no file, the timeouts are 60 and 1200 seconds and every known key has a default host.
// "vatican_audio" shares the "vatican" host, and an unknown key gives an empty string.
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
    // Spaces around "=" and a capitalised key ("Vatican") are still matched. The invalid
    // download_timeout should produce the only warning.
    f.write("[hosts]\ncri = 127.0.0.1:8080\nVatican=127.0.0.1:81\n[network]\npage_timeout=5\ndownload_timeout=abc\n");
    f.close();
    QStringList warnings;
    const NetworkConfig config = NetworkConfig::fromFile(path, [&](const QString& w) { warnings.append(w); });
    QCOMPARE(warnings.size(), 1);
    // The warning starts with the key and value as written, followed by ": ".
    QVERIFY(warnings.first().startsWith("download_timeout=abc: "));
    QCOMPARE(config.host("cri"), QString("127.0.0.1:8080"));
    QCOMPARE(config.http("cri"), QString("http://127.0.0.1:8080"));
    // Overriding "vatican" also moves "vatican_audio", which follows it.
    QCOMPARE(config.host("vatican_audio"), QString("127.0.0.1:81"));
    QCOMPARE(config.pageTimeoutSeconds(), 5);
    QCOMPARE(config.downloadTimeoutSeconds(), 1200);
    // Hosts the file does not mention keep their defaults.
    QCOMPARE(config.host("feeds"), NetworkConfig().host("feeds"));
}

// Time-outs from 1 s to a day; anything else (which used to overflow into a
// short or negative interval) gives the default and one warning.
void TestNetworkConfig::timeouts_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("seconds");  // 0: the default
    QTest::newRow("one second") << "1" << 1;
    QTest::newRow("a day") << "86400" << 86400;
    QTest::newRow("blanks around") << " 30 " << 30;
    // Zero is out of range, like a negative number. In this table, 0 in the seconds column means
    // the default is expected.
    QTest::newRow("zero") << "0" << 0;
    QTest::newRow("negative") << "-5" << 0;
    QTest::newRow("a day and a second") << "86401" << 0;
    // 4294968 s is 4294968000 ms, just past 2^32 (4294967296), which would leave 704 ms. 2147484 s
    // is 2147484000 ms, past the largest 32-bit int. Both are also over the one-day limit.
    QTest::newRow("0.7 s after overflow") << "4294968" << 0;
    QTest::newRow("negative after overflow") << "2147484" << 0;
    QTest::newRow("beyond 64 bits") << "99999999999999999999" << 0;
    QTest::newRow("not a number") << "abc" << 0;
    QTest::newRow("fraction") << "1.5" << 0;
    QTest::newRow("empty") << "" << 0;
}

void TestNetworkConfig::timeouts()
{
    QFETCH(QString, value);
    QFETCH(int, seconds);
    QTemporaryDir dir;
    const QString path = dir.filePath("hosts.ini");
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The same value goes to both keys, so one bad value must yield two warnings.
    f.write(("[network]\npage_timeout=" + value + "\ndownload_timeout=" + value + "\n").toUtf8());
    f.close();
    QStringList warnings;
    const NetworkConfig config = NetworkConfig::fromFile(path, [&](const QString& w) { warnings.append(w); });
    QCOMPARE(config.pageTimeoutSeconds(), seconds ? seconds : 60);
    QCOMPARE(config.downloadTimeoutSeconds(), seconds ? seconds : 1200);
    QCOMPARE(warnings.size(), seconds ? 0 : 2);
    if (!seconds) {
        // The page warning comes first and quotes the trimmed value. Each warning ends by naming
        // the default in seconds that will be used.
        QVERIFY(warnings[0].startsWith("page_timeout=" + value.trimmed() + ": "));
        QVERIFY(warnings[0].endsWith("60 秒を使います。"));
        QVERIFY(warnings[1].startsWith("download_timeout="));
        QVERIFY(warnings[1].endsWith("1200 秒を使います。"));
    }
}

void TestNetworkConfig::chooseFile()
{
    QTemporaryDir dir;
    const QString settings = dir.filePath("tolvanir.ini");
    // A path given explicitly is used as it is.
    QCOMPARE(NetworkConfig::chooseFile("/given.ini", settings), QString("/given.ini"));
    // Without one, "tolvanir-hosts.ini" beside the settings file is chosen only once it exists;
    // before that the result is empty.
    QCOMPARE(NetworkConfig::chooseFile(QString(), settings), QString());
    QFile f(dir.filePath("tolvanir-hosts.ini"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    QCOMPARE(NetworkConfig::chooseFile(QString(), settings), dir.filePath("tolvanir-hosts.ini"));
}

// [connect] lines "host:port=host:port": the name keeps its letters for
// TLS, and nothing that could add a field to libcurl's entry is taken.
void TestNetworkConfig::connectRoutes_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("route");  // host port toHost toPort, or empty: refused with a warning
    QTest::newRow("name to loopback") << "pola-retradio.org:443=127.0.0.1:40123" << "pola-retradio.org 443 127.0.0.1 40123";
    // Spaces are trimmed and the name is lower-cased. The IPv6 target keeps its brackets.
    QTest::newRow("blanks around") << " Kern.Punkto.info:443 = 127.0.0.1:8443 " << "kern.punkto.info 443 127.0.0.1 8443";
    QTest::newRow("IPv6 in brackets") << "www.podkasto.net:80=[::1]:8080" << "www.podkasto.net 80 [::1] 8080";
    // A missing port, port 0 or over 65535, an extra colon, a slash, an inner blank or a signed
    // port each reject the line with one warning.
    QTest::newRow("no port") << "pola-retradio.org=127.0.0.1:1" << "";
    QTest::newRow("port zero") << "pola-retradio.org:0=127.0.0.1:1" << "";
    QTest::newRow("port too large") << "pola-retradio.org:443=127.0.0.1:65536" << "";
    QTest::newRow("a colon more") << "pola-retradio.org:443=127.0.0.1:1:2" << "";
    QTest::newRow("a slash") << "pola-retradio.org:443=127.0.0.1/x:1" << "";
    QTest::newRow("a blank inside") << "pola retradio.org:443=127.0.0.1:1" << "";
    QTest::newRow("signed port") << "pola-retradio.org:+443=127.0.0.1:1" << "";
}

void TestNetworkConfig::connectRoutes()
{
    QFETCH(QString, line);
    QFETCH(QString, route);
    QTemporaryDir dir;
    const QString path = dir.filePath("hosts.ini");
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // A [hosts] line follows the [connect] line, to show that a refused route does not disturb the
    // sections after it.
    f.write(("[connect]\n" + line + "\n[hosts]\ncri=127.0.0.1:1\n").toUtf8());
    f.close();
    QStringList warnings;
    const NetworkConfig config = NetworkConfig::fromFile(path, [&](const QString& w) { warnings.append(w); });
    QCOMPARE(config.host("cri"), QString("127.0.0.1:1"));
    if (route.isEmpty()) {
        QVERIFY(config.connectRoutes().isEmpty());
        QCOMPARE(warnings.size(), 1);
        QVERIFY(warnings.first().startsWith("[connect] "));
        return;
    }
    QVERIFY(warnings.isEmpty());
    // The expected route is written as four space-separated fields: host, port, target host,
    // target port.
    const QStringList parts = route.split(' ');
    QCOMPARE(config.connectRoutes(),
             (QList<ConnectRoute>{{parts[0], parts[1].toInt(), parts[2], parts[3].toInt()}}));
}

QTEST_GUILESS_MAIN(TestNetworkConfig)
#include "tst_network_config.moc"
