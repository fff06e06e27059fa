// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <cstdio>

namespace tolvanir {

// One line of the modes without windows, in UTF-8, flushed at once so that
// standard output and standard error keep their order.
void writeLine(std::FILE* stream, const QString& text);

}  // namespace tolvanir
