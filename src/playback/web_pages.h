// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace tolvanir {

struct AppContext;
class MainWindowView;
class NetworkConfig;

// The page a station's button opens.
QString stationPageUrl(const NetworkConfig& net, int station);

// The page of home-page menu item 0 to 9 (empty text for other indexes).
QString homePageUrl(const NetworkConfig& net, int index);

// Shows the address in the URL box and hands it to the system to open.
void sendURL(AppContext& context, MainWindowView& mainWindow, const QString& url);

// Enter in the URL box: opens its text without surrounding blanks, unless
// there is nothing to open.
void openTypedUrl(AppContext& context, MainWindowView& mainWindow, const QString& boxText);

// Double-click in the URL box: opens the text as it stands when characters
// 5 to 7 are "://" (a scheme of four letters); otherwise nothing happens.
void openClickedUrl(AppContext& context, MainWindowView& mainWindow, const QString& boxText);

}  // namespace tolvanir
