// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace tolvanir {

// Caption of both windows once loaded, and of every message box.
inline QString programTitle() { return QStringLiteral("Tolvanir 7.42"); }

// Line break used inside announcements and message texts.
inline const QString cr = QStringLiteral("\r\n");

}  // namespace tolvanir
