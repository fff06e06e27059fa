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
    int chunkSize = 0;          // >0: send the body in chunks of this size...
    int chunkDelayMs = 0;       // ...with this pause between them
    bool stall = false;         // read the request, never answer
    qint64 dropAfterBytes = -1; // close the connection after this many body bytes
    bool omitLength = false;    // no Content-Length header
};

// An HTTP/1.1 server on 127.0.0.1, in its own thread, so that tests may block.
// It serves several sites, each on its own port, told apart by the port.
class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();

    // Opens a new site and returns its "127.0.0.1:port".
    QString addSite(const QString& name);
    QString site(const QString& name) const;

    // The answer for a path (with its query) of a site.
    void setReply(const QString& siteName, const QString& path, const Reply& reply);

    // "http://127.0.0.1:port" + path of a site.
    QString url(const QString& siteName, const QString& path) const;

    // Every "site path" requested so far, in order.
    QStringList requests() const;

    // A port on which nothing listens (for refused connections).
    static quint16 closedPort();

    class Worker;

private:
    std::unique_ptr<QThread> m_thread;
    Worker* m_worker = nullptr;
    QHash<QString, QString> m_sites;
};


}  // namespace tolvanir::test
