#include "app/WindowSetup.h"
#include "frame/files/ApplicationWork.h"

#include "app/EmbeddedThirdPage.h"
#include "app/PreviewRouter.h"
#include "cv/DruckenLebenWindow.h"
#include "cv/ui/LebenAssi.h"
#include "letter/DruckenSchreibenWindow.h"
#include "frame/files/FrameDataFileCommands.h"
#include "output/ui/DruckenAdresseForm.h"
#include "output/ui/DruckenForm.h"
#include "frame/users/FrameUserRenaming.h"
#include "output/ui/OutputTextWork.h"
#include "output/ui/TextausgabeForm.h"
#include "profile/DruckenDritteSeiteWindow.h"
#include "profile/ui/DritteSeite.h"
#include "output/ui/PdfForm.h"
#include "output/ui/RechtschreibpruefungForm.h"
#include "session/AppContext.h"
#include "session/WindowNames.h"
#include "frame/windows/FrameWindowDesigns.h"
#include "frame/startup/AutoRun.h"
#include "frame/windows/StandInWindows.h"
#include "frame/startup/ui/FunktionForm.h"
#include "frame/startup/ui/Info.h"
#include "frame/ending/ui/Ende.h"
#include "frame/main/ui/Main1.h"
#include "frame/maintenance/ui/BackupForm.h"
#include "frame/users/ui/BenutzerForm.h"
#include "frame/maintenance/ui/Einstellungen.h"
#include "frame/maintenance/ui/LoeschenVonDateienForm.h"
#include "frame/maintenance/ui/RecoveryForm.h"
#include "frame/windows/ui/FrameDialog.h"
#include "frame/windows/ui/StandInWindow.h"
#include "frame/main/ui/Vantor.h"
#include "frame/files/FileWindows.h"
#include "management/ApplicationTableStore.h"
#include "management/ui/Verwaltung.h"
#include "letter/ui/SchreibenAssi.h"
#include "management/ui/NotizenForm.h"
#include "online/ui/Empfehlung.h"
#include "online/ui/Feedback.h"
#include "online/ui/InfoOnlineBewerbung.h"
#include "profile/DruckenDeckWindow.h"
#include "profile/ui/Deck.h"
#include "updater/ui/VersionUpdateForm.h"
#include "online/ui/OnlineBewerbung.h"
#include "online/ui/OnlineWork.h"
#include "online/ui/Jobboerse.h"
#include "online/ui/MapsForm.h"

