// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace tolvanir {

struct AppContext;

// Sends one announcement for screen-reader users, as the announcement mode
// says: through the clipboard, in a message box, through the speech service
// (the clipboard when it cannot be reached, the first time with a message
// saying so), or not at all.
void announce(AppContext& context, const QString& text);

}  // namespace tolvanir
