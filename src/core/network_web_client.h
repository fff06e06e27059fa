#pragma once

#include "core/web_client.h"

#include <QNetworkAccessManager>

namespace tolvanir {

// WebClient over QNetworkAccessManager; waits run a local event loop.
class NetworkWebClient : public WebClient {
public:
    NetworkWebClient();
    ~NetworkWebClient() override;

    std::unique_ptr<PendingFetch> start(const FetchRequest& request) override;

private:
    QNetworkAccessManager m_manager;
};

// Decodes a body by the charset of a Content-Type header value; UTF-8 when
// none is declared or the charset is unknown.
QString decodeBody(const QByteArray& body, const QByteArray& contentType);

}  // namespace tolvanir
