// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QAbstractItemView;

namespace tolvanir {

// Tells screen readers that the focus is on the view's current item. Qt
// does so when the current item changes while the view has the focus, but
// not when the focus enters a view whose current item is already set, so a
// screen reader would name the list and not the selected line. Called from a
// view's focusInEvent.
void reportCurrentItemFocus(QAbstractItemView* view);

}  // namespace tolvanir
