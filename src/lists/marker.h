// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace tolvanir {

// The state of an entry, shown as one character after its text.
enum class Marker {
    None,
    Saved,        // "*": its saved file is in the download folder
    Reserved,     // "#": reserved for the next batch of downloads
    Downloading,  // "@": being downloaded
};

// "*", "#", "@", or empty text for none.
QString markerText(Marker marker);

}  // namespace tolvanir
