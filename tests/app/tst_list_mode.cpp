// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/fixture_pages.h"
#include "support/fixture_web.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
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
    void hostilePages();

private:
    ListRun run();
    void writeHostsFile(const QString& text);

    std::unique_ptr<test::FixtureWeb> m_web;
    std::unique_ptr<QTemporaryDir> m_home;
    QString m_hostsFile;
};

void TestListMode::init()
{
    m_web = std::make_unique<test::FixtureWeb>();
    m_home = std::make_unique<QTemporaryDir>();
    m_hostsFile = m_home->filePath("hosts.ini");
    writeHostsFile(m_web->hostsFileText(10));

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

void TestListMode::writeHostsFile(const QString& text)
{
    QFile f(m_hostsFile);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text.toUtf8());
}

ListRun TestListMode::run()
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_HOME", m_home->filePath("config"));
    env.insert("XDG_DATA_HOME", m_home->filePath("data"));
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
        QCOMPARE(line, QString("ページが見つかりません（HTTP 404）"));
}

void TestListMode::nothingFound()
{
    const ListRun result = run();
    QCOMPARE(result.exitCode, 1);
    QVERIFY(result.out.isEmpty());
    QVERIFY(!result.errors.isEmpty());
    QCOMPARE(result.errors.last(), QString("リストが作成できません"));
    QCOMPARE(result.errors.count("ページが見つかりません（HTTP 404）"), result.errors.size() - 1);
}

// Hostile pages and settings: a page larger than 16 MB, a page cut off, a
// page that hides line breaks and tabs in its links, a time-out that would
// overflow. Each fails or is written on its own, and the run goes on.
void TestListMode::hostilePages()
{
    m_web->serveFixtureRoutes();
    test::Reply huge;
    huge.body = QByteArray(17 * 1024 * 1024, 'x');
    huge.omitLength = true;
    huge.chunkSize = 1024 * 1024;
    m_web->server().setReply("zzz_pages", "/3ZZZradio/page/3/", huge);
    test::Reply cut;
    cut.body = test::fixtureText("pages/boanova.html").toUtf8();
    cut.dropAfterBytes = cut.body.size() / 2;
    m_web->server().setReply("boanova", "/", cut);
    m_web->serve("esp", "/",
                 "<a href=\"http://esp.example/a\n3\t0\t2013-03-01\thttp://evil.example/x.mp3\">x</a>\n"
                 "<a href=\"http://esp.example/pod/evil\t9\x01.mp3\">y</a>\n");
    writeHostsFile(m_web->hostsFileText(10).replace("page_timeout=10", "page_timeout=4294968"));

    const ListRun result = run();
    QCOMPARE(result.exitCode, 0);
    QStringList expected;
    for (const QString& line : m_web->expectedEntries()) {
        if (!line.startsWith("3\t") && !line.startsWith("9\t"))
            expected.append(line);
    }
    expected.append("9\t0\tx\thttp://esp.example/a\\n3\\t0\\t2013-03-01\\thttp://evil.example/x.mp3");
    expected.append("9\t1\tevil\\t9\\x01\thttp://esp.example/pod/evil\\t9\\x01.mp3");
    std::sort(expected.begin(), expected.end());
    QStringList lines = result.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    std::sort(lines.begin(), lines.end());
    QCOMPARE(lines, expected);
    QCOMPARE(result.errors.size(), 3);
    QVERIFY2(result.errors[0].startsWith("page_timeout=4294968: "), qPrintable(result.errors[0]));
    QVERIFY(result.errors.contains("ページが大きすぎます"));
    QVERIFY(result.errors.filter(QRegularExpression("^受信が途中で切れました（\\d+ / \\d+ バイト）$")).size() == 1);
}

QTEST_GUILESS_MAIN(TestListMode)
#include "tst_list_mode.moc"
