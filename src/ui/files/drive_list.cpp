// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/files/drive_list.h"

#include "core/paths.h"

#include <QDir>
#include <QFileInfo>

namespace tolvanir {

void DriveList::reset(QList<Volume> volumes)
{
    // Bracketing the swap with the reset calls makes attached views drop their old rows.
    beginResetModel();
    m_volumes = std::move(volumes);
    endResetModel();
}

QString DriveList::entryText(int index) const
{
    if (index < 0 || index >= count())
        return QString();
    const Volume& v = m_volumes[index];
    // Example: root "/media/usb" and name "USB" give "/media/usb [USB]".
    return v.rootPath + QStringLiteral(" [") + v.name + QLatin1Char(']');
}

QString DriveList::rootPath(int index) const
{
    return index >= 0 && index < count() ? m_volumes[index].rootPath : QString();
}

QString DriveList::spokenName(int index) const
{
    if (index < 0 || index >= count())
        return QString();
    const Volume& v = m_volumes[index];
    return v.label.isEmpty() ? v.rootPath : v.label;
}

int DriveList::indexOfPath(const QString& path) const
{
    // The path is made absolute and cleaned, and each root is compared in its withSeparator form.
    // The longest matching root wins: for "/media/usb/a", both "/" and "/media/usb/" match, and
    // the second is kept.
    const QString inside = withSeparator(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    int best = -1;
    for (int i = 0; i < count(); ++i) {
        const QString root = withSeparator(m_volumes[i].rootPath);
        if (inside.startsWith(root) && (best < 0 || root.size() > withSeparator(m_volumes[best].rootPath).size()))
            best = i;
    }
    return best;
}

int DriveList::rowCount(const QModelIndex& parent) const
{
    // A flat list, so a valid parent has no rows.
    return parent.isValid() ? 0 : count();
}

QVariant DriveList::data(const QModelIndex& index, int role) const
{
    // Only display and accessible text are served, and both get the entry text.
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::AccessibleTextRole))
        return {};
    return entryText(index.row());
}

}  // namespace tolvanir
