// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "feeds/episode.h"

#include <QString>

namespace tolvanir {

class Statement;

// How an episode's parts are kept in its row, and read back.

// The columns episodeOfRow() reads, in order, for a SELECT.
extern const char* const kEpisodeColumns;
constexpr int kEpisodeColumnCount = 8;

// An episode (without notes) from the kEpisodeColumns of a row, starting
// at `first`; named after its show.
Episode episodeOfRow(const Statement& row, int first, const QString& showTitle);

// The moment with the offset it was written with, as two numbers.
qint64 publishedMs(const QDateTime& published);
int publishedOffset(const QDateTime& published);

// Links one per line; chapters one per line as "milliseconds<TAB>title".
QString linksText(const QStringList& links);
QStringList linksOfText(const QString& text);
QString chaptersText(const QList<Chapter>& chapters);
QList<Chapter> chaptersOfText(const QString& text);

}  // namespace tolvanir
