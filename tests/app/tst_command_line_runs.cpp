// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line_texts.h"
#include "core/fetch_failure_texts.h"
#include "core/translations.h"
#include "program_run.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

using namespace tolvanir;
using tolvanir::test::ProgramHome;
using tolvanir::test::ProgramResult;

namespace {

// What a row expects on a stream.
const QString kNothing = QStringLiteral("<nothing>");
// Each marker is a sentinel that is compared against the out and err columns in exitsAndWrites.
// kHelp, kVersion and kEntries stand for text that is worked out at run time in the row's
// language, so a row never has to spell that text out.
const QString kHelp = QStringLiteral("<help>");
const QString kVersion = QStringLiteral("<version>");
const QString kEntries = QStringLiteral("<entries>");
// Used only in the err column, where it accepts any non-empty set of lines that each end in the
// HTTP 404 status text.
const QString kPageErrors = QStringLiteral("<page errors>");
// A row with this in out goes to checkWindowStarts and never reaches the exit-code check.
const QString kWindow = QStringLiteral("<window>");  // no exit: the window runs

}  // namespace

// The real program started with a table of command lines: its exit code, and
// what it writes on which stream.
class TestCommandLineRuns : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // QtTest calls init before every data row and cleanup after it, so each row gets a fresh
    // ProgramHome with its own folders and fixture web server.
    void init();
    void cleanup();
    void exitsAndWrites_data();
    void exitsAndWrites();

private:
    void checkWindowStarts(const QStringList& arguments, const QProcessEnvironment& env);

    // Owned here for the span of one row: built in init and ended in cleanup.
    std::unique_ptr<ProgramHome> m_home;
};

void TestCommandLineRuns::init()
{
    m_home = std::make_unique<ProgramHome>();
    // Routes are served only after prepare has succeeded; a failed prepare stops the row here.
    QVERIFY(m_home->prepare());
    // Without these routes a --list row would have no entries to print.
    m_home->web().serveFixtureRoutes();
}

void TestCommandLineRuns::cleanup()
{
    // Ends this row's home before the next init builds a new one, so no files or server state
    // carry over between rows.
    m_home.reset();
}

