// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line.h"
#include "core/program_info.h"
#include "core/settings.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace tolvanir;

// The command line as the program reads it, without running the program.
class TestCommandLine : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Creates the empty hosts file that rows naming HOSTS rely on.
    void initTestCase();
    void parses_data();
    void parses();
    void stationsOption_data();
    void stationsOption();
    void refuses_data();
    void refuses();
    void feedOptions_data();
    void feedOptions();
    void language_data();
    void language();
    void helpNamesEveryOption_data();
    void helpNamesEveryOption();
    void helpFitsTheTerminal_data();
    void helpFitsTheTerminal();
    void versionIsTheWindowsVersion();

private:
    // Owns the folder of m_hosts for the whole test case.
    QTemporaryDir m_dir;
    // Path of an existing, empty hosts file; every "HOSTS" in the rows is replaced by it.
    QString m_hosts;
};

void TestCommandLine::initTestCase()
{
    m_hosts = m_dir.filePath("hosts.ini");
    QFile file(m_hosts);
    // Opening for writing creates the file empty, and it closes when file leaves scope; being
    // readable is enough for --hosts, as the refusals of missing files and folders show.
    QVERIFY(file.open(QIODevice::WriteOnly));
}

void TestCommandLine::parses_data()
{
    // Each row gives the arguments after the program name and the modes expected; withHosts means
    // hostsFile is set.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("list");
    QTest::addColumn<bool>("help");
    QTest::addColumn<bool>("version");
    QTest::addColumn<bool>("withHosts");

    QTest::newRow("none") << QStringList{} << false << false << false << false;
    // A single dash is accepted for long options too: "-list" reads as "--list".
    QTest::newRow("--list") << QStringList{"--list"} << true << false << false << false;
    QTest::newRow("-list") << QStringList{"-list"} << true << false << false << false;
    QTest::newRow("--help") << QStringList{"--help"} << false << true << false << false;
    QTest::newRow("-h") << QStringList{"-h"} << false << true << false << false;
    QTest::newRow("--version") << QStringList{"--version"} << false << false << true << false;
    QTest::newRow("-v") << QStringList{"-v"} << false << false << true << false;
    // A value can follow the option as its own argument or after "=".
    QTest::newRow("--hosts FILE") << QStringList{"--hosts", "HOSTS"} << false << false << false << true;
    QTest::newRow("--hosts=FILE") << QStringList{"--hosts=HOSTS"} << false << false << false << true;
    // Options may come in any order.
    QTest::newRow("--list --hosts FILE") << QStringList{"--list", "--hosts", "HOSTS"} << true << false << false << true;
    QTest::newRow("--hosts FILE --list") << QStringList{"--hosts", "HOSTS", "--list"} << true << false << false << true;
    // Qt's own options, with and without values, in both spellings.
    QTest::newRow("-platform offscreen --list") << QStringList{"-platform", "offscreen", "--list"} << true << false << false << false;
    // Qt's options are accepted with one or two dashes; their values are consumed, so "offscreen"
    // is not taken as an extra argument, and they set none of the fields checked here.
    QTest::newRow("--platform offscreen") << QStringList{"--platform", "offscreen"} << false << false << false << false;
    // "-style=fusion" carries its value after "=", while "-reverse" takes none.
    QTest::newRow("-style=fusion -reverse") << QStringList{"-style=fusion", "-reverse"} << false << false << false << false;
    // "640x480" and "s1" are consumed as the values of -qwindowgeometry and -session.
    QTest::newRow("-qwindowgeometry, -session") << QStringList{"-qwindowgeometry", "640x480", "-session", "s1"} << false << false << false << false;
    // Qt's -display does not stop --hosts from being read after it.
    QTest::newRow("-display :1 --hosts FILE") << QStringList{"-display", ":1", "--hosts", "HOSTS"} << false << false << false << true;
    // A missing hosts file does not stand in the way of help and version.
    QTest::newRow("--help --hosts missing") << QStringList{"--help", "--hosts", "/nonexistent/hosts.ini"} << false << true << false << true;
}

