#include "frame/FileWindows.h"

#include "session/AppContext.h"
#include "frame/DateiOeffnen.h"
#include "frame/DateiSpeichernUnter.h"

namespace kd {

void registerFileWindows(AppContext &ctx)
{
    ctx.windows.add(DateiOeffnen::name(), [&ctx] { return std::make_unique<DateiOeffnen>(ctx); });
    ctx.windows.add(DateiSpeichernUnter::name(), [&ctx] { return std::make_unique<DateiSpeichernUnter>(ctx); });
}

} // namespace kd
