// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QIODevice;

namespace tolvanir {

enum class BodyMode { Text, Bytes };

// A body kept in memory (a page, or bytes without a sink) may hold at most
// this many bytes unless the request names another cap.
constexpr qint64 kMaxHeldBody = 16 * 1024 * 1024;

// What the head of the final answer (after redirects) said.
struct ResponseHead {
    int status = 0;             // 0 until a head arrived
    // The length of the body as the caller receives it: the Content-Length,
    // or -1 when none was declared or the body came in a content coding
    // (it is decoded, so its length is only known at the end).
    qint64 length = -1;
    bool acceptsRanges = false; // Accept-Ranges: bytes
    bool encoded = false;       // a content coding other than identity
    QByteArray etag;
    QByteArray lastModified;
    QByteArray contentRange;
    QByteArray contentType;
};

struct FetchRequest {
    QString url;
    int timeoutSeconds = 60;
    BodyMode mode = BodyMode::Text;
    // When set, the body is written here as it arrives instead of being kept
    // in the result, the body is asked for as stored (identity), and the
    // time-out counts from the last data received. Without it the body is
    // held in memory and asked for in every content coding there is.
    QIODevice* sink = nullptr;
    // More request header lines, each ending in CRLF (Range, If-Range,
    // If-None-Match, If-Modified-Since).
    QByteArray extraFields;
    // Looks at the head of the final answer before any of its body reaches
    // the sink; a text that is not empty ends the transfer as a failure
    // (FetchFailure::Refused) with that text.
    std::function<QString(const ResponseHead&)> checkHead;
    // The most bytes a body held in memory may have.
    qint64 maxHeldBody = kMaxHeldBody;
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
    // A detail for the curious: libcurl's error code, or the HTTP status for
    // FetchFailure::HttpStatus; 0 otherwise.
    int code = 0;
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
};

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
//
// The program's client is CurlWebClient (curl_web_client.h), on libcurl:
// the most tested HTTP client there is. It frames bodies, decodes content
// and transfer codings, races IPv6 and IPv4 (happy eyeballs), checks
// certificates and reads the proxy variables as curl does, all of which a
// client written here would have to get right again.
class WebClient {
public:
    virtual ~WebClient() = default;
    // Starts a transfer; its end is told by the job, never waited for.
    virtual std::unique_ptr<FetchJob> start(const FetchRequest& request) = 0;
};

}  // namespace tolvanir
