// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/job.h"

#include <QList>
#include <QPointer>

#include <functional>
#include <memory>

namespace tolvanir {

class DownloadSource;
class DownloadTarget;
class ReservedScan;

// The batch that follows a download: every source in the order it joined
// the queue, each one's reserved lines in the order its scan gives them,
// downloaded one after the other. A source's scan begins when the batch
// reaches it. Whoever runs the batch downloads each line and tells it when
// that download is over.
class DownloadBatch : public Job {
    Q_OBJECT
public:
    // Starts the download of a line; false when none started (the line then
    // is no longer reserved, or stays so by its source's rule), and the
    // batch goes on at once.
    using StartTarget = std::function<bool(std::unique_ptr<DownloadTarget> target)>;

    DownloadBatch(QList<QPointer<DownloadSource>> sources, StartTarget startTarget);
    ~DownloadBatch() override;

    // The download of the line last started is over: on with the next.
    void entryDone();
    bool isEntryRunning() const { return m_entryRunning; }

protected:
    void begin() override { next(); }
    void stop() override {}  // the line's download is cancelled by whoever started it

private:
    void next();
    std::unique_ptr<DownloadTarget> nextTarget();

    QList<QPointer<DownloadSource>> m_sources;
    StartTarget m_startTarget;
    int m_source = 0;  // the source whose lines are downloaded
    std::unique_ptr<ReservedScan> m_scan;
    bool m_entryRunning = false;
};

}  // namespace tolvanir
