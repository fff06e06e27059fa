// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/focus_report.h"

#include "core/program_info.h"
#include "core/station_table.h"
#include "core/text_numbers.h"

#include <array>

namespace tolvanir {
namespace {

constexpr std::array<const char*, 14> kFocusNames{
    "China Radio Internacia", "Pola radio", "Radio 3ZZZ", "Radio Nova Boa", "Radio Vatikana",
    "Radio Habana Kubo", "Esp Retradio", "Rodio Verda", "Varsovia Vento", "Radio Esperanto",
    "Radio Aktiva", "Vocxoj el Japanio", "Radio Cxerizo", "Radio Cxerizo Eduka"};

QString arrayTag(const char* name, int index)
{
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
    const QString name = isStation(station) ? QString::fromLatin1(kFocusNames[station]) : QString();
    return QStringLiteral("ﾌｫｰｶｽは") + name;
}

FocusReport focusReport(const QString& focusName, const std::function<std::optional<QString>(int)>& selectedEntry)
{
    QString t = focusName.toLower();
    int n = 0;
    const qsizetype space = t.indexOf(QLatin1Char(' '));
    if (space >= 0) {
        n = int(leadingNumber(t.mid(space + 1)));
        t = t.left(space);
    }
    FocusReport report;
    report.station = n;
    if (t == QLatin1String("list1")) {
        const std::optional<QString> entry = isStation(n) ? selectedEntry(n) : std::nullopt;
        report.text = stationName(n) + cr + entry.value_or(QStringLiteral("日付は選択されていません。 "));
        report.target = FocusReport::DateList;
    } else if (t == QLatin1String("commandl")) {
        report.text = QStringLiteral("フォーカスは日付作成ボタン　");
        report.target = FocusReport::BuildButton;
    } else if (t == QLatin1String("commanddl")) {
        report.text = QStringLiteral("フォーカスは#を付けるボタン");
        report.target = FocusReport::ReserveButton;
    } else if (t == QLatin1String("commandc")) {
        report.text = QStringLiteral("フォーカスは") + stationName(n) + QStringLiteral("のホームページ表示ボタン");
        report.target = FocusReport::StationButton;
    } else if (t == QLatin1String("text1")) {
        report.text = QStringLiteral("フォーカスはURL表示テキストボックス　");
        report.target = FocusReport::UrlBox;
    } else {
        report.text = t;
    }
    return report;
}

}  // namespace tolvanir
