// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/curl_web_client.h"

#include "core/curl_event_driver.h"
#include "core/network_config.h"

namespace tolvanir {

// Builds the libcurl WebClient. transferSettingsFor turns each hosts-file route into a CONNECT_TO
// entry, e.g. host a, port 80 to b, port 8080 gives "a:80:b:8080". Every job the client starts
// shares its one driver and its settings.
CurlTransferSettings transferSettingsFor(const NetworkConfig& network)
{
    CurlTransferSettings settings;
    for (const ConnectRoute& route : network.connectRoutes()) {
        settings.connectTo.append(route.host.toLatin1() + ':' + QByteArray::number(route.port) + ':'
                                  + route.toHost.toLatin1() + ':' + QByteArray::number(route.toPort));
    }
    return settings;
}

CurlWebClient::CurlWebClient() : CurlWebClient(CurlTransferSettings()) {}

CurlWebClient::CurlWebClient(CurlTransferSettings settings)
    : m_driver(std::make_shared<CurlEventDriver>()), m_settings(std::move(settings))
{
}

CurlWebClient::~CurlWebClient() = default;

std::unique_ptr<FetchJob> CurlWebClient::start(const FetchRequest& request)
{
    // Each job holds a share of the driver, so the driver lives on while any job runs, even after
    // the client is gone.
    return std::make_unique<CurlFetchJob>(m_driver, request, m_settings);
}

}  // namespace tolvanir
