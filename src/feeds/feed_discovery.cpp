// SPDX-License-Identifier: GPL-3.0-or-later
#include "feeds/feed_discovery.h"

#include "feeds/audio_links.h"
#include "feeds/html_attributes.h"

#include <QSet>

namespace tolvanir {
namespace {

bool namesAlternate(const QString& rel)
{
    // rel is a list of space-separated words in any case, so "alternate stylesheet" and
    // "ALTERNATE" both count.
    const QStringList tokens = rel.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& token : tokens) {
        if (token.compare(QLatin1String("alternate"), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool isFeedType(const QString& type)
{
    // Parameters after ';' and case are ignored, so "application/rss+xml; charset=utf-8" counts.
    const QString t = type.section(QLatin1Char(';'), 0, 0).trimmed().toLower();
    return t == QLatin1String("application/rss+xml") || t == QLatin1String("application/atom+xml");
}

}  // namespace

QList<QUrl> discoveredFeeds(QStringView html, const QUrl& pageAddress)
{
    QList<QUrl> out;
    QSet<QUrl> seen;
    QUrl base = pageAddress;
    // The scanner is asked for base and link tags only.
    HtmlTagScanner scanner(html, [](QStringView name, QStringView) {
        return isTagName(name, QLatin1String("base")) || isTagName(name, QLatin1String("link"));
    });
    HtmlTag tag;
    while (scanner.next(tag)) {
        if (tag.closing)
            continue;
        if (tag.name == QLatin1String("base")) {
            const QString href = tag.attribute(QStringLiteral("href")).trimmed();
            // A base is resolved against the page address, so a relative one works; it affects
            // only the links after it.
            if (!href.isEmpty())
                base = pageAddress.resolved(QUrl(href));
            continue;
        }
        if (tag.name != QLatin1String("link") || !namesAlternate(tag.attribute(QStringLiteral("rel")))
            || !isFeedType(tag.attribute(QStringLiteral("type"))))
            continue;
        const QString href = tag.attribute(QStringLiteral("href")).trimmed();
        if (href.isEmpty())
            continue;
        const QUrl url = base.resolved(QUrl(href));
        // seen compares resolved addresses, so one feed written relatively and absolutely is kept
        // once, in its first place.
        if (isWebAddress(url) && !seen.contains(url)) {
            seen.insert(url);
            out.append(url);
        }
    }
    return out;
}

}  // namespace tolvanir
