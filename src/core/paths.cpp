// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/paths.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace tolvanir {
namespace {

// On Windows a folder ending in ":" also counts as ended, so "C:" is kept as "C:" rather than
// gaining a backslash.
bool endsInSeparator(const QString& folder)
{
#ifdef Q_OS_WIN
    return folder.endsWith(QLatin1Char('\\')) || folder.endsWith(QLatin1Char('/'))
        || folder.endsWith(QLatin1Char(':'));
#else
    return folder.endsWith(QLatin1Char('/'));
#endif
}

bool isWritableFolder(const QString& folder)
{
    const QFileInfo info(folder);
    return info.isDir() && info.isWritable();
}

// The folders an installed program lives in; the administrator can write
// there, but broadcasts do not belong there.
bool isSystemFolder(const QString& folder)
{
    // The path is made absolute and cleaned first, so "/usr/local/" and "/usr/../usr/lib" compare
    // as folders under "/usr"; appending "/" to the root keeps "/usrdata" from matching.
    const QString clean = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    for (const char* system : {"/usr", "/bin", "/sbin", "/opt", "/snap"}) {
        const QString root = QString::fromLatin1(system);
        if (clean == root || clean.startsWith(root + QLatin1Char('/')))
            return true;
    }
    return false;
}

}  // namespace

QString withSeparator(const QString& folder)
{
    if (endsInSeparator(folder))
        return folder;
    // QDir::separator() is the native one: a backslash on Windows, "/" elsewhere.
    return folder + QDir::separator();
}

bool samePath(const QString& a, const QString& b)
{
#ifdef Q_OS_WIN
    // Separators are not made alike, so "a/b" and "a\b" differ even here.
    return a.compare(b, Qt::CaseInsensitive) == 0;
#else
    return a == b;
#endif
}

int fileFound(const QString& name, const QString& downloadFolder)
{
    // A dotted folder on the way, as in "v1.2/show", also passes this test; the checks below still
    // decide.
    if (!name.contains(QLatin1Char('.')))
        return 0;
    // A relative name with folders, as in "shows/ep.mp3", is also joined to the download folder.
    const QString path = QDir::isAbsolutePath(name) ? name : withSeparator(downloadFolder) + name;
    const QFileInfo info(path);
    if (!info.exists() || info.isDir())
        return 0;
    // The absolute path's length in characters, so a found file never gives 0.
    return static_cast<int>(info.absoluteFilePath().size());
}

QString savedMark(const QString& path, const QString& downloadFolder)
{
    return fileFound(path, downloadFolder) != 0 ? QStringLiteral("*") : QString();
}

QString defaultDownloadFolder(const QString& programFolder)
{
    // The program folder is returned as given, while the music and home folders are converted to
    // native separators.
    if (isWritableFolder(programFolder) && !isSystemFolder(programFolder))
        return programFolder;
    const QString music = QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
    if (!music.isEmpty() && isWritableFolder(music))
        return QDir::toNativeSeparators(music);
    return QDir::toNativeSeparators(QDir::homePath());
}

}  // namespace tolvanir
