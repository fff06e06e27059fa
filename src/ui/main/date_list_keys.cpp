// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/date_list_keys.h"

namespace tolvanir {

DateListKey dateListKey(int key, Qt::KeyboardModifiers modifiers)
{
    // Only these four modifiers count, so the keypad flag that comes with the keypad's Enter or
    // arrows does not block a match.
    const Qt::KeyboardModifiers held =
        modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    // Enter chooses whatever modifiers are held.
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        return DateListKey::Choose;
    if (key == Qt::Key_Space && held == Qt::NoModifier)
        return DateListKey::Unreserve;
    // S with Ctrl, Alt or Meta falls through to Other and reaches the list.
    if (key == Qt::Key_S && (held == Qt::NoModifier || held == Qt::ShiftModifier))
        return DateListKey::Reserve;
    // Left or Right with no modifier stays with the list for moving the selection.
    if ((key == Qt::Key_Left || key == Qt::Key_Right) && held == Qt::ShiftModifier)
        return DateListKey::ReserveButton;
    return DateListKey::Other;
}

}  // namespace tolvanir
