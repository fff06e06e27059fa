// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "feeds/episode.h"

#include <QString>

namespace tolvanir {

// The text of an episode's notes as the notes window shows it, one line
// after the other for a screen reader: the title; the date and the
// duration; the notes; "チャプター" and each chapter with its start
// ("0:05:30　Novaĵoj"); "リンク" and each link, the episode's own page first.
// Parts the episode lacks are left out; notes it lacks are said so.
QString notesPageText(const Episode& episode);

}  // namespace tolvanir
