// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/startup.h"

#include "core/app_context.h"
#include "core/paths.h"

#include <QCoreApplication>
#include <QDir>

namespace tolvanir {

void readStartupModes(AppContext& context)
{
    context.state.mp3 = downloadModeFromText(context.settings.iniRead(QStringLiteral("mp3"), QStringLiteral("0")));
    context.state.mes = context.settings.iniRead(QStringLiteral("mes"), QStringLiteral("1"));
}

QString programFolder()
{
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
}

QString downloadFolderSetting(const Settings& settings, const QString& programFolder)
{
    return settings.iniRead(QStringLiteral("hozon"), defaultDownloadFolder(programFolder));
}

void readDownloadFolder(AppContext& context, const QString& programFolder)
{
    context.state.hozon = downloadFolderSetting(context.settings, programFolder);
}

}  // namespace tolvanir
