// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

namespace tolvanir {

// A text the listener is shown that follows the language on: made again
// each time it is read, so that a window showing it shows it anew when the
// language changes. Either a source text of the catalogues, or a function
// that puts the text together from its parts (a station's name and a date
// line), or a text that is the same in every language (a file's name).
class LiveText {
public:
    LiveText() = default;
    // The same in every language; implicit, as a plain text is a live text
    // that never changes. A source text goes through translated() instead.
    LiveText(QString fixed) : m_fixed(std::move(fixed)) {}  // NOLINT(google-explicit-constructor)
    LiveText(const char* fixed) = delete;

    // `source` in the language on, as QCoreApplication::translate finds it
    // under `context` (the class whose QT_TR_NOOP marked it).
    static LiveText translated(const char* context, const char* source, const char* disambiguation = nullptr);
    // Whatever `make` puts together in the language on.
    static LiveText made(std::function<QString()> make);

    QString text() const { return m_make ? m_make() : m_fixed; }

private:
    QString m_fixed;
    std::function<QString()> m_make;
};

}  // namespace tolvanir
