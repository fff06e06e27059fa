// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/date_list_view.h"

#include "ui/item_focus.h"

#include <QKeyEvent>

namespace tolvanir {

DateListView::DateListView(int station, QWidget* parent) : QListView(parent), m_station(station)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUniformItemSizes(true);
}

int DateListView::selectedRow() const
{
    if (!selectionModel())
        return -1;
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void DateListView::selectRow(int row)
{
    if (!model() || row < 0 || row >= model()->rowCount())
        return;
    const QModelIndex index = model()->index(row, 0);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    scrollTo(index);
}

void DateListView::focusInEvent(QFocusEvent* event)
{
    QListView::focusInEvent(event);
    // Without a selected entry there is no current one either, so that the
    // first Down arrow selects the first entry rather than the second.
    if (selectedRow() < 0 && selectionModel())
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    reportCurrentItemFocus(this);
}

void DateListView::keyPressEvent(QKeyEvent* event)
{
    bool handled = false;
    Q_EMIT specialKey(m_station, event->key(), event->modifiers(), &handled);
    if (handled) {
        event->accept();
        return;
    }
    QListView::keyPressEvent(event);
}

}  // namespace tolvanir