void TestCommandLineRuns::exitsAndWrites_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("exitCode");
    // Placeholder words in the arguments (HOSTS, MISSING, OPML1, OPML2) are swapped for real paths
    // before the program runs.
    QTest::addColumn<QString>("out");  // a marker above, or the exact text
    QTest::addColumn<QString>("err");  // a marker above, or the reason before the usage

    const QString en = QStringLiteral("en_US.UTF-8");
    const QString ja = QStringLiteral("ja_JP.UTF-8");
    const QString c = QStringLiteral("C.UTF-8");
    const QString eo = QStringLiteral("eo.UTF-8");
    // Both streams hold kWindow, but only out is looked at to send the row to checkWindowStarts.
    QTest::newRow("no options") << QStringList{} << c << 0 << kWindow << kWindow;
    QTest::newRow("--hosts FILE") << QStringList{"--hosts", "HOSTS"} << c << 0 << kWindow << kWindow;
    QTest::newRow("-platform offscreen") << QStringList{"-platform", "offscreen"} << c << 0 << kWindow << kWindow;
    QTest::newRow("--help") << QStringList{"--help"} << en << 0 << kHelp << kNothing;
    QTest::newRow("-h") << QStringList{"-h"} << c << 0 << kHelp << kNothing;
    QTest::newRow("--help, Japanese") << QStringList{"--help"} << ja << 0 << kHelp << kNothing;
    QTest::newRow("--version") << QStringList{"--version"} << ja << 0 << kVersion << kNothing;
    // A platform option given before --version still gives the version text and exit code 0.
    QTest::newRow("-platform xcb --version") << QStringList{"-platform", "xcb", "--version"} << c << 0 << kVersion << kNothing;
    QTest::newRow("--list") << QStringList{"--list"} << c << 0 << kEntries << kPageErrors;
    QTest::newRow("--list --hosts FILE") << QStringList{"--list", "--hosts", "HOSTS"} << c << 0 << kEntries << kPageErrors;
    QTest::newRow("--hosts=FILE --list") << QStringList{"--hosts=HOSTS", "--list"} << ja << 0 << kEntries << kPageErrors;
    // For exit code 2 the err column holds only the reason. exitsAndWrites appends a newline and
    // then the usage text before it compares.
    QTest::newRow("--hosts without a value") << QStringList{"--hosts"} << c << 2 << kNothing
                                             << "tolvanir: --hosts needs a value\n";
    QTest::newRow("--list --hosts without a value") << QStringList{"--list", "--hosts"} << ja << 2 << kNothing
                                                    << "tolvanir: --hosts には値が必要です\n";
    // MISSING is replaced both in the arguments and in the expected reason, so the message must
    // name the full path.
    QTest::newRow("--hosts of a missing file") << QStringList{"--list", "--hosts", "MISSING"} << c << 2 << kNothing
                                               << "tolvanir: cannot read the hosts file: MISSING\n";
    QTest::newRow("unknown option") << QStringList{"--bogus"} << en << 2 << kNothing
                                    << "tolvanir: unknown option: --bogus\n";
    QTest::newRow("unknown option, Japanese") << QStringList{"--list", "--bogus"} << ja << 2 << kNothing
                                              << "tolvanir: 不明なオプションです: --bogus\n";
    QTest::newRow("an argument") << QStringList{"radio.mp3"} << c << 2 << kNothing
                                 << "tolvanir: unexpected argument: radio.mp3\n";
    // What --import-opml tells, a number spoken in each language's plural.
    QTest::newRow("--import-opml one feed") << QStringList{"--import-opml", "OPML1"} << ja << 0
                                            << "1 件の購読を加えました。\n" << kNothing;
    // OPML1 and OPML2 become files with one and two outlines, which checks the singular and plural
    // of each language.
    QTest::newRow("--import-opml one feed, English") << QStringList{"--import-opml", "OPML1"} << en << 0
                                                     << "Added 1 subscription.\n" << kNothing;
    QTest::newRow("--import-opml two feeds, English") << QStringList{"--import-opml", "OPML2"} << c << 0
                                                      << "Added 2 subscriptions.\n" << kNothing;
    QTest::newRow("--import-opml one feed, Esperanto") << QStringList{"--import-opml", "OPML1"} << eo << 0
                                                       << "Aldonis 1 abonon.\n" << kNothing;
    QTest::newRow("--import-opml two feeds, Esperanto") << QStringList{"--import-opml", "OPML2"} << eo << 0
                                                        << "Aldonis 2 abonojn.\n" << kNothing;
    QTest::newRow("--help, Esperanto") << QStringList{"--help"} << eo << 0 << kHelp << kNothing;
    QTest::newRow("--list, Esperanto") << QStringList{"--list", "--hosts", "HOSTS"} << eo << 0 << kEntries << kPageErrors;
    QTest::newRow("unknown option, Esperanto") << QStringList{"--bogus"} << eo << 2 << kNothing
                                               << "tolvanir: nekonata opcio: --bogus\n";
}

