// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>

namespace tolvanir {

// The program's QApplication. While a screen reader listens to the keyboard,
// Qt's accessibility bridge holds every key event back until the screen
// reader has seen it and then sends it again, to the widget that was its
// target when the key went down, and after keys that came later were already
// handled. Menu keys suffer: an Alt+letter opens a menu whose held Alt and
// letter then reach the wrong widget or close it again, and a letter typed
// into an open menu arrives late or not at all. So the keys of the menus
// (Alt itself, Alt with another key, and every key while a menu is open) are
// handed on at once, never held; the screen reader learns of the menus from
// their focus events instead.
class MenuKeysApplication : public QApplication {
public:
    MenuKeysApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

// True for a key of the menus: Alt pressed or released, a key pressed with
// Alt (and nothing else but Shift or keypad), or any key while `menuIsOpen`.
bool isMenuKey(int key, Qt::KeyboardModifiers modifiers, bool menuIsOpen);

}  // namespace tolvanir
