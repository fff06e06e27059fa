// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace tolvanir {

// The text without its last n characters (empty when it is shorter).
inline QString dropLast(const QString& text, qsizetype n)
{
    return text.left(std::max<qsizetype>(0, text.size() - n));
}

// Characters from..from+length-1, counted from 1 as the pages' positions are
// described; fewer (or none) where the text is shorter.
inline QStringView midFrom1(QStringView text, qsizetype from, qsizetype length)
{
    if (from < 1 || from > text.size())
        return QStringView();
    return text.mid(from - 1, std::min(length, text.size() - from + 1));
}

inline QString midFrom1(const QString& text, qsizetype from, qsizetype length)
{
    return midFrom1(QStringView(text), from, length).toString();
}

// C0 and C1 control characters and DEL: what a page may hide in a link or a
// name to break a line or a field where the text is shown.
inline bool isControlCharacter(QChar c)
{
    const char16_t u = c.unicode();
    return u < 0x20 || (u >= 0x7f && u <= 0x9f);
}

}  // namespace tolvanir
