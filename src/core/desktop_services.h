// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QString>

#include <functional>

namespace tolvanir {

// The system clipboard.
class Clipboard {
public:
    virtual ~Clipboard() = default;
    // Clears the clipboard, then puts the text on it as plain text. A
    // clipboard that cannot be reached loses the text.
    virtual void setText(const QString& text) = 0;
};

// The desktop's speech service, the one the screen reader speaks through.
class Speech {
public:
    using Undelivered = std::function<void(const QString& text)>;
    using NoVoice = std::function<void(const QString& language)>;

    virtual ~Speech() = default;
    // Hands the text to the service as an announcement of this program, in
    // `language` (a language tag: "ja", "eo", "en"), after those handed over
    // before it, and returns at once: the caller never waits for the
    // service. False when the service is known to be out of reach now (the
    // text was not taken). A text taken that then never reaches the service
    // is given to `undelivered`, later, on the caller's thread. A service
    // that has no voice for the language, or refuses it, still speaks the
    // text with the voice it has, and tells `noVoice` so, later, on the
    // caller's thread.
    virtual bool say(const QString& text, const QString& language, Undelivered undelivered,
                     NoVoice noVoice) = 0;
};

// Short signals to the user: the system beep and the busy pointer.
class UserFeedback {
public:
    virtual ~UserFeedback() = default;
    virtual void beep() = 0;
    // The busy pointer for the whole program while true, the arrow otherwise.
    virtual void setBusyPointer(bool busy) = 0;
};

// Hands an address or a file to the system's associated program (browser,
// media player). The outcome is not reported.
class Opener {
public:
    virtual ~Opener() = default;
    virtual void open(const QString& target) = 0;
};

// Today's date and time of day.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
};

class SystemClock : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

// Ends the program at once, closing all its windows.
class ProgramControl {
public:
    virtual ~ProgramControl() = default;
    virtual void endProgram() = 0;
};

}  // namespace tolvanir
