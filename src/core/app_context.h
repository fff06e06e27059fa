// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/network_config.h"
#include "core/preferences.h"
#include "core/settings.h"
#include "core/shared_state.h"
#include "core/translations.h"

namespace tolvanir {

class Clipboard;
class Clock;
class Dialogs;
class DiskSpace;
class Opener;
class ProgramControl;
class Speech;
class UserFeedback;
class WebClient;

// The outside services the program calls; the windows supply Qt
// implementations, tests supply recording fakes.
struct Services {
    Dialogs* dialogs = nullptr;
    Clipboard* clipboard = nullptr;
    UserFeedback* feedback = nullptr;
    Opener* opener = nullptr;
    WebClient* web = nullptr;
    DiskSpace* disk = nullptr;
    Clock* clock = nullptr;
    ProgramControl* program = nullptr;
    Speech* speech = nullptr;
};

// Shared state, settings file, host configuration and services: what every
// shared procedure works with.
struct AppContext {
    // A settings file that cannot be read is reported once, in a message box.
    AppContext(Settings settingsFile, NetworkConfig network, Services services);
    AppContext(const AppContext&) = delete;
    AppContext& operator=(const AppContext&) = delete;

    SharedState state;
    Settings settings;
    Preferences prefs{settings};
    NetworkConfig net;
    Services svc;
    // The language on, with its catalogues installed (the windows' choice).
    Translations translations;

    // Ends the program at once; work in progress sees `state.ended`.
    void endProgram();
};

}  // namespace tolvanir