void TestCommandLine::parses()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, list);
    QFETCH(bool, help);
    QFETCH(bool, version);
    QFETCH(bool, withHosts);
    // replaceInStrings replaces inside each argument, so "--hosts=HOSTS" becomes "--hosts="
    // followed by the path.
    arguments.replaceInStrings("HOSTS", m_hosts);
    // parseCommandLine takes the whole argument list with the program name first, as argv has it.
    arguments.prepend("tolvanir");

    const CommandLine line = parseCommandLine(arguments);
    // An empty error means the line was accepted.
    QCOMPARE(line.error, QString());
    QCOMPARE(line.listMode, list);
    QCOMPARE(line.showHelp, help);
    QCOMPARE(line.showVersion, version);
    QCOMPARE(!line.hostsFile.isEmpty(), withHosts);
    // With --help the path itself is not compared: in the "--help --hosts missing" row it names a
    // file that does not exist, yet no error comes back.
    if (withHosts && !help)
        QCOMPARE(line.hostsFile, m_hosts);
}

void TestCommandLine::feedOptions_data()
{
    QTest::addColumn<QStringList>("arguments");
    // feed holds the expected --feed value, empty when the option is not given; importOpml
    // likewise.
    QTest::addColumn<QString>("feed");
    QTest::addColumn<bool>("feeds");
    QTest::addColumn<QString>("importOpml");
    QTest::addColumn<bool>("exportOpml");
    // The --feed value is kept as given, whether an address or a file name.
    QTest::newRow("--feed ADDRESS") << QStringList{"--feed", "https://a.example/feed/"} << "https://a.example/feed/" << false << "" << false;
    QTest::newRow("--feed=FILE --hosts FILE") << QStringList{"--feed=x.xml", "--hosts", "HOSTS"} << "x.xml" << false << "" << false;
    QTest::newRow("-feeds") << QStringList{"-feeds"} << "" << true << "" << false;
    // The existing hosts file serves as the OPML file, because a missing one is refused at parse
    // time.
    QTest::newRow("--import-opml FILE") << QStringList{"--import-opml", "HOSTS"} << "" << false << "HOSTS" << false;
    QTest::newRow("--export-opml") << QStringList{"--export-opml"} << "" << false << "" << true;
}

void TestCommandLine::feedOptions()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, feed);
    QFETCH(bool, feeds);
    QFETCH(QString, importOpml);
    QFETCH(bool, exportOpml);
    arguments.replaceInStrings("HOSTS", m_hosts);
    arguments.prepend("tolvanir");
    const CommandLine line = parseCommandLine(arguments);
    QCOMPARE(line.error, QString());
    // None of these options turns on list mode.
    QVERIFY(!line.listMode);
    QCOMPARE(line.feedSource, feed);
    QCOMPARE(line.feedsMode, feeds);
    // The expected path gets the same replacement as the arguments.
    QCOMPARE(line.importOpmlFile, importOpml.replace("HOSTS", m_hosts));
    QCOMPARE(line.exportOpml, exportOpml);
}

void TestCommandLine::stationsOption_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("allStations");
    // Without --stations, allStations stays false.
    QTest::newRow("--list") << QStringList{"--list"} << false;
    QTest::newRow("--list --stations all") << QStringList{"--list", "--stations", "all"} << true;
    QTest::newRow("--stations=all --list") << QStringList{"--stations=all", "--list"} << true;
    // Next to --help, --stations all is accepted without --list and still sets allStations.
    QTest::newRow("--help --stations all") << QStringList{"--help", "--stations", "all"} << true;
}

void TestCommandLine::stationsOption()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, allStations);
    arguments.prepend("tolvanir");
    const CommandLine line = parseCommandLine(arguments);
    QCOMPARE(line.error, QString());
    QCOMPARE(line.allStations, allStations);
}

