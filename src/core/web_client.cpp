// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/web_client.h"

namespace tolvanir {

void FetchJob::finish(FetchResult result)
{
    // Later calls are ignored, so the result stays unchanged and finished() is emitted only once.
    if (m_finished)
        return;
    m_result = std::move(result);
    m_finished = true;
    Q_EMIT finished();
}

}  // namespace tolvanir
