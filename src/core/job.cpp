// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/job.h"

#include <QCoreApplication>

namespace tolvanir {

void Job::start()
{
    if (m_started)
        return;
    m_started = true;
    // m_starting spans the call of begin(), so a finish() made from inside it emits from the event
    // loop instead.
    m_starting = true;
    begin();
    m_starting = false;
}

void Job::cancel()
{
    if (m_finished)
        return;
    // stop() may call finish() itself; then the cancelled outcome below counts for nothing.
    stop();
    finish({JobOutcome::Cancelled, QCoreApplication::translate("tolvanir::Job", "中止しました")});
}

void Job::finish(JobOutcome outcome)
{
    if (m_finished)
        return;
    m_finished = true;
    m_outcome = std::move(outcome);
    if (m_starting) {
        QMetaObject::invokeMethod(this, [this] { Q_EMIT finished(m_outcome); }, Qt::QueuedConnection);
        return;
    }
    Q_EMIT finished(m_outcome);
}

}  // namespace tolvanir
