// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/loopback_server.h"

#include <QMetaObject>
#include <QPointer>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

#include <atomic>

#include <sys/socket.h>

namespace tolvanir::test {
namespace {

// The request line and headers of a request head ending in "\r\n\r\n".
Request parseRequest(const QByteArray& head, const QString& siteName)
{
    // Lines are split on '\n' alone, so each keeps its '\r' until trimmed() removes it. The path
    // is the second blank-separated token of the request line, query included: "GET /a?b=1
    // HTTP/1.1" gives "/a?b=1". A request line with fewer than two tokens gives "/".
    Request request;
    request.site = siteName;
    const QList<QByteArray> lines = head.split('\n');
    const QList<QByteArray> parts = lines.value(0).trimmed().split(' ');
    request.path = parts.size() >= 2 ? QString::fromLatin1(parts[1]) : QStringLiteral("/");
    // Header lines start at index 1. A line with no colon, or with one at position 0, is skipped.
    // Names are lowered so that lookups such as "range" match any case, and a repeated header
    // keeps its last value.
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        if (colon > 0)
            request.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
    }
    return request;
}

// The start N of a "bytes=N-" range, or -1.
qint64 rangeStart(const QByteArray& range)
{
    // Only the open-ended form passes. "bytes=100-" gives 100 from the digits between "bytes=" and
    // the final '-'. "bytes=0-99" and "bytes=-5" fail endsWith, and "bytes=-" leaves nothing to
    // parse, so all three give -1.
    if (!range.startsWith("bytes=") || !range.endsWith('-'))
        return -1;
    bool ok = false;
    const qint64 n = range.mid(6, range.size() - 7).toLongLong(&ok);
    return ok && n >= 0 ? n : -1;
}

// A validator holding a blank is taken as a date and sent as Last-Modified; any other is sent as
// an ETag. An empty validator adds no header line.
QByteArray validatorHeader(const QByteArray& validator)
{
    if (validator.isEmpty())
        return {};
    return (validator.contains(' ') ? "Last-Modified: " : "ETag: ") + validator + "\r\n";
}

// The reply with a requested byte range applied, as the server answers it.
Reply withRange(Reply reply, const Request& request)
{
    // Ranges apply only to a plain 200 answer of a reply that accepts them. A forced contentRange
    // is sent unchanged, with the whole body.
    if (!reply.acceptRanges || reply.status != 200 || !reply.contentRange.isEmpty())
        return reply;
    const qint64 start = rangeStart(request.headers.value("range"));
    if (start < 0)
        return reply;
    // If-Range must equal the validator byte for byte. A request without If-Range always gets the
    // range.
    const QByteArray ifRange = request.headers.value("if-range");
    if (!ifRange.isEmpty() && ifRange != reply.validator)
        return reply;  // the file changed: the whole new file
    const qint64 size = reply.body.size();
    if (start >= size) {
        reply.status = 416;
        reply.reason = "Range Not Satisfiable";
        reply.contentRange = "bytes */" + QByteArray::number(size);
        reply.body.clear();
        return reply;
    }
    // For example, a 10-byte body and "bytes=4-" give 206, "bytes 4-9/10" and the last 6 bytes.
    reply.status = 206;
    reply.reason = "Partial Content";
    reply.contentRange = "bytes " + QByteArray::number(start) + '-' + QByteArray::number(size - 1) + '/'
        + QByteArray::number(size);
    reply.body = reply.body.mid(start);
    // dropAfterBytes counts from the start of the whole body, so it is shifted into the sent part.
    // Dropping after 7 with start 4 leaves 3, and a drop point before the start becomes 0.
    if (reply.dropAfterBytes >= 0)
        reply.dropAfterBytes = std::max<qint64>(0, reply.dropAfterBytes - start);
    return reply;
}

// One chunk of chunked transfer encoding, size in hex: a 26-byte piece gives "1a\r\n", the piece,
// then "\r\n".
QByteArray chunkOf(const QByteArray& piece)
{
    return QByteArray::number(piece.size(), 16) + "\r\n" + piece + "\r\n";
}

// Accepts connections and speaks TLS on them as the server.
class TlsServer : public QTcpServer {
public:
    // The key is read as EC first, and as RSA only when that gives a null key.
    TlsServer(const TlsIdentity& identity, QObject* parent)
        : QTcpServer(parent), m_certificate(identity.certificate, QSsl::Pem),
          m_key(identity.key, QSsl::Ec, QSsl::Pem, QSsl::PrivateKey)
    {
        if (m_key.isNull())
            m_key = QSslKey(identity.key, QSsl::Rsa, QSsl::Pem, QSsl::PrivateKey);
    }

protected:
    void incomingConnection(qintptr descriptor) override
    {
        // The socket is parented to the server. A descriptor it cannot take is dropped, so no
        // pending connection is added for it.
        auto* socket = new QSslSocket(this);
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            return;
        }
        socket->setLocalCertificate(m_certificate);
        socket->setPrivateKey(m_key);
        // Client certificates are neither asked for nor checked.
        socket->setPeerVerifyMode(QSslSocket::VerifyNone);
        // A client that refuses the certificate goes away; so does the socket.
        connect(socket, &QSslSocket::errorOccurred, socket, &QObject::deleteLater);
        socket->startServerEncryption();
        // The socket is handed out while its handshake is still running. readyRead on it later
        // carries only decrypted bytes.
        addPendingConnection(socket);
    }

private:
    QSslCertificate m_certificate;
    QSslKey m_key;
};

}  // namespace

