// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/live_text.h"

#include <QCoreApplication>

namespace tolvanir {

// The three pointers are captured rather than the text, so each text() call translates again in
// whichever language is installed then.
LiveText LiveText::translated(const char* context, const char* source, const char* disambiguation)
{
    return made([context, source, disambiguation] { return QCoreApplication::translate(context, source, disambiguation); });
}

LiveText LiveText::made(std::function<QString()> make)
{
    LiveText text;
    text.m_make = std::move(make);
    return text;
}

}  // namespace tolvanir