void TestCommandLine::refuses_data()
{
    QTest::addColumn<QStringList>("arguments");
    // The language the message is given in; option names and the "tolvanir: " prefix stay the same
    // in all three.
    QTest::addColumn<Language>("language");
    // Each reason ends with "\n", ready to print as it stands.
    QTest::addColumn<QString>("reason");

    const auto en = Language::English;
    const auto ja = Language::Japanese;
    QTest::newRow("unknown") << QStringList{"--bogus"} << en << "tolvanir: unknown option: --bogus\n";
    // Any two of the five modes together are refused.
    QTest::newRow("two feed modes") << QStringList{"--feed", "x", "--feeds"} << en
                                    << "tolvanir: give only one of --list, --feed, --feeds, --import-opml, --export-opml\n";
    QTest::newRow("list and export, Japanese") << QStringList{"--list", "--export-opml"} << ja
                                               << "tolvanir: --list、--feed、--feeds、--import-opml、--export-opml はひとつだけ指定してください\n";
    // An empty value after "=" counts as no value.
    QTest::newRow("--feed with an empty value") << QStringList{"--feed="} << en << "tolvanir: --feed needs a value\n";
    // The OPML file is read when the line is parsed, not later.
    QTest::newRow("--import-opml of a missing file") << QStringList{"--import-opml", "/nonexistent/a.opml"} << en
                                                     << "tolvanir: cannot read the OPML file: /nonexistent/a.opml\n";
    QTest::newRow("--feeds with a value") << QStringList{"--feeds=1"} << en << "tolvanir: --feeds takes no value\n";
    QTest::newRow("unknown, single dash") << QStringList{"-x"} << en << "tolvanir: unknown option: -x\n";
    // An unknown option is named without its "=value".
    QTest::newRow("unknown with a value") << QStringList{"--bogus=1"} << en << "tolvanir: unknown option: --bogus\n";
    QTest::newRow("unknown after good ones") << QStringList{"--list", "--hosts", "HOSTS", "--lsit"} << en
                                             << "tolvanir: unknown option: --lsit\n";
    // "-hv" is one unknown option, not -h and -v.
    QTest::newRow("short options are not bundled") << QStringList{"-hv"} << en << "tolvanir: unknown option: -hv\n";
    QTest::newRow("--hosts without a value") << QStringList{"--hosts"} << en << "tolvanir: --hosts needs a value\n";
    QTest::newRow("--list --hosts without a value") << QStringList{"--list", "--hosts"} << en
                                                    << "tolvanir: --hosts needs a value\n";
    QTest::newRow("--hosts= empty") << QStringList{"--hosts="} << en << "tolvanir: --hosts needs a value\n";
    // An empty separate argument counts as a missing value too.
    QTest::newRow("--hosts empty") << QStringList{"--hosts", ""} << en << "tolvanir: --hosts needs a value\n";
    // A Qt option that needs a value, given last, is refused like --hosts without one.
    QTest::newRow("Qt's option without a value") << QStringList{"--list", "-platform"} << en
                                                 << "tolvanir: -platform needs a value\n";
    QTest::newRow("a value for --list") << QStringList{"--list=yes"} << en << "tolvanir: --list takes no value\n";
    // Flags are refused a value after "=", Qt's own as well as the program's.
    QTest::newRow("a value for -reverse") << QStringList{"-reverse=1"} << en << "tolvanir: -reverse takes no value\n";
    QTest::newRow("an argument") << QStringList{"radio"} << en << "tolvanir: unexpected argument: radio\n";
    // After "--" every argument is an argument, even one that looks like an option.
    QTest::newRow("after --") << QStringList{"--", "--list"} << en << "tolvanir: unexpected argument: --list\n";
    QTest::newRow("hosts file missing") << QStringList{"--hosts", "/nonexistent/hosts.ini"} << en
                                        << "tolvanir: cannot read the hosts file: /nonexistent/hosts.ini\n";
    // --stations takes the single word all; case matters, as the "ALL" rows show.
    QTest::newRow("--stations with another value") << QStringList{"--list", "--stations", "5"} << en
                                                   << "tolvanir: --stations takes only the value all, not: 5\n";
    // --stations needs --list; next to --feeds it is refused as well.
    QTest::newRow("--stations without --list") << QStringList{"--stations", "all"} << en
                                               << "tolvanir: --stations goes with --list only\n";
    QTest::newRow("--stations without a value") << QStringList{"--list", "--stations"} << en
                                                << "tolvanir: --stations needs a value\n";
    QTest::newRow("--stations ALL, Japanese") << QStringList{"--list", "--stations=ALL"} << ja
                                              << "tolvanir: --stations に指定できるのは all だけです: ALL\n";
    QTest::newRow("--stations without --list, Japanese") << QStringList{"--feeds", "--stations", "all"} << ja
                                                         << "tolvanir: --stations は --list と一緒に指定してください\n";
    // A folder cannot be read as a hosts file.
    QTest::newRow("hosts file is a folder") << QStringList{"--list", "--hosts", "/"} << en
                                            << "tolvanir: cannot read the hosts file: /\n";
    QTest::newRow("unknown, Japanese") << QStringList{"--bogus"} << ja << "tolvanir: 不明なオプションです: --bogus\n";
    QTest::newRow("no value, Japanese") << QStringList{"--hosts"} << ja << "tolvanir: --hosts には値が必要です\n";
    QTest::newRow("a value, Japanese") << QStringList{"--list=1"} << ja << "tolvanir: --list には値を付けられません\n";
    QTest::newRow("an argument, Japanese") << QStringList{"x"} << ja << "tolvanir: 余分な引数です: x\n";
    QTest::newRow("hosts file, Japanese") << QStringList{"--hosts", "/nonexistent"} << ja
                                          << "tolvanir: ホストファイルを読めません: /nonexistent\n";
    const auto eo = Language::Esperanto;
    QTest::newRow("unknown, Esperanto") << QStringList{"--bogus"} << eo << "tolvanir: nekonata opcio: --bogus\n";
    QTest::newRow("no value, Esperanto") << QStringList{"--list", "--hosts"} << eo << "tolvanir: --hosts bezonas valoron\n";
    QTest::newRow("a value, Esperanto") << QStringList{"--feeds=1"} << eo << "tolvanir: --feeds ne akceptas valoron\n";
    QTest::newRow("an argument, Esperanto") << QStringList{"x"} << eo << "tolvanir: neatendita argumento: x\n";
    QTest::newRow("OPML file, Esperanto") << QStringList{"--import-opml", "/nonexistent/a.opml"} << eo
                                          << "tolvanir: ne eblas legi la OPML-dosieron: /nonexistent/a.opml\n";
    QTest::newRow("two modes, Esperanto") << QStringList{"--list", "--feeds"} << eo
                                          << "tolvanir: donu nur unu el --list, --feed, --feeds, --import-opml, --export-opml\n";
    QTest::newRow("--stations ALL, Esperanto") << QStringList{"--list", "--stations=ALL"} << eo
                                               << "tolvanir: --stations akceptas nur la valoron all, ne: ALL\n";
}

