// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <qnamespace.h>

namespace tolvanir {

// What a key pressed in a date list asks for.
enum class DateListKey {
    Other,          // the list's own handling
    Choose,         // Enter (or the keypad's): play the selected entry
    Reserve,        // S, with or without Shift
    Unreserve,      // Space
    ReserveButton,  // Shift alone with Left or Right: as the reserve button
};

DateListKey dateListKey(int key, Qt::KeyboardModifiers modifiers);

}  // namespace tolvanir
