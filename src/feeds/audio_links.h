// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "feeds/html_attributes.h"

#include <QList>
#include <QString>
#include <QStringView>
#include <QUrl>

namespace tolvanir {

// An audio file found in a feed: its address, or the archive.org item
// whose first original audio file it is (resolved later).
struct AudioLink {
    QUrl url;
    QString archiveIdentifier;  // set for an archive.org/embed/IDENT link
};

// http or https with a host: the only addresses a feed may hand on.
bool isWebAddress(const QUrl& url);

// The path (not the query) ends in .mp3 .m4a .ogg .opus .oga .aac .flac
// or .wav, in any case.
bool hasAudioExtension(const QUrl& url);

// audio/..., or application/ogg.
bool isAudioType(QStringView mimeType);

// IDENT of https://archive.org/embed/IDENT (any scheme, www. or not, with
// or without more path and query); empty for any other address.
QString archiveEmbedIdentifier(const QUrl& url);

// The audio a tag links to: <audio src>, <source src> inside <audio> (or
// of an audio type), <a href> to an audio file, or an archive.org embed;
// an empty address otherwise.
AudioLink audioLinkOfTag(const HtmlTag& tag, bool insideAudio, const QUrl& base);

// The audio of a piece of HTML, in document order: <audio src>, <source
// src> inside <audio> or with an audio type, <a href> to an audio file,
// and archive.org embeds in <iframe src>, <embed src> or <a href>.
// Relative addresses are resolved against `base`; only web addresses are
// kept.
QList<AudioLink> audioLinksInHtml(QStringView html, const QUrl& base);

}  // namespace tolvanir
