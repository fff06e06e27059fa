// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/mpv_library.h"

#include "core/program_info.h"

#include <QCoreApplication>
#include <QHash>

#include <dlfcn.h>

#include <mutex>

namespace tolvanir {
namespace {

// The result of one attempt to open a file name, kept for the whole run. `api` is filled only as
// far as the lookups got, `failure` names the step that stopped, and `detail` holds the loader's
// message, or the file name with the API version found.
struct Opened {
    MpvApi api;
    enum class Failure { None, Missing, WrongVersion } failure = Failure::None;
    QString detail;  // the loader's own words, or the version found
};

// Casts the symbol to the exact pointer type of the field it is given, so the types declared in
// MpvApi decide each cast; false when the loader does not know the name.
template <typename Call>
bool find(void* library, const char* symbol, Call& call)
{
    call = reinterpret_cast<Call>(dlsym(library, symbol));
    return call != nullptr;
}

bool findAll(void* library, MpvApi& api)
{
    // The `&&` chain stops at the first missing symbol and leaves the fields after it null; open
    // treats any missing symbol as a wrong version.
    return find(library, "mpv_client_api_version", api.clientApiVersion)
        && find(library, "mpv_create", api.create) && find(library, "mpv_initialize", api.initialize)
        && find(library, "mpv_terminate_destroy", api.terminateDestroy)
        && find(library, "mpv_set_option", api.setOption)
        && find(library, "mpv_set_option_string", api.setOptionString)
        && find(library, "mpv_request_log_messages", api.requestLogMessages)
        && find(library, "mpv_observe_property", api.observeProperty)
        && find(library, "mpv_set_wakeup_callback", api.setWakeupCallback)
        && find(library, "mpv_command_node_async", api.commandNodeAsync)
        && find(library, "mpv_set_property_async", api.setPropertyAsync)
        && find(library, "mpv_wait_event", api.waitEvent) && find(library, "mpv_error_string", api.errorString);
}

// Told in the language of the moment, not of the first opening.
QString reasonOf(const Opened& opened)
{
    switch (opened.failure) {
    case Opened::Failure::None:
        return QString();
    case Opened::Failure::Missing:
        // Both failure texts are a translated heading followed by the detail on its own line: the
        // loader's message for Missing, and the file name (with the API version when it was read)
        // for WrongVersion.
        return QCoreApplication::translate("tolvanir::MpvLibrary", "libmpv が見つかりません") + cr
            + opened.detail;
    case Opened::Failure::WrongVersion:
        return QCoreApplication::translate("tolvanir::MpvLibrary", "libmpv の版が合いません") + cr
            + opened.detail;
    }
    // Reached only for a value outside the three enumerators; it also keeps compilers from warning
    // about falling off the end.
    return QString();
}

Opened open(const QByteArray& fileName)
{
    Opened opened;
    // Never closed: see openMpvLibrary.
    void* library = dlopen(fileName.constData(), RTLD_NOW | RTLD_LOCAL);
    // Falls back to the file name when dlerror gives no message.
    if (!library) {
        const char* reason = dlerror();
        opened.failure = Opened::Failure::Missing;
        opened.detail = QString::fromLocal8Bit(reason ? reason : fileName.constData());
        return opened;
    }
    // Set before the lookups, so a library missing a symbol is still reported by name.
    opened.detail = QString::fromLatin1(fileName);
    if (!findAll(library, opened.api)) {
        opened.failure = Opened::Failure::WrongVersion;
        return opened;
    }
    const unsigned long version = opened.api.clientApiVersion();
    // Only the major version (the upper 16 bits) must match, and the minor may differ: built
    // against 2.1 (0x20001), a library at 0x20003 is accepted, while one at 0x10000 is refused
    // with " (API 1.0)" added.
    if ((version >> 16) != (MPV_CLIENT_API_VERSION >> 16)) {
        opened.failure = Opened::Failure::WrongVersion;
        opened.detail += QStringLiteral(" (API %1.%2)").arg(version >> 16).arg(version & 0xffff);
    }
    return opened;
}

}  // namespace

MpvLibrary openMpvLibrary(const QByteArray& fileName)
{
    // Kept for the process's life on purpose: engines being shut down on
    // their own threads use the calls while the program ends.
    static std::mutex lock;
    // The hash and its entries are allocated and never freed, so they outlive static destruction.
    // Entries are separate allocations, so `&entry->api` handed out earlier stays valid when the
    // hash grows.
    static auto* opened = new QHash<QByteArray, Opened*>;
    // The lock covers both the lookup and the opening, so two threads asking at once open a name
    // only once. A failure is cached as well, and that name is not tried again.
    std::lock_guard guard(lock);
    Opened*& entry = (*opened)[fileName];
    if (!entry)
        entry = new Opened(open(fileName));
    const bool ok = entry->failure == Opened::Failure::None;
    // On failure the api pointer is null. The error text is made again on every call.
    return MpvLibrary{ok ? &entry->api : nullptr, reasonOf(*entry)};
}

}  // namespace tolvanir
