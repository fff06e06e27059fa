// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <mpv/client.h>

namespace tolvanir {

// The calls of libmpv's client API that the engine makes, found in the
// library opened at run time.
//
// Why the library is opened by hand (dlopen) and not linked: libmpv brings
// ffmpeg, the sound servers' clients, Vulkan, X and more, some 250 shared
// libraries that the dynamic loader would map at every start, the command
// line's `--version` and list runs included. Opened when playback is first
// asked for, it costs only those who play. The header of libmpv is still
// the one the program is built with; its ABI is stable within a major
// version of the client API, which is checked on opening.
struct MpvApi {
    decltype(&::mpv_client_api_version) clientApiVersion = nullptr;
    decltype(&::mpv_create) create = nullptr;
    decltype(&::mpv_initialize) initialize = nullptr;
    decltype(&::mpv_terminate_destroy) terminateDestroy = nullptr;
    decltype(&::mpv_set_option) setOption = nullptr;
    decltype(&::mpv_set_option_string) setOptionString = nullptr;
    decltype(&::mpv_request_log_messages) requestLogMessages = nullptr;
    decltype(&::mpv_observe_property) observeProperty = nullptr;
    decltype(&::mpv_set_wakeup_callback) setWakeupCallback = nullptr;
    decltype(&::mpv_command_node_async) commandNodeAsync = nullptr;
    decltype(&::mpv_set_property_async) setPropertyAsync = nullptr;
    decltype(&::mpv_wait_event) waitEvent = nullptr;
    decltype(&::mpv_error_string) errorString = nullptr;
};

// The outcome of opening the library: its calls, or why there are none
// (the loader's own words, for the listener's message).
struct MpvLibrary {
    const MpvApi* api = nullptr;
    QString error;
};

// The library's file name as the dynamic loader looks it up.
inline constexpr char kMpvLibraryName[] = "libmpv.so.2";

// Opens `fileName` (a name the loader looks up, never a path from outside)
// once per process and keeps it open to the program's very end: the
// engine's shut-down may still run in it while the program ends.
MpvLibrary openMpvLibrary(const QByteArray& fileName = kMpvLibraryName);

}  // namespace tolvanir
