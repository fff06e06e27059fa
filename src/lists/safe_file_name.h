// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace tolvanir {

// The text with every character that cannot stand in a file name on Windows
// or Linux (path separators, : * ? " < > | and control characters) replaced
// by "_". The length stays the same, so positions keep their meaning.
QString safeFileName(const QString& name);

}  // namespace tolvanir
