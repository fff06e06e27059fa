// SPDX-License-Identifier: GPL-3.0-or-later
#include "playback/address_check.h"

#include "core/program_info.h"

#include <QCoreApplication>
#include <QUrl>

namespace tolvanir {

std::optional<QString> checkedAddress(const QString& address, const QString& pageUrl, AddressUse use)
{
    // Trimmed first, so whitespace around an address on the page neither breaks the parse nor
    // counts as part of it.
    QUrl url(address.trimmed(), QUrl::TolerantMode);
    if (!url.isValid() || address.trimmed().isEmpty())
        return std::nullopt;
    if (url.isRelative()) {
        const QUrl page(pageUrl, QUrl::TolerantMode);
        if (!page.isValid() || page.isRelative())
            return std::nullopt;
        url = page.resolved(url);
    }
    // Compared in lower case, so "HTTP" passes as well as "http".
    const QString scheme = url.scheme().toLower();
    const bool web = scheme == QLatin1String("http") || scheme == QLatin1String("https");
    const bool stream = scheme == QLatin1String("mms") || scheme == QLatin1String("rtsp");
    if (!web && !(stream && use == AddressUse::Open))
        return std::nullopt;
    // A link that names no host, such as "http:/x", is refused even with an accepted scheme.
    if (url.host().isEmpty())
        return std::nullopt;
    return url.toString();
}

QString refusedAddressText(const QString& address)
{
    return QCoreApplication::translate("tolvanir::Downloads", "開けないアドレスです") + cr + address;
}

}  // namespace tolvanir