void TestCommandLine::refuses()
{
    QFETCH(QStringList, arguments);
    QFETCH(Language, language);
    QFETCH(QString, reason);
    arguments.replaceInStrings("HOSTS", m_hosts);
    arguments.prepend("tolvanir");
    QCOMPARE(parseCommandLine(arguments, language).error, reason);
}

void TestCommandLine::language_data()
{
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<QString>("stored");  // gengo in the settings file; none when empty
    QTest::addColumn<Language>("expected");

    const auto en = Language::English;
    const auto ja = Language::Japanese;
    const auto eo = Language::Esperanto;
    // With no variable set and nothing stored, the language is English.
    QTest::newRow("nothing set") << QStringList{} << "" << en;
    QTest::newRow("LANG Japanese") << QStringList{"LANG=ja_JP.UTF-8"} << "" << ja;
    QTest::newRow("LANG ja") << QStringList{"LANG=ja"} << "" << ja;
    QTest::newRow("LANG English") << QStringList{"LANG=en_US.UTF-8"} << "" << en;
    QTest::newRow("LANG C.UTF-8") << QStringList{"LANG=C.UTF-8"} << "" << en;
    // The locale is taken from LC_ALL, then LC_MESSAGES, then LANG, the first one set deciding; a
    // locale that is neither Japanese nor Esperanto gives English.
    QTest::newRow("LC_ALL before LANG") << QStringList{"LANG=en_US.UTF-8", "LC_ALL=ja_JP.UTF-8"} << "" << ja;
    QTest::newRow("LC_ALL C before LANG") << QStringList{"LANG=ja_JP.UTF-8", "LC_ALL=C"} << "" << en;
    QTest::newRow("LC_MESSAGES before LANG") << QStringList{"LANG=en_GB.UTF-8", "LC_MESSAGES=ja_JP.UTF-8"} << "" << ja;
    // LC_ALL hides LC_MESSAGES even when LC_ALL names a language without texts, so de_DE gives
    // English.
    QTest::newRow("LC_ALL before LC_MESSAGES") << QStringList{"LC_MESSAGES=ja_JP.UTF-8", "LC_ALL=de_DE.UTF-8"} << "" << en;
    // LANGUAGE is read first and its first entry decides: "ja:en" gives Japanese under an English
    // locale, "en_US:ja" English under a Japanese one.
    QTest::newRow("LANGUAGE first") << QStringList{"LANG=en_US.UTF-8", "LANGUAGE=ja:en"} << "" << ja;
    QTest::newRow("LANGUAGE over a Japanese locale") << QStringList{"LANG=ja_JP.UTF-8", "LANGUAGE=en_US:ja"} << "" << en;
    // LANGUAGE counts only when a locale other than C is set; under C or with no locale variable
    // it is skipped.
    QTest::newRow("LANGUAGE ignored under C") << QStringList{"LANG=C", "LANGUAGE=ja"} << "" << en;
    QTest::newRow("LANGUAGE ignored without a locale") << QStringList{"LANGUAGE=ja"} << "" << en;
    // An empty LANGUAGE is skipped and the locale decides.
    QTest::newRow("empty LANGUAGE") << QStringList{"LANG=ja_JP.UTF-8", "LANGUAGE="} << "" << ja;
    QTest::newRow("LANG Esperanto") << QStringList{"LANG=eo.UTF-8"} << "" << eo;
    QTest::newRow("LANGUAGE eo") << QStringList{"LANG=en_US.UTF-8", "LANGUAGE=eo:en"} << "" << eo;
    // The choice made in the windows comes before the locale.
    QTest::newRow("kept eo, Japanese locale") << QStringList{"LANG=ja_JP.UTF-8"} << "eo" << eo;
    QTest::newRow("kept ja, no locale") << QStringList{} << "ja" << ja;
    QTest::newRow("kept en, Esperanto locale") << QStringList{"LANG=eo"} << "en" << en;
    // A stored gengo that names no known language is passed over, and the locale decides as if
    // nothing were stored.
    QTest::newRow("kept value unknown") << QStringList{"LANG=eo"} << "xx" << eo;
}

