// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QListView>

namespace tolvanir {

// A station's date list. The keys that have a meaning of their own (Enter,
// Space, S, Shift with Left or Right) go to `keyHandler` before the list's
// own handling, and typing never moves the selection by letter.
class DateListView : public QListView {
    Q_OBJECT
public:
    DateListView(int station, QWidget* parent = nullptr);

    int station() const { return m_station; }
    // The selected entry, -1 when none is selected.
    int selectedRow() const;
    void selectRow(int row);

    void keyboardSearch(const QString&) override {}

Q_SIGNALS:
    // Asks whether the key was handled; the handler sets `handled`.
    void specialKey(int station, int key, Qt::KeyboardModifiers modifiers, bool* handled);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    int m_station;
};

}  // namespace tolvanir
