/*
 * Parses one HTTP/1.x response as its bytes arrive: read() dispatches on m_state, readHead buffers
 * until the blank line, parseHead splits the status line and fields, and chooseFraming picks how
 * the body ends and sets the next state. readBody counts bytes against Content-Length or takes
 * everything until connectionClosed(). readChunked walks the chunk-size, data, line-end and
 * trailer states, carrying partial lines between calls in m_line through takeLine. Body bytes go
 * to the caller's BodyOut callback. A false return from it, or any malformed or oversized input,
 * moves the reader to Failed through fail(), after which read() consumes nothing.
 */
#include "core/http_response_reader.h"

#include "core/text_numbers.h"

#include <cstring>

namespace tolvanir {
namespace {

// Longest chunk-size or trailer line, its LF included; a longer line fails the read.
constexpr qsizetype kMaxLine = 4096;
// Largest Content-Length accepted, 2^50 bytes; chooseFraming refuses anything larger.
constexpr qint64 kMaxBodyLength = qint64(1) << 50;

bool isTokenChar(char c)
{
    if (c >= '0' && c <= '9')
        return true;
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))
        return true;
    // strchr also finds the terminating NUL, so a zero byte has to be excluded separately.
    return std::strchr("!#$%&'*+-.^_`|~", c) != nullptr && c != '\0';
}

bool isToken(const QByteArray& text)
{
    if (text.isEmpty())
        return false;
    for (char c : text) {
        if (!isTokenChar(c))
            return false;
    }
    return true;
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The size of a chunk-size line ("1a2b;ext"), or -1.
qint64 chunkSizeOf(const QByteArray& line)
{
    // Chunk extensions after ';' are ignored.
    qsizetype end = line.indexOf(';');
    const QByteArray digits = (end < 0 ? line : line.left(end)).trimmed();
    // At most 12 hex digits keep the value below 16^12 = 2^48, so the sum below cannot overflow;
    // e.g. "1a" gives 1*16+10 = 26.
    if (digits.isEmpty() || digits.size() > 12)
        return -1;
    qint64 value = 0;
    for (char c : digits) {
        const int d = hexDigit(c);
        if (d < 0)
            return -1;
        value = value * 16 + d;
    }
    return value;
}

QByteArray withoutLineEnd(QByteArray line)
{
    // Strips an LF and then a CR, so both "\r\n" and a bare "\n" end a line.
    if (line.endsWith('\n'))
        line.chop(1);
    if (line.endsWith('\r'))
        line.chop(1);
    return line;
}

}  // namespace

QByteArray HttpHead::field(const QByteArray& name) const
{
    // Names are stored in lower case, so the caller must pass a lower-case name; the first match
    // wins.
    for (const auto& [n, v] : fields) {
        if (n == name)
            return v;
    }
    return {};
}

bool HttpHead::has(const QByteArray& name) const
{
    for (const auto& f : fields) {
        if (f.first == name)
            return true;
    }
    return false;
}

QList<QByteArray> HttpHead::values(const QByteArray& name) const
{
    QList<QByteArray> out;
    for (const auto& [n, v] : fields) {
        if (n != name)
            continue;
        // Repeated fields and comma lists are flattened together, e.g. "gzip, chunked" gives
        // "gzip" and "chunked".
        for (const QByteArray& part : v.split(','))
            out.append(part.trimmed());
    }
    return out;
}

qsizetype HttpResponseReader::fail()
{
    // Returning 0 makes read() report that nothing was used.
    m_state = State::Failed;
    return 0;
}

qsizetype HttpResponseReader::read(const char* data, qsizetype size, const BodyOut& out)
{
    switch (m_state) {
    case State::Head:
        return readHead(data, size);
    case State::Body:
        return readBody(data, size, out);
    case State::ChunkSize:
    case State::ChunkData:
    case State::ChunkDataEnd:
    case State::Trailer:
        return readChunked(data, size, out);
    case State::Done:
    case State::Failed:
        return 0;
    }
    return 0;
}

