/*
 * Puts one factory per window into the registry under the window's name; both capture ctx by
 * reference, so the context must outlive them.
 */
#include "frame/files/FileWindows.h"

#include "session/AppContext.h"
#include "frame/files/DateiOeffnen.h"
#include "frame/files/DateiSpeichernUnter.h"

namespace kd {

void registerFileWindows(AppContext &ctx)
{
    ctx.windows.add(DateiOeffnen::name(), [&ctx] { return std::make_unique<DateiOeffnen>(ctx); });
    ctx.windows.add(DateiSpeichernUnter::name(), [&ctx] { return std::make_unique<DateiSpeichernUnter>(ctx); });
}

} // namespace kd
