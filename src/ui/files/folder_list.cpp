// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/files/folder_list.h"

#include "core/paths.h"

#include <QDir>
#include <QFileInfo>

namespace tolvanir {
namespace {

// Lists the root, each folder above the path, and the path itself. Example: "/home/a/b" gives "/",
// "/home", "/home/a", "/home/a/b", while "/" gives just "/". The search starts at index 1, so the
// leading slash never splits.
QStringList ancestorsOf(const QString& cleanPath)
{
    QStringList out{QStringLiteral("/")};
    qsizetype at = 0;
    while ((at = cleanPath.indexOf(QLatin1Char('/'), at + 1)) > 0)
        out.append(cleanPath.left(at));
    if (cleanPath.size() > 1)
        out.append(cleanPath);
    return out;
}

}  // namespace

bool FolderList::open(const QString& folder)
{
    if (folder.isEmpty())
        return false;
    const QFileInfo info(folder);
    if (!info.isDir())
        return false;
    const QString clean = QDir::cleanPath(info.absoluteFilePath());
    const QString prefix = withSeparator(clean);
    QStringList subfolders;
    // Only folders are listed, without "." and "..", by name ignoring case; they are read before
    // the reset, so the model stays unchanged until the listing is complete.
    const QStringList names = QDir(clean).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    subfolders.reserve(names.size());
    for (const QString& name : names)
        subfolders.append(prefix + name);

    beginResetModel();
    m_ancestors = ancestorsOf(clean);
    m_subfolders = std::move(subfolders);
    endResetModel();
    return true;
}

QString FolderList::entryPath(int relative) const
{
    if (relative >= 0)
        return m_subfolders.value(relative);
    // Counts back from the open folder: with four ancestors, -1 is index 3 and -4 is the root,
    // while -5 or below gives empty text.
    return m_ancestors.value(m_ancestors.size() + relative);
}

int FolderList::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_ancestors.size() + m_subfolders.size());
}

QVariant FolderList::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::AccessibleTextRole))
        return {};
    const QString text = entryPath(relativeOf(index.row()));
    return text.isEmpty() ? QVariant() : QVariant(text);
}

}  // namespace tolvanir
