// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

namespace tolvanir {
namespace {

const QString kCatalogueFolder = QStringLiteral(":/translations");

}  // namespace

Translations::~Translations() { removeAll(); }

QStringList Translations::catalogueFiles(Language language)
{
    const QString suffix = QLatin1Char('_') + languageCode(language) + QStringLiteral(".qm");
    QStringList files;
    const QStringList names = QDir(kCatalogueFolder).entryList(QDir::Files, QDir::Name);
    for (const QString& name : names) {
        if (name.endsWith(suffix))
            files.append(kCatalogueFolder + QLatin1Char('/') + name);
    }
    return files;
}

void Translations::apply(Language language)
{
    removeAll();
    m_language = language;
    // Qt's standard buttons and its own messages, in the language where Qt
    // has a catalogue (Japanese, English); the Esperanto ones are the
    // program's (the ui floor's catalogue holds Qt's contexts it shows).
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QLocale(languageCode(language)), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        install(std::move(qt));
    if (language == Language::Japanese)
        return;
    for (const QString& file : catalogueFiles(language)) {
        auto catalogue = std::make_unique<QTranslator>();
        if (catalogue->load(file))
            install(std::move(catalogue));
    }
}

void Translations::install(std::unique_ptr<QTranslator> translator)
{
    QCoreApplication::installTranslator(translator.get());
    m_installed.push_back(std::move(translator));
}

void Translations::removeAll()
{
    for (const auto& translator : m_installed)
        QCoreApplication::removeTranslator(translator.get());
    m_installed.clear();
}

}  // namespace tolvanir
