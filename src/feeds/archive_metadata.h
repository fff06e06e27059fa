// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

namespace tolvanir {

class NetworkConfig;

// The largest metadata answer read.
constexpr qint64 kMaxArchiveMetadataBytes = 8 * 1024 * 1024;

// archive.org's address: the hosts file's "archive" key (a host, for
// https, or a whole "scheme://host:port"), else https://archive.org.
QUrl archiveService(const NetworkConfig& network);

// SERVICE/metadata/IDENT: the service's description of an item, its files
// among it.
QUrl archiveMetadataAddress(const QUrl& service, const QString& identifier);

// The item's first original audio file, as the metadata answer lists it.
struct ArchiveAudio {
    QString url;          // SERVICE/download/IDENT/FILE
    qint64 length = -1;   // bytes, when listed
    qint64 duration = -1; // seconds, when listed
    QString error;        // in words, when there is none
};

ArchiveAudio firstOriginalAudio(const QByteArray& metadata, const QUrl& service, const QString& identifier);

}  // namespace tolvanir
