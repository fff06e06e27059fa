// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/language.h"

#include <QProcessEnvironment>
#include <QString>

namespace tolvanir {

class Settings;

// The language of the command line's own texts (help, version, refusals)
// and of the window-less modes: the one chosen in the windows and kept in
// the settings file, else the locale's (as gettext reads it), English when
// the locale names none.
Language commandLineLanguage(const QProcessEnvironment& environment, const Settings& settings);

// The command line's text in a language: the source (Japanese) as it is, or
// the program's catalogue read directly, since help and refusals are made
// before any application object exists.
QString commandLineText(Language language, const char* context, const char* source);

// "tolvanir 7.42" and a line break.
QString versionText();

// The answer to --help: usage, what the program does, the options, the exit
// codes.
QString helpText(Language language);

// The usage line and the options, shown after a reason on standard error.
QString usageText(Language language);

// Reasons why a command line is refused, each one line with the program's
// name in front.
QString unknownOptionText(Language language, const QString& option);
QString missingValueText(Language language, const QString& option);
QString unexpectedValueText(Language language, const QString& option);
QString unexpectedArgumentText(Language language, const QString& argument);
QString unreadableHostsFileText(Language language, const QString& file);
QString unreadableOpmlFileText(Language language, const QString& file);
QString conflictingModesText(Language language);
QString searchWithOtherModeText(Language language);
QString badStationsValueText(Language language, const QString& value);
QString stationsWithoutListText(Language language);

// Columns a text takes on a terminal: East Asian wide and full-width
// characters take two.
int terminalWidth(const QString& text);

}  // namespace tolvanir
