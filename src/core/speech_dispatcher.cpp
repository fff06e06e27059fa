// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/speech_dispatcher.h"

#include <QObject>
#include <QTimer>

#include <libspeechd.h>

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <optional>

namespace tolvanir {
namespace {

using SteadyClock = std::chrono::steady_clock;

// The connection, used by the worker thread only.
class Connection {
public:
    ~Connection() { close(); }

    bool say(const QByteArray& text)
    {
        if (m_spd && send(text))
            return true;
        close();
        return open() && send(text);
    }

private:
    bool open()
    {
        char* error = nullptr;
        m_spd = spd_open2("tolvanir", "main", nullptr, SPD_MODE_SINGLE, nullptr, 1, &error);
        std::free(error);
        if (m_spd && spd_set_language(m_spd, "ja") != 0)
            close();
        return m_spd != nullptr;
    }

    void close()
    {
        if (m_spd)
            spd_close(m_spd);
        m_spd = nullptr;
    }

    bool send(const QByteArray& text) { return spd_say(m_spd, SPD_MESSAGE, text.constData()) >= 0; }

    SPDConnection* m_spd = nullptr;
};

struct Utterance {
    QString text;
    Speech::Undelivered undelivered;
};

}  // namespace

struct SpeechDispatcher::Shared {
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Utterance> queue;            // said, not yet taken by the worker
    std::optional<Utterance> inFlight;      // the one the worker is handing over
    SteadyClock::time_point inFlightSince;
    bool abandoned = false;                 // the service stopped answering; its texts went back
    bool stop = false;
    QObject* receiver = nullptr;

    // Hands an undelivered text back on the receiver's thread. Called with
    // the mutex held.
    void giveBack(Utterance utterance)
    {
        if (stop || !utterance.undelivered)
            return;
        QMetaObject::invokeMethod(
            receiver, [u = std::move(utterance)] { u.undelivered(u.text); }, Qt::QueuedConnection);
    }

    // A service that has not answered for that long: every text waiting for
    // it goes back. Called with the mutex held.
    void abandonIfStuck(std::chrono::milliseconds stuck)
    {
        if (abandoned || !inFlight || SteadyClock::now() - inFlightSince < stuck)
            return;
        abandoned = true;
        giveBack(*inFlight);
        while (!queue.empty()) {
            giveBack(std::move(queue.front()));
            queue.pop_front();
        }
    }

    void work()
    {
        Connection connection;
        std::unique_lock lock(mutex);
        for (;;) {
            changed.wait(lock, [this] { return stop || !queue.empty(); });
            if (stop)
                return;
            inFlight = std::move(queue.front());
            queue.pop_front();
            inFlightSince = SteadyClock::now();
            const QByteArray text = inFlight->text.toUtf8();
            lock.unlock();
            const bool ok = connection.say(text);
            lock.lock();
            if (!ok && !abandoned)
                giveBack(std::move(*inFlight));
            inFlight.reset();
            abandoned = false;
        }
    }
};

SpeechDispatcher::SpeechDispatcher(int stuckMilliseconds)
    : m_shared(std::make_shared<Shared>()), m_receiver(new QObject), m_stuckMilliseconds(stuckMilliseconds)
{
    // A service that goes away closes the socket under a write; that must
    // fail the write, not end the program.
    std::signal(SIGPIPE, SIG_IGN);
    m_shared->receiver = m_receiver;
    m_worker = std::thread([shared = m_shared] { shared->work(); });
}

SpeechDispatcher::~SpeechDispatcher()
{
    bool stuck = false;
    {
        std::lock_guard lock(m_shared->mutex);
        m_shared->stop = true;
        stuck = m_shared->inFlight.has_value();
        m_shared->changed.notify_all();
    }
    // A worker held up by the service is left to end with the program; it
    // owns its share of the state and hands nothing back after the stop.
    if (stuck)
        m_worker.detach();
    else
        m_worker.join();
    delete m_receiver;
}

bool SpeechDispatcher::say(const QString& text, Undelivered undelivered)
{
    Shared& s = *m_shared;
    const std::chrono::milliseconds stuck(m_stuckMilliseconds);
    std::lock_guard lock(s.mutex);
    s.abandonIfStuck(stuck);
    if (s.abandoned)
        return false;
    s.queue.push_back({text, std::move(undelivered)});
    s.changed.notify_all();
    // Should the service stop answering now, this text goes back in time.
    QTimer::singleShot(stuck + std::chrono::milliseconds(50), m_receiver, [shared = m_shared, stuck] {
        std::lock_guard lock(shared->mutex);
        shared->abandonIfStuck(stuck);
    });
    return true;
}

}  // namespace tolvanir