// The worker lives on the server's own thread, where listen and all socket handlers run. setReply
// and requests are called from the test thread, so m_replies and m_requests are touched only under
// m_mutex.
class LoopbackServer::Worker : public QObject {
public:
    // Port 0 lets the system choose a free port. Each site gets a server of its own, and the name
    // captured here is what tells its requests apart.
    quint16 listen(const QString& name, const TlsIdentity* tls)
    {
        QTcpServer* server = tls ? new TlsServer(*tls, this) : new QTcpServer(this);
        if (!server->listen(QHostAddress::LocalHost, 0))
            qFatal("loopback server cannot listen");
        const quint16 port = server->serverPort();
        // One newConnection signal may stand for several connections, so every pending one is
        // taken.
        connect(server, &QTcpServer::newConnection, this, [this, server, name] {
            while (QTcpSocket* socket = server->nextPendingConnection())
                serve(socket, name);
        });
        return port;
    }

    void setReply(const QString& key, const Reply& reply)
    {
        QMutexLocker lock(&m_mutex);
        m_replies.insert(key, reply);
    }

    QList<Request> requests() const
    {
        QMutexLocker lock(&m_mutex);
        return m_requests;
    }

    void setAnswerDelay(int ms) { m_answerDelayMs = ms; }

private:
    // The buffer is shared by the lambda, one per connection, so a head arriving in several reads
    // is gathered across readyRead calls.
    void serve(QTcpSocket* socket, const QString& siteName)
    {
        socket->setParent(this);
        auto buffer = std::make_shared<QByteArray>();
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer, siteName] {
            buffer->append(socket->readAll());
            // Only the head is waited for. Anything after the blank line, a request body included,
            // is thrown away by clear(). Each connection is meant for one request, since every
            // answer says Connection: close.
            const qsizetype end = buffer->indexOf("\r\n\r\n");
            if (end < 0)
                return;
            Request request = parseRequest(buffer->left(end), siteName);
            buffer->clear();
            Reply reply;
            {
                QMutexLocker lock(&m_mutex);
                // The key is "site path", built as setReply builds it, so the path must match
                // exactly, query included; any other path gets the 404 page.
                const auto it = m_replies.constFind(siteName + QLatin1Char(' ') + request.path);
                if (it == m_replies.constEnd()) {
                    reply.status = 404;
                    reply.reason = "Not Found";
                    reply.body = "<html><body>no such page</body></html>";
                } else {
                    reply = *it;
                }
                reply = withRange(reply, request);
                request.answeredStatus = reply.status;
                // With a drop point, the smaller of it and the body size is recorded: a drop after
                // 5 bytes of a 3-byte body records 3.
                request.answeredBytes = reply.dropAfterBytes >= 0 ? std::min<qint64>(reply.dropAfterBytes, reply.body.size())
                                                                   : reply.body.size();
                // The request is recorded before any answer or delay, so requests() lists it even
                // when the reply stalls.
                m_requests.append(request);
            }
            // The delay is read once per request. The timer is tied to the socket, so it does not
            // fire for a socket already deleted.
            if (const int delay = m_answerDelayMs; delay > 0)
                QTimer::singleShot(delay, socket, [this, socket, reply] { answer(socket, reply); });
            else
                answer(socket, reply);
        });
    }

    void answer(QTcpSocket* socket, const Reply& reply)
    {
        // A stalling reply writes nothing and leaves the connection open until the client closes
        // it; disconnected then deletes the socket.
        if (reply.stall)
            return;
        if (!reply.raw.isNull()) {
            // For raw replies, reset fills both the drop and the reset flag, so finish resets only
            // with reset and closes cleanly otherwise. No chunk framing or final chunk is added.
            // The piece size is at least 1, so an empty raw answer still ends.
            Sending sending{reply.raw, reply.chunkSize > 0 ? reply.chunkSize : int(std::max<qsizetype>(1, reply.raw.size())),
                            reply.chunkDelayMs, reply.reset, reply.reset, false, false};
            sendPieces(QPointer<QTcpSocket>(socket), sending, 0);
            return;
        }
        // Connection: close is always the last header, so extraHeaders land after the standard
        // ones.
        QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reply.reason + "\r\n";
        head += "Content-Type: " + reply.contentType + "\r\n";
        if (reply.chunked)
            head += "Transfer-Encoding: chunked\r\n";
        else if (!reply.omitLength)
            head += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
        if (!reply.location.isEmpty())
            head += "Location: " + reply.location + "\r\n";
        if (reply.acceptRanges)
            head += "Accept-Ranges: bytes\r\n";
        head += validatorHeader(reply.validator);
        if (!reply.contentRange.isEmpty())
            head += "Content-Range: " + reply.contentRange + "\r\n";
        head += reply.extraHeaders;
        head += "Connection: close\r\n\r\n";
        socket->write(head);
        // The body is cut at the drop point, while Content-Length above still gives the full size,
        // so the client sees a short body.
        QByteArray body = reply.body;
        if (reply.dropAfterBytes >= 0)
            body = body.left(reply.dropAfterBytes);
        // drop is set whenever a drop point is given. lastChunk is set only for chunked replies
        // that keep their final chunk.
        Sending sending{body, reply.chunkSize > 0 ? reply.chunkSize : int(std::max<qsizetype>(1, body.size())),
                        reply.chunkDelayMs, reply.dropAfterBytes >= 0, reply.reset, reply.chunked,
                        reply.chunked && !reply.omitLastChunk};
        sendPieces(QPointer<QTcpSocket>(socket), sending, 0);
    }

    // One answer being written: the body, the piece length (at least 1), the pause between pieces
    // and how the connection ends.
    struct Sending {
        QByteArray body;
        int size;
        int delayMs;
        bool drop;
        bool reset;
        bool chunked;
        bool lastChunk;
    };

    // Writes the piece at `from`, then either ends the answer or schedules the next piece after
    // delayMs on this thread. The QPointer turns a socket deleted in the meantime into a quiet
    // stop. Example: 10 bytes in pieces of 4 are sent from 0, 4 and 8; at 8, 8 + 4 >= 10 ends it.
    void sendPieces(QPointer<QTcpSocket> socket, const Sending& s, qsizetype from)
    {
        if (!socket)
            return;
        // An empty body writes nothing, but still reaches the end branch at once, since 0 + size
        // >= 0.
        const QByteArray piece = s.body.mid(from, s.size);
        if (!piece.isEmpty())
            socket->write(s.chunked ? chunkOf(piece) : piece);
        socket->flush();
        if (from + s.size >= s.body.size()) {
            // A dropped chunked body never gets its final zero-length chunk, so it reads as cut
            // off.
            if (s.lastChunk && !s.drop)
                socket->write("0\r\n\r\n");
            finish(socket, s.drop, s.reset);
            return;
        }
        QTimer::singleShot(s.delayMs, this, [this, socket, s, from] { sendPieces(socket, s, from + s.size); });
    }

    void finish(QTcpSocket* socket, bool drop, bool reset)
    {
        // A drop without reset falls through to the clean close.
        if (drop && reset) {
            // Wait until everything written has left, then reset the connection.
            while (socket->bytesToWrite() > 0 && socket->waitForBytesWritten(2000)) {
            }
            // SO_LINGER with a zero timeout makes the close send RST instead of FIN, discarding
            // anything still unsent.
            linger zero{1, 0};
            ::setsockopt(int(socket->socketDescriptor()), SOL_SOCKET, SO_LINGER, &zero, sizeof zero);
            socket->abort();
            socket->deleteLater();
            return;
        }
        // disconnectFromHost closes only after pending writes; the disconnected signal then
        // deletes the socket.
        socket->disconnectFromHost();  // a clean close, after everything written
    }

    mutable QMutex m_mutex;
    // Atomic because setAnswerDelay writes it from the test thread without the mutex, while the
    // worker thread reads it.
    std::atomic<int> m_answerDelayMs{0};
    QHash<QString, Reply> m_replies;
    QList<Request> m_requests;
};

