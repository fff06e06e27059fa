// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/translated_texts.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QWidget>

namespace tolvanir {

QString TranslatedTexts::tr(const char* source) const
{
    // Looks the text up under this object's context; with no catalogue entry Qt gives back the
    // source, so the Japanese text shows.
    return QCoreApplication::translate(m_context, source);
}

void TranslatedTexts::bind(QObject* target, std::function<void()> apply)
{
    // Applying once here sets the text before any LanguageChange arrives; the same function is
    // kept and run again by retranslate().
    apply();
    // hasTarget records whether a target was given at all, since a null QPointer cannot tell a
    // call without an owner from an object that has since been deleted.
    m_bindings.push_back({target, target != nullptr, std::move(apply)});
}

void TranslatedTexts::text(QAbstractButton* button, const char* source)
{
    // The lambda keeps source as a plain pointer, so the text must outlast the binding, as string
    // literals marked with QT_TR_NOOP do.
    bind(button, [this, button, source] { button->setText(tr(source)); });
}

void TranslatedTexts::text(QLabel* label, const char* source)
{
    bind(label, [this, label, source] { label->setText(tr(source)); });
}

void TranslatedTexts::text(QAction* action, const char* source)
{
    bind(action, [this, action, source] { action->setText(tr(source)); });
}

void TranslatedTexts::title(QMenu* menu, const char* source)
{
    bind(menu, [this, menu, source] { menu->setTitle(tr(source)); });
}

void TranslatedTexts::title(QGroupBox* box, const char* source)
{
    bind(box, [this, box, source] { box->setTitle(tr(source)); });
}

void TranslatedTexts::windowTitle(QWidget* window, const char* source)
{
    bind(window, [this, window, source] { window->setWindowTitle(tr(source)); });
}

void TranslatedTexts::accessibleName(QWidget* widget, const char* source)
{
    bind(widget, [this, widget, source] { widget->setAccessibleName(tr(source)); });
}

void TranslatedTexts::accessibleDescription(QWidget* widget, const char* source)
{
    bind(widget, [this, widget, source] { widget->setAccessibleDescription(tr(source)); });
}

void TranslatedTexts::toolTip(QWidget* widget, const char* source)
{
    bind(widget, [this, widget, source] { widget->setToolTip(tr(source)); });
}

void TranslatedTexts::call(std::function<void()> apply, QObject* owner)
{
    bind(owner, std::move(apply));
}

void TranslatedTexts::retranslate()
{
    // Bindings whose object was deleted are dropped first, so their functions, which hold plain
    // pointers to that object, never run on it.
    std::erase_if(m_bindings, [](const Binding& binding) { return binding.hasTarget && !binding.target; });
    // The remaining bindings run in the order they were bound.
    for (const Binding& binding : m_bindings) {
        if (!binding.hasTarget || binding.target)
            binding.apply();
    }
}

}  // namespace tolvanir
