// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringView>

#include <optional>

namespace tolvanir {

// A run of decimal digits only, at most `mostDigits` of them, as a number;
// none for an empty or longer text or any other character.
std::optional<qint64> digitsNumber(QStringView digits, qsizetype mostDigits);

// A declared length in bytes ("12345678"); -1 when the text is not a
// plain positive number of sane size (feeds write 0 or 1 for "unknown").
qint64 declaredLength(QStringView text);

// A duration in whole seconds: "3600", "3600.5", "M:SS", "MM:SS",
// "H:MM:SS"; -1 when the text is none of these or longer than a week.
qint64 durationSeconds(QStringView text);

}  // namespace tolvanir
