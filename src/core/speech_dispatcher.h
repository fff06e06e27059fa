#pragma once

#include "core/desktop_services.h"

#include <memory>

namespace tolvanir {

// Speech through speech-dispatcher (libspeechd): Japanese, as the
// application "tolvanir", with the priority "message" so that the screen
// reader's own speech of the next focus change does not cut it off. The
// connection is opened when first needed and opened again after the service
// went away. The service's address comes from SPEECHD_ADDRESS, else the
// user's default.
class SpeechDispatcher : public Speech {
public:
    SpeechDispatcher();
    ~SpeechDispatcher() override;
    SpeechDispatcher(const SpeechDispatcher&) = delete;
    SpeechDispatcher& operator=(const SpeechDispatcher&) = delete;

    bool say(const QString& text) override;

private:
    bool open();
    void close();
    bool send(const QByteArray& text);

    struct Connection;  // libspeechd's connection
    std::unique_ptr<Connection> m_connection;
};

}  // namespace tolvanir
