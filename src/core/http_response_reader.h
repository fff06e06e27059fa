#pragma once

#include <QByteArray>
#include <QList>

#include <functional>
#include <utility>

namespace tolvanir {

// The status line and header fields of an HTTP response.
struct HttpHead {
    int status = 0;
    QByteArray reason;
    QList<std::pair<QByteArray, QByteArray>> fields;  // names in lower case, values trimmed

    // The value of the first field of that (lower-case) name; empty when absent.
    QByteArray field(const QByteArray& name) const;
    bool has(const QByteArray& name) const;
    // Every value of that name, comma-separated lists split and trimmed.
    QList<QByteArray> values(const QByteArray& name) const;
};

// Reads one HTTP/1.x response from the bytes of its connection, as they
// arrive: the head (interim 1xx heads are passed over), then the body,
// framed by Content-Length, by the chunked transfer coding, or by the end of
// the connection. A body is complete only when its declared length arrived,
// or its final chunk, or (for a body framed by neither) the connection
// ended. Every size it keeps is bounded.
class HttpResponseReader {
public:
    enum class Framing { NoBody, Length, Chunked, UntilClose };
    // Receives body bytes; returns false to stop reading.
    using BodyOut = std::function<bool(const char* data, qsizetype size)>;

    static constexpr qsizetype kMaxHead = 64 * 1024;

    // Consumes bytes of the connection and returns how many it used: all of
    // them, or fewer when the head has just become complete (look at it, then
    // go on with the rest), when the body is complete, or when reading
    // failed or `out` refused data.
    qsizetype read(const char* data, qsizetype size, const BodyOut& out);

    // The connection ended; completes a body framed by the end of the connection.
    void connectionClosed();

    bool headReady() const { return m_headDone; }
    bool complete() const { return m_state == State::Done; }
    bool failed() const { return m_state == State::Failed; }
    const HttpHead& head() const { return m_head; }
    Framing framing() const { return m_framing; }
    // The declared Content-Length; -1 for chunked or undeclared bodies.
    qint64 declaredLength() const { return m_framing == Framing::Length ? m_length : -1; }
    qint64 bodyReceived() const { return m_received; }

private:
    enum class State { Head, Body, ChunkSize, ChunkData, ChunkDataEnd, Trailer, Done, Failed };

    qsizetype readHead(const char* data, qsizetype size);
    bool parseHead(const QByteArray& head);
    bool chooseFraming();
    qsizetype readBody(const char* data, qsizetype size, const BodyOut& out);
    qsizetype readChunked(const char* data, qsizetype size, const BodyOut& out);
    // Collects one line (up to LF) into m_line; true when it is complete.
    bool takeLine(const char* data, qsizetype size, qsizetype& used, qsizetype limit);
    qsizetype fail();

    State m_state = State::Head;
    bool m_headDone = false;
    HttpHead m_head;
    QByteArray m_headBuffer;
    QByteArray m_line;
    qsizetype m_trailerBytes = 0;
    Framing m_framing = Framing::UntilClose;
    qint64 m_length = -1;
    qint64 m_chunkLeft = 0;
    qint64 m_received = 0;
};

}  // namespace tolvanir
