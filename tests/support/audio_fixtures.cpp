// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/audio_fixtures.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

namespace tolvanir::test {

// Searches the PATH; makeAudio reports an empty result as ffmpeg missing.
QString ffmpegProgram()
{
    return QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
}

QString makeAudio(const QString& path, int seconds, const QList<FixtureChapter>& chapters, int frequency)
{
    const QString ffmpeg = ffmpegProgram();
    if (ffmpeg.isEmpty())
        return QStringLiteral("ffmpeg is missing (Debian package ffmpeg)");
    // A positive frequency makes a sine tone of that pitch; 0 or less makes silence; both come
    // from ffmpeg's lavfi sources at 22050 Hz.
    const QString source = frequency > 0
        ? QStringLiteral("sine=frequency=%1:sample_rate=22050:duration=%2").arg(frequency).arg(seconds)
        : QStringLiteral("anullsrc=r=22050:cl=mono:d=%1").arg(seconds);
    QStringList arguments{QStringLiteral("-hide_banner"), QStringLiteral("-loglevel"), QStringLiteral("error"),
                          QStringLiteral("-y"), QStringLiteral("-f"), QStringLiteral("lavfi"),
                          QStringLiteral("-i"), source};
    const QString metadataPath = path + QStringLiteral(".meta");
    if (!chapters.isEmpty()) {
        QByteArray metadata = ";FFMETADATA1\n";
        for (qsizetype i = 0; i < chapters.size(); ++i) {
            // Each chapter ends where the next begins, and the last ends at `seconds`: chapters at
            // 0 and 30 in a 60-second file span 0–30000 and 30000–60000 ms, since TIMEBASE is
            // 1/1000.
            const int end = i + 1 < chapters.size() ? chapters[i + 1].startSeconds : seconds;
            metadata += "[CHAPTER]\nTIMEBASE=1/1000\nSTART=" + QByteArray::number(chapters[i].startSeconds * 1000)
                + "\nEND=" + QByteArray::number(end * 1000) + "\ntitle=" + chapters[i].title.toUtf8() + "\n";
        }
        QFile file(metadataPath);
        // A short write counts as a failure, just as a failed open does.
        if (!file.open(QIODevice::WriteOnly) || file.write(metadata) != metadata.size())
            return QStringLiteral("cannot write %1").arg(metadataPath);
        file.close();
        // The metadata file is input 1, so its tags and chapters are mapped onto the output.
        arguments << QStringLiteral("-i") << metadataPath << QStringLiteral("-map_metadata") << QStringLiteral("1")
                  << QStringLiteral("-map_chapters") << QStringLiteral("1");
    }
    arguments << QStringLiteral("-ac") << QStringLiteral("1") << QStringLiteral("-c:a") << QStringLiteral("libmp3lame")
              << QStringLiteral("-b:a") << QStringLiteral("32k") << QStringLiteral("-id3v2_version")
              << QStringLiteral("3") << path;
    QProcess process;
    // Merged channels let readAll return ffmpeg's error output for the failure message.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(ffmpeg, arguments);
    const bool done = process.waitForFinished(60000);
    // The file is removed whether ffmpeg succeeded or not; with no chapters there is no such file,
    // and the removal simply fails.
    QFile::remove(metadataPath);
    if (!done || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QStringLiteral("ffmpeg failed: %1").arg(QString::fromLocal8Bit(process.readAll()));
    return {};
}

}  // namespace tolvanir::test
