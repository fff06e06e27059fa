// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/announce.h"

#include <QCoreApplication>

#include "core/app_context.h"
#include "core/desktop_services.h"
#include "core/dialogs.h"
#include "core/language.h"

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

// The service speaks the interface's language with a voice of another
// language: the listener is told once, in the language on, and speech goes
// on. A report of a language left meanwhile is no longer of use.
void tellNoVoice(AppContext& context, const QString& language)
{
    if (language != languageCode(context.translations.language()) || context.state.noVoiceTold.contains(language))
        return;
    context.state.noVoiceTold.insert(language);
    //: Shown only when the speech service has no voice for the language the
    //: interface is in: each translation names its own language.
    const QString told = QCoreApplication::translate(
        "tolvanir::Speech", "音声読み上げに日本語の声がありません。ほかの言語の声で読み上げます。");
    if (context.svc.dialogs)
        context.svc.dialogs->message(told);
}

// Never waits for the service: a text it turns out not to reach later comes
// back and goes to the clipboard then. Every text goes in the interface's
// language, so that the service speaks it with a voice of that language.
void speak(AppContext& context, const QString& text)
{
    Speech* speech = context.svc.speech;
    const auto lost = [&context](const QString& undelivered) { speakOnClipboard(context, undelivered); };
    const auto voiceless = [&context](const QString& language) { tellNoVoice(context, language); };
    if (speech && speech->say(text, languageCode(context.translations.language()), lost, voiceless))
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
