// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace tolvanir {

// The program's own folder, as the platform writes paths.
QString programFolder();

}  // namespace tolvanir
