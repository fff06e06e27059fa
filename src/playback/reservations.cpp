// SPDX-License-Identifier: GPL-3.0-or-later
#include "playback/reservations.h"

#include "core/announce.h"
#include "core/app_context.h"
#include "core/main_window_view.h"
#include "lists/date_list.h"
#include "playback/play_entry.h"

namespace tolvanir {
namespace {

bool isMarker(QChar c)
{
    return c == u'*' || c == u'@' || c == u'#';
}

void unreserve(AppContext& context, DateList& list, int index)
{
    const QString text = list.text(index);
    if (!text.endsWith(QLatin1Char('#')))
        return;
    list.setText(index, text.chopped(1));
    announce(context, QStringLiteral("#マークを消しました"));
}

void reserve(AppContext& context, DateList& list, int index)
{
    const QString text = list.text(index);
    if (text.isEmpty() || isMarker(text.back()))
        return;
    list.setText(index, text + QLatin1Char('#'));
    announce(context, QStringLiteral("#マークを付けました"));
}

}  // namespace

bool handleDateListKey(AppContext& context, BroadcastLists& lists, MainWindowView& window, int station, int key,
                       Qt::KeyboardModifiers modifiers, int lastListStation)
{
    const Qt::KeyboardModifiers held = modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    const bool space = key == Qt::Key_Space && held == Qt::NoModifier;
    const bool letterS = key == Qt::Key_S && (held == Qt::NoModifier || held == Qt::ShiftModifier);
    const bool shiftArrow = (key == Qt::Key_Left || key == Qt::Key_Right) && held == Qt::ShiftModifier;
    if (!enter && !space && !letterS && !shiftArrow)
        return false;
    if (shiftArrow) {
        reserveFromButton(context, lists, window, lastListStation);
        return true;
    }
    const int index = window.selectedEntry(station);
    if (index < 0)
        return true;
    if (enter)
        playEntry(context, lists, window, station, index);
    else if (station != 0 && space)
        unreserve(context, lists[station], index);
    else if (station != 0 && letterS)
        reserve(context, lists[station], index);
    return true;
}

void reserveFromButton(AppContext& context, BroadcastLists& lists, MainWindowView& window, int lastListStation)
{
    const int s = lastListStation;
    if (s > 0 && s < 14) {
        const int index = window.selectedEntry(s);
        if (index >= 0) {
            const QString text = lists[s].text(index).trimmed();
            if (!text.endsWith(QLatin1Char('*')) && !text.endsWith(QLatin1Char('#'))) {
                lists[s].setText(index, text + QLatin1Char('#'));
                announce(context, QStringLiteral("予約しました"));
            }
        }
    }
    window.focusDateList(s >= 0 ? s : 0);
}

}  // namespace tolvanir
