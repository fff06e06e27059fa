#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace tolvanir {

// A small INI file reader and writer. Section and key names compare without
// regard to letter case; values are UTF-8 text after the first "=", with
// surrounding blanks removed. Writing keeps every other line as it was, keeps
// the file's line ending (CRLF or LF) and replaces the file atomically, so a
// crash never leaves it half written. The file is read again at every call.
class IniFile {
public:
    explicit IniFile(QString path);

    const QString& path() const { return m_path; }

    // The value stored under section and key, or nothing when the file, the
    // section or the key is absent or the file cannot be read.
    std::optional<QString> value(const QString& section, const QString& key) const;

    // Stores the value, creating the file, its folder, the section and the key
    // as needed. Returns false when the file could not be written.
    bool setValue(const QString& section, const QString& key, const QString& value);

    // Every key and value of one section, in file order.
    QList<std::pair<QString, QString>> entries(const QString& section) const;

private:
    QString m_path;
};

}  // namespace tolvanir
