// SPDX-License-Identifier: GPL-3.0-or-later
#include "lists/list_report.h"

#include "lists/date_list.h"
#include "lists/station_table.h"
#include "lists/text_cuts.h"

namespace tolvanir {

QString escapedField(const QString& text)
{
    QString out;
    out.reserve(text.size());
    // Characters are read as UTF-16 units; surrogates are not treated as control characters and
    // are copied as they are.
    for (const QChar c : text) {
        // The backslash itself is doubled, so a literal "\t" in the text comes out as "\\t" and
        // cannot be read as an escaped tab.
        if (c == u'\\')
            out += QStringLiteral("\\\\");
        else if (c == u'\t')
            out += QStringLiteral("\\t");
        else if (c == u'\r')
            out += QStringLiteral("\\r");
        else if (c == u'\n')
            out += QStringLiteral("\\n");
        else if (isControlCharacter(c))
            out += QStringLiteral("\\x") + QString::number(c.unicode(), 16).rightJustified(2, QLatin1Char('0'));
        else
            out += c;
    }
    return out;
}

QByteArray listReport(const BroadcastLists& lists)
{
    QString out;
    for (int station = 0; station < kStationCount; ++station) {
        const DateList& list = lists[station];
        for (int i = 0; i < list.count(); ++i) {
            // Each line is station, index within that station's list, text and address; only the
            // text and address can hold characters that need escaping.
            out += QString::number(station) + QLatin1Char('\t') + QString::number(i) + QLatin1Char('\t')
                + escapedField(list.text(i)) + QLatin1Char('\t') + escapedField(list.url(i)) + QLatin1Char('\n');
        }
    }
    return out.toUtf8();
}

}  // namespace tolvanir
