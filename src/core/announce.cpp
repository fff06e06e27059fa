#include "core/announce.h"

#include "core/app_context.h"
#include "core/desktop_services.h"
#include "core/dialogs.h"

namespace tolvanir {

void announce(AppContext& context, const QString& text)
{
    const double mode = context.state.mesNumber();
    if (mode == 1 && context.svc.clipboard)
        context.svc.clipboard->setText(text);
    else if (mode == 2 && context.svc.dialogs)
        context.svc.dialogs->message(text);
}

}  // namespace tolvanir
