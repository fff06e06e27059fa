// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace tolvanir {

// Makes the folder `name` directly inside `parent`. A name that is empty,
// "." or "..", or that holds a path separator, makes nothing. Returns empty
// text on success, otherwise what went wrong in words for the user.
QString makeSubfolder(const QString& parent, const QString& name);

}  // namespace tolvanir
