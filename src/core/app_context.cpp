#include "core/app_context.h"

#include "core/desktop_services.h"

namespace tolvanir {

void AppContext::endProgram()
{
    state.ended = true;
    if (svc.program)
        svc.program->endProgram();
}

}  // namespace tolvanir