namespace kd {

void registerAllWindows(AppContext &ctx)
{
    // The router receives the context while the services set further down are still missing, so
    // its modules can use those only when a preview is requested, not while they are constructed.
    ctx.previews = std::make_unique<PreviewRouter>(ctx);
    // The application's record and notes are the ledger's first holders; the windows join later.
    // The online application's settings and mail text outlive its window.
    ApplicationWork::join(ctx);
    OnlineWork::join(ctx);
    // This factory, like the others here, keeps `ctx` by reference, so the context must outlive
    // the registered factories and the windows they make; runProgram() unloads the windows before
    // the context goes.
    ctx.windows.add(WindowNames::Vantor, [&ctx] { return std::make_unique<Vantor>(ctx); });
    ctx.windows.add(WindowNames::Main1, [&ctx] { return std::make_unique<Main1>(ctx); });
    ctx.windows.add(WindowNames::Ende, [&ctx] { return std::make_unique<Ende>(ctx); });
    registerFileWindows(ctx);
    ctx.windows.add(WindowNames::Info, [&ctx] { return std::make_unique<Info>(ctx); });
    ctx.windows.add(WindowNames::FunktionForm, [&ctx] { return std::make_unique<FunktionForm>(ctx); });
    ctx.windows.add(BenutzerForm::name(), [&ctx] { return std::make_unique<BenutzerForm>(ctx); });
    ctx.windows.add(AutoRun::name(), [&ctx] { return std::make_unique<AutoRun>(ctx); });
    ctx.windows.add(BackupForm::name(), [&ctx] { return std::make_unique<BackupForm>(ctx); });
    ctx.windows.add(RecoveryForm::name(), [&ctx] { return std::make_unique<RecoveryForm>(ctx); });
    ctx.windows.add(Einstellungen::name(), [&ctx] { return std::make_unique<Einstellungen>(ctx); });
    ctx.windows.add(LoeschenVonDateienForm::name(), [&ctx] { return std::make_unique<LoeschenVonDateienForm>(ctx); });
    auto applications = std::make_unique<ApplicationTableStore>(ctx);
    // Taken before the move below empties `applications`. Moving the owner does not move the store
    // itself, so the pointer stays valid for as long as `ctx.applicationLog` keeps this store.
    ApplicationTableStore *table = applications.get();
    ctx.applicationLog = std::move(applications);
    // The window works on the same store that the context holds as its application log, so both
    // see one table. Replacing `ctx.applicationLog` later would leave this factory with a dangling
    // pointer.
    ctx.windows.add(Verwaltung::name(), [&ctx, table] { return std::make_unique<Verwaltung>(ctx, *table); });
    ctx.windows.add(LebenAssi::name(), [&ctx] { return std::make_unique<LebenAssi>(ctx); });
    ctx.windows.add(Feedback::name(), [&ctx] { return std::make_unique<Feedback>(ctx); });
    ctx.windows.add(Empfehlung::name(), [&ctx] { return std::make_unique<Empfehlung>(ctx); });
    ctx.windows.add(InfoOnlineBewerbung::name(), [&ctx] { return std::make_unique<InfoOnlineBewerbung>(ctx); });
    ctx.windows.add(OnlineBewerbung::name(), [&ctx] { return std::make_unique<OnlineBewerbung>(ctx); });
    ctx.windows.add(SchreibenAssi::name(), [&ctx] { return std::make_unique<SchreibenAssi>(ctx); });
    // The factory captures a reference to the list's entry, not a copy. The list must therefore
    // stay alive and unmoved for as long as the factory can be called, long after this loop has
    // ended.
    for (const WindowDescription &desc : standInWindows())
        ctx.windows.add(desc.name, [&ctx, &desc] { return std::make_unique<StandInWindow>(ctx, desc); });
    // The same holds for these entries: one FrameDialog class serves every design, and the
    // captured entry tells it which window to be.
    for (const FrameWindowDesign &design : frameWindowDesigns())
        ctx.windows.add(design.name, [&ctx, &design] { return std::make_unique<FrameDialog>(ctx, design); });
    // The job portals and the maps window in place of their stand-ins.
    ctx.windows.add(Jobboerse::name(), [&ctx] { return std::make_unique<Jobboerse>(ctx); });
    ctx.windows.add(MapsForm::name(), [&ctx] { return std::make_unique<MapsForm>(ctx); });

    // The output window and the generator windows that hand their documents to it; the
    // cover-sheet generator is a stand-in until it is built.
    ctx.dataFiles = std::make_unique<FrameDataFileCommands>(ctx);
    ctx.userRenaming = std::make_unique<FrameUserRenaming>(ctx);
    // OutputWindowLink looks this window up as WindowNames::TextausgabeForm, so both names must be
    // the same; otherwise its calls would not reach this window.
    ctx.windows.add(TextausgabeForm::name(), [&ctx] { return std::make_unique<TextausgabeForm>(ctx); });
    ctx.windows.add(DruckenForm::name(), [&ctx] { return std::make_unique<DruckenForm>(ctx); });
    ctx.windows.add(DruckenAdresseForm::name(), [&ctx] { return std::make_unique<DruckenAdresseForm>(ctx); });
    ctx.windows.add(RechtschreibpruefungForm::name(), [&ctx] { return std::make_unique<RechtschreibpruefungForm>(ctx); });
    ctx.windows.add(PdfForm::name(), [&ctx] { return std::make_unique<PdfForm>(ctx); });
    ctx.windows.add(NotizenForm::name(), [&ctx] { return std::make_unique<NotizenForm>(ctx); });
    // The generator factories below each hold a share of this link, which keeps it alive after
    // this function returns. The windows themselves get only a plain reference, so they must not
    // outlive the factories.
    auto output = std::make_shared<OutputWindowLink>(ctx.windows);
    // Reads the context's own record by reference, so it sees the data as it is when the CV asks,
    // not as it was at registration.
    auto thirdPage = std::make_shared<EmbeddedThirdPage>(ctx.windows, ctx.state.record);
    // After this function returns, this factory holds the only share of `thirdPage`; the window
    // gets a bare pointer and does not own it.
    ctx.windows.add(WindowNames::DruckenLeben, [&ctx, output, thirdPage] {
        return std::make_unique<DruckenLebenWindow>(ctx, *output, thirdPage.get());
    });
    ctx.windows.add(DritteSeite::name(), [&ctx] { return std::make_unique<DritteSeite>(ctx); });
    // EmbeddedThirdPage loads the window under this name and expects a DruckenDritteSeiteWindow,
    // so the name and the type must change together. It is registered after the CV generator
    // without harm, because the lookup happens only when the CV is written.
    ctx.windows.add(WindowNames::DruckenDritteSeite,
                    [&ctx, output] { return std::make_unique<DruckenDritteSeiteWindow>(ctx, *output); });
    ctx.windows.add(WindowNames::DruckenSchreiben,
                    [&ctx, output] { return std::make_unique<DruckenSchreibenWindow>(ctx, *output); });
    // Letters that other windows write themselves (the follow-up letter) open there too.
    ctx.letterOutput = std::make_unique<OutputWindowLink>(ctx.windows);
    // The output window's text that an autosave held comes back through its own holder.
    ctx.ledger.adopt(std::make_unique<OutputTextWork>(ctx));
    ctx.windows.add(Deck::name(), [&ctx] { return std::make_unique<Deck>(ctx); });
    // The cover-sheet generator shares the output link with the CV, third-page and letter
    // generators, so all four hand their documents to the same output window.
    ctx.windows.add(DruckenDeckWindow::name(),
                    [&ctx, output] { return std::make_unique<DruckenDeckWindow>(ctx, *output); });
    ctx.windows.add(VersionUpdateForm::name(), [&ctx] { return std::make_unique<VersionUpdateForm>(ctx); });
}

} // namespace kd
