// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/web_client.h"

#include <QByteArray>
#include <QByteArrayView>

namespace tolvanir {

// Builds the heads of the answers of one transfer from the header lines
// libcurl hands over one at a time: a status line, fields, a blank line; an
// interim (1xx) head or a redirect comes before the final one. Only the
// fields the program uses are kept, each at most kMostFieldBytes long.
class ResponseHeadReader {
public:
    static constexpr qsizetype kMostFieldBytes = 8 * 1024;

    // Takes one line; true when it was the blank line that ends a head.
    bool takeLine(QByteArrayView line);

    int status() const { return m_status; }
    // A 1xx head: the real answer follows.
    bool isInterim() const { return m_status >= 100 && m_status < 200; }
    // A 3xx head with a Location (not 304), which libcurl follows.
    bool isRedirect() const;
    QByteArray location() const { return m_location; }

    // The head as the program sees it.
    ResponseHead head() const;

private:
    void startHead(QByteArrayView statusLine);
    void takeField(QByteArrayView line);

    int m_status = 0;
    QByteArray m_location;
    QByteArray m_contentLength;
    QByteArray m_contentEncoding;
    bool m_transferEncoding = false;
    bool m_acceptsRanges = false;
    QByteArray m_etag;
    QByteArray m_lastModified;
    QByteArray m_contentRange;
    QByteArray m_contentType;
};

}  // namespace tolvanir
