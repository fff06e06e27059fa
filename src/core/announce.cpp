// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/announce.h"

#include <QCoreApplication>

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

// A text the speech service could not take goes to the clipboard; the user
// is told once.
void speakOnClipboard(AppContext& context, const QString& text)
{
    copy(context, text);
    if (!context.state.speechFailureTold) {
        context.state.speechFailureTold = true;
        if (context.svc.dialogs)
            context.svc.dialogs->message(QCoreApplication::translate("tolvanir::Speech", "音声読み上げを開始できません。クリップボードに出力します。"));
    }
}

// Never waits for the service: a text it turns out not to reach later comes
// back and goes to the clipboard then.
void speak(AppContext& context, const QString& text)
{
    Speech* speech = context.svc.speech;
    if (speech && speech->say(text, [&context](const QString& lost) { speakOnClipboard(context, lost); }))
        return;
    speakOnClipboard(context, text);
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
