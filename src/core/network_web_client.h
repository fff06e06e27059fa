#pragma once

#include "core/web_client.h"

namespace tolvanir {

// WebClient speaking HTTP/1.1 (and HTTPS) itself over Qt's sockets, one
// connection per request; waits run a local event loop. It reads with a
// bounded buffer, holds at most kMaxHeldBody bytes of a body kept in memory,
// and counts a transfer as complete only when its whole body arrived.
class NetworkWebClient : public WebClient {
public:
    NetworkWebClient();
    ~NetworkWebClient() override;

    std::unique_ptr<FetchJob> start(const FetchRequest& request) override;
};

// Decodes a body by the charset of a Content-Type header value; UTF-8 when
// none is declared or the charset is unknown.
QString decodeBody(const QByteArray& body, const QByteArray& contentType);

}  // namespace tolvanir
