// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/startup.h"

#include <QCoreApplication>
#include <QDir>

namespace tolvanir {

// On Windows, Qt's forward slashes become backslashes; elsewhere the folder comes back as Qt gives
// it.
QString programFolder()
{
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
}

}  // namespace tolvanir
