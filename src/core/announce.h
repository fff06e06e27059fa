// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace tolvanir {

struct AppContext;

// Sends one announcement for screen-reader users: with `mes` 1 through the
// clipboard, with `mes` 2 in a message box, with `mes` 3 through the speech
// service (the clipboard when it cannot be reached, the first time with a
// message saying so), otherwise not at all.
void announce(AppContext& context, const QString& text);

}  // namespace tolvanir
