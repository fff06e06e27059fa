/*
 * Fetches web pages and files over plain HTTP/1.1 written onto Qt sockets. NetworkWebClient::start
 * creates a NetworkFetch, whose constructor arms the time-out and opens the connection; once it is
 * connected (or encrypted) the request head is written. Each readyRead batch goes to an
 * HttpResponseReader, which hands body bytes to takeBody through m_bodyOut, while takeHead judges
 * the head once per connection and may redirect, which drops the socket and opens a new one. Every
 * ending goes through complete(), fail() or cancel() into finishTransfer(), which m_finished lets
 * run once and which reports the FetchResult through finish().
 */
#include "core/network_web_client.h"

#include "core/http_response_reader.h"

#include <QElapsedTimer>
#include <QIODevice>
#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QPointer>
#include <QStringDecoder>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#if QT_CONFIG(ssl)
#include <QSslSocket>
#endif

namespace tolvanir {
namespace {

// One read of this size per loop in onReadyRead, into the reused m_buffer.
constexpr qsizetype kReadChunk = 256 * 1024;      // bytes taken from the socket at a time
// The socket stops taking data from the network once this much lies unread.
constexpr qint64 kSocketBuffer = 1024 * 1024;     // bytes the socket may hold unread
constexpr int kMostRedirects = 20;

// Example: "text/html; charset=\"utf-8\"" gives utf-8; the name is matched in any case, and an
// empty result means no charset was declared.
QByteArray charsetOf(const QByteArray& contentType)
{
    for (const QByteArray& part : contentType.split(';')) {
        const QByteArray p = part.trimmed();
        if (p.toLower().startsWith("charset=")) {
            QByteArray value = p.mid(8).trimmed();
            // The first and last characters are dropped when the value starts with a quote,
            // whether or not they match.
            if (value.size() >= 2 && (value.startsWith('"') || value.startsWith('\'')))
                value = value.mid(1, value.size() - 2);
            return value;
        }
    }
    return {};
}

// What an error number of the transfer means.
FetchFailure failureOf(int error)
{
    // Both the custom numbers of FetchResult and QNetworkReply numbers arrive here, and HTTP
    // statuses as well, since takeHead fails with the status itself.
    switch (error) {
    case FetchResult::kWriteError:
        return FetchFailure::WriteError;
    case FetchResult::kTooLarge:
        return FetchFailure::TooLarge;
    case FetchResult::kRefused:
        return FetchFailure::Refused;
    case QNetworkReply::TimeoutError:
        return FetchFailure::TimedOut;
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::UnknownNetworkError:
        return FetchFailure::CutOff;
    case QNetworkReply::ConnectionRefusedError:
        return FetchFailure::ConnectionRefused;
    case QNetworkReply::HostNotFoundError:
        return FetchFailure::HostNotFound;
    case QNetworkReply::SslHandshakeFailedError:
        return FetchFailure::SecureConnection;
    case QNetworkReply::ProtocolUnknownError:
        return FetchFailure::BadAddress;
    case QNetworkReply::ProtocolFailure:
        return FetchFailure::BadAnswer;
    case QNetworkReply::TooManyRedirectsError:
    case QNetworkReply::InsecureRedirectError:
        return FetchFailure::BadRedirect;
    default:
        return error >= 400 && error < 600 ? FetchFailure::HttpStatus : FetchFailure::Other;
    }
}

bool isRedirect(int status)
{
    // Other 3xx statuses, and a redirect without Location, are not followed; they pass takeHead as
    // an ordinary answer.
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

int errorNumberOf(QAbstractSocket::SocketError error)
{
    // Socket errors are turned into QNetworkReply numbers so that failureOf handles both in one
    // switch.
    switch (error) {
    case QAbstractSocket::ConnectionRefusedError:
        return QNetworkReply::ConnectionRefusedError;
    case QAbstractSocket::RemoteHostClosedError:
        return QNetworkReply::RemoteHostClosedError;
    case QAbstractSocket::HostNotFoundError:
        return QNetworkReply::HostNotFoundError;
    case QAbstractSocket::SocketTimeoutError:
        return QNetworkReply::TimeoutError;
    case QAbstractSocket::SslHandshakeFailedError:
        return QNetworkReply::SslHandshakeFailedError;
    default:
        return QNetworkReply::UnknownNetworkError;
    }
}

// The proxy the system settings (on Linux the environment: http_proxy,
// https_proxy, no_proxy) name for an address; none by default.
QNetworkProxy proxyFor(const QUrl& url)
{
    const QList<QNetworkProxy> proxies = QNetworkProxyFactory::systemProxyForQuery(QNetworkProxyQuery(url));
    // Only the first proxy named counts; caching proxies and any other type are treated as none.
    const QNetworkProxy proxy = proxies.value(0, QNetworkProxy(QNetworkProxy::NoProxy));
    const auto type = proxy.type();
    return type == QNetworkProxy::HttpProxy || type == QNetworkProxy::Socks5Proxy ? proxy
                                                                                   : QNetworkProxy(QNetworkProxy::NoProxy);
}

// "GET" request head for an address, asking for the body as it is stored.
// Through a web proxy the whole address is asked for.
QByteArray requestHead(const QUrl& url, const QByteArray& extraFields, const QNetworkProxy& webProxy)
{
    // The path and query are sent in encoded form as the request target; an empty path becomes
    // "/".
    QByteArray target = url.path(QUrl::FullyEncoded).toLatin1();
    if (target.isEmpty())
        target = "/";
    if (url.hasQuery())
        target += '?' + url.query(QUrl::FullyEncoded).toLatin1();
    QByteArray host = url.host(QUrl::FullyEncoded).toLatin1();
    // QUrl gives an IPv6 host without brackets, so they are put back for the Host field.
    if (host.contains(':'))
        host = '[' + host + ']';
    // The port appears only when the address names one, so a default port is left out.
    if (url.port() != -1)
        host += ':' + QByteArray::number(url.port());
    QByteArray proxyFields;
    // Only a web proxy met over plain HTTP gets the whole address and Basic credentials; HTTPS
    // through a proxy goes through the socket's own tunnel, and open() leaves m_webProxy as none
    // for it.
    if (webProxy.type() == QNetworkProxy::HttpProxy) {
        target = "http://" + host + target;
        if (!webProxy.user().isEmpty()) {
            proxyFields = "Proxy-Authorization: Basic "
                + (webProxy.user() + QLatin1Char(':') + webProxy.password()).toUtf8().toBase64() + "\r\n";
        }
    }
    // Accept-Encoding identity keeps the body as stored, and Connection: close lets the end of the
    // connection mark the end of a body of unstated length.
    return "GET " + target + " HTTP/1.1\r\nHost: " + host + "\r\n" + proxyFields
        + "User-Agent: Tolvanir/7.42\r\nAccept: */*\r\nAccept-Encoding: identity\r\nConnection: close\r\n"
        + extraFields + "\r\n";
}

// One transfer: owns its connection and its time-out, collects the result.
class NetworkFetch : public FetchJob {
public:
    // A time-out below one second is raised to one second.
    explicit NetworkFetch(const FetchRequest& request)
        : m_request(request), m_timeoutMs(qint64(std::max(1, request.timeoutSeconds)) * 1000)
    {
        m_buffer.resize(kReadChunk);
        m_bodyOut = [this](const char* data, qsizetype size) { return takeBody(data, size); };
        m_timer.setSingleShot(true);
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { onTimer(); });
        m_started.start();
        m_lastData.start();
        armTimer(m_timeoutMs);
        // open() may fail before the constructor returns, so m_starting makes finishTransfer
        // report from the event loop, after start() has handed out the job.
        m_starting = true;
        open(QUrl(request.url));
        m_starting = false;
    }

    // Drops any live socket so that none of its signals reaches a destroyed job.
    ~NetworkFetch() override { dropSocket(); }

    void cancel() override
    {
        // A transfer that already ended keeps its outcome; cancelling it does nothing.
        if (m_finished)
            return;
        m_result.outcome = FetchOutcome::Cancelled;
        m_result.error = QNetworkReply::OperationCanceledError;
        m_result.errorText = QStringLiteral("中止しました");
        m_result.url = m_url.toString();
        m_body.clear();
        // m_starting is false here, so finish() is emitted at once.
        finishTransfer();
    }

private:
    void open(const QUrl& url)
    {
        m_url = url;
        // A fresh reader for each connection, so a redirected transfer parses its new answer from
        // the start.
        m_reader = HttpResponseReader();
        const QString scheme = url.scheme().toLower();
        const bool secure = scheme == QLatin1String("https");
        // Only http and https with a host are opened.
        if ((scheme != QLatin1String("http") && !secure) || url.host().isEmpty()) {
            fail(QNetworkReply::ProtocolUnknownError, QStringLiteral("開けないアドレスです: ") + url.toString());
            return;
        }
        quint16 port = quint16(url.port(secure ? 443 : 80));
        QString host = url.host(QUrl::FullyEncoded);
        const QNetworkProxy proxy = proxyFor(url);
        // Reset on every open, so an HTTP proxy used before a redirect to HTTPS does not leave its
        // absolute-address form behind.
        m_webProxy = QNetworkProxy(QNetworkProxy::NoProxy);
#if QT_CONFIG(ssl)
        // With TLS support the request waits for the encrypted signal, so it is never written
        // before the handshake ends.
        if (secure && QSslSocket::supportsSsl()) {
            auto* socket = new QSslSocket(this);
            attach(socket, proxy);  // a web proxy tunnels it
            QObject::connect(socket, &QSslSocket::encrypted, this, [this] { sendRequest(); });
            socket->connectToHostEncrypted(host, port);
            return;
        }
#endif
        if (secure) {
            fail(QNetworkReply::ProtocolUnknownError, QStringLiteral("HTTPS を使えません"));
            return;
        }
        // Without TLS support an https address has already failed above, so only plain HTTP
        // reaches here.
        auto* socket = new QTcpSocket(this);
        if (proxy.type() == QNetworkProxy::HttpProxy) {
            // A web proxy is asked for the whole address.
            m_webProxy = proxy;
            // The socket goes to the proxy itself and is given no proxy, so Qt does not tunnel
            // through it too.
            host = proxy.hostName();
            port = proxy.port();
            attach(socket, QNetworkProxy(QNetworkProxy::NoProxy));
        } else {
            // A SOCKS5 proxy, or none, is left to the socket.
            attach(socket, proxy);
        }
        QObject::connect(socket, &QTcpSocket::connected, this, [this] { sendRequest(); });
        socket->connectToHost(host, port);
    }

    void attach(QTcpSocket* socket, const QNetworkProxy& proxy)
    {
        m_socket = socket;
        socket->setProxy(proxy);
        // Bounding the read buffer holds back data the job has not yet taken.
        socket->setReadBufferSize(kSocketBuffer);
        QObject::connect(socket, &QTcpSocket::readyRead, this, [this] { onReadyRead(); });
        QObject::connect(socket, &QTcpSocket::disconnected, this, [this] { onClosed(); });
        QObject::connect(socket, &QTcpSocket::errorOccurred, this,
                         [this](QAbstractSocket::SocketError error) { onSocketError(error); });
    }

    void sendRequest()
    {
        // The socket may already have been dropped by a failure or a redirect when this signal
        // arrives.
        if (m_socket)
            m_socket->write(requestHead(m_url, m_request.extraFields, m_webProxy));
    }

    void onReadyRead()
    {
        // Reads until the socket is empty, the transfer ends or the connection changes.
        while (!m_finished && m_socket) {
            QTcpSocket* socket = m_socket;
            const qint64 n = socket->read(m_buffer.data(), m_buffer.size());
            if (n <= 0)
                break;
            m_lastData.restart();
            consume(m_buffer.constData(), qsizetype(n));
            // consume() may have redirected, which replaces m_socket; the old socket's remaining
            // bytes are not parsed.
            if (m_socket != socket)
                break;  // redirected: the rest belonged to the old connection
        }
        // Progress is only told once the head is known, with the length the head declared.
        if (!m_finished && m_reader.headReady())
            Q_EMIT progress(m_result.received, m_reader.declaredLength());
    }

    void consume(const char* data, qsizetype size)
    {
        qsizetype used = 0;
        // The reader may stop partway through a chunk, so the loop goes on until every byte is
        // used or the transfer ends.
        while (used < size && !m_finished) {
            const bool hadHead = m_reader.headReady();
            used += m_reader.read(data + used, size - used, m_bodyOut);
            // takeBody refused the data and already failed the transfer.
            if (m_finished)
                return;  // the body was refused
            if (m_reader.failed()) {
                fail(QNetworkReply::ProtocolFailure, QStringLiteral("サーバーの応答を読めません"));
                return;
            }
            // hadHead makes takeHead run exactly once, when the head first becomes ready on this
            // connection.
            if (!hadHead && m_reader.headReady() && !takeHead())
                return;
            if (m_reader.complete()) {
                complete();
                return;
            }
        }
    }

    // Looks at the head before any of the body is taken; false when the
    // transfer does not go on with this connection.
    bool takeHead()
    {
        const HttpHead& head = m_reader.head();
        // The head is recorded before any decision, so a result that fails here still carries it.
        m_result.head = ResponseHead{head.status, m_reader.declaredLength(), head.values("accept-ranges").contains("bytes"),
                                     head.field("etag"), head.field("last-modified"), head.field("content-range")};
        if (isRedirect(head.status) && head.has("location")) {
            redirect(QString::fromUtf8(head.field("location")));
            return false;
        }
        // The status itself is the error number, which failureOf turns into HttpStatus for 400 to
        // 599.
        if (head.status >= 400) {
            fail(head.status, (QString::number(head.status) + QLatin1Char(' ') + QString::fromUtf8(head.reason)).trimmed());
            return false;
        }
        // A body held in memory that declares more than kMaxHeldBody is refused before any of it
        // is taken.
        if (!m_request.sink && m_reader.declaredLength() > kMaxHeldBody) {
            failTooLarge();
            return false;
        }
        // The caller's check may refuse the head, with its text as the error.
        if (m_request.checkHead) {
            const QString refusal = m_request.checkHead(m_result.head);
            if (!refusal.isEmpty()) {
                fail(FetchResult::kRefused, refusal);
                return false;
            }
        }
        return true;
    }

    void redirect(const QString& location)
    {
        // A relative Location is resolved against the current address.
        const QUrl target = m_url.resolved(QUrl(location));
        if (++m_redirects > kMostRedirects) {
            fail(QNetworkReply::TooManyRedirectsError, QStringLiteral("転送が多すぎます"));
            return;
        }
        // An HTTPS transfer may only be redirected to HTTPS.
        if (m_url.scheme().toLower() == QLatin1String("https") && target.scheme().toLower() != QLatin1String("https")) {
            fail(QNetworkReply::InsecureRedirectError, QStringLiteral("安全でない転送先です"));
            return;
        }
        // The old connection is dropped before the new one opens, which onReadyRead notices by the
        // changed m_socket.
        dropSocket();
        open(target);
    }

    bool takeBody(const char* data, qsizetype size)
    {
        if (m_request.sink) {
            // A short write to the sink counts as a write error with the sink's own text.
            if (m_request.sink->write(data, size) != size) {
                fail(FetchResult::kWriteError, m_request.sink->errorString());
                return false;
            }
        } else {
            // The memory limit is checked on every piece, which also covers bodies whose length
            // was not declared.
            if (m_body.size() + size > kMaxHeldBody) {
                failTooLarge();
                return false;
            }
            m_body.append(data, size);
        }
        // received counts body bytes across all chunks for progress.
        m_result.received += size;
        return true;
    }

    void failTooLarge() { fail(FetchResult::kTooLarge, QStringLiteral("ページが大きすぎます")); }

    void onClosed()
    {
        if (m_finished || !m_socket)
            return;
        // Bytes the socket still holds are parsed first, since they may complete or fail the
        // transfer.
        onReadyRead();  // what the connection delivered before it ended
        if (m_finished)
            return;
        // Telling the reader lets a body delimited by the end of the connection count as complete.
        m_reader.connectionClosed();
        if (m_reader.complete()) {
            complete();
            return;
        }
        const qint64 declared = m_reader.declaredLength();
        QString text = QStringLiteral("受信が途中で切れました");
        // Without a head the socket's own error text is used, or a plain cut-off text when it has
        // none; with a declared length the bytes received and declared are added.
        if (!m_reader.headReady())
            text = m_socket->errorString().isEmpty() ? QStringLiteral("接続が切れました") : m_socket->errorString();
        else if (declared >= 0)
            text += QStringLiteral("（%1 / %2 バイト）").arg(m_reader.bodyReceived()).arg(declared);
        fail(QNetworkReply::RemoteHostClosedError, text);
    }

    void onSocketError(QAbstractSocket::SocketError error)
    {
        if (m_finished || !m_socket)
            return;
        // A remote close goes the close path, so that data already delivered and close-delimited
        // bodies are still handled.
        if (error == QAbstractSocket::RemoteHostClosedError) {
            onClosed();
            return;
        }
        fail(errorNumberOf(error), m_socket->errorString());
    }

    // At least one millisecond, so a remainder of zero still fires.
    void armTimer(qint64 ms) { m_timer.start(std::chrono::milliseconds(std::max<qint64>(1, ms))); }

    // A body written to a sink may take as long as it likes while data keeps
    // coming; anything else must be done within the time-out. The timer is
    // checked against the clock, so it never ends a transfer early.
    void onTimer()
    {
        if (m_finished)
            return;
        // Example: a 60-second time-out with a sink and the last data 45 seconds ago re-arms for
        // the remaining 15 seconds.
        const qint64 since = m_request.sink ? m_lastData.elapsed() : m_started.elapsed();
        if (since < m_timeoutMs) {
            armTimer(m_timeoutMs - since);
            return;
        }
        fail(QNetworkReply::TimeoutError, QStringLiteral("タイムアウトしました"));
    }

    void complete()
    {
        // A last progress signal with the final count comes before the outcome.
        Q_EMIT progress(m_result.received, m_reader.declaredLength());
        m_result.outcome = FetchOutcome::Succeeded;
        m_result.url = m_url.toString();
        // A body written to a sink is not kept; a held one becomes text or stays bytes by the
        // request's mode.
        if (!m_request.sink) {
            if (m_request.mode == BodyMode::Text)
                m_result.text = decodeBody(m_body, m_reader.head().field("content-type"));
            else
                m_result.body = m_body;
            m_body.clear();
        }
        finishTransfer();
    }

    void fail(int error, const QString& text)
    {
        if (m_finished)
            return;
        // An error number of 0 becomes UnknownNetworkError, so a failed result always carries a
        // non-zero error.
        m_result.error = error == 0 ? QNetworkReply::UnknownNetworkError : error;
        m_result.outcome = FetchOutcome::Failed;
        m_result.failure = failureOf(m_result.error);
        m_result.errorText = text;
        m_result.url = m_url.toString();
        // A failed result never carries a partial body or text.
        m_result.body.clear();
        m_result.text.clear();
        m_body.clear();
        finishTransfer();
    }

    // Ends the transfer; the outcome is told at once, or, while the job is
    // still being started, from the event loop.
    void finishTransfer()
    {
        m_finished = true;
        m_timer.stop();
        dropSocket();
        // While still inside the constructor, finish is queued so that it reaches the caller after
        // start() returns.
        if (m_starting)
            QMetaObject::invokeMethod(this, [this] { finish(m_result); }, Qt::QueuedConnection);
        else
            finish(m_result);
    }

    void dropSocket()
    {
        if (!m_socket)
            return;
        QTcpSocket* socket = m_socket;
        m_socket = nullptr;
        // Signals are disconnected before abort, so the abort's own disconnected or error signals
        // never reach this job.
        socket->disconnect(this);
        socket->abort();
        // deleteLater, because this may run inside one of that socket's own signals.
        socket->deleteLater();
    }

    FetchRequest m_request;
    qint64 m_timeoutMs;
    QUrl m_url;
    QNetworkProxy m_webProxy{QNetworkProxy::NoProxy};  // a web proxy asked for whole addresses
    // A QPointer, so it reads as null if the socket is destroyed elsewhere.
    QPointer<QTcpSocket> m_socket;
    HttpResponseReader m_reader;
    HttpResponseReader::BodyOut m_bodyOut;
    QByteArray m_buffer;
    QByteArray m_body;
    int m_redirects = 0;
    QTimer m_timer;
    QElapsedTimer m_started;
    QElapsedTimer m_lastData;
    FetchResult m_result;
    // Every handler checks it first, so a late signal after the end does nothing.
    bool m_finished = false;  // the transfer is over (its outcome may still be on its way)
    // True only while the constructor runs open().
    bool m_starting = false;
};

}  // namespace

QString decodeBody(const QByteArray& body, const QByteArray& contentType)
{
    const QByteArray charset = charsetOf(contentType);
    if (!charset.isEmpty()) {
        // The charset is looked up by name; an unknown one makes the decoder invalid and the body
        // falls back to UTF-8.
        QStringDecoder decoder(charset.constData());
        if (decoder.isValid())
            return decoder.decode(body);
    }
    return QString::fromUtf8(body);
}

NetworkWebClient::NetworkWebClient() = default;
NetworkWebClient::~NetworkWebClient() = default;

std::unique_ptr<FetchJob> NetworkWebClient::start(const FetchRequest& request)
{
    // The transfer is already under way when the job is returned, and its result arrives through
    // its finish signal.
    return std::make_unique<NetworkFetch>(request);
}

}  // namespace tolvanir
