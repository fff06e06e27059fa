// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/shared_state.h"

#include "core/text_numbers.h"

namespace tolvanir {

double SharedState::mesNumber() const
{
    return leadingNumber(mes);
}

// Truncates toward zero within [0, 2]: 1.9 gives 1 and 2 gives 2; above 2 gives 1, and below 0
// gives 0.
int downloadModeFromText(const QString& text)
{
    const double value = leadingNumber(text);
    if (value > 2)
        return 1;
    if (value < 0)
        return 0;
    return static_cast<int>(value);
}

}  // namespace tolvanir
