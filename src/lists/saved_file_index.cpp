// SPDX-License-Identifier: GPL-3.0-or-later
#include "lists/saved_file_index.h"

#include "core/paths.h"

#include <QDir>
#include <QFileInfo>

namespace tolvanir {

SavedFileIndex::SavedFileIndex(const QString& folder) : m_folder(folder)
{
    // Without a folder nothing is listed, so contains() is false for every name.
    if (folder.isEmpty())
        return;
    // Hidden and system files are listed too; NoSort because only membership is asked.
    const QStringList names =
        QDir(folder).entryList(QDir::Files | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::NoSort);
    m_names.reserve(names.size());
    for (const QString& name : names)
        m_names.insert(keyOf(name));
}

QString SavedFileIndex::keyOf(const QString& name)
{
#ifdef Q_OS_WIN
    // Stored names and names asked for both pass through keyOf, so they compare the same way.
    return name.toCaseFolded();  // file names compare without regard to case there
#else
    return name;
#endif
}

bool SavedFileIndex::contains(const QString& fileName) const
{
    // A name missing from the listing is answered without touching the disk.
    if (!m_names.contains(keyOf(fileName)))
        return false;
    // A name in the listing is looked at once more, so a file deleted since the listing, or a
    // folder of that name, gives false.
    const QFileInfo info(withSeparator(m_folder) + fileName);
    return info.exists() && !info.isDir();
}

}  // namespace tolvanir
