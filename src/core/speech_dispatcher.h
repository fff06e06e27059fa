// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/desktop_services.h"

#include <chrono>
#include <memory>
#include <thread>

class QObject;

namespace tolvanir {

// Speech through speech-dispatcher (libspeechd), as the application
// "tolvanir", with the priority "message", each text in the language it was
// said in (the interface's): the connection's language is set before the
// first text and again before a text of another language, and a language
// set is checked against the service's voices. The connection is opened
// when first needed and opened again after the service went away. The
// service's address comes from SPEECHD_ADDRESS, else the user's default.
//
// libspeechd's calls block until the service answers, and a service whose
// sound output hangs may never answer; so say() only puts the text in a
// queue, and a thread of its own hands the texts to the service one after
// the other, in the order they were said. The service's own priorities
// decide what interrupts what. A text the service could not be reached for
// goes back to the caller's `undelivered`. A service that has not answered
// a text for `stuckMilliseconds` counts as out of reach: the texts waiting
// for it go back to their callers, and say() refuses at once until it
// answers. The voices are listed after the first text of a language went
// out, and may take `voiceListMilliseconds` (a service loads its voices when
// first asked: seconds, with espeak-ng's hundreds).
class SpeechDispatcher : public Speech {
public:
    explicit SpeechDispatcher(int stuckMilliseconds = 1000, int voiceListMilliseconds = 15000);
    ~SpeechDispatcher() override;
    SpeechDispatcher(const SpeechDispatcher&) = delete;
    SpeechDispatcher& operator=(const SpeechDispatcher&) = delete;

    bool say(const QString& text, const QString& language, Undelivered undelivered, NoVoice noVoice) override;

private:
    struct Shared;
    void watch(std::chrono::milliseconds after);

    std::shared_ptr<Shared> m_shared;
    std::thread m_worker;
    QObject* m_receiver;  // lives on the caller's thread: undelivered texts are handed back there
};

}  // namespace tolvanir
