#pragma once

#include "core/ini_file.h"

namespace tolvanir {

// The settings file tolvanir.ini, section TOLVANIR, keys "mp3", "mes" and
// "hozon". Read and written one key at a time, at the moment of use.
class Settings {
public:
    explicit Settings(QString path = defaultPath());

    // tolvanir.ini in the user's configuration folder.
    static QString defaultPath();

    const QString& path() const { return m_file.path(); }

    // The stored value with surrounding blanks removed, or the default
    // (trimmed) when the file or key is absent. Values are read whole.
    QString iniRead(const QString& key, const QString& defaultValue) const;

    // Stores the value; a failed write is silent, as callers expect.
    void iniWrite(const QString& key, const QString& value);

private:
    IniFile m_file;
};

}  // namespace tolvanir
