// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QObject>

#include <functional>

class QWidget;

namespace tolvanir {

// Runs a control's focus handler when the control receives the focus. Focus
// that only comes back to the control that had it (a menu or a message box
// closed, the window activated again) is no new focus and runs nothing, so a
// handler that shows a box does not show it again and again.
class FocusTracker : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    void track(QWidget* widget, std::function<void()> onFocus);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QHash<QObject*, std::function<void()>> m_handlers;
    QObject* m_last = nullptr;  // the tracked control that last got the focus
};

}  // namespace tolvanir
