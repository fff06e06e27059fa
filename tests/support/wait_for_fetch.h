// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/web_client.h"

#include <QEventLoop>

namespace tolvanir::test {

// Waits for a transfer with a local event loop; its result.
inline const FetchResult& waitFor(FetchJob& job)
{
    if (!job.isFinished()) {
        QEventLoop loop;
        QObject::connect(&job, &FetchJob::finished, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return job.result();
}

// Starts a transfer and waits for it.
inline FetchResult fetch(WebClient& web, const FetchRequest& request)
{
    const std::unique_ptr<FetchJob> job = web.start(request);
    return waitFor(*job);
}

}  // namespace tolvanir::test
