// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/media_source.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace tolvanir {
namespace {

// Longer sources are refused before any parsing.
constexpr qsizetype kLongestSource = 8192;

bool hasControlCharacter(const QString& text)
{
    for (const QChar c : text) {
        // Same control range as chapter titles: C0 and DEL through C1.
        if (c.unicode() < 0x20 || (c.unicode() >= 0x7f && c.unicode() <= 0x9f))
            return true;
    }
    return false;
}

MediaSource webSource(const QString& text)
{
    // StrictMode refuses addresses with characters QUrl would otherwise tolerate; the scheme is
    // compared in lower case.
    const QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != u"http" && scheme != u"https"))
        return {};
    // The fully encoded form is what reaches the engine.
    return {MediaSource::Kind::Web, url.toString(QUrl::FullyEncoded)};
}

}  // namespace

MediaSource checkedMediaSource(const QString& source)
{
    // Empty, overlong or control-bearing text is refused before it is looked at as a path or an
    // address.
    if (source.isEmpty() || source.size() > kLongestSource || hasControlCharacter(source))
        return {};
    // Only text starting with '/' is taken as a path; anything else must pass as an address, so a
    // relative path, lacking scheme and host, is refused there.
    if (source.startsWith(QLatin1Char('/'))) {
        // cleanPath removes "." and ".." parts and doubled slashes, and the cleaned path is what
        // is checked and returned.
        const QString path = QDir::cleanPath(source);
        const QFileInfo info(path);
        if (!info.exists())
            return {MediaSource::Kind::MissingFile, path};
        // An existing folder or other non-regular entry is refused outright.
        if (!info.isFile())
            return {};
        return {MediaSource::Kind::LocalFile, path};
    }
    return webSource(source);
}

QString fileStamp(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return {};
    // Example: a 1000-byte file modified 5000 ms after the epoch gives "1000:5000".
    return QString::number(info.size()) + QLatin1Char(':')
        + QString::number(info.lastModified().toMSecsSinceEpoch());
}

}  // namespace tolvanir
