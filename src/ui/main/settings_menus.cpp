// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/settings_menus.h"

#include "core/program_info.h"

#include <QCoreApplication>

namespace tolvanir {

QString freeSpaceReport(const QString& downloadFolder, qint64 megabytes)
{
    QString number;
    QString unit;
    // Up to 10000 the count stays in whole megabytes; above that it is shown in gigabytes with up
    // to 15 significant digits, so 10001 gives 9.7666015625.
    if (megabytes <= 10000) {
        number = QString::number(megabytes);
        unit = QCoreApplication::translate("tolvanir::SettingsMenus", " ﾒｶﾞﾊﾞｲﾄ");
    } else {
        number = QString::number(double(megabytes) / 1024.0, 'g', 15);
        unit = QCoreApplication::translate("tolvanir::SettingsMenus", "　ｷﾞｶﾞﾊﾞｲﾄ");
    }
    // Each template is translated on its own, then the folder and the number with its unit are put
    // into it.
    return QCoreApplication::translate("tolvanir::SettingsMenus", "保存先は%1").arg(downloadFolder) + cr
        + QCoreApplication::translate("tolvanir::SettingsMenus", "空き容量は %1").arg(number + unit);
}

}  // namespace tolvanir
