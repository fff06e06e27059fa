// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/player/player_keys.h"

namespace tolvanir {

PlayerKey playerKey(int key, Qt::KeyboardModifiers modifiers)
{
    // The keypad flag is dropped, so the keypad's arrows, Home and 0 map like the main keys.
    const Qt::KeyboardModifiers held = modifiers & ~Qt::KeypadModifier;
    // With Ctrl alone held, only Left and Right have a meaning; Ctrl with any other key gives
    // Other.
    if (held == Qt::ControlModifier) {
        if (key == Qt::Key_Left)
            return PlayerKey::BackMinute;
        if (key == Qt::Key_Right)
            return PlayerKey::ForwardMinute;
        return PlayerKey::Other;
    }
    // Any other modifier or combination (Alt, Shift, Meta, Ctrl+Shift) gives Other, leaving the
    // key to the menus and to Tab.
    if (held != Qt::NoModifier)
        return PlayerKey::Other;
    // Only the keys listed here act without modifiers; everything else gives Other, and keyPressed
    // then leaves it to the field.
    switch (key) {
    case Qt::Key_Space: return PlayerKey::PlayPause;
    case Qt::Key_Left: return PlayerKey::Back10;
    case Qt::Key_Right: return PlayerKey::Forward10;
    case Qt::Key_Home: return PlayerKey::Beginning;
    case Qt::Key_PageUp: return PlayerKey::PreviousChapter;
    case Qt::Key_PageDown: return PlayerKey::NextChapter;
    case Qt::Key_Up: return PlayerKey::VolumeUp;
    case Qt::Key_Down: return PlayerKey::VolumeDown;
    case Qt::Key_BracketLeft: return PlayerKey::Slower;
    case Qt::Key_BracketRight: return PlayerKey::Faster;
    case Qt::Key_0: return PlayerKey::NormalSpeed;
    case Qt::Key_T: return PlayerKey::SayPosition;
    default: return PlayerKey::Other;
    }
}

}  // namespace tolvanir
