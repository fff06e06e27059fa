// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcessEnvironment>
#include <QString>

#include <optional>

namespace tolvanir {

class Settings;

// The languages the program speaks. Japanese is the language its texts are
// written in; the others come from the translation catalogues.
enum class Language { Japanese, Esperanto, English };

inline constexpr Language kLanguages[] = {Language::Japanese, Language::Esperanto, Language::English};

// "ja", "eo", "en": the catalogues' suffix and the value kept in the
// settings file.
QString languageCode(Language language);
std::optional<Language> languageFromCode(const QString& code);

// The language's name in itself ("日本語", "Esperanto", "English"), as the
// language menu lists it whatever language is on.
QString languageOwnName(Language language);

// The language the locale asks for, as gettext reads it: LANGUAGE's first
// entry (only when a locale is set and it is not C or POSIX), else LC_ALL,
// else LC_MESSAGES, else LANG. Nothing when no locale is set, or the plain
// C locale; a language other than the three gives English.
std::optional<Language> localeLanguage(const QProcessEnvironment& environment);

// With no choice made: Japanese when the locale is Japanese or when a
// settings file was already there (the users of the Japanese-only program
// keep what they had), Esperanto when the locale is Esperanto, else English.
Language defaultLanguage(const QProcessEnvironment& environment, bool settingsFileExisted);

// The choice kept in the settings file (key "gengo"); nothing when none is
// kept or the value is none of the three codes.
std::optional<Language> storedLanguage(const Settings& settings);
// Writes the key alone; the other keys and bytes stay.
void storeLanguage(Settings& settings, Language language);

}  // namespace tolvanir
