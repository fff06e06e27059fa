#include "core/announce.h"

#include "core/app_context.h"
#include "core/desktop_services.h"
#include "core/dialogs.h"

namespace tolvanir {
namespace {

void copy(AppContext& context, const QString& text)
{
    if (context.svc.clipboard)
        context.svc.clipboard->setText(text);
}

void speak(AppContext& context, const QString& text)
{
    if (context.svc.speech && context.svc.speech->say(text))
        return;
    copy(context, text);
    if (!context.state.speechFailureTold) {
        context.state.speechFailureTold = true;
        if (context.svc.dialogs)
            context.svc.dialogs->message(QStringLiteral("音声読み上げを開始できません。クリップボードに出力します。"));
    }
}

}  // namespace

void announce(AppContext& context, const QString& text)
{
    switch (context.prefs.announcementMode()) {
    case AnnouncementMode::Clipboard:
        copy(context, text);
        break;
    case AnnouncementMode::MessageBox:
        if (context.svc.dialogs)
            context.svc.dialogs->message(text);
        break;
    case AnnouncementMode::Speech:
        speak(context, text);
        break;
    case AnnouncementMode::None:
    case AnnouncementMode::Other:
        break;
    }
}

}  // namespace tolvanir
