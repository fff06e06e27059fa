// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QTimer>

#include <curl/curl.h>

#include <memory>

namespace tolvanir {

// A transfer on the driver, told when libcurl is done with it.
class CurlTransfer {
public:
    virtual ~CurlTransfer() = default;
    // The easy handle has left the driver; `code` is libcurl's outcome.
    virtual void transferDone(CURLcode code) = 0;
};

// libcurl's multi interface driven by the Qt event loop of the thread that
// made it: one QSocketNotifier for each socket and direction libcurl waits
// on, and one QTimer for its time-outs, both handed to
// curl_multi_socket_action. No thread of its own and no blocking call, so
// it serves the windows and a QCoreApplication alike. Made with
// std::make_shared; every job keeps it alive while it runs.
class CurlEventDriver : public QObject, public std::enable_shared_from_this<CurlEventDriver> {
public:
    CurlEventDriver();
    ~CurlEventDriver() override;
    CurlEventDriver(const CurlEventDriver&) = delete;
    CurlEventDriver& operator=(const CurlEventDriver&) = delete;

    // Starts a transfer; false when libcurl refused the handle.
    bool add(CURL* easy, CurlTransfer* transfer);
    // Takes a transfer off before it is done; transferDone is not called.
    // Never from inside a libcurl callback.
    void remove(CURL* easy);

private:
    struct Watch;

    static int onSocket(CURL* easy, curl_socket_t socket, int what, void* driver, void* watch);
    static int onTimer(CURLM* multi, long timeoutMs, void* driver);
    void watchSocket(curl_socket_t socket, int what, Watch* watch);
    void act(curl_socket_t socket, int events);
    void collectDone();

    CURLM* m_multi = nullptr;
    QTimer m_timer;
};

}  // namespace tolvanir
