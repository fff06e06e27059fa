// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QString>

#include <functional>
#include <vector>

class QAbstractButton;
class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QObject;
class QWidget;

namespace tolvanir {

// A window's texts that follow the language: each bound once, with the
// Japanese text marked for the catalogues (QT_TR_NOOP in the window's class,
// or QT_TRANSLATE_NOOP with the same context), set at once and set again by
// retranslate() on every LanguageChange. Texts made of parts (a caption with
// a number, a list's lines) are bound as a function that sets them.
//
//     m_texts.text(button, QT_TR_NOOP("終了(&X)"));
//     m_texts.accessibleName(list, QT_TR_NOOP("放送の日付"));
//     m_texts.call([this] { showFreeSpace(); });
class TranslatedTexts {
public:
    // context: the catalogue's context, the class name that lupdate gives
    // QT_TR_NOOP in that class ("tolvanir::MainWindow").
    explicit TranslatedTexts(const char* context) : m_context(context) {}

    // The source text in the language on.
    QString tr(const char* source) const;

    void text(QAbstractButton* button, const char* source);
    void text(QLabel* label, const char* source);
    void text(QAction* action, const char* source);
    void title(QMenu* menu, const char* source);
    void title(QGroupBox* box, const char* source);
    void windowTitle(QWidget* window, const char* source);
    void accessibleName(QWidget* widget, const char* source);
    void accessibleDescription(QWidget* widget, const char* source);
    void toolTip(QWidget* widget, const char* source);
    // A function run now and at every change of language (kept while the
    // object lives; without one, for as long as the window).
    void call(std::function<void()> apply, QObject* owner = nullptr);

    void retranslate();

private:
    struct Binding {
        QPointer<QObject> target;
        bool hasTarget = false;
        std::function<void()> apply;
    };
    void bind(QObject* target, std::function<void()> apply);

    const char* m_context;
    std::vector<Binding> m_bindings;
};

}  // namespace tolvanir
