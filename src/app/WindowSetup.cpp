#include "app/WindowSetup.h"

#include "app/OutputWindowLink.h"
#include "cv/CvPreviews.h"
#include "cv/DruckenLebenWindow.h"
#include "cv/ui/LebenAssi.h"
#include "session/AppContext.h"
#include "frame/FrameWindow.h"
#include "frame/AutoRun.h"
#include "frame/StandInWindows.h"
#include "frame/ui/FunktionForm.h"
#include "frame/ui/Info.h"
#include "frame/ui/Ende.h"
#include "frame/ui/Main1.h"
#include "frame/ui/BackupForm.h"
#include "frame/ui/BenutzerForm.h"
#include "frame/ui/Einstellungen.h"
#include "frame/ui/LoeschenVonDateienForm.h"
#include "frame/ui/RecoveryForm.h"
#include "frame/ui/FrameDialog.h"
#include "frame/ui/StandInWindow.h"
#include "frame/ui/Vantor.h"
#include "frame/FileWindows.h"

namespace kd {

void registerAllWindows(AppContext &ctx)
{
    ctx.previews = std::make_unique<CvPreviews>(ctx);
    ctx.windows.add(QStringLiteral("Vantor"), [&ctx] { return std::make_unique<Vantor>(ctx); });
    ctx.windows.add(QStringLiteral("Main1"), [&ctx] { return std::make_unique<Main1>(ctx); });
    ctx.windows.add(QStringLiteral("Ende"), [&ctx] { return std::make_unique<Ende>(ctx); });
    registerFileWindows(ctx);
    ctx.windows.add(QStringLiteral("Info"), [&ctx] { return std::make_unique<Info>(ctx); });
    ctx.windows.add(QStringLiteral("FunktionForm"), [&ctx] { return std::make_unique<FunktionForm>(ctx); });
    ctx.windows.add(BenutzerForm::name(), [&ctx] { return std::make_unique<BenutzerForm>(ctx); });
    ctx.windows.add(AutoRun::name(), [&ctx] { return std::make_unique<AutoRun>(ctx); });
    ctx.windows.add(BackupForm::name(), [&ctx] { return std::make_unique<BackupForm>(ctx); });
    ctx.windows.add(RecoveryForm::name(), [&ctx] { return std::make_unique<RecoveryForm>(ctx); });
    ctx.windows.add(Einstellungen::name(), [&ctx] { return std::make_unique<Einstellungen>(ctx); });
    ctx.windows.add(LoeschenVonDateienForm::name(), [&ctx] { return std::make_unique<LoeschenVonDateienForm>(ctx); });
    ctx.windows.add(LebenAssi::name(), [&ctx] { return std::make_unique<LebenAssi>(ctx); });
    auto output = std::make_shared<OutputWindowLink>(ctx);
    ctx.windows.add(DruckenLebenWindow::name(),
                    [&ctx, output] { return std::make_unique<DruckenLebenWindow>(ctx, *output); });
    for (const WindowDescription &desc : standInWindows())
        ctx.windows.add(desc.name, [&ctx, &desc] { return std::make_unique<StandInWindow>(ctx, desc); });
    for (const FrameWindowDesign &design : frameWindowDesigns())
        ctx.windows.add(design.name, [&ctx, &design] { return std::make_unique<FrameDialog>(ctx, design); });
}

} // namespace kd
