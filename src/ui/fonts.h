// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

class QWidget;

namespace tolvanir {

// The font of the larger labels: the widget's font scaled from 9.75 to 11.25
// points.
QFont largerFont(const QWidget* widget);

// A fixed-pitch font that holds Japanese, at the widget's size, for lists
// whose lines stand in columns.
QFont fixedPitchFont(const QWidget* widget);

}  // namespace tolvanir
