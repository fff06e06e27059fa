// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/curl_web_client.h"

#include "core/curl_event_driver.h"

namespace tolvanir {

CurlWebClient::CurlWebClient() : CurlWebClient(CurlTransferSettings()) {}

CurlWebClient::CurlWebClient(CurlTransferSettings settings)
    : m_driver(std::make_shared<CurlEventDriver>()), m_settings(std::move(settings))
{
}

CurlWebClient::~CurlWebClient() = default;

std::unique_ptr<FetchJob> CurlWebClient::start(const FetchRequest& request)
{
    return std::make_unique<CurlFetchJob>(m_driver, request, m_settings);
}

}  // namespace tolvanir
