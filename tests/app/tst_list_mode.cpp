#include "support/fixture_pages.h"
#include "support/fixture_web.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace tolvanir;
using tolvanir::test::fixtureLines;

namespace {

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
    ListRun run();

    std::unique_ptr<test::FixtureWeb> m_web;
    std::unique_ptr<QTemporaryDir> m_home;
    QString m_hostsFile;
};

void TestListMode::init()
{
    m_web = std::make_unique<test::FixtureWeb>();
    m_home = std::make_unique<QTemporaryDir>();
    m_hostsFile = m_home->filePath("hosts.ini");
    QFile f(m_hostsFile);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(m_web->hostsFileText(10).toUtf8());
    f.close();

    const QString folder = m_home->filePath("radio");
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(QDir().mkpath(m_home->filePath("config")));
    QFile ini(m_home->filePath("config/tolvanir.ini"));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write(("[TOLVANIR]\nhozon=" + folder + "\n").toUtf8());
    for (const QString& name : fixtureLines("list-mode/saved.txt")) {
        QFile saved(folder + "/" + name);
        QVERIFY(saved.open(QIODevice::WriteOnly));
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
    m_web->serveFixtureRoutes();
    const ListRun result = run();
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts), m_web->expectedEntries());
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
    QCOMPARE(result.errors.count("404 Not Found"), result.errors.size() - 1);
}

QTEST_GUILESS_MAIN(TestListMode)
#include "tst_list_mode.moc"
