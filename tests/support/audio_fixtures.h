// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

namespace tolvanir::test {

// A chapter of a fixture: where it starts, in seconds, and its title.
struct FixtureChapter {
    int startSeconds = 0;
    QString title;
};

// Makes an MP3 fixture with Debian's ffmpeg: a tone of `seconds` (silence
// when `frequency` is 0), mono, at a low rate, with its chapters written as
// ID3 CHAP frames. Returns an empty text on success, else what went wrong.
QString makeAudio(const QString& path, int seconds, const QList<FixtureChapter>& chapters = {},
                  int frequency = 440);

// Where ffmpeg is; empty when it is not installed.
QString ffmpegProgram();

}  // namespace tolvanir::test
