// SPDX-License-Identifier: GPL-3.0-or-later
#include "lists/page_failures.h"

#include "core/fetch_failure_texts.h"
#include "core/program_info.h"
#include "lists/list_report.h"
#include "lists/station_table.h"

#include <QCoreApplication>
#include <QStringList>
#include <QUrl>

namespace tolvanir {

QString pageHost(const QString& url)
{
    // QUrl gives an empty host for a relative or unparsable address, and then the whole address is
    // shown as it is.
    const QUrl parsed(url);
    QString host = parsed.host();
    if (host.isEmpty())
        return shownAddress(url);
    // Only an IPv6 literal holds a colon; the brackets keep it apart from the port, as in
    // "[::1]:8080".
    if (host.contains(QLatin1Char(':')))
        host = QLatin1Char('[') + host + QLatin1Char(']');  // an IPv6 address
    if (parsed.port() >= 0)
        host += QLatin1Char(':') + QString::number(parsed.port());
    return shownAddress(host);
}

QString pageFailureText(const PageFailure& failure)
{
    return stationMenuName(failure.station) + cr + pageHost(failure.url) + cr + failure.reason;
}

QString pageFailureLine(const PageFailure& failure)
{
    // Each part is escaped on its own, so a reason with a line break still makes one line of
    // standard error.
    return escapedField(stationMenuName(failure.station)) + QStringLiteral(": ") + escapedField(pageHost(failure.url))
        + QStringLiteral(": ") + escapedField(failure.reason);
}

QString unreachedStationsText(const QList<int>& stations)
{
    QStringList names;
    for (const int station : stations)
        names.append(stationMenuName(station));
    // The names joined as a list ("、" in Japanese).
    const QString joined = names.join(QCoreApplication::translate("tolvanir::StationChoice", "、"));
    return QCoreApplication::translate("tolvanir::StationChoice",
                                       "ページを一つも読み込めなかった放送局：%1。設定の「放送局の選択」で外すことができます。")
        .arg(joined);
}

}  // namespace tolvanir