void TestCommandLine::language()
{
    QFETCH(QStringList, variables);
    QFETCH(QString, stored);
    QFETCH(Language, expected);
    // A default QProcessEnvironment is empty, so variables of the test's own run cannot reach the
    // result.
    QProcessEnvironment env;
    for (const QString& variable : variables)
        env.insert(variable.section('=', 0, 0), variable.section('=', 1));
    QTemporaryDir dir;
    // The settings file does not exist yet; gengo is written only for rows that store one.
    Settings settings(dir.filePath("tolvanir.ini"));
    if (!stored.isEmpty())
        settings.iniWrite("gengo", stored);
    QCOMPARE(commandLineLanguage(env, settings), expected);
}

void TestCommandLine::helpNamesEveryOption_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("usage");
    QTest::newRow("English") << Language::English << "Usage: tolvanir [OPTION...]\n";
    QTest::newRow("Japanese") << Language::Japanese << "使い方: tolvanir [オプション...]\n";
    QTest::newRow("Esperanto") << Language::Esperanto << "Uzo: tolvanir [OPCIO...]\n";
}

void TestCommandLine::helpNamesEveryOption()
{
    QFETCH(Language, language);
    QFETCH(QString, usage);
    // helpText is the full help, usageText the short usage; both begin with the same usage line.
    const QString help = helpText(language);
    const QString shortUsage = usageText(language);
    QVERIFY(help.startsWith(usage));
    QVERIFY(shortUsage.startsWith(usage));
    // "--feed " ends in a space so that "--feeds" alone does not satisfy it.
    for (const char* option : {"-h, --help", "-v, --version", "--list", "--hosts", "-platform", "--feed ", "--feeds",
                               "--import-opml", "--export-opml"})
        QVERIFY2(help.contains(QLatin1String(option)), option);
    // The short usage leaves out Qt's -platform, which only the full help lists.
    for (const char* option : {"-h, --help", "-v, --version", "--list", "--hosts", "--feed ", "--feeds", "--import-opml",
                               "--export-opml"})
        QVERIFY2(shortUsage.contains(QLatin1String(option)), option);
    QVERIFY(help.endsWith('\n'));
    QVERIFY(shortUsage.endsWith('\n'));
}

