#include "session/LedgerPaths.h"

#include "session/AppContext.h"

namespace kd::LedgerPaths {

bool refusedWhileRunning(AppContext &ctx, const QString &then)
{
    if (!ctx.ledger.isRunning())
        return false;
    Prompt prompt;
    // A download counts by its guard; a send or its packing is a holder of the ledger.
    prompt.text = (ctx.ledger.longWork.isRunning() ? QStringLiteral("Bitte warten Sie, bis der Download abgeschlossen ist.")
                                                   : QStringLiteral("Bitte warten Sie, bis der Versand abgeschlossen ist."))
        + u' ' + then;
    prompt.icon = Prompt::Icon::Information;
    ctx.asker.ask(prompt);
    return true;
}

bool mayReplace(AppContext &ctx, const QString &title, const QString &then, const WorkHolder *leaveOut)
{
    return !refusedWhileRunning(ctx, then) && ctx.ledger.settle(title, leaveOut);
}

} // namespace kd::LedgerPaths
