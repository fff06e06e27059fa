// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line.h"

#include <QCommandLineParser>
#include <QFileInfo>

namespace tolvanir {
namespace {

// Options that QGuiApplication, QApplication and the X11 platform take from
// the command line: accepted here, used by Qt.
const char* const qtValueOptions[] = {"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
                                      "geometry", "qwindowtitle", "title", "qwindowicon", "icon", "session", "style",
                                      "stylesheet", "display", "name", "qmljsdebugger"};
// These are registered without a value name, so a word that follows one stays a separate argument
// and, if it is not an option, becomes a positional argument that parseCommandLine refuses.
const char* const qtFlagOptions[] = {"reverse", "widgetcount", "testability", "sync", "nograb", "dograb"};

// parseCommandLine asks isSet for the first name of each list, "h" and "v"; the parser treats
// either name as the same option.
const QStringList helpNames = {QStringLiteral("h"), QStringLiteral("help")};
const QStringList versionNames = {QStringLiteral("v"), QStringLiteral("version")};
const QString listName = QStringLiteral("list");
const QString hostsName = QStringLiteral("hosts");
const QString stationsName = QStringLiteral("stations");
const QString feedName = QStringLiteral("feed");
const QString feedsName = QStringLiteral("feeds");
const QString searchName = QStringLiteral("search");
const QString directoriesName = QStringLiteral("search-directories");
const QString importOpmlName = QStringLiteral("import-opml");
const QString exportOpmlName = QStringLiteral("export-opml");

// Registers every option of the program and of Qt. ParseAsLongOptions makes "-list" the same as
// "--list" and "-platform xcb" a long option with its value, not a bundle of one-letter flags.
// Qt's options are known but hidden from help, so parse accepts them instead of failing.
void addOptions(QCommandLineParser& parser)
{
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOption(QCommandLineOption(helpNames));
    parser.addOption(QCommandLineOption(versionNames));
    parser.addOption(QCommandLineOption(listName));
    parser.addOption(QCommandLineOption(hostsName, QString(), QStringLiteral("FILE")));
    // The value name is only shown in help; the value itself is checked in parseCommandLine, where
    // anything but "all" is refused.
    parser.addOption(QCommandLineOption(stationsName, QString(), QStringLiteral("all")));
    parser.addOption(QCommandLineOption(feedName, QString(), QStringLiteral("ADDRESS|FILE")));
    parser.addOption(QCommandLineOption(feedsName));
    parser.addOption(QCommandLineOption(searchName, QString(), QStringLiteral("WORDS")));
    parser.addOption(QCommandLineOption(directoriesName, QString(), QStringLiteral("WORDS")));
    parser.addOption(QCommandLineOption(importOpmlName, QString(), QStringLiteral("FILE")));
    parser.addOption(QCommandLineOption(exportOpmlName));
    for (const char* name : qtValueOptions) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("VALUE"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : qtFlagOptions) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// This must list the same options that addOptions gives a value name. valueError relies on it to
// decide whether the next argument is a value to step over or another option to check.
bool takesValue(const QString& name)
{
    if (name == hostsName || name == stationsName || name == feedName || name == importOpmlName || name == searchName
        || name == directoriesName)
        return true;
    for (const char* qtName : qtValueOptions) {
        if (name == QLatin1String(qtName))
            return true;
    }
    return false;
}

// The option name of an argument: "--hosts=x" and "-hosts" give "hosts".
QString optionName(const QString& argument)
{
    // "--hosts=x" starts the name at 2 and finds '=' at 7, so mid(2, 5) gives "hosts". "-hosts"
    // starts at 1, and with no '=' the rest of the argument is taken.
    const qsizetype start = argument.startsWith(QLatin1String("--")) ? 2 : 1;
    const qsizetype equals = argument.indexOf(QLatin1Char('='));
    return argument.mid(start, equals < 0 ? -1 : equals - start);
}

// The argument as typed that carries an unknown option name.
QString typedOption(const QStringList& arguments, const QString& name)
{
    // Argument 0 is the program's name. The scan stops at "--", since everything after it is
    // positional. The part before '=' is returned, so "--bogus=1" is reported as "--bogus".
    for (qsizetype i = 1; i < arguments.size() && arguments[i] != QLatin1String("--"); ++i) {
        if (arguments[i].startsWith(QLatin1Char('-')) && optionName(arguments[i]) == name)
            return arguments[i].section(QLatin1Char('='), 0, 0);
    }
    // When no typed argument carries the name, the long form is shown instead.
    return QStringLiteral("--") + name;
}

// The reason for a failed parse that is not an unknown option: a value
// missing at the end, or a value given to an option that takes none.
QString valueError(const QStringList& arguments, Language language, const QString& fallback)
{
    // Walks the arguments the way the parser does, stopping at "--", to find which option the
    // failure came from.
    for (qsizetype i = 1; i < arguments.size() && arguments[i] != QLatin1String("--"); ++i) {
        const QString& argument = arguments[i];
        // Words that are not options, and a lone "-", cannot carry the fault, so they are skipped.
        if (!argument.startsWith(QLatin1Char('-')) || argument == QLatin1String("-"))
            continue;
        const QString name = optionName(argument);
        const bool withValue = argument.contains(QLatin1Char('='));
        if (takesValue(name)) {
            if (withValue)
                continue;
            // A value-taking option as the last argument, such as "tolvanir --hosts", has nothing
            // to take.
            if (i + 1 >= arguments.size())
                return missingValueText(language, argument);
            // The value is stepped over, so a value that starts with '-' is not checked as an
            // option.
            ++i;  // the value
        } else if (withValue) {
            // "--list=1" is reported as "--list", without the value.
            return unexpectedValueText(language, argument.section(QLatin1Char('='), 0, 0));
        }
    }
    // When neither cause is found, Qt's own error text is used, wrapped like the other reasons.
    return QStringLiteral("tolvanir: ") + fallback + QLatin1Char('\n');
}

// Unknown options come before every other fault, and only the first unknown one is reported.
QString parseError(const QCommandLineParser& parser, const QStringList& arguments, Language language)
{
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty())
        return unknownOptionText(language, typedOption(arguments, unknown.first()));
    return valueError(arguments, language, parser.errorText());
}

bool readableFile(const QString& path)
{
    const QFileInfo info(path);
    return info.isFile() && info.isReadable();
}

}  // namespace

// Returns at the first problem, so error holds a single reason, and the order of the checks
// decides which reason wins when several apply. Fields set before that return keep the values
// already read.
CommandLine parseCommandLine(const QStringList& arguments, Language language)
{
    CommandLine out;
    QCommandLineParser parser;
    addOptions(parser);
    if (!parser.parse(arguments)) {
        out.error = parseError(parser, arguments, language);
        return out;
    }
    // Any word that is not an option is refused; only the first such word is named.
    if (!parser.positionalArguments().isEmpty()) {
        out.error = unexpectedArgumentText(language, parser.positionalArguments().first());
        return out;
    }
    out.showHelp = parser.isSet(helpNames.first());
    out.showVersion = parser.isSet(versionNames.first());
    out.listMode = parser.isSet(listName);
    // --search is left out of the count because it gets its own refusal. "--list --feeds" gives 2
    // and is refused as conflicting modes. "--list --search x" gives 1 and is refused for the
    // search, since that check comes first.
    const int modes = int(out.listMode) + int(parser.isSet(feedName)) + int(parser.isSet(feedsName))
        + int(parser.isSet(importOpmlName)) + int(parser.isSet(exportOpmlName)) + int(parser.isSet(directoriesName));
    if (modes > 0 && parser.isSet(searchName)) {
        out.error = searchWithOtherModeText(language);
        return out;
    }
    if (modes > 1) {
        out.error = conflictingModesText(language);
        return out;
    }
    if (parser.isSet(searchName)) {
        out.searchWords = parser.value(searchName);
        // Words that are only blanks count as missing. Other words are kept as typed, not trimmed.
        if (out.searchWords.trimmed().isEmpty()) {
            out.error = missingValueText(language, typedOption(arguments, searchName));
            return out;
        }
    }
    if (parser.isSet(directoriesName)) {
        // simplified() trims the value and collapses inner runs of blanks, so "  a   b " becomes
        // "a b".
        out.directoryWords = parser.value(directoriesName).simplified();
        if (out.directoryWords.isEmpty()) {
            out.error = missingValueText(language, typedOption(arguments, directoriesName));
            return out;
        }
    }
    out.feedsMode = parser.isSet(feedsName);
    out.exportOpml = parser.isSet(exportOpmlName);
    if (parser.isSet(feedName)) {
        out.feedSource = parser.value(feedName);
        // "--feed=" gives an empty value, which is reported as a missing one.
        if (out.feedSource.isEmpty()) {
            out.error = missingValueText(language, typedOption(arguments, feedName));
            return out;
        }
    }
    if (parser.isSet(importOpmlName)) {
        out.importOpmlFile = parser.value(importOpmlName);
        if (out.importOpmlFile.isEmpty()) {
            out.error = missingValueText(language, typedOption(arguments, importOpmlName));
            return out;
        }
        // Readability is checked only when neither help nor version is asked for, so "--help
        // --import-opml gone.opml" still shows the help.
        if (!out.showHelp && !out.showVersion && !readableFile(out.importOpmlFile)) {
            out.error = unreadableOpmlFileText(language, out.importOpmlFile);
            return out;
        }
    }
    if (parser.isSet(stationsName)) {
        const QString value = parser.value(stationsName);
        // The comparison is exact: "ALL" or "every" is refused, and an empty value is reported as
        // missing.
        if (value != QLatin1String("all")) {
            out.error = value.isEmpty() ? missingValueText(language, typedOption(arguments, stationsName))
                                        : badStationsValueText(language, value);
            return out;
        }
        // --stations only means something to the list mode; help and version still let it pass.
        if (!out.listMode && !out.showHelp && !out.showVersion) {
            out.error = stationsWithoutListText(language);
            return out;
        }
        out.allStations = true;
    }
    if (parser.isSet(hostsName)) {
        out.hostsFile = parser.value(hostsName);
        // This is the last check, so error is set without an early return.
        if (out.hostsFile.isEmpty())
            out.error = missingValueText(language, typedOption(arguments, hostsName));
        else if (!out.showHelp && !out.showVersion && !readableFile(out.hostsFile))
            out.error = unreadableHostsFileText(language, out.hostsFile);
    }
    return out;
}

}  // namespace tolvanir
