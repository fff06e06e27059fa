// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/app_context.h"

#include "core/desktop_services.h"
#include "core/dialogs.h"

namespace tolvanir {

// Builds the shared context, sending an unreadable settings file's report to the dialogs service
// when one is set; ending the program marks shared state first, then asks the program service.
AppContext::AppContext(Settings settingsFile, NetworkConfig network, Services services)
    : settings(std::move(settingsFile)), net(std::move(network)), svc(services)
{
    settings.setUnreadableReport([this](const QString& text) {
        if (svc.dialogs)
            svc.dialogs->message(text);
    });
}

void AppContext::endProgram()
{
    state.ended = true;
    if (svc.program)
        svc.program->endProgram();
}

}  // namespace tolvanir