qsizetype HttpResponseReader::readHead(const char* data, qsizetype size)
{
    const qsizetype before = m_headBuffer.size();
    // The buffer never grows past kMaxHead, so room is zero once it is full and nothing more is
    // stored.
    const qsizetype room = kMaxHead - before;
    m_headBuffer.append(data, std::min(size, room));
    // The head ends with an empty line; look only where a new one can be.
    const qsizetype from = std::max<qsizetype>(0, before - 3);
    qsizetype end = -1;
    for (qsizetype i = from; i < m_headBuffer.size(); ++i) {
        if (m_headBuffer[i] != '\n')
            continue;
        // LF LF ends a head written with bare line endings.
        if (i >= 1 && m_headBuffer[i - 1] == '\n') {
            end = i + 1;
            break;
        }
        // LF CR LF is the tail of a CRLF CRLF end.
        if (i >= 2 && m_headBuffer[i - 1] == '\r' && m_headBuffer[i - 2] == '\n') {
            end = i + 1;
            break;
        }
    }
    // Bytes beyond room were not stored, but then the buffer is full and the read fails, so
    // counting all of size as used loses nothing a caller needs.
    if (end < 0) {
        if (m_headBuffer.size() >= kMaxHead)
            return fail();
        return size;
    }
    // Only bytes up to the end marker belong to the head; e.g. with 10 bytes buffered before and
    // the end at 25, 15 bytes of this call are used and the rest is left for the next read().
    const qsizetype used = end - before;
    const QByteArray head = m_headBuffer.left(end);
    m_headBuffer.clear();
    if (!parseHead(head))
        return fail();
    if (m_head.status >= 100 && m_head.status < 200) {
        if (m_head.status == 101)
            return fail();  // no protocol switch was asked for
        // The state stays Head and m_headDone stays false, so the next read() parses the head that
        // follows.
        m_head = HttpHead();  // an interim answer: the real one follows
        return used;
    }
    if (!chooseFraming())
        return fail();
    // Set only after framing is chosen, so headReady() never reports an interim head.
    m_headDone = true;
    return used;
}

bool HttpResponseReader::parseHead(const QByteArray& head)
{
    QList<QByteArray> lines = head.split('\n');
    // Adding an LF before stripping makes every piece, the last one too, lose its CR.
    for (QByteArray& line : lines)
        line = withoutLineEnd(line + '\n');
    const QByteArray statusLine = lines.value(0);
    // Requires "HTTP/1." with a space at index 8 and room for a three-digit code at 9 to 11, e.g.
    // "HTTP/1.1 200 OK".
    if (!statusLine.startsWith("HTTP/1.") || statusLine.size() < 12 || statusLine[8] != ' ')
        return false;
    const QByteArray code = statusLine.mid(9, 3);
    // The code must be followed by a space or end the line, so "HTTP/1.1 2000" is refused.
    if (statusLine.size() > 12 && statusLine[12] != ' ')
        return false;
    const qint64 status = decimalDigits(code);
    if (code.size() != 3 || status < 100)
        return false;
    m_head.status = int(status);
    m_head.reason = statusLine.mid(13).trimmed();
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray& line = lines[i];
        if (line.isEmpty())
            continue;
        if ((line[0] == ' ' || line[0] == '\t') && !m_head.fields.isEmpty()) {
            // A folded line continues the field before it.
            m_head.fields.last().second += ' ' + line.trimmed();
            continue;
        }
        const qsizetype colon = line.indexOf(':');
        // A line without a colon, or starting with one, gives an empty name, which isToken
        // refuses.
        const QByteArray name = colon > 0 ? line.left(colon).toLower() : QByteArray();
        if (!isToken(name))
            continue;  // not a field: passed over
        m_head.fields.append({name, line.mid(colon + 1).trimmed()});
    }
    return true;
}

bool HttpResponseReader::chooseFraming()
{
    const int status = m_head.status;
    // 204 and 304 are complete right after the head, whatever their fields say.
    if (status == 204 || status == 304) {
        m_framing = Framing::NoBody;
        m_state = State::Done;
        return true;
    }
    // Transfer-Encoding takes precedence over Content-Length; when chunked is not the last coding,
    // the body runs until the connection closes.
    if (m_head.has("transfer-encoding")) {
        const QList<QByteArray> codings = m_head.values("transfer-encoding");
        if (!codings.isEmpty() && codings.last().toLower() == "chunked") {
            m_framing = Framing::Chunked;
            m_state = State::ChunkSize;
        } else {
            m_framing = Framing::UntilClose;
            m_state = State::Body;
        }
        return true;
    }
    if (m_head.has("content-length")) {
        qint64 length = -1;
        for (const QByteArray& value : m_head.values("content-length")) {
            const qint64 n = decimalDigits(value);
            // Repeated or listed lengths must agree, e.g. "10, 10" reads as 10 but "10, 12" fails.
            if (n < 0 || n > kMaxBodyLength || (length >= 0 && n != length))
                return false;  // unreadable or contradicting lengths
            length = n;
        }
        if (length < 0)
            return false;
        m_framing = Framing::Length;
        m_length = length;
        // A zero length completes the response together with its head.
        m_state = length == 0 ? State::Done : State::Body;
        return true;
    }
    m_framing = Framing::UntilClose;
    m_state = State::Body;
    return true;
}

