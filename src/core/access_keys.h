// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace tolvanir {

// A menu caption without its access key, as a name is said or shown on its
// own. The Japanese captions give the key in parentheses at the end ("(&K)",
// "(&BV)", and one written with "$" for "&"); the others mark a letter of the
// name ("Radio &Aktiva"), where "&&" stands for "&" itself.
QString withoutAccessKey(const QString& caption);

}  // namespace tolvanir
