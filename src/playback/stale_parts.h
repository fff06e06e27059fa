// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QString>

namespace tolvanir {

class BroadcastLists;

// After a list building run that made lists: removes the part files kept for
// resuming (with their notes) in the download folder, and temp.mp3's in the
// current folder, that are older than 30 days or whose address no entry of
// their station has any more (a podcast episode's, named by no station, by
// its age only). Only names of the program's own making whose
// note reads as the program's own are looked at; every other file stays,
// however old. A station whose list came out empty (its page failed) keeps
// its parts for another run.
void removeStaleParts(const BroadcastLists& lists, const QString& downloadFolder, const QDateTime& now);

}  // namespace tolvanir
