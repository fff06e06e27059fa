// SPDX-License-Identifier: GPL-3.0-or-later
#include "podcasts/episode_files.h"

#include <QCoreApplication>

#include "core/settings.h"
#include "podcasts/episode_file_name.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace tolvanir {
namespace {

// Audio addresses and folder paths longer than this are left out when read back.
constexpr qsizetype kLongestAddress = 4096;
// chooseName() tries " (2)" up to " (999)" and then gives up with an empty name.
constexpr int kMostNumbers = 999;

bool isWebAddress(const QString& text)
{
    return text.size() <= kLongestAddress
        && (text.startsWith(QLatin1String("http://")) || text.startsWith(QLatin1String("https://")));
}

// A file (or a link, or a folder) of that name is in the folder.
bool existsIn(const QString& folder, const QString& fileName)
{
    const QFileInfo info(QDir(folder).filePath(fileName));
    // exists() follows a link, so a dangling link reports false; isSymLink() still counts it, so
    // no new file is written through the link.
    return info.exists() || info.isSymLink();
}

}  // namespace

// Nothing is read here: the record stays empty until load(), read() or takeEntries().
EpisodeFiles::EpisodeFiles(QString path) : m_path(std::move(path)) {}

QString EpisodeFiles::defaultPath()
{
    return QFileInfo(Settings::defaultPath()).dir().filePath(QStringLiteral("tolvanir-episodes.json"));
}

QString EpisodeFiles::keyOf(const QString& folder)
{
    // The key is absolute and cleaned, so "a/../b", "b/" and "b" (relative to the working folder)
    // all reach the same entry.
    return QDir::cleanPath(QDir(folder).absolutePath());
}

QString EpisodeFiles::load()
{
    m_files.clear();
    m_count = 0;
    // All state is reset first, so a failed load leaves an empty record.
    m_unreadableThere = false;
    QFile file(m_path);
    // A missing file leaves m_unreadableThere false, so save() has nothing to move aside.
    if (!file.exists())
        return {};
    QString error;
    if (!file.open(QIODevice::ReadOnly))
        error = QCoreApplication::translate("tolvanir::EpisodeFiles", "エピソードの記録を読めません: %1").arg(file.errorString());
    else if (file.size() > kMaxFileBytes)
        error = QCoreApplication::translate("tolvanir::EpisodeFiles", "エピソードの記録が大きすぎます");
    else
        error = read(file.read(kMaxFileBytes));
    // Any error marks the file to be moved aside before save() writes over it.
    m_unreadableThere = !error.isEmpty();
    return error;
}

// Moves the file that could not be read to the first free name of
// "<record>.unreadable", "<record>.unreadable.2", ...; an error in words.
QString EpisodeFiles::moveUnreadableAside() const
{
    // The file is already gone: nothing is left to keep, so the flag is cleared.
    if (!QFileInfo::exists(m_path)) {
        m_unreadableThere = false;
        return {};
    }
    for (int n = 1; n <= 100; ++n) {
        const QString aside = m_path + QStringLiteral(".unreadable") + (n == 1 ? QString() : QStringLiteral(".%1").arg(n));
        // Taken names, dangling links included, are skipped so an earlier aside copy is never
        // replaced.
        if (QFileInfo::exists(aside) || QFileInfo(aside).isSymLink())
            continue;
        // A failed rename stops the search; the error is returned and the flag stays set, so the
        // next save() tries again.
        if (!QFile::rename(m_path, aside))
            break;
        m_unreadableThere = false;
        return {};
    }
    return QCoreApplication::translate("tolvanir::EpisodeFiles", "エピソードの記録を書けません: 読めなかった記録を別の名前で残せません");
}

