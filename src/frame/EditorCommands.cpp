#include "frame/EditorCommands.h"
#include "session/WindowNames.h"

#include "session/AppContext.h"

namespace kd::EditorCommands {

void sendToOutputWindow(AppContext &ctx, int command)
{
    if (auto *target = dynamic_cast<EditorCommandTarget *>(ctx.windows.find(WindowNames::TextausgabeForm)))
        target->TocBefehl(command);
}

} // namespace kd::EditorCommands
