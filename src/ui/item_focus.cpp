// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/item_focus.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QTimer>

namespace tolvanir {

void reportCurrentItemFocus(QAbstractItemView* view)
{
    if (!QAccessible::isActive())
        return;
    // After the focus change itself has been told, so that the item comes last.
    QTimer::singleShot(0, view, [view] {
        const QModelIndex current = view->currentIndex();
        if (!current.isValid() || !view->hasFocus())
            return;
        // In a one-column list the accessible child of an item is its row.
        QAccessibleEvent event(view, QAccessible::Focus);
        event.setChild(current.row());
        QAccessible::updateAccessibility(&event);
    });
}

}  // namespace tolvanir
