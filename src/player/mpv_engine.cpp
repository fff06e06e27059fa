// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/mpv_engine.h"

#include "player/mpv_library.h"

#include "core/program_info.h"

#include <QMetaObject>
#include <QTimer>

#include <mpv/client.h>

#include <atomic>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace tolvanir {
namespace {

// How long a failure's reason may come after the end of its file.
constexpr int kLateClueMs = 250;

// The properties observed, by their reply numbers.
enum Observed : uint64_t {
    TimePos = 1,
    Duration,
    Pause,
    ChapterList,
    AudioParams,
};

// The shut-downs of engines let go, counted so that the program's end can
// let them finish. Each shut-down's thread holds the count as well: a
// thread still running when the program's statics are destroyed finds it
// alive.
struct Shutdowns {
    std::mutex lock;
    std::condition_variable done;
    int running = 0;
};

const std::shared_ptr<Shutdowns>& shutdowns()
{
    static const auto* s = new std::shared_ptr<Shutdowns>(std::make_shared<Shutdowns>());
    return *s;
}

qint64 milliseconds(double seconds)
{
    return seconds > 0 ? qint64(seconds * 1000.0 + 0.5) : 0;
}

QList<Chapter> chaptersOf(const mpv_node& list)
{
    QList<Chapter> chapters;
    if (list.format != MPV_FORMAT_NODE_ARRAY || !list.u.list)
        return chapters;
    const int count = std::min(list.u.list->num, 20'000);
    chapters.reserve(count);
    for (int i = 0; i < count; ++i) {
        const mpv_node& entry = list.u.list->values[i];
        if (entry.format != MPV_FORMAT_NODE_MAP || !entry.u.list)
            continue;
        Chapter chapter;
        for (int k = 0; k < entry.u.list->num; ++k) {
            const char* key = entry.u.list->keys[k];
            const mpv_node& value = entry.u.list->values[k];
            if (qstrcmp(key, "time") == 0 && value.format == MPV_FORMAT_DOUBLE)
                chapter.startMs = milliseconds(value.u.double_);
            else if (qstrcmp(key, "title") == 0 && value.format == MPV_FORMAT_STRING)
                chapter.title = QString::fromUtf8(value.u.string);
        }
        chapters.append(chapter);
    }
    return chapters;
}

}  // namespace

MpvEngine::MpvEngine(EngineSettings settings, QObject* parent) : QObject(parent)
{
    m_loadCommandName = settings.loadCommandName;
    m_beforeShutdown = std::move(settings.beforeShutdown);
    const MpvLibrary library = openMpvLibrary(settings.libraryName);
    m_api = library.api;
    if (!m_api) {
        m_startFailure = library.error;
        return;
    }
    // libmpv reads numbers in the C locale only.
    std::setlocale(LC_NUMERIC, "C");
    m_handle = m_api->create();
    if (!m_handle) {
        m_startFailure = tr("libmpv を開始できません");
        return;
    }
    // Nothing of mpv's own: no config files, scripts, key bindings,
    // youtube-dl, window, or files found beside the one played.
    for (const auto& [name, value] : {
             std::pair{"config", "no"}, {"load-scripts", "no"}, {"ytdl", "no"}, {"osc", "no"},
             {"load-stats-overlay", "no"}, {"load-osd-console", "no"}, {"load-auto-profiles", "no"},
             {"input-default-bindings", "no"}, {"input-builtin-bindings", "no"}, {"input-vo-keyboard", "no"},
             {"input-terminal", "no"}, {"terminal", "no"}, {"use-filedir-conf", "no"},
             {"resume-playback", "no"}, {"save-position-on-quit", "no"},
             {"vid", "no"}, {"sid", "no"}, {"audio-display", "no"}, {"force-window", "no"},
             {"sub-auto", "no"}, {"audio-file-auto", "no"}, {"cover-art-auto", "no"}, {"autoload-files", "no"},
             // What a file or a stream says is never followed elsewhere:
             // no playlists' unsafe entries, no references to other files.
             {"load-unsafe-playlists", "no"}, {"access-references", "no"}, {"ordered-chapters", "no"},
             {"prefetch-playlist", "no"},
             {"idle", "yes"}, {"keep-open", "no"},
             // A cache for streams (files read from disk need none), kept
             // small: a recording of hours never fills the memory.
             {"cache", "auto"}, {"demuxer-max-bytes", "16MiB"}, {"demuxer-max-back-bytes", "4MiB"},
             {"tls-verify", "yes"}, {"audio-pitch-correction", "yes"}, {"user-agent", "Tolvanir"}}) {
        setOption(name, value);
    }
    setOption("network-timeout", QByteArray::number(std::max(1, settings.networkTimeoutSeconds)));
    if (!settings.caFile.isEmpty())
        setOption("tls-ca-file", settings.caFile);
    if (!settings.audioOutput.isEmpty())
        setOption("ao", settings.audioOutput);
    if (settings.untimedOutput)
        setOption("ao-null-untimed", "yes");
    setLavfOptions();
    if (const int error = m_api->initialize(m_handle); error < 0) {
        m_startFailure = tr("libmpv を開始できません") + cr + QString::fromUtf8(m_api->errorString(error));
        m_api->terminateDestroy(m_handle);
        m_handle = nullptr;
        return;
    }
    m_api->requestLogMessages(m_handle, "warn");
    m_api->observeProperty(m_handle, TimePos, "time-pos", MPV_FORMAT_DOUBLE);
    m_api->observeProperty(m_handle, Duration, "duration", MPV_FORMAT_DOUBLE);
    m_api->observeProperty(m_handle, Pause, "pause", MPV_FORMAT_FLAG);
    m_api->observeProperty(m_handle, ChapterList, "chapter-list", MPV_FORMAT_NODE);
    m_api->observeProperty(m_handle, AudioParams, "audio-out-params", MPV_FORMAT_NODE);
    // Called on any of mpv's threads: only asks this object's thread to read.
    m_api->setWakeupCallback(
        m_handle,
        [](void* engine) {
            QMetaObject::invokeMethod(static_cast<MpvEngine*>(engine), &MpvEngine::drainEvents, Qt::QueuedConnection);
        },
        this);
}

MpvEngine::~MpvEngine()
{
    if (!m_handle)
        return;
    m_api->setWakeupCallback(m_handle, nullptr, nullptr);
    // The thread takes only what outlives this object: the handle, the
    // library's calls (open to the program's end), the count and the hook.
    const std::shared_ptr<Shutdowns> count = shutdowns();
    {
        std::lock_guard guard(count->lock);
        ++count->running;
    }
    std::thread([api = m_api, handle = m_handle, count, before = std::move(m_beforeShutdown)] {
        if (before)
            before();
        api->terminateDestroy(handle);
        std::lock_guard guard(count->lock);
        --count->running;
        count->done.notify_all();
    }).detach();
    m_handle = nullptr;
}

int MpvEngine::shutdownsRunning()
{
    const std::shared_ptr<Shutdowns>& count = shutdowns();
    std::lock_guard guard(count->lock);
    return count->running;
}

bool MpvEngine::waitForShutdowns(int ms)
{
    const std::shared_ptr<Shutdowns>& count = shutdowns();
    std::unique_lock guard(count->lock);
    return count->done.wait_for(guard, std::chrono::milliseconds(ms), [&count] { return count->running == 0; });
}

int endAfterEngineShutdowns(int status, int boundMs)
{
    if (MpvEngine::waitForShutdowns(boundMs))
        return status;
    std::fflush(nullptr);
    std::_Exit(status);
}

void MpvEngine::setOption(const char* name, const QByteArray& value)
{
    m_api->setOptionString(m_handle, name, value.constData());
}

// ffmpeg, which reads the streams, may open nothing but web connections:
// a stream that redirects or refers to a file, a pipe or a program is refused.
void MpvEngine::setLavfOptions()
{
    char key[] = "protocol_whitelist";
    char value[] = "http,https,tcp,tls,crypto";
    char* keys[] = {key};
    mpv_node values[1];
    values[0].format = MPV_FORMAT_STRING;
    values[0].u.string = value;
    mpv_node_list map{1, values, keys};
    mpv_node node;
    node.format = MPV_FORMAT_NODE_MAP;
    node.u.list = &map;
    m_api->setOption(m_handle, "stream-lavf-o", MPV_FORMAT_NODE, &node);
    m_api->setOption(m_handle, "demuxer-lavf-o", MPV_FORMAT_NODE, &node);
}

// A command with named arguments (the first is its name): the form every
// libmpv of client API 2 reads the same, whatever positional arguments a
// version adds (mpv 0.38 put an index before loadfile's options). False
// when the engine refused it at once; a refusal that comes later is told
// by its answer (see replied).
bool MpvEngine::command(const QList<QByteArray>& arguments)
{
    if (!m_handle)
        return false;
    QList<QByteArray> keys;
    QList<mpv_node> values;
    for (qsizetype i = 0; i + 1 < arguments.size(); i += 2) {
        keys.append(arguments[i]);
        mpv_node value;
        value.format = MPV_FORMAT_STRING;
        value.u.string = const_cast<char*>(arguments[i + 1].constData());
        values.append(value);
    }
    QList<char*> keyPointers;
    for (QByteArray& key : keys)
        keyPointers.append(key.data());
    mpv_node_list map{int(values.size()), values.data(), keyPointers.data()};
    mpv_node node;
    node.format = MPV_FORMAT_NODE_MAP;
    node.u.list = &map;
    const QByteArray what = arguments.value(1);
    const uint64_t request = ++m_lastRequest;
    const int error = m_api->commandNodeAsync(m_handle, request, &node);
    if (error < 0) {
        if (request == m_loadRequest)
            refuseLoad(refusalText(what, error));
        else
            Q_EMIT refused(refusalText(what, error));
        return false;
    }
    m_requests.insert(request, what);
    return true;
}

void MpvEngine::setProperty(const char* name, int format, void* value)
{
    if (!m_handle)
        return;
    const uint64_t request = ++m_lastRequest;
    const int error = m_api->setPropertyAsync(m_handle, request, name, mpv_format(format), value);
    if (error < 0)
        Q_EMIT refused(refusalText(name, error));
    else
        m_requests.insert(request, name);
}

QString MpvEngine::refusalText(const QByteArray& what, int error) const
{
    return tr("再生の仕組み（libmpv）が命令を受け付けません：%1（%2）")
        .arg(QString::fromLatin1(what), QString::fromUtf8(m_api->errorString(error)));
}

// The answer to a request: a refused load ends its file as failed; any
// other refusal is told.
void MpvEngine::replied(uint64_t request, int error)
{
    const auto found = m_requests.constFind(request);
    if (found == m_requests.cend())
        return;
    const QByteArray what = *found;
    m_requests.erase(found);
    if (error >= 0)
        return;
    if (request == m_loadRequest) {
        if (m_loading)
            refuseLoad(refusalText(what, error));
        return;
    }
    Q_EMIT refused(refusalText(what, error));
}

// Told as the file's end, after the caller's own steps (never inside load).
void MpvEngine::refuseLoad(const QString& reason)
{
    m_loading = false;
    m_pendingEnd = PendingEnd{true, 0, true, reason};
    QMetaObject::invokeMethod(this, &MpvEngine::drainEvents, Qt::QueuedConnection);
}

void MpvEngine::load(const QString& location, qint64 startMs)
{
    m_pendingEnd.reset();
    m_clues.clear();
    m_audioTold = false;
    m_loading = true;
    m_currentEntry = -1;
    // The options are the engine's own words made here: only a number.
    const QByteArray start = "start=" + QByteArray::number(double(std::max<qint64>(0, startMs)) / 1000.0, 'f', 3);
    m_loadRequest = m_lastRequest + 1;
    if (command({"name", m_loadCommandName, "url", location.toUtf8(), "flags", "replace", "options", start}))
        setPaused(false);
}

void MpvEngine::stop()
{
    m_loading = false;
    command({"name", "stop"});
}

void MpvEngine::setPaused(bool paused)
{
    int flag = paused ? 1 : 0;
    setProperty("pause", MPV_FORMAT_FLAG, &flag);
}

void MpvEngine::seekTo(qint64 positionMs)
{
    command({"name", "seek", "target", QByteArray::number(double(std::max<qint64>(0, positionMs)) / 1000.0, 'f', 3),
             "flags", "absolute"});
}

void MpvEngine::setSpeed(double speed)
{
    setProperty("speed", MPV_FORMAT_DOUBLE, &speed);
}

void MpvEngine::setVolume(int percent)
{
    double volume = percent;
    setProperty("volume", MPV_FORMAT_DOUBLE, &volume);
}

// Reads every event waiting. A box shown while one is handled runs the
// event loop: a call that comes then is only noted, and the loop goes on
// reading afterwards.
void MpvEngine::drainEvents()
{
    if (m_draining) {
        m_drainAgain = true;
        return;
    }
    m_draining = true;
    do {
        m_drainAgain = false;
        while (m_handle) {
            const mpv_event* event = m_api->waitEvent(m_handle, 0);
            if (!event || event->event_id == MPV_EVENT_NONE)
                break;
            handle(*event);
        }
    } while (m_drainAgain && m_handle);
    m_draining = false;
    tellEnd();
}

void MpvEngine::endFile(int reason, int error)
{
    if (reason == MPV_END_FILE_REASON_REDIRECT) {
        // A playlist: its entries are not followed.
        m_loading = false;
        command({"name", "stop"});
        Q_EMIT ended(true, tr("再生リストは再生できません"), false, false, QString());
        return;
    }
    if (reason != MPV_END_FILE_REASON_EOF && reason != MPV_END_FILE_REASON_ERROR)
        return;
    m_loading = false;
    m_pendingEnd = PendingEnd{reason == MPV_END_FILE_REASON_ERROR, error};
}

// The engine queues its log lines behind its other events: the reason of a
// file's end is read after every event waiting.
void MpvEngine::tellEnd()
{
    if (!m_pendingEnd)
        return;
    // A failure without its reason yet: on a loaded machine the transfer's
    // line can come a moment after the end; it is waited for once, briefly
    // (a new load meanwhile drops this end).
    if (!m_pendingEnd->refusal.isEmpty()) {
        const QString reason = m_pendingEnd->refusal;
        m_pendingEnd.reset();
        Q_EMIT ended(true, reason, false, false, QString());
        return;
    }
    if (m_pendingEnd->failed && !m_pendingEnd->waitedForClues && !m_clues.hasTransferReason()
        && !m_clues.audioOutputFailed()) {
        m_pendingEnd->waitedForClues = true;
        QTimer::singleShot(kLateClueMs, this, [this] { drainEvents(); });
        return;
    }
    const PendingEnd end = *m_pendingEnd;
    m_pendingEnd.reset();
    const bool noSound = m_clues.audioOutputFailed() || end.error == MPV_ERROR_AO_INIT_FAILED;
    const bool failed = end.failed || noSound;
    Q_EMIT ended(failed, failed ? m_clues.reason(end.error) : QString(), m_clues.cutOff(), noSound,
                 noSound ? m_clues.audioOutputReason() : QString());
}

void MpvEngine::handle(const mpv_event& event)
{
    switch (event.event_id) {
    case MPV_EVENT_LOG_MESSAGE: {
        const auto* message = static_cast<const mpv_event_log_message*>(event.data);
        m_clues.note(QString::fromUtf8(message->prefix), QString::fromUtf8(message->text));
        break;
    }
    case MPV_EVENT_START_FILE:
        m_currentEntry = static_cast<const mpv_event_start_file*>(event.data)->playlist_entry_id;
        break;
    case MPV_EVENT_FILE_LOADED:
        Q_EMIT loaded();
        break;
    case MPV_EVENT_PLAYBACK_RESTART:
        Q_EMIT restarted();
        break;
    case MPV_EVENT_END_FILE: {
        const auto* end = static_cast<const mpv_event_end_file*>(event.data);
        if (end->playlist_entry_id == m_currentEntry && m_loading)
            endFile(end->reason, end->error);  // else a file replaced or stopped on purpose
        break;
    }
    case MPV_EVENT_PROPERTY_CHANGE: {
        const auto* property = static_cast<const mpv_event_property*>(event.data);
        propertyChanged(event.reply_userdata, property->data, property->format);
        break;
    }
    case MPV_EVENT_COMMAND_REPLY:
    case MPV_EVENT_SET_PROPERTY_REPLY:
        replied(event.reply_userdata, event.error);
        break;
    case MPV_EVENT_SHUTDOWN:
        break;
    default:
        break;
    }
}

void MpvEngine::propertyChanged(uint64_t id, const void* data, int format)
{
    const bool none = format == MPV_FORMAT_NONE || !data;
    switch (id) {
    case TimePos:
        if (!none)
            Q_EMIT positionChanged(milliseconds(*static_cast<const double*>(data)));
        break;
    case Duration:
        Q_EMIT durationChanged(none ? -1 : milliseconds(*static_cast<const double*>(data)));
        break;
    case Pause:
        if (!none)
            Q_EMIT pausedChanged(*static_cast<const int*>(data) != 0);
        break;
    case ChapterList:
        Q_EMIT chaptersChanged(none ? QList<Chapter>() : chaptersOf(*static_cast<const mpv_node*>(data)));
        break;
    case AudioParams:
        if (!none && m_loading && !m_audioTold) {
            m_audioTold = true;
            Q_EMIT audioStarted();
        }
        break;
    default:
        break;
    }
}

}  // namespace tolvanir
