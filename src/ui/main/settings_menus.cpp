// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/settings_menus.h"

#include "core/program_info.h"

namespace tolvanir {

QString freeSpaceReport(const QString& downloadFolder, qint64 megabytes)
{
    QString number;
    QString unit;
    if (megabytes <= 10000) {
        number = QString::number(megabytes);
        unit = QStringLiteral(" ﾒｶﾞﾊﾞｲﾄ");
    } else {
        number = QString::number(double(megabytes) / 1024.0, 'g', 15);
        unit = QStringLiteral("　ｷﾞｶﾞﾊﾞｲﾄ");
    }
    return QStringLiteral("保存先は") + downloadFolder + cr + QStringLiteral("空き容量は ") + number + unit;
}

}  // namespace tolvanir