QString EpisodeFiles::read(const QByteArray& document)
{
    m_files.clear();
    m_count = 0;
    // Checked again because read() can be called without load().
    if (document.size() > kMaxFileBytes)
        return QCoreApplication::translate("tolvanir::EpisodeFiles", "エピソードの記録が大きすぎます");
    const QJsonDocument doc = QJsonDocument::fromJson(document);
    if (!doc.isObject())
        return QCoreApplication::translate("tolvanir::EpisodeFiles", "エピソードの記録が壊れています");
    // A missing or non-array "folders" yields an empty record with no error; keys of "files" are
    // audio addresses and values are file names.
    const QJsonArray folders = doc.object().value(QStringLiteral("folders")).toArray();
    for (const QJsonValue& f : folders) {
        const QJsonObject folder = f.toObject();
        const QString path = folder.value(QStringLiteral("folder")).toString();
        if (path.isEmpty() || path.size() > kLongestAddress || !QDir::isAbsolutePath(path))
            continue;
        const QJsonObject files = folder.value(QStringLiteral("files")).toObject();
        // The limit counts entries across all folders, not per folder.
        for (auto it = files.begin(); it != files.end() && m_count < kMostEntries; ++it)
            addFile(path, it.key(), it.value().toString());
    }
    return {};
}

// One entry as read back, when it is of the record's shape.
void EpisodeFiles::addFile(const QString& folder, const QString& audioUrl, const QString& fileName)
{
    // The checks are repeated here because takeEntries() calls this directly.
    if (folder.isEmpty() || folder.size() > kLongestAddress || !QDir::isAbsolutePath(folder))
        return;
    // A second address that claims a name already recorded in the folder (compared case-folded) is
    // dropped, so the first one read keeps it.
    if (m_count < kMostEntries && isWebAddress(audioUrl) && isSafeEpisodeFileName(fileName)
        && episodeOf(folder, fileName).isEmpty())
        record(folder, audioUrl, fileName);
}

void EpisodeFiles::takeEntries(const QList<std::tuple<QString, QString, QString>>& entries)
{
    m_files.clear();
    m_count = 0;
    // The record now comes from the library, so no file is marked to be moved aside.
    m_unreadableThere = false;
    for (const auto& [folder, audioUrl, fileName] : entries)
        addFile(folder, audioUrl, fileName);
}

QList<std::tuple<QString, QString, QString>> EpisodeFiles::entries() const
{
    QList<std::tuple<QString, QString, QString>> out;
    for (auto f = m_files.cbegin(); f != m_files.cend(); ++f) {
        for (auto it = f->files.cbegin(); it != f->files.cend(); ++it)
            out.append({f.key(), it.key(), it.value()});
    }
    return out;
}

QString EpisodeFiles::save() const
{
    // With a keeper, the entries go to it and the JSON file is neither moved aside nor written.
    if (m_keeper)
        return m_keeper(entries());
    QJsonArray folders;
    for (auto f = m_files.cbegin(); f != m_files.cend(); ++f) {
        QJsonObject files;
        for (auto it = f->files.cbegin(); it != f->files.cend(); ++it)
            files.insert(it.key(), it.value());
        folders.append(QJsonObject{{QStringLiteral("folder"), f.key()}, {QStringLiteral("files"), files}});
    }
    // The unreadable file is moved aside only now, just before writing; if that fails, nothing is
    // written.
    if (m_unreadableThere) {
        const QString error = moveUnreadableAside();
        if (!error.isEmpty())
            return error;
    }
    // A failed mkpath shows up as the open error below.
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    // QSaveFile writes to a temporary file and replaces the record only on commit, so a failed
    // write leaves the old file whole.
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly))
        return QCoreApplication::translate("tolvanir::EpisodeFiles", "エピソードの記録を書けません: %1").arg(file.errorString());
    file.write(QJsonDocument(QJsonObject{{QStringLiteral("folders"), folders}}).toJson(QJsonDocument::Compact));
    if (!file.commit())
        return QCoreApplication::translate("tolvanir::EpisodeFiles", "エピソードの記録を書けません: %1").arg(file.errorString());
    return {};
}

