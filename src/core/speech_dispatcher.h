#pragma once

#include "core/desktop_services.h"

#include <memory>
#include <thread>

namespace tolvanir {

// Speech through speech-dispatcher (libspeechd): Japanese, as the
// application "tolvanir", with the priority "message" so that the screen
// reader's own speech of the next focus change does not cut it off. The
// connection is opened when first needed and opened again after the service
// went away. The service's address comes from SPEECHD_ADDRESS, else the
// user's default.
//
// libspeechd's calls block until the service answers, and a service whose
// sound output hangs may never answer; so a thread of its own talks to the
// service, and say() waits for the outcome only a short while. A service that
// does not answer in time counts as not reached, and is not waited for again
// until it has answered.
class SpeechDispatcher : public Speech {
public:
    explicit SpeechDispatcher(int answerMilliseconds = 1000);
    ~SpeechDispatcher() override;
    SpeechDispatcher(const SpeechDispatcher&) = delete;
    SpeechDispatcher& operator=(const SpeechDispatcher&) = delete;

    bool say(const QString& text) override;

private:
    struct Shared;
    std::shared_ptr<Shared> m_shared;
    std::thread m_worker;
    int m_answerMilliseconds;
};

}  // namespace tolvanir
