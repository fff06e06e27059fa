// SPDX-License-Identifier: GPL-3.0-or-later
#include "feeds/episode.h"

#include <algorithm>

namespace tolvanir {

void sortNewestFirst(QList<Episode>& episodes)
{
    std::stable_sort(episodes.begin(), episodes.end(), [](const Episode& a, const Episode& b) {
        // Dated before undated; two undated episodes compare equal, so stable_sort keeps them in
        // feed order.
        if (a.published.isValid() != b.published.isValid())
            return a.published.isValid();
        // Compared as instants, so dates written with different offsets still order by the real
        // moment.
        return a.published.isValid() && a.published.toMSecsSinceEpoch() > b.published.toMSecsSinceEpoch();
    });
}

}  // namespace tolvanir
