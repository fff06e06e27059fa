// SPDX-License-Identifier: GPL-3.0-or-later
#include "control/download_batch.h"

#include "control/download_target.h"

namespace tolvanir {

DownloadBatch::DownloadBatch(QList<QPointer<DownloadSource>> sources, StartTarget startTarget)
    : m_sources(std::move(sources)), m_startTarget(std::move(startTarget))
{
}

DownloadBatch::~DownloadBatch() = default;

void DownloadBatch::entryDone()
{
    // A second call for the same entry, or a call after the batch finished, does nothing.
    if (!m_entryRunning || isFinished())
        return;
    m_entryRunning = false;
    next();
}

void DownloadBatch::next()
{
    while (!isFinished()) {
        std::unique_ptr<DownloadTarget> target = nextTarget();
        if (!target)
            break;
        m_entryRunning = true;
        // A false return means the entry did not start, so the loop goes straight on to the next
        // reserved line.
        if (m_startTarget(std::move(target)))
            return;
        m_entryRunning = false;
    }
    // The batch succeeds once no source has a reserved line left.
    if (!isFinished())
        succeed();
}

// The next reserved line of the source reached, or of the sources after it.
std::unique_ptr<DownloadTarget> DownloadBatch::nextTarget()
{
    while (m_source < m_sources.size()) {
        DownloadSource* source = m_sources[m_source];
        // Each source's scan is made lazily, and a source whose QPointer has become null is
        // skipped.
        if (source && !m_scan)
            m_scan = source->scanReserved();
        if (std::unique_ptr<DownloadTarget> target = source ? m_scan->next() : nullptr)
            return target;
        m_scan.reset();
        ++m_source;
    }
    return nullptr;
}

}  // namespace tolvanir
