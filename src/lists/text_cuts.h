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
inline QString midFrom1(const QString& text, qsizetype from, qsizetype length)
{
    if (from < 1 || from > text.size())
        return QString();
    return text.mid(from - 1, length);
}

}  // namespace tolvanir
