// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/response_head_reader.h"

#include "core/text_numbers.h"

namespace tolvanir {
namespace {

// Leading spaces and tabs are dropped, and trailing ones along with CR and LF, so a line handed
// over with its "\r\n" compares clean.
QByteArrayView trimmed(QByteArrayView text)
{
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && (text[from] == ' ' || text[from] == '\t'))
        ++from;
    while (to > from && (text[to - 1] == ' ' || text[to - 1] == '\t' || text[to - 1] == '\r' || text[to - 1] == '\n'))
        --to;
    return text.sliced(from, to - from);
}

// The three digits after "HTTP/x " of a status line; 0 when there are none.
int statusOf(QByteArrayView line)
{
    // Traced: "HTTP/1.1 200 OK" has its blank at 8, the digits 200 and a blank after them, giving
    // 200; "HTTP/2 404" ends right after the digits, giving 404; "HTTP/1.1 2000" gives 0.
    const qsizetype blank = line.indexOf(' ');
    if (blank < 0 || line.size() < blank + 4)
        return 0;
    int status = 0;
    for (qsizetype i = blank + 1; i < blank + 4; ++i) {
        if (line[i] < '0' || line[i] > '9')
            return 0;
        status = status * 10 + (line[i] - '0');
    }
    if (line.size() > blank + 4 && line[blank + 4] != ' ' && line[blank + 4] != '\r' && line[blank + 4] != '\n')
        return 0;
    return status;
}

// Whether a comma-separated list holds a token, compared without case.
bool listHolds(QByteArrayView list, QByteArrayView token)
{
    qsizetype from = 0;
    // The "<=" lets the item after a last comma, or an empty list, be looked at once; "none,
    // bytes" matches at its second item.
    while (from <= list.size()) {
        qsizetype comma = list.indexOf(',', from);
        if (comma < 0)
            comma = list.size();
        if (trimmed(list.sliced(from, comma - from)).compare(token, Qt::CaseInsensitive) == 0)
            return true;
        from = comma + 1;
    }
    return false;
}

// Whether a comma-separated list of codings names any but identity.
bool namesCoding(QByteArrayView list)
{
    qsizetype from = 0;
    while (from <= list.size()) {
        qsizetype comma = list.indexOf(',', from);
        if (comma < 0)
            comma = list.size();
        const QByteArrayView token = trimmed(list.sliced(from, comma - from));
        // Empty items are skipped: "identity, gzip" names a coding, while "" and "identity," do
        // not.
        if (!token.isEmpty() && token.compare(QByteArrayView("identity"), Qt::CaseInsensitive) != 0)
            return true;
        from = comma + 1;
    }
    return false;
}

}  // namespace

bool ResponseHeadReader::takeLine(QByteArrayView line)
{
    // A status line resets the reader, so the fields of an interim or redirect head never carry
    // into the final one; it must begin the line, with no leading blank.
    if (line.startsWith("HTTP/")) {
        startHead(line);
        return false;
    }
    if (trimmed(line).isEmpty())
        return true;
    takeField(line);
    return false;
}

void ResponseHeadReader::startHead(QByteArrayView statusLine)
{
    *this = ResponseHeadReader();
    // The reset clears every field and flag before the status is read; a malformed status line
    // gives 0.
    m_status = statusOf(trimmed(statusLine));
}

void ResponseHeadReader::takeField(QByteArrayView line)
{
    const qsizetype colon = line.indexOf(':');
    // Skips lines with no colon and lines whose colon comes first, which have no name.
    if (colon <= 0)
        return;
    const QByteArrayView name = trimmed(line.first(colon));
    const QByteArrayView whole = trimmed(line.sliced(colon + 1));
    const QByteArray value = whole.first(std::min(whole.size(), kMostFieldBytes)).toByteArray();
    auto is = [&](const char* wanted) { return name.compare(QByteArrayView(wanted), Qt::CaseInsensitive) == 0; };
    // Names compare without case. A repeated field keeps its last value, with two exceptions:
    // Accept-Ranges stays on once any occurrence lists bytes, and Transfer-Encoding is set by any
    // value.
    if (is("location"))
        m_location = value;
    else if (is("content-length"))
        m_contentLength = value;
    else if (is("content-encoding"))
        m_contentEncoding = value;
    else if (is("transfer-encoding"))
        m_transferEncoding = true;
    else if (is("accept-ranges"))
        m_acceptsRanges = m_acceptsRanges || listHolds(value, "bytes");
    else if (is("etag"))
        m_etag = value;
    else if (is("last-modified"))
        m_lastModified = value;
    else if (is("content-range"))
        m_contentRange = value;
    else if (is("content-type"))
        m_contentType = value;
}

bool ResponseHeadReader::isRedirect() const
{
    // A 3xx without a Location, and 304, count as final heads.
    return m_status >= 300 && m_status < 400 && m_status != 304 && !m_location.isEmpty();
}

ResponseHead ResponseHeadReader::head() const
{
    ResponseHead head;
    head.status = m_status;
    // "gzip" marks the body as encoded; "identity" or no field at all does not.
    head.encoded = namesCoding(m_contentEncoding);
    // A transfer coding frames the body itself; a content coding is undone,
    // so the declared length is not the length the caller receives.
    if (!m_transferEncoding && !head.encoded)
        head.length = decimalDigits(m_contentLength);
    head.acceptsRanges = m_acceptsRanges;
    head.etag = m_etag;
    head.lastModified = m_lastModified;
    head.contentRange = m_contentRange;
    head.contentType = m_contentType;
    return head;
}

}  // namespace tolvanir
