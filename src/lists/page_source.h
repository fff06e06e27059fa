// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <map>
#include <memory>

namespace tolvanir {

class FetchJob;
class WebClient;

// A page as fetched: its text and the address it finally came from (after
// redirects), against which its relative links are resolved.
struct FetchedPage {
    QString text;
    QString address;
};

// Where the scrapers get their pages from.
class PageSource {
public:
    virtual ~PageSource() = default;
    // The page or feed; empty text after a failure, which the source has
    // already reported. The address is the one asked for when nothing else
    // is known.
    virtual FetchedPage page(const QString& url) = 0;
};

// Pages fetched from the web. Each failure is reported once, through the
// callback, when the page is asked for. Pages may be started ahead of time,
// all at once, and are then waited for in the order they are asked for.
class WebPageSource : public PageSource {
public:
    using FailureReport = std::function<void(const QString& errorText)>;

    WebPageSource(WebClient& web, int timeoutSeconds, FailureReport report);
    ~WebPageSource() override;

    // Starts fetching these pages now, side by side.
    void prefetch(const QStringList& urls);

    FetchedPage page(const QString& url) override;

private:
    WebClient& m_web;
    int m_timeoutSeconds;
    FailureReport m_report;
    std::map<QString, std::deque<std::unique_ptr<FetchJob>>> m_started;
};

}  // namespace tolvanir
