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

// The primary language of a tag: "eo" of "eo", "en" of "en-GB" or "en_US".
QByteArray primaryLanguage(const char* tag)
{
    QByteArray language(tag ? tag : "");
    const qsizetype end = language.indexOf('-') >= 0 ? language.indexOf('-') : language.indexOf('_');
    return (end >= 0 ? language.left(end) : language).toLower();
}

// The connection, used by the worker thread only. It keeps the language it
// last set, and sets it again before a text of another language, on this
// connection as on the next one opened.
class Connection {
public:
    ~Connection() { close(); }

    // False when the service could not be reached. `voiceMissing` tells
    // that the text went out without a voice of its language.
    bool say(const QByteArray& text, const QByteArray& language, bool& voiceMissing)
    {
        if (m_spd && speak(text, language, voiceMissing))
            return true;
        close();
        return open() && speak(text, language, voiceMissing);
    }

private:
    bool open()
    {
        char* error = nullptr;
        m_spd = spd_open2("tolvanir", "main", nullptr, SPD_MODE_SINGLE, nullptr, 1, &error);
        std::free(error);
        return m_spd != nullptr;
    }

    void close()
    {
        if (m_spd)
            spd_close(m_spd);
        m_spd = nullptr;
        m_language.clear();
    }

    bool speak(const QByteArray& text, const QByteArray& language, bool& voiceMissing)
    {
        voiceMissing = false;
        if (language != m_language) {
            // A language the service refuses leaves it speaking with the
            // voice it has; the text still goes out, and is not held back
            // by asking again before every text.
            const bool taken = spd_set_language(m_spd, language.constData()) == 0;
            m_language = language;
            voiceMissing = !taken || !hasVoice(language);
        }
        return spd_say(m_spd, SPD_MESSAGE, text.constData()) >= 0;
    }

    // Whether the service's voices include one of the language. A service
    // that cannot list them is taken to have one: nothing is known missing.
    bool hasVoice(const QByteArray& language)
    {
        SPDVoice** voices = spd_list_synthesis_voices(m_spd);
        if (!voices)
            return true;
        const QByteArray wanted = primaryLanguage(language.constData());
        bool found = false;
        for (SPDVoice** voice = voices; *voice && !found; ++voice)
            found = primaryLanguage((*voice)->language) == wanted;
        free_spd_voices(voices);
        return found;
    }

    SPDConnection* m_spd = nullptr;
    QByteArray m_language;  // set on this connection; empty until a text sets it
};

struct Utterance {
    QString text;
    QString language;
    Speech::Undelivered undelivered;
    Speech::NoVoice noVoice;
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

    // Tells the caller the text went out without a voice of its language.
    // Called with the mutex held.
    void tellNoVoice(const Utterance& utterance)
    {
        if (stop || !utterance.noVoice)
            return;
        QMetaObject::invokeMethod(
            receiver, [tell = utterance.noVoice, language = utterance.language] { tell(language); },
            Qt::QueuedConnection);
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
            const QByteArray language = inFlight->language.toUtf8();
            lock.unlock();
            bool voiceMissing = false;
            const bool ok = connection.say(text, language, voiceMissing);
            lock.lock();
            if (!ok && !abandoned)
                giveBack(std::move(*inFlight));
            else if (ok && voiceMissing)
                tellNoVoice(*inFlight);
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

bool SpeechDispatcher::say(const QString& text, const QString& language, Undelivered undelivered,
                           NoVoice noVoice)
{
    Shared& s = *m_shared;
    const std::chrono::milliseconds stuck(m_stuckMilliseconds);
    std::lock_guard lock(s.mutex);
    s.abandonIfStuck(stuck);
    if (s.abandoned)
        return false;
    s.queue.push_back({text, language, std::move(undelivered), std::move(noVoice)});
    s.changed.notify_all();
    // Should the service stop answering now, this text goes back in time.
    QTimer::singleShot(stuck + std::chrono::milliseconds(50), m_receiver, [shared = m_shared, stuck] {
        std::lock_guard lock(shared->mutex);
        shared->abandonIfStuck(stuck);
    });
    return true;
}

}  // namespace tolvanir
