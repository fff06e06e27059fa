#include "support/loopback_server.h"

#include <QMetaObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

namespace tolvanir::test {

class LoopbackServer::Worker : public QObject {
public:
    quint16 listen(const QString& name)
    {
        auto* server = new QTcpServer(this);
        if (!server->listen(QHostAddress::LocalHost, 0))
            qFatal("loopback server cannot listen");
        const quint16 port = server->serverPort();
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

    QStringList requests() const
    {
        QMutexLocker lock(&m_mutex);
        return m_requests;
    }

private:
    void serve(QTcpSocket* socket, const QString& siteName)
    {
        socket->setParent(this);
        auto buffer = std::make_shared<QByteArray>();
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer, siteName] {
            buffer->append(socket->readAll());
            if (!buffer->contains("\r\n\r\n") || buffer->isEmpty())
                return;
            const QByteArray requestLine = buffer->left(buffer->indexOf("\r\n"));
            buffer->clear();
            const QList<QByteArray> parts = requestLine.split(' ');
            const QString path = parts.size() >= 2 ? QString::fromLatin1(parts[1]) : QStringLiteral("/");
            Reply reply;
            {
                QMutexLocker lock(&m_mutex);
                m_requests.append(siteName + QLatin1Char(' ') + path);
                const auto it = m_replies.constFind(siteName + QLatin1Char(' ') + path);
                if (it == m_replies.constEnd()) {
                    reply.status = 404;
                    reply.reason = "Not Found";
                    reply.body = "<html><body>no such page</body></html>";
                } else {
                    reply = *it;
                }
            }
            answer(socket, reply);
        });
    }

    void answer(QTcpSocket* socket, const Reply& reply)
    {
        if (reply.stall)
            return;
        QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reply.reason + "\r\n";
        head += "Content-Type: " + reply.contentType + "\r\n";
        if (!reply.omitLength)
            head += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
        if (!reply.location.isEmpty())
            head += "Location: " + reply.location + "\r\n";
        head += "Connection: close\r\n\r\n";
        socket->write(head);
        QByteArray body = reply.body;
        if (reply.dropAfterBytes >= 0)
            body = body.left(reply.dropAfterBytes);
        const bool drop = reply.dropAfterBytes >= 0;
        if (reply.chunkSize <= 0) {
            socket->write(body);
            finish(socket, drop);
            return;
        }
        sendChunks(QPointer<QTcpSocket>(socket), body, 0, reply.chunkSize, reply.chunkDelayMs, drop);
    }

    void sendChunks(QPointer<QTcpSocket> socket, QByteArray body, qsizetype from, int size, int delay, bool drop)
    {
        if (!socket)
            return;
        socket->write(body.mid(from, size));
        socket->flush();
        if (from + size >= body.size()) {
            finish(socket, drop);
            return;
        }
        QTimer::singleShot(delay, this, [this, socket, body, from, size, delay, drop] {
            sendChunks(socket, body, from + size, size, delay, drop);
        });
    }

    void finish(QTcpSocket* socket, bool drop)
    {
        if (drop) {
            socket->flush();
            socket->abort();
            socket->deleteLater();
            return;
        }
        socket->disconnectFromHost();
    }

    mutable QMutex m_mutex;
    QHash<QString, Reply> m_replies;
    QStringList m_requests;
};

LoopbackServer::LoopbackServer() : m_thread(std::make_unique<QThread>())
{
    m_worker = new Worker;
    m_worker->moveToThread(m_thread.get());
    QObject::connect(m_thread.get(), &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread->start();
}

LoopbackServer::~LoopbackServer()
{
    m_thread->quit();
    m_thread->wait();
}

QString LoopbackServer::addSite(const QString& name)
{
    quint16 port = 0;
    QMetaObject::invokeMethod(m_worker, [&] { port = m_worker->listen(name); }, Qt::BlockingQueuedConnection);
    const QString hostPort = QStringLiteral("127.0.0.1:%1").arg(port);
    m_sites.insert(name, hostPort);
    return hostPort;
}

QString LoopbackServer::site(const QString& name) const
{
    return m_sites.value(name);
}

void LoopbackServer::setReply(const QString& siteName, const QString& path, const Reply& reply)
{
    m_worker->setReply(siteName + QLatin1Char(' ') + path, reply);
}

QString LoopbackServer::url(const QString& siteName, const QString& path) const
{
    return QStringLiteral("http://") + site(siteName) + path;
}

QStringList LoopbackServer::requests() const
{
    return m_worker->requests();
}

quint16 LoopbackServer::closedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

}  // namespace tolvanir::test
