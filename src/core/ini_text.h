// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace tolvanir {

// The text of an INI file, line by line, kept as the bytes it was read as.
// Section and key names compare without regard to letter case; a value is
// the text after the first "=", blanks around it removed, read as UTF-8 or,
// when it is no valid UTF-8, as the local 8-bit text (Latin-1 where that is
// UTF-8 too), so that no byte is lost. Setting a value rewrites that one
// line (as UTF-8, with the line ending it had); every other line, a leading
// byte-order mark and the line endings stay byte for byte.
class IniText {
public:
    static IniText parse(const QByteArray& bytes);
    QByteArray bytes() const;

    std::optional<QString> value(const QString& section, const QString& key) const;
    // Every key and value of the first section of that name, in file order.
    QList<std::pair<QString, QString>> entries(const QString& section) const;
    // Stores the value, adding the section or the key as needed.
    void setValue(const QString& section, const QString& key, const QString& value);

private:
    struct Line {
        QByteArray content;  // without its line ending (and without a byte-order mark)
        QByteArray ending;   // "\r\n", "\n", or empty for a last line without one
    };

    // Line range [begin, end) of the first section of that name; begin is
    // the header line, or -1 when the section is absent.
    std::pair<qsizetype, qsizetype> findSection(const QString& section) const;
    void insertLine(qsizetype at, const QByteArray& content);

    QByteArray m_bom;
    QList<Line> m_lines;
    QByteArray m_newline = "\n";  // the ending of new lines: the file's first one
};

// Bytes of a setting read as text: UTF-8 when they are valid UTF-8, else the
// local 8-bit encoding when that takes them whole, else Latin-1.
QString settingText(const QByteArray& bytes);

}  // namespace tolvanir
