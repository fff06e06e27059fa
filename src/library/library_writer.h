// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

class QObject;

namespace tolvanir {

class LibraryStore;

// The library's writes for the window, done off its thread: another run
// (`tolvanir --feeds` from a timer) may hold the database's write lock for
// seconds, and no key may wait for it. A thread of the writer's own writes
// through a connection of its own, in the order the writes were asked for,
// each in its own transaction; a write asked for with the latest winning
// (a position) takes the place of one of the same subject still waiting.
// What each write came to is told on the thread that made the writer.
//
// A database in memory is written at once through the window's own store:
// no other run can hold it, and no other connection can reach it.
class LibraryWriter {
public:
    // One write, on the writer's store; false when nothing of it was kept.
    using Job = std::function<bool(LibraryStore& store)>;
    // Told on the thread that made the writer once the write is done.
    using Done = std::function<void(bool written)>;

    // How long a write waits for another run's transaction.
    static constexpr std::chrono::milliseconds kPatience{30000};
    // How long the end of the writer waits for the writes asked for.
    static constexpr std::chrono::milliseconds kLongestFlush{3000};

    // Writes to the database of the window's store, which outlives it.
    explicit LibraryWriter(LibraryStore& windowStore);
    // Writes what was asked for, within kLongestFlush; what is left then
    // is not written.
    ~LibraryWriter();
    LibraryWriter(const LibraryWriter&) = delete;
    LibraryWriter& operator=(const LibraryWriter&) = delete;

    // Asks for a write after every one asked for before.
    void write(const QString& subject, Job job, Done done = {});
    // The same, where only the latest of a subject matters: it replaces the
    // write of that subject still waiting when no other write of the
    // subject was asked for after that one.
    void writeLatest(const QString& subject, Job job, Done done = {});
    // Waits until every write asked for so far is done, at most `bound`;
    // false when some still wait.
    bool flush(std::chrono::milliseconds bound);

private:
    struct Waiting {
        QString subject;
        bool latestWins = false;
        Job job;
        Done done;
        bool started = false;
    };
    void ask(Waiting waiting);
    void tell(Done done, bool written);
    void run(const QString& path);
    static int waitWhileBusy(void* writer, int tries);

    LibraryStore* m_windowStore = nullptr;  // for a database in memory
    std::unique_ptr<QObject> m_home;        // where the writes' ends are told
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Waiting> m_waiting;  // the first is being written when started
    bool m_ending = false;
    std::atomic<bool> m_givingUp{false};
    std::thread m_thread;
};

}  // namespace tolvanir
