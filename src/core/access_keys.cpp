// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/access_keys.h"

namespace tolvanir {

QString withoutAccessKey(const QString& caption)
{
    const qsizetype open = caption.lastIndexOf(QLatin1Char('('));
    // For example, "Save(&S)" gives "Save"; the last "(" counts only when some text comes before
    // it and the caption ends with ")".
    if (open > 0 && caption.endsWith(QLatin1Char(')')) && open + 1 < caption.size()
        && (caption[open + 1] == QLatin1Char('&') || caption[open + 1] == QLatin1Char('$')))
        return caption.left(open);
    QString name;
    name.reserve(caption.size());
    // Otherwise each "&" that has a character after it is dropped: "Radio &Aktiva" gives "Radio
    // Aktiva", "A && B" gives "A & B", and a trailing "&" stays.
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size())
            ++i;  // "&&" stands for "&" itself
        name += caption[i];
    }
    return name;
}

}  // namespace tolvanir
