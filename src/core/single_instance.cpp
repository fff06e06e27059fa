// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/single_instance.h"

#include <QDir>
#include <QStandardPaths>

namespace tolvanir {

SingleInstance::SingleInstance(const QString& lockPath) : m_lock(std::make_unique<QLockFile>(lockPath))
{
    // Never stale by age: the first instance may run for days. A lock whose
    // owner process is gone is still taken over.
    m_lock->setStaleLockTime(0);
}

bool SingleInstance::acquire()
{
    return m_lock->isLocked() || m_lock->tryLock(0);
}

QString SingleInstance::defaultLockPath()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return QDir(folder).filePath(QStringLiteral("tolvanir.lock"));
}

}  // namespace tolvanir
