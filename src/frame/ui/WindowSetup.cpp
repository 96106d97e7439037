#include "frame/ui/WindowSetup.h"

#include "frame/AppContext.h"
#include "frame/StandInWindows.h"
#include "frame/ui/FunktionForm.h"
#include "frame/ui/Info.h"
#include "frame/ui/StandInWindow.h"
#include "frame/ui/Vantor.h"
#include "record/FileWindows.h"

namespace kd {

void registerAllWindows(AppContext &ctx)
{
    ctx.windows.add(QStringLiteral("Vantor"), [&ctx] { return std::make_unique<Vantor>(ctx); });
    registerFileWindows(ctx);
    ctx.windows.add(QStringLiteral("Info"), [&ctx] { return std::make_unique<Info>(ctx); });
    ctx.windows.add(QStringLiteral("FunktionForm"), [&ctx] { return std::make_unique<FunktionForm>(ctx); });
    for (const WindowSpec &spec : standInWindows())
        ctx.windows.add(spec.name, [&ctx, &spec] { return std::make_unique<StandInWindow>(ctx, spec); });
}

} // namespace kd