QString EpisodeFiles::fileOf(const QString& folder, const QString& audioUrl) const
{
    const auto f = m_files.constFind(keyOf(folder));
    return f == m_files.cend() ? QString() : f->files.value(audioUrl);
}

QString EpisodeFiles::episodeOf(const QString& folder, const QString& fileName) const
{
    const auto f = m_files.constFind(keyOf(folder));
    // Names are compared case-folded, so "Ep.MP3" and "ep.mp3" are the same name, as on a
    // case-insensitive file system.
    return f == m_files.cend() ? QString() : f->byName.value(fileName.toCaseFolded());
}

bool EpisodeFiles::isSaved(const QString& folder, const QString& audioUrl) const
{
    return savedCheck(folder).isSaved(audioUrl);
}

EpisodeFiles::SavedCheck EpisodeFiles::savedCheck(const QString& folder) const
{
    SavedCheck check;
    // The folder is kept as given, for building the file's path.
    check.m_folder = folder;
    const auto f = m_files.constFind(keyOf(folder));
    if (f != m_files.cend())
        check.m_files = &f->files;
    return check;
}

bool EpisodeFiles::SavedCheck::isSaved(const QString& audioUrl) const
{
    if (!m_files)
        return false;
    const auto name = m_files->constFind(audioUrl);
    // Only a regular file counts; a recorded name that is now a folder or missing is not saved.
    return name != m_files->cend() && QFileInfo(QDir(m_folder).filePath(name.value())).isFile();
}

void EpisodeFiles::record(const QString& folder, const QString& audioUrl, const QString& fileName)
{
    // operator[] creates the folder's entry when it is absent.
    Folder& record = m_files[keyOf(folder)];
    const auto earlier = record.files.constFind(audioUrl);
    // Re-recording an address keeps the count; its old name's reverse entry is removed only when
    // it still points at this address.
    if (earlier == record.files.cend())
        ++m_count;
    else if (record.byName.value(earlier.value().toCaseFolded()) == audioUrl)
        record.byName.remove(earlier.value().toCaseFolded());
    record.files.insert(audioUrl, fileName);
    record.byName.insert(fileName.toCaseFolded(), audioUrl);
}

QString EpisodeFiles::forgetFile(const QString& folder, const QString& fileName)
{
    const QString audioUrl = episodeOf(folder, fileName);
    if (audioUrl.isEmpty())
        return {};
    Folder& record = m_files[keyOf(folder)];
    record.files.remove(audioUrl);
    record.byName.remove(fileName.toCaseFolded());
    // This undoes the increment record() made for the address.
    --m_count;
    return audioUrl;
}

bool EpisodeFiles::isTaken(const QString& folder, const QString& fileName) const
{
    // A name is taken by any file on disk or by another episode's record, even when that file is
    // gone.
    return existsIn(folder, fileName) || !episodeOf(folder, fileName).isEmpty();
}

QString EpisodeFiles::chooseName(const QString& folder, const QString& audioUrl, const QString& showTitle,
                                 const QDateTime& published) const
{
    const QString recorded = fileOf(folder, audioUrl);
    // A recorded name is reused even when its file is missing, so a new download goes back under
    // the same name.
    if (!recorded.isEmpty())
        return recorded;
    const QString own = episodeFileName(audioUrl);
    if (!isTaken(folder, own))
        return own;
    const QString dated = showDatedFileName(showTitle, published, own);
    if (!isTaken(folder, dated))
        return dated;
    for (int n = 2; n <= kMostNumbers; ++n) {
        // Each number is added to the dated name, e.g. "<show> <date> ep (2).mp3".
        const QString numbered = numberedFileName(dated, n);
        if (!isTaken(folder, numbered))
            return numbered;
    }
    // All numbers are taken; the caller gets an empty name.
    return {};
}

}  // namespace tolvanir
