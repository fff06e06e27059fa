#include "core/network_web_client.h"

#include <QEventLoop>
#include <QIODevice>
#include <QNetworkReply>
#include <QPointer>
#include <QStringDecoder>
#include <QTimer>

namespace tolvanir {
namespace {

QByteArray charsetOf(const QByteArray& contentType)
{
    for (const QByteArray& part : contentType.split(';')) {
        const QByteArray p = part.trimmed();
        if (p.toLower().startsWith("charset=")) {
            QByteArray value = p.mid(8).trimmed();
            if (value.size() >= 2 && (value.startsWith('"') || value.startsWith('\'')))
                value = value.mid(1, value.size() - 2);
            return value;
        }
    }
    return {};
}

// One transfer: owns its reply and its time-out, collects the result.
class NetworkFetch : public QObject, public PendingFetch {
public:
    NetworkFetch(QNetworkAccessManager& manager, const FetchRequest& request)
        : m_request(request)
    {
        QNetworkRequest req{QUrl(request.url)};
        req.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
        req.setHeader(QNetworkRequest::UserAgentHeader, QByteArrayLiteral("Tolvanir/7.42"));
        m_reply = manager.get(req);
        m_timer.setSingleShot(true);
        m_timer.setInterval(std::max(1, request.timeoutSeconds) * 1000);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { onTimeout(); });
        QObject::connect(m_reply, &QNetworkReply::readyRead, this, [this] { onReadyRead(); });
        QObject::connect(m_reply, &QNetworkReply::downloadProgress, this,
                         [this](qint64 received, qint64 total) { onProgress(received, total); });
        QObject::connect(m_reply, &QNetworkReply::finished, this, [this] { onFinished(); });
        m_timer.start();
    }

    ~NetworkFetch() override
    {
        if (m_reply) {
            m_reply->disconnect(this);
            m_reply->abort();
            m_reply->deleteLater();
        }
    }

    FetchResult wait() override
    {
        if (!m_finished) {
            QEventLoop loop;
            m_loop = &loop;
            loop.exec();
            m_loop = nullptr;
        }
        if (!m_finished)  // the program is ending: the loop was told to quit
            fail(QNetworkReply::OperationCanceledError, QStringLiteral("Operation canceled"));
        return m_result;
    }

    bool isFinished() const override { return m_finished; }

private:
    void onReadyRead()
    {
        if (!m_request.sink || !m_reply)
            return;
        if (m_request.timeoutSeconds > 0)
            m_timer.start();  // the time-out counts from the last data received
        const QByteArray chunk = m_reply->readAll();
        m_result.received += chunk.size();
        if (isErrorStatus())
            return;  // an error page is never written where a broadcast belongs
        if (m_request.sink->write(chunk) != chunk.size())
            fail(FetchResult::kWriteError, m_request.sink->errorString());
    }

    void onProgress(qint64 received, qint64 total)
    {
        if (m_request.progress && !m_finished && !isErrorStatus())
            m_request.progress(received, total);
    }

    void onTimeout()
    {
        fail(QNetworkReply::TimeoutError, QStringLiteral("タイムアウトしました"));
    }

    bool isErrorStatus() const
    {
        return m_reply && m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() >= 400;
    }

    void onFinished()
    {
        if (m_finished || !m_reply)
            return;
        const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status >= 400) {
            const QString reason = QString::fromUtf8(
                m_reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toByteArray());
            fail(status, (QString::number(status) + QLatin1Char(' ') + reason).trimmed());
            return;
        }
        if (m_reply->error() != QNetworkReply::NoError) {
            fail(m_reply->error(), m_reply->errorString());
            return;
        }
        if (m_request.sink) {
            onReadyRead();
            if (m_finished)
                return;
        } else {
            const QByteArray body = m_reply->readAll();
            m_result.received += body.size();
            if (m_request.mode == BodyMode::Text)
                m_result.text = decodeBody(body, m_reply->header(QNetworkRequest::ContentTypeHeader).toByteArray());
            else
                m_result.body = body;
        }
        finish();
    }

    void fail(int error, const QString& text)
    {
        if (m_finished)
            return;
        m_result.error = error == 0 ? QNetworkReply::UnknownNetworkError : error;
        m_result.errorText = text;
        m_result.body.clear();
        m_result.text.clear();
        finish();
    }

    void finish()
    {
        m_finished = true;
        m_timer.stop();
        if (m_reply) {
            QNetworkReply* reply = m_reply;
            m_reply = nullptr;
            reply->disconnect(this);
            if (reply->isRunning())
                reply->abort();
            reply->deleteLater();
        }
        if (m_loop)
            m_loop->quit();
    }

    FetchRequest m_request;
    QPointer<QNetworkReply> m_reply;
    QTimer m_timer;
    QEventLoop* m_loop = nullptr;
    FetchResult m_result;
    bool m_finished = false;
};

}  // namespace

QString decodeBody(const QByteArray& body, const QByteArray& contentType)
{
    const QByteArray charset = charsetOf(contentType);
    if (!charset.isEmpty()) {
        QStringDecoder decoder(charset.constData());
        if (decoder.isValid())
            return decoder.decode(body);
    }
    return QString::fromUtf8(body);
}

NetworkWebClient::NetworkWebClient() = default;
NetworkWebClient::~NetworkWebClient() = default;

std::unique_ptr<PendingFetch> NetworkWebClient::start(const FetchRequest& request)
{
    return std::make_unique<NetworkFetch>(m_manager, request);
}

}  // namespace tolvanir
