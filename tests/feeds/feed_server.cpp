// SPDX-License-Identifier: GPL-3.0-or-later
#include "feed_server.h"

#include <QFile>
#include <QProcess>
#include <QSemaphore>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

namespace tolvanir::test {

// Runs FeedServer's socket work on its own QThread. The constructor moves a Worker there and
// blocks on a semaphore until listen() returns the port. The Worker accepts connections and reads
// each request up to its blank line. It then looks up the path in the shared Counts under the
// mutex and writes a 404, a 304 or the stored document, after that document's delay, before
// closing. The test thread's set() and getters take the same mutex, so documents can change and
// counts can be read while requests are served. The destructor deletes the Worker on its thread
// before stopping the thread.
class FeedServer::Worker : public QObject {
public:
    Worker(QMutex& mutex, Counts& counts) : m_mutex(mutex), m_counts(counts) {}

    // A null configuration means plain HTTP; port 0 lets the system choose a free port, which is
    // returned for the origin.
    quint16 listen(const QSslConfiguration& tls)
    {
        if (!tls.isNull()) {
            auto* server = new QSslServer(this);
            server->setSslConfiguration(tls);
            m_server = server;
        } else {
            m_server = new QTcpServer(this);
        }
        // A QSslServer signals a pending connection only after the TLS handshake, so one handler
        // serves HTTP and HTTPS alike.
        QObject::connect(m_server, &QTcpServer::pendingConnectionAvailable, this, [this] { accept(); });
        m_server->listen(QHostAddress::LocalHost, 0);
        return m_server->serverPort();
    }

private:
    void accept()
    {
        // Drains every pending connection, since one signal can stand for several.
        while (QTcpSocket* socket = m_server->nextPendingConnection()) {
            // Each connection keeps its own heap buffer until it disconnects.
            auto* buffer = new QByteArray;
            QObject::connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] {
                *buffer += socket->readAll();
                // It answers once, when the header's blank line has arrived; the "answered"
                // property stops later readyRead signals from answering again.
                if (buffer->contains("\r\n\r\n") && !socket->property("answered").toBool()) {
                    socket->setProperty("answered", true);
                    answer(socket, *buffer);
                }
            });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, [socket, buffer] {
                delete buffer;
                socket->deleteLater();
            });
        }
    }

    void answer(QTcpSocket* socket, const QByteArray& request)
    {
        // Lines are split on "\n" and keep their "\r", which trimmed() removes. The path is the
        // request line's second word, e.g. "/a.xml" from "GET /a.xml HTTP/1.1".
        const QList<QByteArray> lines = request.left(request.indexOf("\r\n\r\n")).split('\n');
        const QString path = QString::fromLatin1(lines.value(0).split(' ').value(1));
        QByteArray ifNoneMatch, ifModifiedSince;
        for (const QByteArray& line : lines) {
            const QByteArray lower = line.toLower();
            // Header names are matched case-insensitively; 14 and 18 are the lengths of
            // "if-none-match:" and "if-modified-since:".
            if (lower.startsWith("if-none-match:"))
                ifNoneMatch = line.mid(14).trimmed();
            else if (lower.startsWith("if-modified-since:"))
                ifModifiedSince = line.mid(18).trimmed();
        }
        Document document;
        bool found = false;
        bool notModified = false;
        {
            QMutexLocker lock(&m_mutex);
            found = m_counts.documents.contains(path);
            document = m_counts.documents.value(path);
            // Every request is counted, including ones answered 404.
            ++m_counts.requests[path];
            if (!ifNoneMatch.isEmpty() || !ifModifiedSince.isEmpty())
                ++m_counts.conditional[path];
            // 304 is given only for a stored 200 document whose validator matches exactly; either
            // header is enough.
            notModified = found && document.status == 200
                && ((!ifNoneMatch.isEmpty() && ifNoneMatch == document.etag)
                    || (!ifModifiedSince.isEmpty() && ifModifiedSince == document.lastModified));
            if (notModified)
                ++m_counts.notModified[path];
            // open counts answers not yet written; mostOpen keeps its peak.
            m_counts.mostOpen = std::max(m_counts.mostOpen, ++m_counts.open);
        }
        QByteArray head;
        QByteArray body;
        if (!found) {
            head = "HTTP/1.1 404 Not Found\r\n";
        } else if (notModified) {
            head = "HTTP/1.1 304 Not Modified\r\n";
        } else {
            // Any status but 200 is sent with the reason "Error".
            head = "HTTP/1.1 " + QByteArray::number(document.status) + (document.status == 200 ? " OK\r\n" : " Error\r\n");
            body = document.body;
            head += "Content-Type: " + document.contentType + "\r\n";
        }
        // Validators are sent on 304 and error answers too.
        if (found && !document.etag.isEmpty())
            head += "ETag: " + document.etag + "\r\n";
        if (found && !document.lastModified.isEmpty())
            head += "Last-Modified: " + document.lastModified + "\r\n";
        // A 304 carries no Content-Length.
        if (!notModified)
            head += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
        head += "Connection: close\r\n\r\n";
        const QByteArray response = head + body;
        // The answer waits delayMs, and open drops only once it is written, so delayed answers
        // that overlap raise mostOpen.
        QTimer::singleShot(document.delayMs, socket, [this, socket, response] {
            socket->write(response);
            socket->disconnectFromHost();
            QMutexLocker lock(&m_mutex);
            --m_counts.open;
        });
    }

    QMutex& m_mutex;
    Counts& m_counts;
    QTcpServer* m_server = nullptr;
};

