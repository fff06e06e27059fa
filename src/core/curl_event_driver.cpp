// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/curl_event_driver.h"

#include <QSocketNotifier>

#include <mutex>

namespace tolvanir {

// The notifiers of one socket libcurl waits on. A notifier that is no longer
// wanted is switched off at once and deleted by the event loop, since it may
// be the one whose signal is being handled.
struct CurlEventDriver::Watch {
    // Bridges libcurl's multi socket interface to the Qt event loop. libcurl reports through
    // onSocket which directions of which socket it waits on. watchSocket keeps one Watch per
    // socket, stored in libcurl with curl_multi_assign and handed back on later calls, while
    // onTimer arms one single-shot QTimer. Notifier activations and the timer both go through act,
    // which runs curl_multi_socket_action and then gives each finished easy handle to the
    // CurlTransfer found through CURLOPT_PRIVATE.
    QSocketNotifier* read = nullptr;
    QSocketNotifier* write = nullptr;
};

namespace {

void dropNotifier(QSocketNotifier*& notifier)
{
    if (!notifier)
        return;
    notifier->setEnabled(false);
    notifier->deleteLater();
    notifier = nullptr;
}

}  // namespace

CurlEventDriver::CurlEventDriver()
{
    static std::once_flag once;
    // curl_global_init must run once in the process before any handle is made; call_once has the
    // first driver do it and later drivers skip it.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    m_multi = curl_multi_init();
    curl_multi_setopt(m_multi, CURLMOPT_SOCKETFUNCTION, &CurlEventDriver::onSocket);
    curl_multi_setopt(m_multi, CURLMOPT_SOCKETDATA, this);
    curl_multi_setopt(m_multi, CURLMOPT_TIMERFUNCTION, &CurlEventDriver::onTimer);
    curl_multi_setopt(m_multi, CURLMOPT_TIMERDATA, this);
    m_timer.setSingleShot(true);
    // A timer expiry reaches libcurl as CURL_SOCKET_TIMEOUT with no events, so it runs whatever
    // time-outs are due.
    QObject::connect(&m_timer, &QTimer::timeout, this, [this] { act(CURL_SOCKET_TIMEOUT, 0); });
}

CurlEventDriver::~CurlEventDriver()
{
    m_timer.stop();
    curl_multi_cleanup(m_multi);  // closes the connections kept for reuse
}

bool CurlEventDriver::add(CURL* easy, CurlTransfer* transfer)
{
    // The transfer pointer rides on the easy handle, so collectDone can find whom to tell.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, static_cast<void*>(transfer));
    return curl_multi_add_handle(m_multi, easy) == CURLM_OK;
}

void CurlEventDriver::remove(CURL* easy)
{
    curl_multi_remove_handle(m_multi, easy);
}

int CurlEventDriver::onSocket(CURL*, curl_socket_t socket, int what, void* driver, void* watch)
{
    static_cast<CurlEventDriver*>(driver)->watchSocket(socket, what, static_cast<Watch*>(watch));
    return 0;
}

int CurlEventDriver::onTimer(CURLM*, long timeoutMs, void* driver)
{
    auto* self = static_cast<CurlEventDriver*>(driver);
    // A negative time-out means libcurl wants no timer. The cap of one day keeps the cast to int
    // in range, e.g. 3,000,000,000 ms becomes 86,400,000.
    if (timeoutMs < 0)
        self->m_timer.stop();
    else
        self->m_timer.start(int(std::min<long>(timeoutMs, 24L * 3600 * 1000)));
    return 0;
}

void CurlEventDriver::watchSocket(curl_socket_t socket, int what, Watch* watch)
{
    if (what == CURL_POLL_REMOVE) {
        if (watch) {
            dropNotifier(watch->read);
            dropNotifier(watch->write);
            delete watch;
        }
        // Clearing the assignment stops libcurl from handing back the deleted Watch for this
        // socket.
        curl_multi_assign(m_multi, socket, nullptr);
        return;
    }
    if (!watch) {
        watch = new Watch;
        curl_multi_assign(m_multi, socket, watch);
    }
    // CURL_POLL_INOUT wants both directions, so a change from IN to OUT drops the read notifier
    // and makes a write one.
    const bool wantRead = what == CURL_POLL_IN || what == CURL_POLL_INOUT;
    const bool wantWrite = what == CURL_POLL_OUT || what == CURL_POLL_INOUT;
    if (wantRead && !watch->read) {
        watch->read = new QSocketNotifier(qintptr(socket), QSocketNotifier::Read, this);
        QObject::connect(watch->read, &QSocketNotifier::activated, this,
                         [this, socket] { act(socket, CURL_CSELECT_IN); });
    } else if (!wantRead) {
        dropNotifier(watch->read);
    }
    if (wantWrite && !watch->write) {
        watch->write = new QSocketNotifier(qintptr(socket), QSocketNotifier::Write, this);
        QObject::connect(watch->write, &QSocketNotifier::activated, this,
                         [this, socket] { act(socket, CURL_CSELECT_OUT); });
    } else if (!wantWrite) {
        dropNotifier(watch->write);
    }
}

void CurlEventDriver::act(curl_socket_t socket, int events)
{
    // A job finishing below may drop the last other owner of the driver.
    const std::shared_ptr<CurlEventDriver> keep = shared_from_this();
    int running = 0;
    // The running count goes unused: finished transfers are found through the message queue
    // instead.
    curl_multi_socket_action(m_multi, socket, events, &running);
    collectDone();
}

void CurlEventDriver::collectDone()
{
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(m_multi, &left)) {
        if (message->msg != CURLMSG_DONE)
            continue;
        CURL* easy = message->easy_handle;
        const CURLcode code = message->data.result;
        void* transfer = nullptr;
        curl_easy_getinfo(easy, CURLINFO_PRIVATE, &transfer);
        // The handle is taken off before transferDone, which marks the job as no longer attached;
        // the job may then be destroyed and clean up the easy handle.
        curl_multi_remove_handle(m_multi, easy);
        if (transfer)
            static_cast<CurlTransfer*>(transfer)->transferDone(code);
    }
}

}  // namespace tolvanir
