// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/folders.h"

#include "core/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace tolvanir {
namespace {

// Accepts only a single name that stays inside the parent. It refuses empty, ".", "..", any slash
// or NUL, and on Windows a backslash.
bool isPlainName(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QChar(0))
#ifdef Q_OS_WIN
        && !name.contains(QLatin1Char('\\'))
#endif
        ;
}

// Common errors get the program's own texts. Any other error gets the system's description in the
// local encoding.
QString describeError(int error)
{
    switch (error) {
    case EEXIST:
        return QCoreApplication::translate("tolvanir::Folders", "同じ名前のファイルまたはフォルダがすでにあります。");
    case EACCES:
    case EPERM:
        return QCoreApplication::translate("tolvanir::Folders", "アクセスが拒否されました。");
    case ENOENT:
    case ENOTDIR:
        return QCoreApplication::translate("tolvanir::Folders", "パスが見つかりません。");
    case ENOSPC:
    case EDQUOT:
        return QCoreApplication::translate("tolvanir::Folders", "ディスクの空き容量が足りません。");
    case EROFS:
        return QCoreApplication::translate("tolvanir::Folders", "書き込みできないドライブです。");
    case ENAMETOOLONG:
        return QCoreApplication::translate("tolvanir::Folders", "フォルダ名が長すぎます。");
    default:
        return QString::fromLocal8Bit(std::strerror(error));
    }
}

}  // namespace

// Returns empty text on success, or else the message to show. A name such as "a/b" is refused
// before the disk is touched. A name already in use gives the EEXIST text.
QString makeSubfolder(const QString& parent, const QString& name)
{
    if (!isPlainName(name))
        return QCoreApplication::translate("tolvanir::Folders", "フォルダ名が正しくありません。");
    const QByteArray path = QFile::encodeName(withSeparator(parent) + name);
    // mkdir creates one level only, so a parent that is missing gives ENOENT, shown as
    // "パスが見つかりません。". The mode 0777 is reduced by the umask.
    if (::mkdir(path.constData(), 0777) == 0)
        return QString();
    return describeError(errno);
}

}  // namespace tolvanir