qsizetype HttpResponseReader::readBody(const char* data, qsizetype size, const BodyOut& out)
{
    qsizetype take = size;
    // Only the bytes still owed are taken, e.g. 100 declared, 90 received and 30 offered gives 10;
    // the rest is returned unused.
    if (m_framing == Framing::Length)
        take = qsizetype(std::min<qint64>(size, m_length - m_received));
    if (take > 0) {
        m_received += take;
        if (out && !out(data, take))
            return fail();
    }
    if (m_framing == Framing::Length && m_received == m_length)
        m_state = State::Done;
    return take;
}

bool HttpResponseReader::takeLine(const char* data, qsizetype size, qsizetype& used, qsizetype limit)
{
    // Searches from used on; without an LF the whole rest goes into m_line to be continued on the
    // next call.
    const void* lf = std::memchr(data + used, '\n', size_t(size - used));
    const qsizetype end = lf ? static_cast<const char*>(lf) - data + 1 : size;
    m_line.append(data + used, end - used);
    used = end;
    // The limit counts the LF and is checked on unfinished lines too, so an endless line fails as
    // soon as it grows past it.
    if (m_line.size() > limit) {
        m_state = State::Failed;
        return false;
    }
    return lf != nullptr;
}

qsizetype HttpResponseReader::readChunked(const char* data, qsizetype size, const BodyOut& out)
{
    qsizetype used = 0;
    while (used < size) {
        switch (m_state) {
        case State::ChunkSize: {
            if (!takeLine(data, size, used, kMaxLine))
                return m_state == State::Failed ? fail() : used;
            const qint64 chunk = chunkSizeOf(withoutLineEnd(m_line));
            m_line.clear();
            if (chunk < 0)
                return fail();
            m_chunkLeft = chunk;
            m_state = chunk == 0 ? State::Trailer : State::ChunkData;
            break;
        }
        case State::ChunkData: {
            // Takes at most what the chunk still lacks, so one call's data can span several chunks
            // through the loop.
            const qsizetype take = qsizetype(std::min<qint64>(size - used, m_chunkLeft));
            m_received += take;
            m_chunkLeft -= take;
            if (out && !out(data + used, take))
                return fail();
            used += take;
            if (m_chunkLeft == 0)
                m_state = State::ChunkDataEnd;
            break;
        }
        case State::ChunkDataEnd: {
            // After chunk data only a line end may follow; a limit of 2 admits just CRLF or LF.
            if (!takeLine(data, size, used, 2))
                return m_state == State::Failed ? fail() : used;
            const bool empty = withoutLineEnd(m_line).isEmpty();
            m_line.clear();
            if (!empty)
                return fail();
            m_state = State::ChunkSize;
            break;
        }
        case State::Trailer: {
            if (!takeLine(data, size, used, kMaxLine))
                return m_state == State::Failed ? fail() : used;
            // Trailer bytes are counted over all its lines and capped at kMaxHead; the trailer
            // fields are not kept.
            m_trailerBytes += m_line.size();
            const bool empty = withoutLineEnd(m_line).isEmpty();
            m_line.clear();
            if (m_trailerBytes > kMaxHead)
                return fail();
            if (empty) {
                m_state = State::Done;
                // Returns at once, so bytes after the final empty line are left to the caller.
                return used;
            }
            break;
        }
        default:
            return used;
        }
    }
    return used;
}

void HttpResponseReader::connectionClosed()
{
    // A closed connection completes only a body framed by it; a Length or chunked body cut short
    // stays incomplete.
    if (m_state == State::Body && m_framing == Framing::UntilClose)
        m_state = State::Done;
}

}  // namespace tolvanir
