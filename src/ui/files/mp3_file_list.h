// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractListModel>
#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>

namespace tolvanir {

// One MP3 file of a folder as the file list shows it.
struct Mp3File {
    QString name;  // the file's own name, letter case kept
    qint64 bytes = 0;
    QDateTime modified;
};

// True when a name ends in ".mp3" or ".mpga", in any letter case.
bool isMp3Name(const QString& name);

// The line of a file: its name, a gap that fills name and gap to 30
// characters (at least one space), the size in kilobytes rounded up and
// grouped by thousands, right-aligned in ten characters, then " kb".
QString displayLine(const QString& name, qint64 bytes);

// Kilobytes as shown: bytes rounded up to whole kilobytes.
qint64 kilobytes(qint64 bytes);

// The sort key of a file written at `time`: "yyyy/MM/ddhh:mm:ss".
QString dateKey(const QDateTime& time);

// The MP3 and MPGA files of a folder, and the files of other names that
// `alsoListed` takes (the program's saved podcast episodes), in the order the
// folder gives them; folders are never listed. A folder that cannot be read
// gives none.
QList<Mp3File> readMp3Files(const QString& folder,
                            const std::function<bool(const QString&)>& alsoListed = {});

enum class FileOrder { NewestFirst, ByName };

// A line of the file list and the name of its file.
struct ListedFile {
    QString line;
    QString name;
};

// The files' lines in display order. Newest first: by date key descending,
// files of the same second by line descending. By name: by line ascending.
// Lines compare without regard to letter case.
QList<ListedFile> sortedLines(const QList<Mp3File>& files, FileOrder order);

// The file list of the saved-file screen: one display line per file, each
// line tied to its file's name.
class Mp3FileList : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    void reset(QList<ListedFile> files);

    int count() const { return int(m_files.size()); }
    QString line(int row) const;
    // The name of the file on a line; empty text for no line.
    QString fileName(int row) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    QList<ListedFile> m_files;
};

}  // namespace tolvanir
