#pragma once

#include <QByteArray>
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
    // Called as data arrives: bytes received, total bytes (-1 when unknown).
    std::function<void(qint64, qint64)> progress;
    // More request header lines, each ending in CRLF.
    QByteArray extraFields;
    // Looks at the head of the final answer before any of its body reaches
    // the sink; a text that is not empty ends the transfer as a failure
    // (kRefused) with that text.
    std::function<QString(const ResponseHead&)> checkHead;
};

struct FetchResult {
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

    bool ok() const { return error == 0; }
    static constexpr int kWriteError = -1;
    static constexpr int kTooLarge = -2;  // a body held in memory beyond kMaxHeldBody
    static constexpr int kRefused = -3;   // checkHead refused the answer
};

// A body kept in memory (a page, or bytes without a sink) may hold at most
// this many bytes.
constexpr qint64 kMaxHeldBody = 16 * 1024 * 1024;

// A transfer that has been started and can be waited for.
class PendingFetch {
public:
    virtual ~PendingFetch() = default;
    // Blocks the caller until the transfer ends, while the event loop keeps
    // running, so the user can click, type and ask to exit meanwhile.
    virtual FetchResult wait() = 0;
    virtual bool isFinished() const = 0;
};

// Anonymous web requests (no credentials), redirects followed. A transfer
// succeeds only when the whole body arrived.
class WebClient {
public:
    virtual ~WebClient() = default;
    virtual std::unique_ptr<PendingFetch> start(const FetchRequest& request) = 0;

    FetchResult fetch(const FetchRequest& request) { return start(request)->wait(); }
};

}  // namespace tolvanir
