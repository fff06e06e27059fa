// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/language.h"

#include <QTranslator>

#include <memory>
#include <vector>

namespace tolvanir {

// The catalogues of the language on: each floor's own (built into the
// program from translations/*.ts) and Qt's for its standard buttons.
// Japanese is the texts' own language and needs none of the program's.
// Installing them makes Qt send every widget a LanguageChange event, on
// which the windows set their texts again.
class Translations {
public:
    Translations() = default;
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // Removes the catalogues installed before and installs the language's.
    // Needs the application object.
    void apply(Language language);
    Language language() const { return m_language; }

    // The program's catalogue files for a language, as built in (for the
    // tests that read them whole).
    static QStringList catalogueFiles(Language language);

private:
    void install(std::unique_ptr<QTranslator> translator);
    void removeAll();

    Language m_language = Language::Japanese;
    std::vector<std::unique_ptr<QTranslator>> m_installed;
};

}  // namespace tolvanir
