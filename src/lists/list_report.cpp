#include "lists/list_report.h"

#include "core/station_table.h"
#include "lists/date_list.h"

namespace tolvanir {

QByteArray listReport(const BroadcastLists& lists)
{
    QString out;
    for (int station = 0; station < kStationCount; ++station) {
        const DateList& list = lists[station];
        for (int i = 0; i < list.count(); ++i) {
            out += QString::number(station) + QLatin1Char('\t') + QString::number(i) + QLatin1Char('\t')
                + list.text(i) + QLatin1Char('\t') + list.url(i) + QLatin1Char('\n');
        }
    }
    return out.toUtf8();
}

}  // namespace tolvanir
