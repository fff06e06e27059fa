// SPDX-License-Identifier: GPL-3.0-or-later
#include "lists/station_pages.h"

#include "core/web_client.h"

namespace tolvanir {

// The addresses are moved into the page table; each job stays null until start().
StationPages::StationPages(WebClient& web, int station, QStringList urls, int timeoutSeconds)
    : m_web(web), m_station(station), m_timeoutSeconds(timeoutSeconds)
{
    for (QString& url : urls)
        m_pages.push_back({std::move(url), nullptr});
}

StationPages::~StationPages() = default;

void StationPages::start()
{
    // A second call does nothing, so no page is asked for twice.
    if (m_started)
        return;
    m_started = true;
    // The counter is set to the number of pages before any job starts; each finished job counts it
    // down through pageDone.
    m_waiting = int(m_pages.size());
    for (Page& p : m_pages) {
        p.job = m_web.start({p.url, m_timeoutSeconds, BodyMode::Text});
        connect(p.job.get(), &FetchJob::finished, this, &StationPages::pageDone);
    }
    // With no pages, allIn is queued so that it still comes from the event loop after start()
    // returns, as it does when there are pages.
    if (m_waiting == 0)
        QMetaObject::invokeMethod(this, &StationPages::allIn, Qt::QueuedConnection);
}

void StationPages::cancel()
{
    for (Page& p : m_pages) {
        if (p.job && !p.job->isFinished()) {
            // The job is disconnected before it is cancelled, so whatever the cancel signals never
            // reaches pageDone.
            p.job->disconnect(this);
            p.job->cancel();
        }
    }
    // -1 keeps pageDone from counting any longer and keeps isAllIn() false.
    m_waiting = -1;
}

void StationPages::pageDone()
{
    // With three pages the counter goes 3, 2, 1, 0 and allIn is sent on the third; the test for a
    // positive count stops it going below zero or past a cancel.
    if (m_waiting > 0 && --m_waiting == 0)
        Q_EMIT allIn();
}

QList<PageFailure> StationPages::failures() const
{
    QList<PageFailure> out;
    for (const Page& p : m_pages) {
        if (p.job && p.job->isFinished() && !p.job->result().ok())
            out.append({m_station, p.url, p.job->result().errorText});
    }
    return out;
}

bool StationPages::allFailed() const
{
    // An empty page list gives false, though its zero failures equal its zero pages.
    return !m_pages.empty() && failures().size() == qsizetype(m_pages.size());
}

FetchedPage StationPages::page(const QString& url)
{
    for (const Page& p : m_pages) {
        // Pages not yet started or still running are passed over; of pages sharing an address, the
        // first that has finished answers.
        if (p.url != url || !p.job || !p.job->isFinished())
            continue;
        const FetchResult& result = p.job->result();
        if (!result.ok())
            return {QString(), url};
        // The result's own address is used when it has one, else the address asked for.
        return {result.text, result.url.isEmpty() ? url : result.url};
    }
    return {QString(), url};
}

}  // namespace tolvanir
