// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/focus_report.h"

#include "core/program_info.h"
#include "core/text_numbers.h"
#include "lists/station_table.h"

#include <QCoreApplication>

namespace tolvanir {
namespace {

QString arrayTag(const char* name, int index)
{
    // The tag is the name, a space, and numberText of the index; focusReport splits it again at
    // the first space.
    return QString::fromLatin1(name) + QLatin1Char(' ') + numberText(index);
}

}  // namespace

QString dateListTag(int station)
{
    return arrayTag("list1", station);
}

QString stationButtonTag(int station)
{
    return arrayTag("commandC", station);
}

QString reserveButtonTag()
{
    return arrayTag("commandDL", 0);
}

QString dateListFocusText(int station)
{
    return QCoreApplication::translate("tolvanir::FocusReport", "ﾌｫｰｶｽは") + stationFocusName(station);
}

FocusReport focusReport(const QString& focusName, const std::function<std::optional<QString>(int)>& selectedEntry,
                        const StationChoice& stations)
{
    // Lower-casing lets the mixed-case tags "commandC", "commandDL" and "commandL" match the
    // lower-case names below.
    QString t = focusName.toLower();
    int n = 0;
    // A tag without a space, such as "text1" or "commandL", keeps station 0.
    const qsizetype space = t.indexOf(QLatin1Char(' '));
    if (space >= 0) {
        n = int(leadingNumber(t.mid(space + 1)));
        t = t.left(space);
    }
    FocusReport report;
    report.station = n;
    if (t == QLatin1String("list1")) {
        // selectedEntry is called only for a valid station number; any other number counts as no
        // selection.
        const std::optional<QString> entry = isStation(n) ? selectedEntry(n) : std::nullopt;
        const QString noDate = QCoreApplication::translate("tolvanir::FocusReport", "日付は選択されていません。 ");
        // A left-out station reports the reason it is disabled instead of its entry, even when an
        // entry is selected.
        report.text = stationName(n) + cr + (isStation(n) && !stations.isRead(n) ? stationLeftOutText() : entry.value_or(noDate));
        report.target = FocusReport::DateList;
    } else if (t == QLatin1String("commandl")) {
        report.text = QCoreApplication::translate("tolvanir::FocusReport", "フォーカスは日付作成ボタン　");
        report.target = FocusReport::BuildButton;
    } else if (t == QLatin1String("commanddl")) {
        report.text = QCoreApplication::translate("tolvanir::FocusReport", "フォーカスは#を付けるボタン");
        report.target = FocusReport::ReserveButton;
    } else if (t == QLatin1String("commandc")) {
        report.text = QCoreApplication::translate("tolvanir::FocusReport", "フォーカスは%1のホームページ表示ボタン")
                          .arg(stationName(n));
        // The station button's report adds the reason after its own text, unlike the list, which
        // shows the reason instead of the entry.
        if (isStation(n) && !stations.isRead(n))
            report.text += cr + stationLeftOutText();
        report.target = FocusReport::StationButton;
    } else if (t == QLatin1String("text1")) {
        report.text = QCoreApplication::translate("tolvanir::FocusReport", "フォーカスはURL表示テキストボックス　");
        report.target = FocusReport::UrlBox;
    } else {
        // An unknown tag is read out as it stands, lower-cased, and the focus stays where it is.
        report.text = t;
    }
    return report;
}

}  // namespace tolvanir
