#include "core/speech_dispatcher.h"

#include <libspeechd.h>

#include <csignal>
#include <cstdlib>

namespace tolvanir {

struct SpeechDispatcher::Connection {
    SPDConnection* spd = nullptr;
};

SpeechDispatcher::SpeechDispatcher()
{
    // A service that goes away closes the socket under a write; that must
    // fail the write, not end the program.
    std::signal(SIGPIPE, SIG_IGN);
}

SpeechDispatcher::~SpeechDispatcher()
{
    close();
}

bool SpeechDispatcher::open()
{
    char* error = nullptr;
    SPDConnection* spd = spd_open2("tolvanir", "main", nullptr, SPD_MODE_SINGLE, nullptr, 1, &error);
    std::free(error);
    if (!spd)
        return false;
    m_connection = std::make_unique<Connection>(Connection{spd});
    if (spd_set_language(spd, "ja") != 0) {
        close();
        return false;
    }
    return true;
}

void SpeechDispatcher::close()
{
    if (m_connection)
        spd_close(m_connection->spd);
    m_connection.reset();
}

bool SpeechDispatcher::send(const QByteArray& text)
{
    // Cancelling first lets the new announcement take the place of one of
    // ours that has not been spoken yet; other programs' speech stays.
    return spd_cancel(m_connection->spd) == 0 && spd_say(m_connection->spd, SPD_MESSAGE, text.constData()) >= 0;
}

bool SpeechDispatcher::say(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    if (m_connection && send(utf8))
        return true;
    close();
    return open() && send(utf8);
}

}  // namespace tolvanir