FeedServer::FeedServer(const QSslConfiguration& tls) : m_thread(std::make_unique<QThread>())
{
    m_worker = new Worker(m_mutex, m_counts);
    m_worker->moveToThread(m_thread.get());
    m_thread->start();
    quint16 port = 0;
    QSemaphore ready;
    // Capturing by reference holds because acquire() below waits until the lambda has run.
    QMetaObject::invokeMethod(m_worker, [&] {
        port = m_worker->listen(tls);
        ready.release();
    });
    ready.acquire();
    m_origin = QStringLiteral("%1://127.0.0.1:%2").arg(tls.isNull() ? "http" : "https").arg(port);
}

FeedServer::~FeedServer()
{
    // BlockingQueuedConnection deletes the Worker, with its server and sockets, on its own thread
    // and waits for it, before the thread quits.
    QMetaObject::invokeMethod(m_worker, [this] { delete m_worker; }, Qt::BlockingQueuedConnection);
    m_thread->quit();
    m_thread->wait();
}

// Replaces the document for later requests; answers already in flight keep their copy.
void FeedServer::set(const QString& path, const Document& document)
{
    QMutexLocker lock(&m_mutex);
    m_counts.documents.insert(path, document);
}

QString FeedServer::url(const QString& path) const { return m_origin + path; }

int FeedServer::requests(const QString& path) const
{
    QMutexLocker lock(&m_mutex);
    return m_counts.requests.value(path);
}

int FeedServer::conditionalRequests(const QString& path) const
{
    QMutexLocker lock(&m_mutex);
    return m_counts.conditional.value(path);
}

int FeedServer::notModifiedAnswers(const QString& path) const
{
    QMutexLocker lock(&m_mutex);
    return m_counts.notModified.value(path);
}

int FeedServer::mostAtOnce() const
{
    QMutexLocker lock(&m_mutex);
    return m_counts.mostOpen;
}

// The certificate is PEM and the key a PEM elliptic-curve private key, over the default
// configuration's other settings.
QSslConfiguration serverConfiguration(const TlsIdentity& identity)
{
    QSslConfiguration out = QSslConfiguration::defaultConfiguration();
    out.setLocalCertificate(QSslCertificate(identity.certificate, QSsl::Pem));
    out.setPrivateKey(QSslKey(identity.key, QSsl::Ec, QSsl::Pem, QSsl::PrivateKey));
    return out;
}

}  // namespace tolvanir::test
