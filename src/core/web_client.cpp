// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/web_client.h"

#include <QEventLoop>

namespace tolvanir {

void FetchJob::finish(FetchResult result)
{
    if (m_finished)
        return;
    m_result = std::move(result);
    m_finished = true;
    Q_EMIT finished();
}

FetchResult WebClient::fetch(const FetchRequest& request)
{
    const std::unique_ptr<FetchJob> job = start(request);
    return waitFor(*job);
}

const FetchResult& waitFor(FetchJob& job)
{
    if (!job.isFinished()) {
        QEventLoop loop;
        QObject::connect(&job, &FetchJob::finished, &loop, &QEventLoop::quit);
        loop.exec();
    }
    if (!job.isFinished())  // the program is ending: the loop was told to quit
        job.cancel();
    return job.result();
}

}  // namespace tolvanir