// The worker has no parent so that it can be moved to the thread. It is deleted there once the
// thread finishes.
LoopbackServer::LoopbackServer() : m_thread(std::make_unique<QThread>())
{
    m_worker = new Worker;
    m_worker->moveToThread(m_thread.get());
    QObject::connect(m_thread.get(), &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread->start();
}

// quit ends the worker's event loop, and wait lets the finished connection delete the worker, its
// servers and its sockets before the thread object goes.
LoopbackServer::~LoopbackServer()
{
    m_thread->quit();
    m_thread->wait();
}

QString LoopbackServer::addSite(const QString& name)
{
    quint16 port = 0;
    // BlockingQueuedConnection runs listen on the worker thread and waits for it, so port and name
    // are still alive and port is set before it is read. It must not be called from the worker
    // thread itself.
    QMetaObject::invokeMethod(m_worker, [&] { port = m_worker->listen(name, nullptr); }, Qt::BlockingQueuedConnection);
    const QString hostPort = QStringLiteral("127.0.0.1:%1").arg(port);
    // m_sites and m_schemes are used only from the calling thread, without the mutex. Adding a
    // name again opens another port and replaces its entries.
    m_sites.insert(name, hostPort);
    m_schemes.insert(name, QStringLiteral("http://"));
    return hostPort;
}

QString LoopbackServer::addTlsSite(const QString& name, const TlsIdentity& identity)
{
    quint16 port = 0;
    // The identity is read only during this blocking call, as TlsServer's constructor builds its
    // certificate and key from it.
    QMetaObject::invokeMethod(m_worker, [&] { port = m_worker->listen(name, &identity); }, Qt::BlockingQueuedConnection);
    const QString hostPort = QStringLiteral("127.0.0.1:%1").arg(port);
    m_sites.insert(name, hostPort);
    m_schemes.insert(name, QStringLiteral("https://"));
    return hostPort;
}

QString LoopbackServer::site(const QString& name) const
{
    return m_sites.value(name);
}

void LoopbackServer::setAnswerDelay(int ms)
{
    // The call goes straight to the worker, not through its event loop; only the atomic is
    // written.
    m_worker->setAnswerDelay(ms);
}

// A later reply for the same site and path replaces the earlier one, for heads that arrive after
// it.
void LoopbackServer::setReply(const QString& siteName, const QString& path, const Reply& reply)
{
    m_worker->setReply(siteName + QLatin1Char(' ') + path, reply);
}

QString LoopbackServer::url(const QString& siteName, const QString& path) const
{
    return m_schemes.value(siteName, QStringLiteral("http://")) + site(siteName) + path;
}

QStringList LoopbackServer::requests() const
{
    QStringList out;
    // Each request becomes "site path", in the order the worker recorded them.
    for (const Request& r : m_worker->requests())
        out.append(r.site + QLatin1Char(' ') + r.path);
    return out;
}

QList<Request> LoopbackServer::requestDetails() const
{
    return m_worker->requests();
}

// Listens on a system-chosen port and closes it again, so the port was free a moment ago and no
// site of this server listens on it.
quint16 LoopbackServer::closedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

}  // namespace tolvanir::test
