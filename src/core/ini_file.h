// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/ini_text.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace tolvanir {

// An INI file (see IniText), read again at every call. Writing replaces the
// file atomically, so a crash never leaves it half written, and never
// replaces a file that exists but could not be read.
class IniFile {
public:
    enum class Access { Missing, Read, Unreadable };

    explicit IniFile(QString path);

    const QString& path() const { return m_path; }

    // Reads the file into `text` (left empty unless it was read).
    Access read(IniText& text) const;

    // The value stored under section and key, or nothing when the file, the
    // section or the key is absent or the file cannot be read.
    std::optional<QString> value(const QString& section, const QString& key) const;

    // Stores the value, creating the file, its folder, the section and the key
    // as needed. Returns false when the file could not be read or written.
    bool setValue(const QString& section, const QString& key, const QString& value);

    // Every key and value of one section, in file order.
    QList<std::pair<QString, QString>> entries(const QString& section) const;

private:
    QString m_path;
};

}  // namespace tolvanir
