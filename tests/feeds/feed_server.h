// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/loopback_server.h"

#include <QByteArray>
#include <QHash>
#include <QMutex>
#include <QSslConfiguration>
#include <QString>

#include <memory>

class QThread;

namespace tolvanir::test {

// A feed host on 127.0.0.1 in a thread of its own, over HTTP or HTTPS: it
// serves documents by path, each after its delay, answers 304 to a request
// whose If-None-Match names the document's ETag or whose If-Modified-Since
// repeats its Last-Modified, and counts requests, conditional requests and
// the most answered at once.
class FeedServer {
public:
    struct Document {
        QByteArray body;
        QByteArray contentType = "application/rss+xml; charset=UTF-8";
        QByteArray etag;
        QByteArray lastModified;
        int status = 200;
        int delayMs = 0;
    };

    // With a configuration (a certificate and its key), HTTPS.
    explicit FeedServer(const QSslConfiguration& tls = QSslConfiguration());
    ~FeedServer();

    void set(const QString& path, const Document& document);
    QString url(const QString& path) const;

    int requests(const QString& path) const;
    int conditionalRequests(const QString& path) const;
    int notModifiedAnswers(const QString& path) const;
    int mostAtOnce() const;

    class Worker;
    struct Counts {
        QHash<QString, Document> documents;
        QHash<QString, int> requests;
        QHash<QString, int> conditional;
        QHash<QString, int> notModified;
        int open = 0;
        int mostOpen = 0;
    };

private:
    std::unique_ptr<QThread> m_thread;
    Worker* m_worker = nullptr;
    QString m_origin;
    mutable QMutex m_mutex;
    Counts m_counts;
};

// The TLS set-up of a FeedServer serving the certificate that a
// TestCertificates made for the run.
QSslConfiguration serverConfiguration(const TlsIdentity& identity);

}  // namespace tolvanir::test
