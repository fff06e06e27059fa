// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/web_client.h"

#include <QList>
#include <QPointer>

namespace tolvanir::test {

// A transfer that goes exactly as the test says: a head, body bytes (written
// to the sink, or kept), then an outcome. Nothing happens on its own; time
// passes only when the test lets a transfer end.
class FakeFetchJob : public FetchJob {
    Q_OBJECT
public:
    explicit FakeFetchJob(FetchRequest request) : m_request(std::move(request)) {}

    const FetchRequest& request() const { return m_request; }
    bool wasCancelled() const { return m_cancelled; }

    // The answer's head arrives: checkHead judges it (a refusal ends the
    // transfer as a failure); false when refused.
    bool sendHead(int status = 200, qint64 length = -1, bool acceptsRanges = false, const QByteArray& etag = {});
    // Body bytes arrive.
    void sendBody(const QByteArray& bytes);
    // The transfer ends well; a page holds this text.
    void succeed(const QString& text = QString());
    // The transfer fails so.
    void failWith(FetchFailure failure, const QString& reason);

    void cancel() override;

private:
    FetchRequest m_request;
    FetchResult m_result;
    qint64 m_length = -1;
    bool m_cancelled = false;
};

// Hands out FakeFetchJobs and keeps them for the test to drive.
class FakeWebClient : public WebClient {
public:
    std::unique_ptr<FetchJob> start(const FetchRequest& request) override;

    // The transfers started, in order; the ones already let go are null.
    QList<QPointer<FakeFetchJob>> started;
    // The transfer of an address that was started last; null when none.
    FakeFetchJob* job(const QString& url) const;
    // The addresses of the transfers started, in order.
    QStringList urls() const;
};

}  // namespace tolvanir::test