void TestCommandLineRuns::exitsAndWrites()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, locale);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);
    // replaceInStrings swaps substrings, so a joined form such as --hosts=HOSTS also gets the real
    // path.
    arguments.replaceInStrings("HOSTS", m_home->hostsFile());
    arguments.replaceInStrings("MISSING", m_home->path("missing.ini"));
    // Both OPML files are written for every row, whether the row uses them or not. The outline for
    // i = 0 is "Show 0".
    for (int feeds : {1, 2}) {
        const QString opml = m_home->path(QStringLiteral("feeds%1.opml").arg(feeds));
        arguments.replaceInStrings(QStringLiteral("OPML%1").arg(feeds), opml);
        QFile file(opml);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<?xml version=\"1.0\"?>\n<opml version=\"2.0\"><head/><body>\n");
        for (int i = 0; i < feeds; ++i)
            file.write(QStringLiteral("<outline type=\"rss\" text=\"Show %1\" xmlUrl=\"https://show%1.example/feed/\"/>\n")
                           .arg(i).toUtf8());
        file.write("</body></opml>\n");
    }
    // The reason text must name the same path that the arguments carry.
    err.replace("MISSING", m_home->path("missing.ini"));
    // The environment picks the program's language through the row's locale.
    const QProcessEnvironment env = m_home->environment(locale);
    if (out == kWindow) {
        checkWindowStarts(arguments, env);
        return;
    }

    // From here on the row is known not to be a window row, so the program is expected to exit by
    // itself.
    const ProgramResult result = m_home->run(TOLVANIR_BINARY, arguments, env);
    // The exit code means something only if the run actually ended.
    QVERIFY(result.finished);
    QCOMPARE(result.exitCode, exitCode);
    // A locale that maps to no known language is compared against the English texts.
    const Language language = localeLanguage(env).value_or(Language::English);
    // The texts of the other floors as the program shows them in that language.
    Translations translations;
    // Applying the translations makes helpText and usageText return the same language the program
    // used.
    translations.apply(language);
    if (out == kNothing)
        QCOMPARE(result.out, QString());
    else if (out == kHelp)
        QCOMPARE(result.out, helpText(language));
    else if (out == kVersion)
        QCOMPARE(result.out, versionText());
    else if (out == kEntries)
        QCOMPARE(result.out.split('\n', Qt::SkipEmptyParts), m_home->web().expectedEntries());
    else
        QCOMPARE(result.out, out);

    // For example, the unknown-option row expects "tolvanir: unknown option: --bogus\n" plus '\n'
    // plus the usage. A blank line therefore comes between the reason and the usage.
    if (err == kNothing) {
        QCOMPARE(result.err, QString());
    } else if (err == kPageErrors) {
        // Every page without a route fails once, with its station, host
        // and error on a line.
        const QStringList lines = result.err.split('\n', Qt::SkipEmptyParts);
        // An empty stderr would make the loop below pass with nothing checked.
        QVERIFY(!lines.isEmpty());
        for (const QString& line : lines)
            QVERIFY2(line.endsWith(": " + httpStatusText(404)), qPrintable(line));
    } else {
        QCOMPARE(result.err, err + '\n' + usageText(language));
    }
}

// Without --help, --version or --list the program opens its window: it takes
// the single-instance lock, keeps running and writes nothing on standard
// output. It is then stopped.
void TestCommandLineRuns::checkWindowStarts(const QStringList& arguments, const QProcessEnvironment& env)
{
    // The single-instance lock in the home's runtime folder is the sign that the program got past
    // option parsing.
    const QString lock = m_home->runtimeFolder() + "/tolvanir.lock";
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(TOLVANIR_BINARY, arguments);
    // Only the start is waited for here; the program is not expected to finish.
    QVERIFY(process.waitForStarted(10000));
    // This ends on whichever comes first: the lock appears, or the process has already exited, up
    // to 30 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(lock) || process.state() == QProcess::NotRunning, 30000);
    QTest::qWait(300);  // the windows are built right after the lock
    // The state is read before the kill, because after the kill it would never be Running.
    const bool running = process.state() == QProcess::Running;
    process.kill();
    process.waitForFinished(10000);
    // Stderr is attached so that an early exit shows its reason.
    QVERIFY2(running, qPrintable("ended at once: " + QString::fromUtf8(process.readAllStandardError())));
    // The wait above can end on either condition, so the lock is checked on its own.
    QVERIFY(QFileInfo::exists(lock));
    QCOMPARE(process.readAllStandardOutput(), QByteArray());
    // Stderr may hold other messages, but not the usage text that a refused command line prints.
    QVERIFY(!process.readAllStandardError().contains("Usage"));
}

// The test process makes no GUI application; only the child program opens a window.
QTEST_GUILESS_MAIN(TestCommandLineRuns)
#include "tst_command_line_runs.moc"
