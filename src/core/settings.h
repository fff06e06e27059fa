// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/ini_file.h"

#include <functional>
#include <memory>

namespace tolvanir {

// The settings file tolvanir.ini, section TOLVANIR, keys "mp3", "mes" and
// "hozon". Read and written one key at a time, at the moment of use.
//
// A file that exists but cannot be read is never written: from the moment
// that is found, every read gives its default and every write is skipped for
// the rest of the run, and unreadableText() is reported once. Copies share
// that state.
class Settings {
public:
    explicit Settings(QString path = defaultPath());

    // tolvanir.ini in the user's configuration folder.
    static QString defaultPath();

    // What the user is told about such a file, in the language on.
    static QString unreadableText();

    const QString& path() const { return m_file.path(); }

    // The stored value with surrounding blanks removed, or the default
    // (trimmed) when the file or key is absent. Values are read whole.
    QString iniRead(const QString& key, const QString& defaultValue) const;

    // Stores the value; a failed write is silent, as callers expect.
    void iniWrite(const QString& key, const QString& value);

    // Where the unreadable file is reported (once; at once when it was
    // already found unreadable).
    void setUnreadableReport(std::function<void(const QString&)> report);
    bool isUnreadable() const { return m_state->unreadable; }

private:
    struct State {
        bool unreadable = false;
        bool reported = false;
        std::function<void(const QString&)> report;
    };

    void noteUnreadable() const;

    IniFile m_file;
    std::shared_ptr<State> m_state = std::make_shared<State>();
};

}  // namespace tolvanir
