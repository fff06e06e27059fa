#include "core/startup.h"

#include <QCoreApplication>
#include <QDir>

namespace tolvanir {

QString programFolder()
{
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
}

}  // namespace tolvanir
