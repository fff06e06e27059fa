// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tolvanir {

struct AppContext;

// The exit procedure: refused while a file is being written ("保存中"),
// deferred while work is in progress (the work ends the program when it
// finishes), otherwise "終了します" and the program ends.
void owarisb(AppContext& context);

}  // namespace tolvanir
