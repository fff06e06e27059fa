// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/settings_menus.h"

#include "core/app_context.h"
#include "core/program_info.h"
#include "core/text_numbers.h"

namespace tolvanir {

void chooseDownloadMode(AppContext& context, int mode)
{
    context.state.mp3 = mode;
    context.settings.iniWrite(QStringLiteral("mp3"), numberText(mode));
}

void chooseAnnouncementMode(AppContext& context, int mode)
{
    if (context.state.mesNumber() == mode)
        return;
    context.state.mes = QString::number(mode);
    context.settings.iniWrite(QStringLiteral("mes"), numberText(mode));
}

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
