// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <tuple>

namespace tolvanir {

// The record of the episode files the program saved: for each download
// folder, the audio address of each episode and the name of its file. It is
// what makes "*" mean "this episode's file is there", and what keeps the
// program from ever writing over a file it did not write. Kept as a small
// JSON file written whole or not at all; what is read back is bounded and
// checked, and an unreadable file is taken as an empty record; before a
// new record is written, the unreadable one is kept under a name of its
// own ("tolvanir-episodes.json.unreadable", a number after it when that is
// taken), so nothing it held is lost. Once the podcast library holds the
// record, it is kept there instead, and the file is left as it is.
class EpisodeFiles {
public:
    explicit EpisodeFiles(QString path = defaultPath());

    // "tolvanir-episodes.json" beside the settings file.
    static QString defaultPath();

    static constexpr qint64 kMaxFileBytes = 8 * 1024 * 1024;
    static constexpr qsizetype kMostEntries = 50000;

    const QString& path() const { return m_path; }

    // Reads the file; an error in words, or empty text (a missing file is
    // no error).
    QString load();
    // Takes the record from a document as the file holds it; an error in
    // words, or empty text. What is not of the record's shape is left out.
    QString read(const QByteArray& document);
    // Writes the whole record; an error in words, or empty text. A file
    // that load() could not read is first moved aside; when that fails,
    // nothing is written.
    QString save() const;
    // Every recorded (folder, audio address, file name), for checks.
    QList<std::tuple<QString, QString, QString>> entries() const;

    // From now on the record is the library's: save() gives it whole to
    // the keeper, which writes it there (an error in words, or empty text).
    using Keeper = std::function<QString(const QList<std::tuple<QString, QString, QString>>& entries)>;
    void keepIn(Keeper keeper) { m_keeper = std::move(keeper); }
    // Takes the record as the library holds it, checked as a file's is.
    void takeEntries(const QList<std::tuple<QString, QString, QString>>& entries);

    // The recorded file name of an episode in a folder; empty when none.
    QString fileOf(const QString& folder, const QString& audioUrl) const;
    // The episode whose recorded file in the folder has this name; empty
    // when none.
    QString episodeOf(const QString& folder, const QString& fileName) const;
    // Whether the episode's recorded file is in the folder now.
    bool isSaved(const QString& folder, const QString& audioUrl) const;
    // The same for many episodes: the folder's record looked up once.
    class SavedCheck {
    public:
        bool isSaved(const QString& audioUrl) const;

    private:
        friend class EpisodeFiles;
        QString m_folder;
        const QHash<QString, QString>* m_files = nullptr;
    };
    SavedCheck savedCheck(const QString& folder) const;

    void record(const QString& folder, const QString& audioUrl, const QString& fileName);
    // Forgets the file of this name in the folder; returns the audio address
    // it was recorded for, empty when none.
    QString forgetFile(const QString& folder, const QString& fileName);

    // The name to save an episode under in a folder: its recorded file's
    // name when it has one; else its own name (episodeFileName()); when
    // that is taken by any file or by another episode's record, the show's
    // title and the date in front; when that is taken too, a number.
    QString chooseName(const QString& folder, const QString& audioUrl, const QString& showTitle,
                       const QDateTime& published) const;

private:
    static QString keyOf(const QString& folder);
    bool isTaken(const QString& folder, const QString& fileName) const;
    QString moveUnreadableAside() const;

    // One folder's saved episodes, looked up both ways.
    struct Folder {
        QHash<QString, QString> files;   // audio address -> file name
        QHash<QString, QString> byName;  // file name, case-folded -> audio address
    };

    void addFile(const QString& folder, const QString& audioUrl, const QString& fileName);

    QString m_path;
    Keeper m_keeper;
    QHash<QString, Folder> m_files;  // by folder
    qsizetype m_count = 0;
    // The file there could not be read: it is moved aside before the first
    // save.
    mutable bool m_unreadableThere = false;
};

}  // namespace tolvanir
