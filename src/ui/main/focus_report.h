// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lists/station_choice.h"

#include <QString>

#include <functional>
#include <optional>

namespace tolvanir {

// The focus tag a control of the main window records when it gets the focus.
QString dateListTag(int station);       // "list1  3"
QString stationButtonTag(int station);  // "commandC  3"
inline QString urlBoxTag() { return QStringLiteral("text1"); }
inline QString buildButtonTag() { return QStringLiteral("commandL"); }
QString reserveButtonTag();             // "commandDL  0"

// What a date list announces when it gets the focus: "ﾌｫｰｶｽは" and the
// station's name in Esperanto.
QString dateListFocusText(int station);

// The F1 report of the main window: the text to announce and the control
// that gets the focus afterwards.
struct FocusReport {
    enum Target { Unchanged, DateList, BuildButton, ReserveButton, StationButton, UrlBox };
    QString text;
    Target target = Unchanged;
    int station = 0;
};

// `selectedEntry(station)` gives the selected entry's text of a date list, or
// nothing when no entry is selected. The date list and button of a station
// left out in `stations` are reported with the reason they are disabled.
FocusReport focusReport(const QString& focusName, const std::function<std::optional<QString>(int)>& selectedEntry,
                        const StationChoice& stations = StationChoice());

}  // namespace tolvanir
