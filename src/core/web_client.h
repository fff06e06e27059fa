#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QIODevice;

namespace tolvanir {

enum class BodyMode { Text, Bytes };

// What the head of the final answer (after redirects) said.
struct ResponseHead {
    int status = 0;             // 0 until a head arrived
    qint64 length = -1;         // Content-Length; -1 when none was declared
    bool acceptsRanges = false; // Accept-Ranges: bytes
    QByteArray etag;
    QByteArray lastModified;
    QByteArray contentRange;
};

struct FetchRequest {
    QString url;
    int timeoutSeconds = 60;
    BodyMode mode = BodyMode::Text;
    // When set, the body is written here as it arrives instead of being kept
    // in the result, and the time-out counts from the last data received.
    QIODevice* sink = nullptr;
    // More request header lines, each ending in CRLF.
    QByteArray extraFields;
    // Looks at the head of the final answer before any of its body reaches
    // the sink; a text that is not empty ends the transfer as a failure
    // (FetchFailure::Refused) with that text.
    std::function<QString(const ResponseHead&)> checkHead;
};

enum class FetchOutcome { Succeeded, Failed, Cancelled };

// Why a transfer failed; the result's text says it in words.
enum class FetchFailure {
    None,
    BadAddress,         // not http or https, or an address that cannot be asked for
    HostNotFound,
    ConnectionRefused,
    ConnectionFailed,   // no connection for another reason
    Certificate,        // the server's certificate is not trusted
    SecureConnection,   // the TLS handshake or the encrypted connection failed
    CutOff,             // the body ended before it was complete
    TimedOut,
    TooLarge,           // a body held in memory beyond its cap
    HttpStatus,         // a status of 400 or more
    BadRedirect,        // too many, or to an address that may not be followed
    BadAnswer,          // the server's answer cannot be read
    Refused,            // checkHead refused the answer
    WriteError,         // the sink refused data
    Other,
};

struct FetchResult {
    FetchOutcome outcome = FetchOutcome::Failed;
    FetchFailure failure = FetchFailure::None;
    // 0 on success. Otherwise a network error number (the numbers of
    // QNetworkReply::NetworkError), or the HTTP status for a status of 400 or
    // more, or kWriteError when the sink refused data, or kTooLarge.
    int error = 0;
    QString errorText;
    QByteArray body;  // BodyMode::Bytes without a sink
    QString text;     // BodyMode::Text: decoded from the declared charset, else UTF-8
    QString url;      // the address the body came from, after redirects
    qint64 received = 0;
    ResponseHead head; // kept after a failure too

    bool ok() const { return outcome == FetchOutcome::Succeeded; }
    // The transfer stopped early, but what arrived is good as far as it goes.
    bool cutShort() const
    {
        return outcome == FetchOutcome::Failed
            && (failure == FetchFailure::CutOff || failure == FetchFailure::TimedOut);
    }
    static constexpr int kWriteError = -1;
    static constexpr int kTooLarge = -2;  // a body held in memory beyond kMaxHeldBody
    static constexpr int kRefused = -3;   // checkHead refused the answer
};

// A body kept in memory (a page, or bytes without a sink) may hold at most
// this many bytes.
constexpr qint64 kMaxHeldBody = 16 * 1024 * 1024;

// A started transfer. It ends exactly once, succeeded, failed or
// cancelled; finished() tells so, never from inside WebClient::start().
class FetchJob : public QObject {
    Q_OBJECT
public:
    bool isFinished() const { return m_finished; }
    // Complete once finished.
    const FetchResult& result() const { return m_result; }
    // Stops the transfer at once; finished() follows before this returns.
    // The sink is left as it is.
    virtual void cancel() = 0;

Q_SIGNALS:
    // Bytes of the body received so far and the total (-1 when unknown).
    void progress(qint64 received, qint64 total);
    void finished();

protected:
    // Takes the result and emits finished(); only the first call counts.
    void finish(FetchResult result);

private:
    FetchResult m_result;
    bool m_finished = false;
};

// Anonymous web requests (no credentials), redirects followed. A transfer
// succeeds only when the whole body arrived.
class WebClient {
public:
    virtual ~WebClient() = default;
    // Starts a transfer; its end is told by the job, never waited for.
    virtual std::unique_ptr<FetchJob> start(const FetchRequest& request) = 0;
};

}  // namespace tolvanir
