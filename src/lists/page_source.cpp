// SPDX-License-Identifier: GPL-3.0-or-later
#include "lists/page_source.h"

#include "core/web_client.h"

namespace tolvanir {

WebPageSource::WebPageSource(WebClient& web, int timeoutSeconds, FailureReport report)
    : m_web(web), m_timeoutSeconds(timeoutSeconds), m_report(std::move(report))
{
}

WebPageSource::~WebPageSource() = default;

void WebPageSource::prefetch(const QStringList& urls)
{
    // Each address keeps a queue of started fetches, so an address prefetched twice serves two
    // later page() calls, oldest first.
    for (const QString& url : urls)
        m_started[url].push_back(m_web.start({url, m_timeoutSeconds, BodyMode::Text}));
}

FetchedPage WebPageSource::page(const QString& url)
{
    std::unique_ptr<FetchJob> pending;
    auto it = m_started.find(url);
    // The oldest prefetched fetch for the address is used; an address never prefetched, or with
    // its queue used up, is fetched now.
    if (it != m_started.end() && !it->second.empty()) {
        pending = std::move(it->second.front());
        it->second.pop_front();
    } else {
        pending = m_web.start({url, m_timeoutSeconds, BodyMode::Text});
    }
    const FetchResult& result = waitFor(*pending);
    // On failure the error text goes to the report, if one was given, and the page comes back
    // empty with the address asked for.
    if (!result.ok()) {
        if (m_report)
            m_report(result.errorText);
        return {QString(), url};
    }
    // The final address after redirects is used when the result gives one.
    return {result.text, result.url.isEmpty() ? url : result.url};
}

}  // namespace tolvanir
