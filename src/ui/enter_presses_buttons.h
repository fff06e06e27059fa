// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace tolvanir {

// Makes Enter and the keypad's Enter press whichever push button of the
// window has the focus, as they do in dialogs (Space does so anyway).
void letEnterPressButtons(QWidget* window);

}  // namespace tolvanir
