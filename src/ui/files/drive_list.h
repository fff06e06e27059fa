// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/disk_space.h"

#include <QAbstractListModel>

namespace tolvanir {

// The drive list of the saved-file screen: one entry per volume, its root
// path followed by its name in brackets ("/media/usb [USB]"); announced by
// its label where it has one.
class DriveList : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    void reset(QList<Volume> volumes);

    int count() const { return int(m_volumes.size()); }
    const QList<Volume>& volumes() const { return m_volumes; }
    QString entryText(int index) const;
    // The root path of an entry; empty text outside the list.
    QString rootPath(int index) const;
    // How an entry is announced: its volume's label, else its root path;
    // empty text outside the list.
    QString spokenName(int index) const;
    // The entry of the volume that holds a path: the one whose root is the
    // longest leading folder of it; -1 when none does.
    int indexOfPath(const QString& path) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    QList<Volume> m_volumes;
};

}  // namespace tolvanir
