// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lists/page_failures.h"
#include "lists/page_source.h"

#include <QObject>
#include <QStringList>

#include <memory>
#include <vector>

namespace tolvanir {

class FetchJob;
class WebClient;

// The pages one station's scraper reads, fetched side by side. Once all of
// them are in (arrived or failed), they serve the scraper without waiting.
class StationPages : public QObject, public PageSource {
    Q_OBJECT
public:
    StationPages(WebClient& web, int station, QStringList urls, int timeoutSeconds);
    ~StationPages() override;

    // Starts every page at once; allIn() follows when the last is in (from
    // the event loop, also when there are none).
    void start();
    // Stops every page still on its way; allIn() does not follow.
    void cancel();

    bool isAllIn() const { return m_waiting == 0 && m_started; }
    // Each page that failed and why, in the order of the pages.
    QList<PageFailure> failures() const;
    // Every page failed (and there was one to fail).
    bool allFailed() const;

    // A page that arrived: its text and final address; a page that failed,
    // or that was never asked for: empty text and the address asked for.
    FetchedPage page(const QString& url) override;

Q_SIGNALS:
    void allIn();

private:
    struct Page {
        QString url;
        std::unique_ptr<FetchJob> job;
    };
    void pageDone();

    WebClient& m_web;
    int m_station;
    int m_timeoutSeconds;
    std::vector<Page> m_pages;
    int m_waiting = 0;
    bool m_started = false;
};

}  // namespace tolvanir
