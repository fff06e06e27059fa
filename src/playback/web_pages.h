// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace tolvanir {

class NetworkConfig;

// The page of home-page menu item 0 to 9 (empty text for other indexes).
QString homePageUrl(const NetworkConfig& net, int index);

// Enter in the URL box: its text without surrounding blanks; empty text when
// there is nothing to open.
QString typedUrl(const QString& boxText);

// Double-click in the URL box: the text as it stands when characters 5 to 7
// are "://" (a scheme of four letters); otherwise empty text.
QString clickedUrl(const QString& boxText);

}  // namespace tolvanir
