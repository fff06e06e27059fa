// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/enter_presses_buttons.h"

#include <QKeyEvent>
#include <QPushButton>

namespace tolvanir {
namespace {

// One filter is shared by all of a window's push buttons and turns an unmodified Enter press into
// a click.
class EnterPressesButton : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // The keypad modifier is masked out so keypad Enter counts; Ctrl+Enter and other
        // combinations pass through to the button.
        if (!enter || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        auto* button = qobject_cast<QPushButton*>(watched);
        if (!button || !button->isEnabled())
            return false;
        // A held key presses once.
        if (!key->isAutoRepeat())
            button->click();
        // Auto-repeated presses are also consumed, so a held key never reaches the button a second
        // time.
        return true;
    }
};

}  // namespace

void letEnterPressButtons(QWidget* window)
{
    // Parented to the window; only the buttons that exist at this call get the filter.
    auto* filter = new EnterPressesButton(window);
    for (QPushButton* button : window->findChildren<QPushButton*>())
        button->installEventFilter(filter);
}

}  // namespace tolvanir
