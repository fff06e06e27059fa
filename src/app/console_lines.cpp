// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/console_lines.h"

namespace tolvanir {

void writeLine(std::FILE* stream, const QString& text)
{
    // The line break is added before encoding, so the line goes out in one write; the flush keeps
    // it in order with the other stream.
    const QByteArray bytes = (text + QLatin1Char('\n')).toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
}

}  // namespace tolvanir
