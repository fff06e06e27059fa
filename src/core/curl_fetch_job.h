// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/curl_event_driver.h"
#include "core/response_head_reader.h"
#include "core/web_client.h"

#include <QElapsedTimer>
#include <QList>
#include <QTimer>

#include <curl/curl.h>

#include <memory>
#include <optional>

namespace tolvanir {

// What every transfer of a client is set up with besides its request.
struct CurlTransferSettings {
    // CURLOPT_RESOLVE entries, "host:port:address[,address...]": names the
    // tests map to loopback addresses of their own. Empty for the program.
    QList<QByteArray> resolve;
    // CURLOPT_CONNECT_TO entries, "host:port:connect-host:connect-port": the
    // hosts file's connection routes.
    QList<QByteArray> connectTo;
    // The head of the final answer must have arrived this long after the
    // start, however slowly a server trickles it.
    int headDeadlineMs = 30 * 1000;
    // Interim (1xx) answers allowed before the real one.
    int mostInterimAnswers = 10;
};

// One transfer on libcurl: its easy handle, its limits and its result.
class CurlFetchJob : public FetchJob, private CurlTransfer {
public:
    CurlFetchJob(std::shared_ptr<CurlEventDriver> driver, FetchRequest request, const CurlTransferSettings& settings);
    ~CurlFetchJob() override;

    void cancel() override;

private:
    struct Stop {
        FetchOutcome outcome = FetchOutcome::Failed;
        FetchFailure failure = FetchFailure::Other;
        QString text;
        int code = 0;
    };

    bool setUp(const QByteArray& url, const CurlTransferSettings& settings);
    void setUpLimits();
    void setUpCertificates();
    void startTimers();

    static size_t onHeader(char* data, size_t size, size_t count, void* job);
    static size_t onBody(char* data, size_t size, size_t count, void* job);
    bool takeHeaderLine(QByteArrayView line);
    bool takeHeadEnd();
    bool takeFinalHead();
    bool takeBody(const char* data, qsizetype size);
    bool refuse(FetchFailure failure, const QString& text, int code = 0);

    void transferDone(CURLcode code) override;
    Stop stopForCurl(CURLcode code) const;
    void checkIdle();
    void headLate();
    void endEarly(Stop stop);
    void detach();
    void end();
    void queueProgress();
    void showProgress();
    QString effectiveUrl() const;

    std::shared_ptr<CurlEventDriver> m_driver;
    FetchRequest m_request;
    qint64 m_timeoutMs;
    int m_headDeadlineMs;
    int m_mostInterim;
    CURL* m_easy = nullptr;
    curl_slist* m_fields = nullptr;
    curl_slist* m_resolve = nullptr;
    curl_slist* m_connectTo = nullptr;
    bool m_attached = false;

    ResponseHeadReader m_heads;
    int m_interims = 0;
    bool m_finalHead = false;
    ResponseHead m_head;
    QByteArray m_body;
    qint64 m_received = 0;
    std::optional<Stop> m_stop;

    QElapsedTimer m_clock;
    qint64 m_lastDataMs = 0;
    QTimer m_idleTimer;
    QTimer m_headTimer;
    bool m_progressQueued = false;
    qint64 m_progressShown = -1;
};

}  // namespace tolvanir
