// SPDX-License-Identifier: GPL-3.0-or-later
#include "lists/list_building_run.h"

#include "core/announce.h"
#include "core/app_context.h"
#include "core/desktop_services.h"
#include "core/dialogs.h"
#include "core/exit_procedure.h"
#include "core/main_window_view.h"
#include "core/station_table.h"
#include "lists/date_list.h"
#include "lists/make_lists.h"

namespace tolvanir {
namespace {

// Ends the program when the user asked to exit during the run; true then.
bool exitIfRequested(AppContext& context)
{
    // Only an exit asked for while the run was working ends the program here.
    if (context.state.busy != kExitRequested)
        return false;
    // busy is set back to idle before owarisb() is called.
    context.state.busy = kIdle;
    owarisb(context);
    return true;
}

}  // namespace

void runListBuilding(AppContext& context, BroadcastLists& lists, MainWindowView& mainWindow)
{
    // The button is disabled for the whole run, so a second click cannot start a run inside this
    // one.
    if (!mainWindow.isBuildButtonEnabled())
        return;
    mainWindow.setBuildButtonEnabled(false);
    announce(context, QStringLiteral("リスト作成開始"));
    context.svc.feedback->setBusyPointer(true);
    context.state.busy = kWorking;

    Dialogs* dialogs = context.svc.dialogs;
    // The lists are checked on the next line, so all scraping is over by the time makeListsFromWeb
    // returns; each error it reports is shown as a message.
    makeListsFromWeb(lists, *context.svc.web, context.net, context.state.hozon,
                     [dialogs](const QString& error) { dialogs->message(error); });

    // Without entries the pointer and the button are put back first, then the message; busy goes
    // to idle unless an exit was asked for.
    if (!lists.anyEntries()) {
        context.svc.feedback->setBusyPointer(false);
        mainWindow.setBuildButtonEnabled(true);
        context.svc.dialogs->message(QStringLiteral("リストが作成できません"));
        if (!exitIfRequested(context))
            context.state.busy = kIdle;
        return;
    }

    // Station 0 is always listed; stations from 1 up are listed only when they hold an entry.
    QList<int> withEntries{0};  // station 0's list is switched on in any case
    for (int station = 1; station < kStationCount; ++station) {
        if (lists[station].count() > 0)
            withEntries.append(station);
    }
    mainWindow.showBuiltLists(withEntries);
    context.svc.feedback->setBusyPointer(false);
    // When an exit was asked for, the program ends without marking the lists made, beeping or
    // announcing.
    if (exitIfRequested(context))
        return;
    // listsMade is set only once lists with entries are shown.
    context.state.listsMade = 1;
    context.state.busy = kIdle;
    for (int i = 0; i < 3; ++i)
        context.svc.feedback->beep();
    announce(context, QStringLiteral("リスト作成完了"));
}

}  // namespace tolvanir
