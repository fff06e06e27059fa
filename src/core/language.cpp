// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/language.h"

#include "core/settings.h"

namespace tolvanir {
namespace {

const QString kLanguageKey = QStringLiteral("gengo");

bool isPlainLocale(const QString& name)
{
    // "C", any name starting with "C." and "POSIX" ask for no language.
    return name == QLatin1String("C") || name.startsWith(QLatin1String("C.")) || name == QLatin1String("POSIX");
}

// "ja", "ja_JP.UTF-8", "eo@x": the part before the territory, codeset and
// modifier.
QString languagePart(const QString& localeName)
{
    qsizetype end = 0;
    // Stops at the first character that is not a letter, e.g. "ja_JP.UTF-8" gives "ja" and "eo@x"
    // gives "eo".
    while (end < localeName.size() && localeName.at(end).isLetter())
        ++end;
    return localeName.left(end).toLower();
}

}  // namespace

QString languageCode(Language language)
{
    switch (language) {
    case Language::Japanese:
        return QStringLiteral("ja");
    case Language::Esperanto:
        return QStringLiteral("eo");
    case Language::English:
        break;
    }
    return QStringLiteral("en");
}

std::optional<Language> languageFromCode(const QString& code)
{
    for (Language language : kLanguages) {
        if (code == languageCode(language))
            return language;
    }
    return std::nullopt;
}

QString languageOwnName(Language language)
{
    switch (language) {
    case Language::Japanese:
        return QStringLiteral("日本語");
    case Language::Esperanto:
        return QStringLiteral("Esperanto");
    case Language::English:
        break;
    }
    return QStringLiteral("English");
}

std::optional<Language> localeLanguage(const QProcessEnvironment& environment)
{
    QString locale;
    // The first non-empty variable in this order wins, so LC_ALL overrides LANG.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = environment.value(QString::fromLatin1(name));
        if (!locale.isEmpty())
            break;
    }
    if (locale.isEmpty() || isPlainLocale(locale))
        return std::nullopt;
    // LANGUAGE is read only once a real locale is set, and only its first colon-separated entry,
    // e.g. "eo:en" gives "eo".
    const QString first = environment.value(QStringLiteral("LANGUAGE")).section(QLatin1Char(':'), 0, 0);
    // An empty first entry falls back to the locale name.
    const QString language = languagePart(first.isEmpty() ? locale : first);
    if (language == QLatin1String("ja"))
        return Language::Japanese;
    if (language == QLatin1String("eo"))
        return Language::Esperanto;
    return Language::English;
}

Language defaultLanguage(const QProcessEnvironment& environment, bool settingsFileExisted)
{
    const std::optional<Language> locale = localeLanguage(environment);
    // An existing settings file keeps Japanese even under an English or Esperanto locale.
    if (locale == Language::Japanese || settingsFileExisted)
        return Language::Japanese;
    // No locale, or the C locale, gives English.
    return locale.value_or(Language::English);
}

std::optional<Language> storedLanguage(const Settings& settings)
{
    // An empty value matches none of the three codes, so it gives nothing.
    return languageFromCode(settings.iniRead(kLanguageKey, QString()));
}

void storeLanguage(Settings& settings, Language language)
{
    settings.iniWrite(kLanguageKey, languageCode(language));
}

}  // namespace tolvanir
