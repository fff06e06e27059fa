// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringView>

namespace tolvanir {

// A declared length in bytes ("12345678"); -1 when the text is not a
// plain positive number of sane size (feeds write 0 or 1 for "unknown").
qint64 declaredLength(QStringView text);

// A duration in whole seconds: "3600", "3600.5", "M:SS", "MM:SS",
// "H:MM:SS"; -1 when the text is none of these or longer than a week.
qint64 durationSeconds(QStringView text);

}  // namespace tolvanir
