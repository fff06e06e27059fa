// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

#include <memory>

namespace tolvanir {

// How a piece of work ended, with the reason in words when it did not
// succeed (the text the user is shown).
struct JobOutcome {
    enum Result { Succeeded, Failed, Cancelled };
    Result result = Failed;
    QString reason;

    bool succeeded() const { return result == Succeeded; }
    bool cancelled() const { return result == Cancelled; }
};

// A piece of work that runs on the event loop without waiting anywhere: a
// list building run, a download, the batch of reserved entries. It is
// started once, reports its progress, can be cancelled, and ends exactly
// once with finished(); never from inside start().
class Job : public QObject {
    Q_OBJECT
public:
    bool isStarted() const { return m_started; }
    bool isFinished() const { return m_finished; }
    // Complete once finished.
    const JobOutcome& outcome() const { return m_outcome; }

    // Starts the work; a second call does nothing.
    void start();
    // Stops the work at once; finished() (cancelled, or the outcome it had
    // already reached) follows before this returns. Nothing after the end.
    void cancel();

Q_SIGNALS:
    // Work done so far and the whole (-1 when unknown), in the job's own unit.
    void progress(qint64 done, qint64 total);
    void finished(const tolvanir::JobOutcome& outcome);

protected:
    virtual void begin() = 0;
    // Stops what runs; the job then finishes (finish() may already have
    // been called from inside, or is called by cancel() afterwards).
    virtual void stop() = 0;

    // Ends the job; only the first call counts. While the job is being
    // started the end is told from the event loop.
    void finish(JobOutcome outcome);
    void succeed() { finish({JobOutcome::Succeeded, QString()}); }
    void fail(const QString& reason) { finish({JobOutcome::Failed, reason}); }

private:
    JobOutcome m_outcome;
    bool m_started = false;
    bool m_starting = false;
    bool m_finished = false;
};

// Lets an owned object go from the event loop (QObject::deleteLater): a
// job's end may still be on the stack when its owner is done with it.
template <class T>
void releaseLater(std::unique_ptr<T>& owned)
{
    if (owned)
        owned.release()->deleteLater();
}

}  // namespace tolvanir

Q_DECLARE_METATYPE(tolvanir::JobOutcome)
