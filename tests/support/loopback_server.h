// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>

#include <memory>

class QThread;

namespace tolvanir::test {

// What the server answers for one path.
struct Reply {
    int status = 200;
    QByteArray reason = "OK";
    QByteArray contentType = "text/html; charset=utf-8";
    QByteArray body;
    QByteArray location;        // Location header (redirects)
    int chunkSize = 0;          // >0: send the body in pieces of this size...
    int chunkDelayMs = 0;       // ...with this pause between them
    bool stall = false;         // read the request, never answer
    qint64 dropAfterBytes = -1; // end the connection after this many body bytes...
    bool reset = false;         // ...with a reset (RST) rather than a clean close
    bool omitLength = false;    // no Content-Length header
    bool chunked = false;       // Transfer-Encoding: chunked (one chunk per piece)
    bool omitLastChunk = false; // a chunked body without its final zero-length chunk
    QByteArray extraHeaders;    // more header lines, each ending in "\r\n"
    // Byte ranges: with acceptRanges the server announces "Accept-Ranges:
    // bytes" and answers "Range: bytes=N-" with 206 and the rest of the body,
    // unless an If-Range names another validator than `validator`.
    bool acceptRanges = false;
    QByteArray validator;       // sent as ETag, or as Last-Modified when it holds a blank
    QByteArray contentRange;    // forced Content-Range header (for broken 206 answers)
    // When not null, the whole answer exactly as sent (head and body), in pieces
    // of chunkSize with chunkDelayMs between them, then a clean close, or a
    // reset with `reset`. The other fields are not used then.
    QByteArray raw;
};

// A server certificate and its key (PEM) for a site spoken to over TLS.
struct TlsIdentity {
    QByteArray certificate;
    QByteArray key;
};

// One request as the server saw it.
struct Request {
    QString site;
    QString path;
    QHash<QByteArray, QByteArray> headers;  // names in lower case
    int answeredStatus = 0;                 // what the server answered...
    qint64 answeredBytes = 0;               // ...and how many body bytes it sent
};

// An HTTP/1.1 server on 127.0.0.1, in its own thread, so that tests may block.
// It serves several sites, each on its own port, told apart by the port.
class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();

    // Opens a new site and returns its "127.0.0.1:port"; with a TLS
    // identity the site speaks https.
    QString addSite(const QString& name);
    QString addTlsSite(const QString& name, const TlsIdentity& identity);
    QString site(const QString& name) const;

    // The answer for a path (with its query) of a site.
    void setReply(const QString& siteName, const QString& path, const Reply& reply);
    // Every answer from now on comes this long after its request (a slow
    // web, for the benchmarks).
    void setAnswerDelay(int ms);

    // "http://127.0.0.1:port" + path of a site ("https://" for a TLS site).
    QString url(const QString& siteName, const QString& path) const;

    // Every "site path" requested so far, in order.
    QStringList requests() const;
    // The same requests with their headers.
    QList<Request> requestDetails() const;

    // A port on which nothing listens (for refused connections).
    static quint16 closedPort();

    class Worker;

private:
    std::unique_ptr<QThread> m_thread;
    Worker* m_worker = nullptr;
    QHash<QString, QString> m_sites;
    QHash<QString, QString> m_schemes;
};


}  // namespace tolvanir::test
