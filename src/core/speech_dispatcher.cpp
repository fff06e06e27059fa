// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/speech_dispatcher.h"

#include <QObject>
#include <QTimer>

#include <libspeechd.h>

#include <algorithm>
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

// What became of the language on the way: set anew on the connection for
// this text (its voices not yet looked at), refused by the service, or as
// before.
enum class LanguageChange { None, Set, Refused };

// The connection, used by the worker thread only. It keeps the language it
// last set, and sets it again before a text of another language, on this
// connection as on the next one opened.
class Connection {
public:
    ~Connection() { close(); }

    // False when the service could not be reached.
    bool say(const QByteArray& text, const QByteArray& language, LanguageChange& change)
    {
        if (m_spd && speak(text, language, change))
            return true;
        close();
        return open() && speak(text, language, change);
    }

    // Whether the service's voices include one of the language. A service
    // that cannot list them is taken to have one: nothing is known missing.
    bool hasVoice(const QByteArray& language)
    {
        SPDVoice** voices = m_spd ? spd_list_synthesis_voices(m_spd) : nullptr;
        if (!voices)
            return true;
        const QByteArray wanted = primaryLanguage(language.constData());
        bool found = false;
        for (SPDVoice** voice = voices; *voice && !found; ++voice)
            found = primaryLanguage((*voice)->language) == wanted;
        free_spd_voices(voices);
        return found;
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

    bool speak(const QByteArray& text, const QByteArray& language, LanguageChange& change)
    {
        change = LanguageChange::None;
        if (language != m_language) {
            // A language the service refuses leaves it speaking with the
            // voice it has; the text still goes out, and is not held back
            // by asking again before every text.
            const bool taken = spd_set_language(m_spd, language.constData()) == 0;
            m_language = language;
            change = taken ? LanguageChange::Set : LanguageChange::Refused;
        }
        return spd_say(m_spd, SPD_MESSAGE, text.constData()) >= 0;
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
    using Milliseconds = std::chrono::milliseconds;

    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Utterance> queue;            // said, not yet taken by the worker
    std::optional<Utterance> inFlight;      // the one the worker is handing over
    bool listingVoices = false;             // the worker asks for the service's voices
    SteadyClock::time_point busySince;      // since when it waits for the service
    Milliseconds allowance{0};              // how long it may wait before it counts as stuck
    bool abandoned = false;                 // the service stopped answering; its texts went back
    bool stop = false;
    QObject* receiver = nullptr;
    Milliseconds stuck{1000};               // allowed for a text
    Milliseconds listing{15000};            // allowed for the voices: a service loads them at the first asking

    bool busy() const { return inFlight || listingVoices; }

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

    // A service that has not answered within the allowance: every text
    // waiting for it goes back. Otherwise, while texts wait for a busy
    // worker, how long it has left. Called with the mutex held.
    std::optional<Milliseconds> abandonIfStuck()
    {
        if (abandoned || !busy())
            return std::nullopt;
        const auto waited = std::chrono::duration_cast<Milliseconds>(SteadyClock::now() - busySince);
        if (waited < allowance)
            return allowance - waited;
        abandoned = true;
        if (inFlight)
            giveBack(*inFlight);
        while (!queue.empty()) {
            giveBack(std::move(queue.front()));
            queue.pop_front();
        }
        return std::nullopt;
    }

    void startWaiting(Milliseconds allowed)
    {
        busySince = SteadyClock::now();
        allowance = allowed;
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
            startWaiting(stuck);
            const Utterance said = *inFlight;
            lock.unlock();
            LanguageChange change = LanguageChange::None;
            const bool ok = connection.say(said.text.toUtf8(), said.language.toUtf8(), change);
            lock.lock();
            if (!ok && !abandoned)
                giveBack(std::move(*inFlight));
            inFlight.reset();
            abandoned = false;
            if (ok && change == LanguageChange::Refused)
                tellNoVoice(said);
            if (ok && change == LanguageChange::Set)
                checkVoices(connection, said, lock);
        }
    }

    // After the first text of a language went out: whether the service has
    // a voice for it. Listing the voices can take seconds (a service loads
    // them when first asked), so the text does not wait for it; the texts
    // said meanwhile wait, for the listing's own allowance.
    void checkVoices(Connection& connection, const Utterance& said, std::unique_lock<std::mutex>& lock)
    {
        listingVoices = true;
        startWaiting(listing);
        lock.unlock();
        const bool found = connection.hasVoice(said.language.toUtf8());
        lock.lock();
        listingVoices = false;
        abandoned = false;
        if (!found)
            tellNoVoice(said);
    }
};

SpeechDispatcher::SpeechDispatcher(int stuckMilliseconds, int voiceListMilliseconds)
    : m_shared(std::make_shared<Shared>()), m_receiver(new QObject)
{
    m_shared->stuck = std::chrono::milliseconds(stuckMilliseconds);
    m_shared->listing = std::chrono::milliseconds(std::max(stuckMilliseconds, voiceListMilliseconds));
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
        stuck = m_shared->busy();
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
    {
        std::lock_guard lock(m_shared->mutex);
        m_shared->abandonIfStuck();
        if (m_shared->abandoned)
            return false;
        m_shared->queue.push_back({text, language, std::move(undelivered), std::move(noVoice)});
        m_shared->changed.notify_all();
    }
    // Should the service stop answering now, this text goes back in time.
    watch(m_shared->stuck + std::chrono::milliseconds(50));
    return true;
}

// Looks at the worker after `after`, and again for as long as texts wait
// for it while it is still within its allowance.
void SpeechDispatcher::watch(std::chrono::milliseconds after)
{
    QTimer::singleShot(after, m_receiver, [this] {
        std::optional<std::chrono::milliseconds> left;
        {
            std::lock_guard lock(m_shared->mutex);
            left = m_shared->abandonIfStuck();
            if (m_shared->queue.empty() && !m_shared->inFlight)
                left.reset();
        }
        if (left)
            watch(*left + std::chrono::milliseconds(50));
    });
}

}  // namespace tolvanir
