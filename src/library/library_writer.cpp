// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/library_writer.h"

#include "library/database.h"
#include "library/library_file.h"
#include "library/library_store.h"

#include <QObject>

#include <sqlite3.h>

namespace tolvanir {
namespace {

// One wait of the busy handler; the handler gives up once tries times this reaches kPatience.
constexpr std::chrono::milliseconds kBusyStep{10};

}  // namespace

// An in-memory store or one without a file cannot be opened by a second connection. Jobs then run
// at once, on the caller's thread, with the window's store. Otherwise a thread opens its own
// connection to the file.
LibraryWriter::LibraryWriter(LibraryStore& windowStore) : m_home(std::make_unique<QObject>())
{
    const QString path = windowStore.database().fileName();
    if (windowStore.database().isInMemory() || path.isEmpty())
        m_windowStore = &windowStore;
    else
        m_thread = std::thread([this, path] { run(path); });
}

LibraryWriter::~LibraryWriter()
{
    if (!m_thread.joinable())
        return;
    // Waits up to kLongestFlush. Should jobs still wait, m_givingUp makes run end after the job in
    // progress and makes the busy handler stop waiting.
    const bool flushed = flush(kLongestFlush);
    {
        std::lock_guard lock(m_mutex);
        m_ending = true;
        m_givingUp = !flushed;
    }
    m_changed.notify_all();
    m_thread.join();
}

void LibraryWriter::write(const QString& subject, Job job, Done done)
{
    ask(Waiting{subject, false, std::move(job), std::move(done)});
}

void LibraryWriter::writeLatest(const QString& subject, Job job, Done done)
{
    ask(Waiting{subject, true, std::move(job), std::move(done)});
}

void LibraryWriter::ask(Waiting waiting)
{
    if (m_windowStore) {
        tell(std::move(waiting.done), waiting.job(*m_windowStore));
        return;
    }
    {
        std::lock_guard lock(m_mutex);
        // Finds the last waiting entry of the same subject, searching from the back.
        auto last = m_waiting.rbegin();
        while (last != m_waiting.rend() && last->subject != waiting.subject)
            ++last;
        // A latest-wins job replaces an unstarted latest-wins one of its subject, so three quick
        // writeLatest calls for one subject leave one entry with the third job. The replaced done
        // is never called.
        if (waiting.latestWins && last != m_waiting.rend() && last->latestWins && !last->started) {
            last->job = std::move(waiting.job);
            last->done = std::move(waiting.done);
        } else {
            m_waiting.push_back(std::move(waiting));
        }
    }
    m_changed.notify_all();
}

bool LibraryWriter::flush(std::chrono::milliseconds bound)
{
    std::unique_lock lock(m_mutex);
    // run pops an entry only after its job ends, so true means every job asked for before has
    // finished.
    return m_changed.wait_for(lock, bound, [this] { return m_waiting.empty(); });
}

void LibraryWriter::tell(Done done, bool written)
{
    // done runs on the thread m_home belongs to, through the queued call, never on the writer's
    // thread.
    if (done)
        QMetaObject::invokeMethod(m_home.get(), [done = std::move(done), written] { done(written); },
                                  Qt::QueuedConnection);
}

// The writer's thread: the writes one after the other, until the end is
// asked for and nothing waits (or the end's bound has passed).
void LibraryWriter::run(const QString& path)
{
    auto db = openConnection(path);
    if (db)
        sqlite3_busy_handler(db->handle(), &LibraryWriter::waitWhileBusy, this);
    // Without a connection, store is null, and each job is reported as not written.
    const std::unique_ptr<LibraryStore> store = db ? std::make_unique<LibraryStore>(std::move(db)) : nullptr;
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return m_ending || !m_waiting.empty(); });
        // When ending, the thread returns once the queue is empty, or at once when giving up.
        if (m_waiting.empty() || m_givingUp)
            return;
        // Marked so that ask no longer replaces a job that is running.
        m_waiting.front().started = true;
        // Copied so the job runs unlocked while ask can still add to the queue.
        const Job job = m_waiting.front().job;
        lock.unlock();
        const bool written = store && job(*store);
        lock.lock();
        Done done = std::move(m_waiting.front().done);
        m_waiting.pop_front();
        tell(std::move(done), written);
        m_changed.notify_all();
    }
}

// Another run's transaction is waited for in small steps, up to kPatience,
// and no longer once the writer's end has given up on what is left.
int LibraryWriter::waitWhileBusy(void* writer, int tries)
{
    // Returning 0 makes SQLite stop waiting and report the database busy.
    if (static_cast<LibraryWriter*>(writer)->m_givingUp || tries * kBusyStep >= kPatience)
        return 0;
    std::this_thread::sleep_for(kBusyStep);
    return 1;
}

}  // namespace tolvanir
