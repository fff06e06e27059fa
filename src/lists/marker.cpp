// SPDX-License-Identifier: GPL-3.0-or-later
#include "lists/marker.h"

namespace tolvanir {

QString markerText(Marker marker)
{
    // One case per enumerator, each with its own character.
    switch (marker) {
    case Marker::None:
        return QString();
    case Marker::Saved:
        return QStringLiteral("*");
    case Marker::Reserved:
        return QStringLiteral("#");
    case Marker::Downloading:
        return QStringLiteral("@");
    }
    // Reached only for a value outside the enumerators, such as an integer cast to Marker.
    return QString();
}

}  // namespace tolvanir
