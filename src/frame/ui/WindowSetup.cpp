#include "frame/ui/WindowSetup.h"

#include "frame/AppContext.h"
#include "frame/FrameWindow.h"
#include "frame/StandInWindows.h"
#include "frame/ui/FrameDialog.h"
#include "frame/ui/StandInWindow.h"
#include "frame/ui/Vantor.h"
#include "record/FileWindows.h"

namespace kd {

void registerAllWindows(AppContext &ctx)
{
    ctx.windows.add(QStringLiteral("Vantor"), [&ctx] { return std::make_unique<Vantor>(ctx); });
    registerFileWindows(ctx);
    for (const WindowSpec &spec : standInWindows())
        ctx.windows.add(spec.name, [&ctx, &spec] { return std::make_unique<StandInWindow>(ctx, spec); });
    for (const FrameWindowDesign &design : frameWindowDesigns())
        ctx.windows.add(design.name, [&ctx, &design] { return std::make_unique<FrameDialog>(ctx, design); });
}

} // namespace kd
