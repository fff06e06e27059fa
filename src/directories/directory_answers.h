// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "directories/directory_show.h"

#include <QByteArray>
#include <QUrl>

namespace tolvanir {

class NetworkConfig;

// An answer larger than this is refused before it is read; more shows than
// kMostShowsPerDirectory are left out.
constexpr qint64 kMaxDirectoryAnswerBytes = 4 * 1024 * 1024;
constexpr int kMostShowsPerDirectory = 200;

// Where a directory is asked: the hosts file's key ("apple", "fyyd",
// "gpodder": a host for https, or a whole "http://host:port"), else its
// public address.
QUrl directoryService(const NetworkConfig& network, Directory directory);

// The address that searches a directory for the words.
QUrl directorySearchAddress(const QUrl& service, Directory directory, const QString& words);

struct DirectoryReading {
    QList<DirectoryShow> shows;  // in the directory's order, without a show whose feed address is no web address
    QString error;               // why the answer cannot be read; empty when it could
};

// Reads a directory's answer: Apple's {"results": [...]}, fyyd's
// {"status": 1, "data": [...]}, gpodder.net's [...]. Qt's JSON reader
// reads it after the size check (it bounds nesting itself).
DirectoryReading readDirectoryAnswer(Directory directory, const QByteArray& answer);

}  // namespace tolvanir
