#include "core/speech_dispatcher.h"

#include <libspeechd.h>

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdlib>
#include <mutex>
#include <optional>

namespace tolvanir {
namespace {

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

    // Cancelling first lets the new announcement take the place of one of
    // ours that has not been spoken yet; other programs' speech stays.
    bool send(const QByteArray& text)
    {
        return spd_cancel(m_spd) == 0 && spd_say(m_spd, SPD_MESSAGE, text.constData()) >= 0;
    }

    SPDConnection* m_spd = nullptr;
};

}  // namespace

struct SpeechDispatcher::Shared {
    std::mutex mutex;
    std::condition_variable changed;
    std::optional<QByteArray> pending;  // the newest text not yet taken by the worker
    quint64 requested = 0;              // number of the newest request
    quint64 answered = 0;               // number of the request last answered
    bool lastOk = false;
    bool working = false;               // the worker is talking to the service
    bool overdue = false;               // ... and has not answered in time
    bool stop = false;

    void work()
    {
        Connection connection;
        std::unique_lock lock(mutex);
        for (;;) {
            changed.wait(lock, [this] { return stop || pending; });
            if (stop)
                return;
            const QByteArray text = *std::exchange(pending, std::nullopt);
            const quint64 number = requested;
            working = true;
            lock.unlock();
            const bool ok = connection.say(text);
            lock.lock();
            working = false;
            overdue = false;
            answered = number;
            lastOk = ok;
            changed.notify_all();
        }
    }
};

SpeechDispatcher::SpeechDispatcher(int answerMilliseconds)
    : m_shared(std::make_shared<Shared>()), m_answerMilliseconds(answerMilliseconds)
{
    // A service that goes away closes the socket under a write; that must
    // fail the write, not end the program.
    std::signal(SIGPIPE, SIG_IGN);
    m_worker = std::thread([shared = m_shared] { shared->work(); });
}

SpeechDispatcher::~SpeechDispatcher()
{
    bool stuck = false;
    {
        std::lock_guard lock(m_shared->mutex);
        m_shared->stop = true;
        stuck = m_shared->working;
        m_shared->changed.notify_all();
    }
    // A worker held up by the service is left to end with the program; it
    // owns its share of the state.
    if (stuck)
        m_worker.detach();
    else
        m_worker.join();
}

bool SpeechDispatcher::say(const QString& text)
{
    Shared& s = *m_shared;
    std::unique_lock lock(s.mutex);
    if (s.overdue)
        return false;
    s.pending = text.toUtf8();
    const quint64 number = ++s.requested;
    s.changed.notify_all();
    const bool answered = s.changed.wait_for(lock, std::chrono::milliseconds(m_answerMilliseconds),
                                             [&] { return s.answered >= number; });
    if (answered)
        return s.lastOk;
    // Not answered in time: this text is not spoken late.
    s.pending.reset();
    s.overdue = s.working;
    return false;
}

}  // namespace tolvanir
