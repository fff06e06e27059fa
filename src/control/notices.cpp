// SPDX-License-Identifier: GPL-3.0-or-later
#include "control/notices.h"

#include "core/dialogs.h"

namespace tolvanir {

Notices::Notices(Dialogs* dialogs, QObject* parent) : QObject(parent), m_dialogs(dialogs) {}

void Notices::show(const QString& text)
{
    m_waiting.append(text);
    schedule();
}

void Notices::afterShown(std::function<void()> then)
{
    // With nothing waiting or open, `then` runs at once, inside the caller's own call.
    if (m_waiting.isEmpty() && !m_showing) {
        then();
        return;
    }
    m_after.push_back(std::move(then));
}

void Notices::schedule()
{
    // Only one queued call is pending at a time; while boxes are open, new texts are picked up by
    // the running loop instead.
    if (m_scheduled || m_showing)
        return;
    m_scheduled = true;
    QMetaObject::invokeMethod(this, &Notices::showWaiting, Qt::QueuedConnection);
}

void Notices::showWaiting()
{
    m_scheduled = false;
    m_showing = true;
    // m_waiting is read afresh after each box, so texts added while a box is open are shown in the
    // same pass.
    while (!m_waiting.isEmpty()) {
        const QString text = m_waiting.takeFirst();
        if (m_dialogs)
            m_dialogs->message(text);  // more may be added while it is open
    }
    m_showing = false;
    std::vector<std::function<void()>> after;
    // The callbacks are swapped out before they run, so any that one of them adds wait for a later
    // pass.
    after.swap(m_after);
    for (const auto& then : after)
        then();
}

}  // namespace tolvanir
