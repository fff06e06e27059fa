#include "core/startup.h"

#include "core/app_context.h"
#include "core/paths.h"

namespace tolvanir {

void readStartupModes(AppContext& context)
{
    context.state.mp3 = downloadModeFromText(context.settings.iniRead(QStringLiteral("mp3"), QStringLiteral("0")));
    context.state.mes = context.settings.iniRead(QStringLiteral("mes"), QStringLiteral("1"));
}

void readDownloadFolder(AppContext& context, const QString& programFolder)
{
    context.state.hozon = context.settings.iniRead(QStringLiteral("hozon"), defaultDownloadFolder(programFolder));
}

}  // namespace tolvanir
