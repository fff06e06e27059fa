// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/menu_keys.h"

#include <QKeyEvent>
#include <QMenu>

namespace tolvanir {

// When a menu is open, every key counts, and so do Alt and AltGr on their own. Otherwise Shift and
// the keypad flag are masked out and what is left must be exactly Alt: Alt+Shift+F counts,
// Ctrl+Alt+F and a plain F do not.
bool isMenuKey(int key, Qt::KeyboardModifiers modifiers, bool menuIsOpen)
{
    if (menuIsOpen || key == Qt::Key_Alt || key == Qt::Key_AltGr)
        return true;
    const Qt::KeyboardModifiers others = modifiers & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    return others == Qt::AltModifier;
}

MenuKeysApplication::MenuKeysApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool MenuKeysApplication::notify(QObject* receiver, QEvent* event)
{
    const QEvent::Type type = event->type();
    // Only spontaneous key events are considered. The copy made below is not spontaneous, so it is
    // never copied again.
    if ((type != QEvent::KeyPress && type != QEvent::KeyRelease) || !event->spontaneous())
        return QApplication::notify(receiver, event);
    auto* key = static_cast<QKeyEvent*>(event);
    // A menu counts as open only when the active popup widget is a QMenu.
    const bool menuIsOpen = qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr;
    if (!isMenuKey(key->key(), key->modifiers(), menuIsOpen))
        return QApplication::notify(receiver, event);
    // The same key as an event the program sends itself, which the bridge
    // lets pass.
    QKeyEvent copy(key->type(), key->key(), key->modifiers(), key->nativeScanCode(), key->nativeVirtualKey(),
                   key->nativeModifiers(), key->text(), key->isAutoRepeat(), key->count());
    const bool handled = QApplication::notify(receiver, &copy);
    // The copy's accepted state is written back onto the original event, so whoever sent the
    // original sees the outcome.
    event->setAccepted(copy.isAccepted());
    return handled;
}

}  // namespace tolvanir
