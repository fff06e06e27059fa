#pragma once

#include <QString>

namespace tolvanir {

struct AppContext;

// Sends one announcement for screen-reader users: with `mes` 1 through the
// clipboard, with `mes` 2 in a message box, otherwise not at all.
void announce(AppContext& context, const QString& text);

}  // namespace tolvanir
