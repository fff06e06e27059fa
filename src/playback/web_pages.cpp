// SPDX-License-Identifier: GPL-3.0-or-later
#include "playback/web_pages.h"

#include "core/app_context.h"
#include "core/desktop_services.h"
#include "core/main_window_view.h"
#include "core/network_config.h"

#include <array>
#include <utility>

namespace tolvanir {
namespace {

using HostAndPath = std::pair<const char*, const char*>;

constexpr std::array<HostAndPath, 14> kStationPages{{
    {"cri", "/radio/cri.htm"},
    {"pola_blog", "/"},
    {"zzz_pages", "/3ZZZradio/"},
    {"boanova", "/"},
    {"vatican", "/index.php"},
    {"kubo", "/eo/sono.html"},
    {"esret", "/"},
    {"verda", "/"},
    {"vento_site", "/"},
    {"esp", "/"},
    {"aktiva_partner", "/eo/radioaktiva"},
    {"vej", "/"},
    {"cxerizo", "/podkasto/radiocxerizo.htm"},
    {"cxerizo", "/podkasto2/radiocxerizoeduka.htm"},
}};

constexpr std::array<HostAndPath, 8> kHomePages{{
    {"cri", "/"},
    {"pola_blog", "/"},
    {"pola_radio", "/eo/"},
    {"zzz", "/"},
    {"vatican", "/index.php"},
    {"kubo", "/eo/"},
    {"aktiva", "/"},
    {"retradio", "/retradio"},
}};

QString address(const NetworkConfig& net, const HostAndPath& page)
{
    return net.http(QString::fromLatin1(page.first)) + QString::fromLatin1(page.second);
}

}  // namespace

QString stationPageUrl(const NetworkConfig& net, int station)
{
    if (station < 0 || station >= int(kStationPages.size()))
        return QString();
    return address(net, kStationPages[station]);
}

QString homePageUrl(const NetworkConfig& net, int index)
{
    if (index >= 0 && index < int(kHomePages.size()))
        return address(net, kHomePages[index]);
    if (index == 8)
        return net.host(QStringLiteral("hp_broadcasts"));
    if (index == 9)
        return net.host(QStringLiteral("hp_program"));
    return QString();
}

void sendURL(AppContext& context, MainWindowView& mainWindow, const QString& url)
{
    mainWindow.setUrlText(url);
    context.svc.opener->open(url);
}

void openTypedUrl(AppContext& context, MainWindowView& mainWindow, const QString& boxText)
{
    const QString url = boxText.trimmed();
    if (!url.isEmpty())
        sendURL(context, mainWindow, url);
}

void openClickedUrl(AppContext& context, MainWindowView& mainWindow, const QString& boxText)
{
    if (boxText.mid(4, 3) == QLatin1String("://"))
        sendURL(context, mainWindow, boxText);
}

}  // namespace tolvanir
