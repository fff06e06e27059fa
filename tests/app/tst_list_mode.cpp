// SPDX-License-Identifier: GPL-3.0-or-later
#include "lists/station_table.h"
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

// Matches a station name with no colon, then the loopback host with any port, then the not-found
// reason in Japanese, because run sets LC_ALL to ja_JP.
const QRegularExpression pageNotFound("^[^:]+: 127\\.0\\.0\\.1:\\d+: ページが見つかりません（HTTP 404）$");

struct ListRun {
    // Stays -1 when run gives up on a program that did not finish in time.
    int exitCode = -1;
    QString out;
    // Stderr split into lines, with empty lines dropped.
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
    void stationsLeftOut_data();
    void stationsLeftOut();

private:
    // The extra arguments come after "--list --hosts FILE".
    ListRun run(const QStringList& more = {});
    void writeHostsFile(const QString& text);

    std::unique_ptr<test::FixtureWeb> m_web;
    std::unique_ptr<QTemporaryDir> m_home;
    QString m_hostsFile;
};

void TestListMode::init()
{
    // init runs before each test, so every test gets a new fixture web and a new temporary home.
    m_web = std::make_unique<test::FixtureWeb>();
    m_home = std::make_unique<QTemporaryDir>();
    m_hostsFile = m_home->filePath("hosts.ini");
    // This text contains page_timeout=10, which hostilePages rewrites through a plain string
    // replace.
    writeHostsFile(m_web->hostsFileText(10));

    // The hozon key in tolvanir.ini points the program at this folder. The config file sits under
    // the XDG_CONFIG_HOME that run sets.
    const QString folder = m_home->filePath("radio");
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(QDir().mkpath(m_home->filePath("config")));
    QFile ini(m_home->filePath("config/tolvanir.ini"));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write(("[TOLVANIR]\nhozon=" + folder + "\n").toUtf8());
    // Creates one empty file for each name listed in list-mode/saved.txt.
    for (const QString& name : fixtureLines("list-mode/saved.txt")) {
        QFile saved(folder + "/" + name);
        QVERIFY(saved.open(QIODevice::WriteOnly));
    }
}

void TestListMode::writeHostsFile(const QString& text)
{
    QFile f(m_hostsFile);
    // Truncate lets a second call replace the whole file rather than write over only part of it.
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text.toUtf8());
}

ListRun TestListMode::run(const QStringList& more)
{
    QProcess process;
    // Starts from the test's own environment and then pins the config, data, locale and display
    // variables.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_HOME", m_home->filePath("config"));
    env.insert("XDG_DATA_HOME", m_home->filePath("data"));
    // The reasons in Japanese, as a Japanese desktop has them.
    env.insert("LC_ALL", "ja_JP.UTF-8");
    // LANGUAGE is removed so that only LC_ALL decides the language of the error texts.
    env.remove("LANGUAGE");
    // With no display variables, list mode must finish without a window system.
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    process.setProcessEnvironment(env);
    process.start(TOLVANIR_BINARY, QStringList{"--list", "--hosts", m_hostsFile} + more);
    ListRun out;
    // On a time-out the process is killed and the result keeps exitCode -1 and empty output, which
    // fails any test that expects an exit code.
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
    // With every fixture route served, the output must equal the expected entries, lines and order
    // alike.
    m_web->serveFixtureRoutes();
    const ListRun result = run();
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts), m_web->expectedEntries());
    // Every page without a route fails once: its station, host and error
    // text on a line.
    QVERIFY(!result.errors.isEmpty());
    for (const QString& line : result.errors)
        QVERIFY2(pageNotFound.match(line).hasMatch(), qPrintable(line));
}

void TestListMode::nothingFound()
{
    const ListRun result = run();
    // Exit code 1 and the "リストが作成できません" line are what the program gives when the list is empty.
    QCOMPARE(result.exitCode, 1);
    QVERIFY(result.out.isEmpty());
    QVERIFY(!result.errors.isEmpty());
    QCOMPARE(result.errors.last(), QString("リストが作成できません"));
    // Every line except that last one is a page failure.
    QCOMPARE(result.errors.filter(pageNotFound).size(), result.errors.size() - 1);
    // The first failure names 中国国際放送, so pages are tried in a fixed order.
    QVERIFY(result.errors.first().startsWith("中国国際放送: 127.0.0.1:"));
}

