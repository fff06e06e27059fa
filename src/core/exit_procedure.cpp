// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/exit_procedure.h"

#include "core/app_context.h"
#include "core/dialogs.h"

namespace tolvanir {

void owarisb(AppContext& context)
{
    SharedState& state = context.state;
    // Once the program has ended, later calls do nothing.
    if (state.ended)
        return;
    // A write in progress is checked first. Exit is refused outright and nothing is recorded, so
    // the user must ask again later.
    if (state.saving != 0) {
        context.svc.dialogs->message(QStringLiteral("保存中"));
        return;
    }
    if (state.busy != kIdle) {
        context.svc.dialogs->message(QStringLiteral("ネットからのデータ受信後に終了します。"));
        // While the flag stays at kExitRequested, another call shows the message again.
        state.busy = kExitRequested;
        return;
    }
    context.svc.dialogs->message(QStringLiteral("終了します"));
    context.endProgram();
}

}  // namespace tolvanir
