#include "frame/ui/WindowSetup.h"

#include "frame/AppContext.h"
#include "frame/StandInWindows.h"
#include "frame/ui/Ende.h"
#include "frame/ui/Main1.h"
#include "frame/ui/StandInWindow.h"
#include "frame/ui/Vantor.h"
#include "record/FileWindows.h"

namespace kd {

void registerAllWindows(AppContext &ctx)
{
    ctx.windows.add(QStringLiteral("Vantor"), [&ctx] { return std::make_unique<Vantor>(ctx); });
    ctx.windows.add(QStringLiteral("Main1"), [&ctx] { return std::make_unique<Main1>(ctx); });
    ctx.windows.add(QStringLiteral("Ende"), [&ctx] { return std::make_unique<Ende>(ctx); });
    registerFileWindows(ctx);
    for (const WindowSpec &spec : standInWindows())
        ctx.windows.add(spec.name, [&ctx, &spec] { return std::make_unique<StandInWindow>(ctx, spec); });
}

} // namespace kd
