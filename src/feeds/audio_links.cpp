// SPDX-License-Identifier: GPL-3.0-or-later
#include "feeds/audio_links.h"


namespace tolvanir {
namespace {

const char* const audioExtensions[] = {".mp3", ".m4a", ".ogg", ".opus", ".oga", ".aac", ".flac", ".wav"};
// The same without their dots, for the hint search.
const QLatin1String audioExtensionNames[] = {QLatin1String("mp3"), QLatin1String("m4a"), QLatin1String("ogg"),
                                             QLatin1String("opus"), QLatin1String("oga"), QLatin1String("aac"),
                                             QLatin1String("flac"), QLatin1String("wav")};

constexpr qsizetype kLongestIdentifier = 100;

bool isIdentifierCharacter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_' || c == u'-'
        || c == u'.';
}

// Whether an address as written may name an audio file or an archive.org
// embed: cheap, so that most links never need to be parsed.
bool mayBeAudio(QStringView written)
{
    const qsizetype end = std::min(written.indexOf(u'?') < 0 ? written.size() : written.indexOf(u'?'),
                                   written.indexOf(u'#') < 0 ? written.size() : written.indexOf(u'#'));
    const QStringView path = written.left(end);
    for (const char* extension : audioExtensions) {
        if (path.endsWith(QLatin1String(extension), Qt::CaseInsensitive))
            return true;
    }
    return written.contains(u"archive.org/embed/", Qt::CaseInsensitive);
}

// Whether a text holds an audio file's extension (ended by anything but a
// letter or digit) or an archive.org embed. Called for every link of every
// item, so it only looks at the dots: every hint has one.
bool holdsAudioHint(QStringView text)
{
    const QLatin1String embed("archive.org/embed/");
    for (qsizetype dot = text.indexOf(u'.'); dot >= 0; dot = text.indexOf(u'.', dot + 1)) {
        const qsizetype next = dot + 1;
        if (next >= text.size() || !text[next].isLetter())
            continue;
        for (const QLatin1String& name : audioExtensionNames) {
            const qsizetype end = next + name.size();
            if (end <= text.size() && isTagName(text.mid(next, name.size()), name)
                && (end == text.size() || !text[end].isLetterOrNumber()))
                return true;
        }
        // The dot of "archive.org".
        if (dot >= 7 && dot - 7 + embed.size() <= text.size() && isTagName(text.mid(dot - 7, embed.size()), embed))
            return true;
    }
    return false;
}

// The tags that may carry audio: <audio> and <source> always (they open and
// close an audio element), links and frames when their text hints at it.
// Without the tag's text (a null view), whether the name alone may.
bool mayCarryAudio(QStringView name, QStringView tagText)
{
    const bool nameOnly = tagText.isNull();
    switch (name[0].toLatin1() | 0x20) {  // the first letter in lower case
    case 'a':
        return name.size() == 1 ? nameOnly || holdsAudioHint(tagText) : isTagName(name, QLatin1String("audio"));
    case 's':
        return isTagName(name, QLatin1String("source"));
    case 'i':
        return isTagName(name, QLatin1String("iframe")) && (nameOnly || holdsAudioHint(tagText));
    case 'e':
        return isTagName(name, QLatin1String("embed")) && (nameOnly || holdsAudioHint(tagText));
    default:
        return false;
    }
}

}  // namespace

AudioLink audioLinkOfTag(const HtmlTag& tag, bool insideAudio, const QUrl& base)
{
    QString value;
    bool audioByTag = false;
    if (tag.name == QLatin1String("audio")) {
        value = tag.attribute(QStringLiteral("src"));
        audioByTag = true;
    } else if (tag.name == QLatin1String("source")) {
        value = tag.attribute(QStringLiteral("src"));
        audioByTag = insideAudio || isAudioType(tag.attribute(QStringLiteral("type")));
    } else if (tag.name == QLatin1String("a")) {
        value = tag.attribute(QStringLiteral("href"));
    } else if (tag.name == QLatin1String("iframe") || tag.name == QLatin1String("embed")) {
        value = tag.attribute(QStringLiteral("src"));
    }
    value = value.trimmed();
    if (value.isEmpty() || (!audioByTag && !mayBeAudio(value)))
        return {};
    const QUrl url = base.resolved(QUrl(value));
    if (!isWebAddress(url))
        return {};
    const QString identifier = archiveEmbedIdentifier(url);
    if (!identifier.isEmpty())
        return {url, identifier};
    if (audioByTag || (tag.name != QLatin1String("iframe") && tag.name != QLatin1String("embed") && hasAudioExtension(url)))
        return {url, {}};
    return {};
}

bool isWebAddress(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty();
}

bool hasAudioExtension(const QUrl& url)
{
    const QString path = url.path();
    for (const char* extension : audioExtensions) {
        if (path.endsWith(QLatin1String(extension), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

bool isAudioType(QStringView mimeType)
{
    const QStringView t = mimeType.trimmed();
    return t.startsWith(u"audio/", Qt::CaseInsensitive) || t.startsWith(u"application/ogg", Qt::CaseInsensitive);
}

QString archiveEmbedIdentifier(const QUrl& url)
{
    const QString host = url.host().toLower();
    if (host != QLatin1String("archive.org") && host != QLatin1String("www.archive.org"))
        return {};
    const QString path = url.path(QUrl::FullyEncoded);
    const QLatin1String prefix("/embed/");
    if (!path.startsWith(prefix))
        return {};
    qsizetype end = prefix.size();
    while (end < path.size() && isIdentifierCharacter(path[end]))
        ++end;
    const qsizetype length = end - prefix.size();
    if (length == 0 || length > kLongestIdentifier || (end < path.size() && path[end] != u'/'))
        return {};
    return path.mid(prefix.size(), length);
}

QList<AudioLink> audioLinksInHtml(QStringView html, const QUrl& base)
{
    QList<AudioLink> out;
    bool insideAudio = false;
    // <a>, <audio>, <source>, <iframe>, <embed>; and <script>, <style>, so
    // that their text is stepped over.
    HtmlTagScanner scanner(html, mayCarryAudio, u"aAsSiIeE");
    HtmlTag tag;
    while (scanner.next(tag)) {
        if (tag.name == QLatin1String("audio"))
            insideAudio = !tag.closing;
        if (tag.closing)
            continue;
        AudioLink link = audioLinkOfTag(tag, insideAudio, base);
        if (!link.url.isEmpty())
            out.append(std::move(link));
    }
    return out;
}

}  // namespace tolvanir
