// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcessEnvironment>
#include <QString>

namespace tolvanir {

// The language of the command line's own texts (help, version, errors). The
// windows are Japanese whatever this says.
enum class MessageLanguage { English, Japanese };

// Japanese when the user's language for messages is Japanese: LANGUAGE's
// first entry, else LC_ALL, else LC_MESSAGES, else LANG; LANGUAGE counts only
// when the locale is set and is not C or POSIX (as with gettext).
MessageLanguage messageLanguage(const QProcessEnvironment& environment);

// "tolvanir 7.42" and a line break.
QString versionText();

// The answer to --help: usage, what the program does, the options, the exit
// codes.
QString helpText(MessageLanguage language);

// The usage line and the options, shown after a reason on standard error.
QString usageText(MessageLanguage language);

// Reasons why a command line is refused, each one line with the program's
// name in front.
QString unknownOptionText(MessageLanguage language, const QString& option);
QString missingValueText(MessageLanguage language, const QString& option);
QString unexpectedValueText(MessageLanguage language, const QString& option);
QString unexpectedArgumentText(MessageLanguage language, const QString& argument);
QString unreadableHostsFileText(MessageLanguage language, const QString& file);
QString unreadableOpmlFileText(MessageLanguage language, const QString& file);
QString conflictingModesText(MessageLanguage language);
QString searchWithOtherModeText(MessageLanguage language);
QString badStationsValueText(MessageLanguage language, const QString& value);
QString stationsWithoutListText(MessageLanguage language);

// Columns a text takes on a terminal: East Asian wide and full-width
// characters take two.
int terminalWidth(const QString& text);

}  // namespace tolvanir
