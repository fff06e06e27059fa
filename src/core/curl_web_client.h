// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/curl_fetch_job.h"
#include "core/web_client.h"

#include <memory>

namespace tolvanir {

class CurlEventDriver;
class NetworkConfig;

// The program's transfer settings for its hosts: the connection routes of
// the hosts file, everything else as libcurl and the defaults have it.
CurlTransferSettings transferSettingsFor(const NetworkConfig& network);

// The program's WebClient, on libcurl (see web_client.h for why): every
// transfer runs on one multi handle driven by the Qt event loop of the
// thread that made the client. Pages are asked for in every content coding
// libcurl decodes, broadcasts as stored; http and https only, also after a
// redirect, never from https to http; certificates always checked; the
// proxy variables read as curl reads them.
class CurlWebClient : public WebClient {
public:
    CurlWebClient();
    // With settings of the tests' own (names mapped to addresses, a shorter
    // head deadline); the program uses the defaults.
    explicit CurlWebClient(CurlTransferSettings settings);
    ~CurlWebClient() override;

    std::unique_ptr<FetchJob> start(const FetchRequest& request) override;

private:
    std::shared_ptr<CurlEventDriver> m_driver;
    CurlTransferSettings m_settings;
};

}  // namespace tolvanir