// Hostile pages and settings: a page larger than 16 MB, a page cut off, a
// page that hides line breaks and tabs in its links, a time-out that would
// overflow. Each fails or is written on its own, and the run goes on.
void TestListMode::hostilePages()
{
    m_web->serveFixtureRoutes();
    test::Reply huge;
    // A 17 MiB body with no length header, sent in 1 MiB chunks, can only be judged too large
    // while it is being read.
    huge.body = QByteArray(17 * 1024 * 1024, 'x');
    huge.omitLength = true;
    huge.chunkSize = 1024 * 1024;
    m_web->server().setReply("zzz_pages", "/3ZZZradio/page/3/", huge);
    test::Reply cut;
    cut.body = test::fixtureText("pages/boanova.html").toUtf8();
    // The connection drops after half of the page, so the reason reports bytes received out of
    // bytes expected.
    cut.dropAfterBytes = cut.body.size() / 2;
    m_web->server().setReply("boanova", "/", cut);
    // Links on the esp page hide a line break, tabs and a control byte, which would split or shift
    // the tab-separated output fields if written raw.
    m_web->serve("esp", "/",
                 "<a href=\"http://esp.example/a\n3\t0\t2013-03-01\thttp://evil.example/x.mp3\">x</a>\n"
                 "<a href=\"http://esp.example/pod/evil\t9\x01.mp3\">y</a>\n");
    // The time-out text is replaced in the whole hosts file; the first error line must name the
    // new setting.
    writeHostsFile(m_web->hostsFileText(10).replace("page_timeout=10", "page_timeout=4294968"));

    const ListRun result = run();
    QCOMPARE(result.exitCode, 0);
    QStringList expected;
    for (const QString& line : m_web->expectedEntries()) {
        // Entries starting with station 3 or 9 are dropped: the 3 entries because the huge page
        // fails, and the 9 entries in favour of the two escaped lines added below.
        if (!line.startsWith("3\t") && !line.startsWith("9\t"))
            expected.append(line);
    }
    // Control characters appear as \n, \t and \x01 escapes, so each entry stays on one line with
    // four fields.
    expected.append("9\t0\tx\thttp://esp.example/a\\n3\\t0\\t2013-03-01\\thttp://evil.example/x.mp3");
    expected.append("9\t1\tevil\\t9\\x01\thttp://esp.example/pod/evil\\t9\\x01.mp3");
    // Both sides are sorted, so this test does not depend on output order.
    std::sort(expected.begin(), expected.end());
    QStringList lines = result.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    std::sort(lines.begin(), lines.end());
    QCOMPARE(lines, expected);
    // Exactly three errors: the time-out setting, the oversized page and the cut-off page. The esp
    // links are written, not refused.
    QCOMPARE(result.errors.size(), 3);
    QVERIFY2(result.errors[0].startsWith("page_timeout=4294968: "), qPrintable(result.errors[0]));
    QCOMPARE(result.errors.filter(QRegularExpression("^Radio 3ZZZ: 127\\.0\\.0\\.1:\\d+: ページが大きすぎます$")).size(), 1);
    QCOMPARE(result.errors
                 .filter(QRegularExpression(
                     "^Radio Boa Nova: 127\\.0\\.0\\.1:\\d+: 受信が途中で切れました（\\d+ / \\d+ バイト）$"))
                 .size(),
             1);
}

// The stations left out in the windows are left out here too; --stations all
// reads them for this one run, and keeps the settings file as it was.
void TestListMode::stationsLeftOut_data()
{
    // stored is the value written as skip_stations into the settings file.
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("more");
    QTest::addColumn<QList<int>>("leftOut");
    QTest::newRow("two left out") << "5,9" << QStringList{} << QList<int>{5, 9};
    QTest::newRow("two left out, --stations all") << "5,9" << QStringList{"--stations", "all"} << QList<int>{};
    // A value that cannot be read leaves out no station, so every station is read.
    QTest::newRow("unreadable value: every station") << "5;9" << QStringList{} << QList<int>{};
    // All fourteen stations are left out, so the expected output is empty and the exit code must
    // be 1.
    QTest::newRow("every station left out") << "0,1,2,3,4,5,6,7,8,9,10,11,12,13" << QStringList{}
                                            << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
}

void TestListMode::stationsLeftOut()
{
    QFETCH(QString, stored);
    QFETCH(QStringList, more);
    QFETCH(QList<int>, leftOut);
    QFile ini(m_home->filePath("config/tolvanir.ini"));
    QVERIFY(ini.open(QIODevice::Append));
    ini.write(("skip_stations=" + stored + "\n").toUtf8());
    ini.close();
    // The whole settings file is kept as bytes so it can be compared after the run.
    QVERIFY(ini.open(QIODevice::ReadOnly));
    const QByteArray settings = ini.readAll();
    ini.close();
    m_web->serveFixtureRoutes();
    const ListRun result = run(more);

    QStringList expected;
    for (const QString& line : m_web->expectedEntries()) {
        // The first tab-separated field of an entry is its station number.
        if (!leftOut.contains(line.section('\t', 0, 0).toInt()))
            expected.append(line);
    }
    QCOMPARE(result.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts), expected);
    // Leaving out every station behaves like nothingFound: nothing is printed and the exit code is
    // 1.
    QCOMPARE(result.exitCode, expected.isEmpty() ? 1 : 0);
    QStringList leftOutPages;
    for (const int station : leftOut)
        leftOutPages += stationRow(station).pageUrls(m_web->network());
    // Each recorded request is split into its first word and the rest, then rebuilt as a URL. None
    // may be a page of a left-out station.
    for (const QString& request : m_web->server().requests()) {
        const QString url = m_web->server().url(request.section(' ', 0, 0), request.section(' ', 1));
        QVERIFY2(!leftOutPages.contains(url), qPrintable(url));
    }
    // A left-out station must not even show up in a failure line.
    for (const QString& line : result.errors) {
        for (const int station : leftOut)
            QVERIFY2(!line.startsWith(stationMenuName(station) + ": "), qPrintable(line));
    }
    QVERIFY(ini.open(QIODevice::ReadOnly));
    // The settings file must be byte-for-byte as it was, even after --stations all.
    QCOMPARE(ini.readAll(), settings);
}

QTEST_GUILESS_MAIN(TestListMode)
#include "tst_list_mode.moc"
