// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "feeds/episode.h"

#include <QByteArray>
#include <QString>

namespace tolvanir {

// One episode as the command line prints it: feed title, published (UTC,
// 2025-04-06T20:22:57Z), episode title, audio address, length in bytes,
// duration in seconds, separated by tabs and ended by a line feed. A field
// that is unknown is empty. Inside the fields, tabs, line breaks, other
// control characters and backslashes are escaped as the list mode does, so
// that a feed can never add a field or a line.
QString episodeLine(const Episode& episode);

// The lines of all the episodes, in their order, UTF-8.
QByteArray episodeLines(const QList<Episode>& episodes);

}  // namespace tolvanir