void TestCommandLine::helpFitsTheTerminal_data()
{
    // Runs on the same rows; only the language column is read.
    helpNamesEveryOption_data();
}

void TestCommandLine::helpFitsTheTerminal()
{
    QFETCH(Language, language);
    // terminalWidth counts full-width characters as two columns and half-width ones as one:
    // "--hosts " is 8 columns and "ファイル" 4 × 2 = 8, together 16, while the five half-width "ﾌｫｰｶｽ"
    // take 5.
    QCOMPARE(terminalWidth("--hosts ファイル"), 16);
    QCOMPARE(terminalWidth("ﾌｫｰｶｽ"), 5);
    // Descriptions start in one column, and no line is wider than 80; an
    // option too wide for the first column has its description on the next
    // line, in that column.
    int column = -1;
    const QStringList lines = helpText(language).split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        QVERIFY2(terminalWidth(line) <= 80, qPrintable(line));
        // Only option lines, starting "  -", are measured; description lines that continue one are
        // checked for width only.
        if (!line.startsWith("  -"))
            continue;
        // An option line with no double space has its description on the next line; joining "  -"
        // with that line from its fourth character keeps every column in place, so a next line of
        // 22 spaces and text gives a gap at 3 and a column of 22.
        if (line.indexOf("  ", 2) < 0 && i + 1 < lines.size() && lines[i + 1].startsWith("   ")) {
            line = "  -" + lines[i + 1].mid(3);
            ++i;
        }
        // The first double space after the option's indent ends the option; the description starts
        // after the run of spaces that follows.
        const qsizetype gap = line.indexOf("  ", 2);
        QVERIFY2(gap > 0, qPrintable(line));
        qsizetype start = gap;
        while (line.at(start) == ' ')
            ++start;
        // Width in terminal columns, so option names with full-width text are measured as they
        // appear.
        const int width = terminalWidth(line.left(start));
        // The first option line sets the column; every later one must match it.
        if (column < 0)
            column = width;
        QCOMPARE(width, column);
    }
    // At least one option line was found.
    QVERIFY(column > 0);
}

void TestCommandLine::versionIsTheWindowsVersion()
{
    // The package's version (from the build) and the windows' caption agree.
    QCOMPARE(versionText(), QString("tolvanir " TOLVANIR_VERSION "\n"));
    // The window caption uses the capitalised name and no newline, with the same version as
    // versionText.
    QCOMPARE(programTitle(), QString("Tolvanir " TOLVANIR_VERSION));
}

// QTEST_GUILESS_MAIN: parsing needs no widgets, so the test runs on a QCoreApplication.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_command_line.moc"
