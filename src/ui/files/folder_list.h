// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractListModel>
#include <QStringList>

namespace tolvanir {

// The folder list of the saved-file screen: from the top, the root and each
// folder down to the open folder, then the open folder's sub-folders by
// name. Each entry shows its folder's full path. Entries are addressed
// relative to the open folder: -1 is the open folder, -2 its parent and so
// on up to the root; 0 to subfolderCount() - 1 are its sub-folders.
class FolderList : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    // Makes the folder the open one. False, and nothing changes, when it is
    // not an existing folder.
    bool open(const QString& folder);

    // The open folder, as a clean absolute path ("/" for the root).
    QString path() const { return m_ancestors.isEmpty() ? QString() : m_ancestors.last(); }
    int subfolderCount() const { return int(m_subfolders.size()); }

    // The path of an entry; empty text beyond the root or the last sub-folder.
    QString entryPath(int relative) const;

    int rowOf(int relative) const { return relative + int(m_ancestors.size()); }
    int relativeOf(int row) const { return row - int(m_ancestors.size()); }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    QStringList m_ancestors;   // the root first, the open folder last
    QStringList m_subfolders;  // full paths
};

}  // namespace tolvanir
