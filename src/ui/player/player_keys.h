// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <Qt>

namespace tolvanir {

// What a key means in the player window.
enum class PlayerKey {
    Other,
    PlayPause,        // Space
    Back10,           // Left
    Forward10,        // Right
    BackMinute,       // Ctrl+Left
    ForwardMinute,    // Ctrl+Right
    Beginning,        // Home
    PreviousChapter,  // PageUp
    NextChapter,      // PageDown
    VolumeUp,         // Up
    VolumeDown,       // Down
    Slower,           // [
    Faster,           // ]
    NormalSpeed,      // 0
    SayPosition,      // T
};

// The keypad's keys count as the others; Alt and Shift keys are none of
// these (they belong to the menus and to Tab).
PlayerKey playerKey(int key, Qt::KeyboardModifiers modifiers);

}  // namespace tolvanir
