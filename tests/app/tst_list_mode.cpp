#include "core/network_config.h"
#include "support/fixture_pages.h"
#include "support/loopback_server.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace tolvanir;
using tolvanir::test::LoopbackServer;
using tolvanir::test::Reply;
using tolvanir::test::fixtureText;

namespace {

QStringList fixtureLines(const QString& path)
{
    QStringList out;
    for (const QString& line : fixtureText(path).split(QLatin1Char('\n'))) {
        if (!line.trimmed().isEmpty() && !line.startsWith(QLatin1Char('#')))
            out.append(line);
    }
    return out;
}

struct ListRun {
    int exitCode = -1;
    QString out;
    QStringList errors;
};

}  // namespace

// Runs `tolvanir --list` against a fixture web on loopback: every host of the
// configuration is a site of its own on the loopback server.
class TestListMode : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void printsEveryEntry();
    void nothingFound();

private:
    QString withSites(QString text) const;
    void serveRoutes();
    ListRun run();

    std::unique_ptr<LoopbackServer> m_server;
    std::unique_ptr<QTemporaryDir> m_home;
    QString m_hostsFile;
};

void TestListMode::init()
{
    m_server = std::make_unique<LoopbackServer>();
    m_home = std::make_unique<QTemporaryDir>();
    QString hosts = QStringLiteral("[hosts]\n");
    for (const QString& key : NetworkConfig::keys())
        hosts += key + QLatin1Char('=') + m_server->addSite(key) + QLatin1Char('\n');
    hosts += QStringLiteral("[network]\npage_timeout=10\n");
    m_hostsFile = m_home->filePath("hosts.ini");
    QFile f(m_hostsFile);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(hosts.toUtf8());
    f.close();

    const QString folder = m_home->filePath("radio");
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(QDir().mkpath(m_home->filePath("config")));
    QFile ini(m_home->filePath("config/tolvanir.ini"));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write(("[TOLVANIR]\nhozon=" + folder + "\n").toUtf8());
}

// The text with every "{host:KEY}" replaced by the loopback site of that key.
QString TestListMode::withSites(QString text) const
{
    for (const QString& key : NetworkConfig::keys())
        text.replace("{host:" + key + "}", m_server->site(key));
    return text;
}

void TestListMode::serveRoutes()
{
    for (const QString& line : fixtureLines("list-mode/routes.txt")) {
        const QStringList parts = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        QCOMPARE(parts.size(), 3);
        Reply reply;
        reply.body = withSites(fixtureText("pages/" + parts[2])).toUtf8();
        m_server->setReply(parts[0], parts[1], reply);
    }
    for (const QString& name : fixtureLines("list-mode/saved.txt")) {
        QFile f(m_home->filePath("radio/" + name));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
}

ListRun TestListMode::run()
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_HOME", m_home->filePath("config"));
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    process.setProcessEnvironment(env);
    process.start(TOLVANIR_BINARY, {"--list", "--hosts", m_hostsFile});
    ListRun out;
    if (!process.waitForFinished(120000)) {
        process.kill();
        return out;
    }
    out.exitCode = process.exitCode();
    out.out = QString::fromUtf8(process.readAllStandardOutput());
    out.errors = QString::fromUtf8(process.readAllStandardError()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return out;
}

void TestListMode::printsEveryEntry()
{
    serveRoutes();
    const ListRun result = run();
    QCOMPARE(result.exitCode, 0);
    QStringList expected = fixtureLines("list-mode/expected.tsv");
    for (QString& line : expected)
        line = withSites(line);
    QCOMPARE(result.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts), expected);
    // Every page without a route fails once, with its error text on a line.
    QVERIFY(!result.errors.isEmpty());
    for (const QString& line : result.errors)
        QCOMPARE(line, QString("404 Not Found"));
}

void TestListMode::nothingFound()
{
    const ListRun result = run();
    QCOMPARE(result.exitCode, 1);
    QVERIFY(result.out.isEmpty());
    QVERIFY(!result.errors.isEmpty());
    QCOMPARE(result.errors.last(), QString("リストが作成できません"));
    QVERIFY(result.errors.count("404 Not Found") == result.errors.size() - 1);
}

QTEST_GUILESS_MAIN(TestListMode)
#include "tst_list_mode.moc"
