// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/mpv_engine.h"

#include <QMetaObject>
#include <QTimer>

#include <mpv/client.h>

#include <atomic>
#include <chrono>
#include <clocale>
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
// let them finish.
struct Shutdowns {
    std::mutex lock;
    std::condition_variable done;
    int running = 0;
};

Shutdowns& shutdowns()
{
    static Shutdowns s;
    return s;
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
    // libmpv reads numbers in the C locale only.
    std::setlocale(LC_NUMERIC, "C");
    m_handle = mpv_create();
    if (!m_handle)
        return;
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
    if (mpv_initialize(m_handle) < 0) {
        mpv_terminate_destroy(m_handle);
        m_handle = nullptr;
        return;
    }
    mpv_request_log_messages(m_handle, "warn");
    mpv_observe_property(m_handle, TimePos, "time-pos", MPV_FORMAT_DOUBLE);
    mpv_observe_property(m_handle, Duration, "duration", MPV_FORMAT_DOUBLE);
    mpv_observe_property(m_handle, Pause, "pause", MPV_FORMAT_FLAG);
    mpv_observe_property(m_handle, ChapterList, "chapter-list", MPV_FORMAT_NODE);
    mpv_observe_property(m_handle, AudioParams, "audio-out-params", MPV_FORMAT_NODE);
    // Called on any of mpv's threads: only asks this object's thread to read.
    mpv_set_wakeup_callback(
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
    mpv_set_wakeup_callback(m_handle, nullptr, nullptr);
    mpv_handle* handle = m_handle;
    m_handle = nullptr;
    {
        std::lock_guard guard(shutdowns().lock);
        ++shutdowns().running;
    }
    std::thread([handle] {
        mpv_terminate_destroy(handle);
        std::lock_guard guard(shutdowns().lock);
        --shutdowns().running;
        shutdowns().done.notify_all();
    }).detach();
}

int MpvEngine::shutdownsRunning()
{
    std::lock_guard guard(shutdowns().lock);
    return shutdowns().running;
}

bool MpvEngine::waitForShutdowns(int ms)
{
    std::unique_lock guard(shutdowns().lock);
    return shutdowns().done.wait_for(guard, std::chrono::milliseconds(ms), [] { return shutdowns().running == 0; });
}

void MpvEngine::setOption(const char* name, const QByteArray& value)
{
    mpv_set_option_string(m_handle, name, value.constData());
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
    mpv_set_option(m_handle, "stream-lavf-o", MPV_FORMAT_NODE, &node);
    mpv_set_option(m_handle, "demuxer-lavf-o", MPV_FORMAT_NODE, &node);
}

void MpvEngine::command(const QList<QByteArray>& arguments)
{
    if (!m_handle)
        return;
    QList<const char*> args;
    for (const QByteArray& argument : arguments)
        args.append(argument.constData());
    args.append(nullptr);
    mpv_command_async(m_handle, 0, args.data());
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
    command({"loadfile", location.toUtf8(), "replace", start});
    setPaused(false);
}

void MpvEngine::stop()
{
    m_loading = false;
    command({"stop"});
}

void MpvEngine::setPaused(bool paused)
{
    if (!m_handle)
        return;
    int flag = paused ? 1 : 0;
    mpv_set_property_async(m_handle, 0, "pause", MPV_FORMAT_FLAG, &flag);
}

void MpvEngine::seekTo(qint64 positionMs)
{
    command({"seek", QByteArray::number(double(std::max<qint64>(0, positionMs)) / 1000.0, 'f', 3), "absolute"});
}

void MpvEngine::setSpeed(double speed)
{
    if (!m_handle)
        return;
    mpv_set_property_async(m_handle, 0, "speed", MPV_FORMAT_DOUBLE, &speed);
}

void MpvEngine::setVolume(int percent)
{
    if (!m_handle)
        return;
    double volume = percent;
    mpv_set_property_async(m_handle, 0, "volume", MPV_FORMAT_DOUBLE, &volume);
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
            const mpv_event* event = mpv_wait_event(m_handle, 0);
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
        command({"stop"});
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
