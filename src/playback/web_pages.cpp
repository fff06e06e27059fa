// SPDX-License-Identifier: GPL-3.0-or-later
#include "playback/web_pages.h"

#include "core/network_config.h"

#include <array>
#include <utility>

namespace tolvanir {
namespace {

using HostAndPath = std::pair<const char*, const char*>;

// Menu indexes 0 to 7, in this order: a host key for NetworkConfig and the path appended to it.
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
    // net.http() turns the host key into the start of the address; the path is appended as given.
    return net.http(QString::fromLatin1(page.first)) + QString::fromLatin1(page.second);
}

}  // namespace

QString homePageUrl(const NetworkConfig& net, int index)
{
    // Indexes 8 and 9 are whole addresses from net.host(), with no path appended; any other index
    // gives empty text.
    if (index >= 0 && index < int(kHomePages.size()))
        return address(net, kHomePages[index]);
    if (index == 8)
        return net.host(QStringLiteral("hp_broadcasts"));
    if (index == 9)
        return net.host(QStringLiteral("hp_program"));
    return QString();
}

QString typedUrl(const QString& boxText)
{
    // A box holding only blanks gives empty text.
    return boxText.trimmed();
}

QString clickedUrl(const QString& boxText)
{
    return boxText.mid(4, 3) == QLatin1String("://") ? boxText : QString();
}

}  // namespace tolvanir
