// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/focus_tracker.h"

#include <QFocusEvent>
#include <QWidget>

namespace tolvanir {

void FocusTracker::track(QWidget* widget, std::function<void()> onFocus)
{
    // Tracking a widget again replaces its handler.
    m_handlers.insert(widget, std::move(onFocus));
    widget->installEventFilter(this);
    // The entry and `m_last` are cleared when the widget is destroyed, so no stale pointer is
    // matched against a later object at the same address.
    connect(widget, &QObject::destroyed, this, [this](QObject* gone) {
        m_handlers.remove(gone);
        if (m_last == gone)
            m_last = nullptr;
    });
}

bool FocusTracker::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::FocusIn)
        return false;
    const auto* focus = static_cast<QFocusEvent*>(event);
    // Focus arriving from a popup or the menu bar never runs a handler, whichever control it lands
    // on.
    const bool fromMenu = focus->reason() == Qt::PopupFocusReason || focus->reason() == Qt::MenuBarFocusReason;
    // Window activation counts as returning only when the focus lands on the control that last ran
    // its handler.
    const bool returning = focus->reason() == Qt::ActiveWindowFocusReason && watched == m_last;
    const auto it = m_handlers.constFind(watched);
    if (it != m_handlers.constEnd() && !returning && !fromMenu) {
        m_last = watched;
        (*it)();
    }
    // Always lets the focus event through to the widget.
    return false;
}

}  // namespace tolvanir
