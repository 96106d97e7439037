#include "frame/ending/RecoveryOffer.h"

#include "frame/files/ApplicationWork.h"
#include "frame/files/AutosaveFiles.h"
#include "frame/files/DateiOeffnen.h"
#include "session/AppContext.h"
#include "session/MainWindow.h"

#include <QFileInfo>

namespace kd::RecoveryOffer {

namespace {

Prompt::Answer ask(AppContext &ctx)
{
    Prompt prompt{QStringLiteral("Wichtiger Hinweis:"),
                  QStringLiteral("Der KARVOLINDEXAMORA wurde bei der letzten Benutzung nicht ordnungsgemäß beendet.\r"
                                 "Ihre Daten wurden jedoch gesichert.\r\n\r\nSollen die alten Daten wieder hergestellt "
                                 "werden?"),
                  Prompt::Buttons::YesNo, Prompt::Icon::Question};
    // Only "Nein" gives the autosave up: closed without an answer it is offered again.
    prompt.closeLeavesUnanswered = true;
    return ctx.asker.ask(prompt);
}

void restore(AppContext &ctx)
{
    ProgramState &s = ctx.state;
    const MainWindow main(ctx.windows);
    // With the mark set the loader takes "Sicherung.kvs"; it clears the mark again.
    s.vantorCfg.SitzungLaeuftFlag = 1;
    // The users window's next dialog would close the restored data's entry again.
    if (VantorProcedures *procedures = main.procedures())
        procedures->stopWindowTimer(QStringLiteral("NeuAltNachBenutzerTimer"));
    DateiOeffnen::Oeffnen(ctx);
    // Restored data live in no file of the user's yet: every end and switch asks about them,
    // and the autosave keeps them.
    ApplicationWork::recovered(ctx);
    main.press(QStringLiteral("AssistentStatus_0"));
    // The rest of the work beside it: the notes, the name of the application's file, an output
    // text, each brought back by its holder, the output window's last, over the wizard.
    ctx.ledger.recover(ApplicationWork::sideFolder(ctx.paths().sicherungKvs()));
}

} // namespace

Outcome offer(AppContext &ctx, bool ownLeft)
{
    ProgramState &s = ctx.state;
    if (s.AktuellerBenutzer.isEmpty())
        return Outcome::NothingWaiting;
    // Each autosave is asked about where it waits; nothing moves before the answer, so that a
    // program killed while the question is open offers it again at the next start.
    const QString own = ctx.paths().sicherungKvs();
    QStringList waiting = AutosaveFiles::heldAutosaves(ctx);
    if (ownLeft && QFileInfo(own).isFile())
        waiting.prepend(own);
    Outcome outcome = Outcome::NothingWaiting;
    for (const QString &autosave : std::as_const(waiting)) {
        switch (ask(ctx)) {
        case Prompt::Answer::Yes:
            if (autosave != own) {
                if (const AutosaveFiles::Moved taken = AutosaveFiles::takeHeldAutosave(ctx, autosave); !taken) {
                    qWarning("Sicherung: %s", qUtf8Printable(AutosaveFiles::errorText(taken.error())));
                    return outcome;
                }
            }
            restore(ctx);
            return Outcome::Restored;
        case Prompt::Answer::No:
            AutosaveFiles::remove(autosave);
            outcome = Outcome::Declined;
            break;
        default:
            // Unanswered: it waits for the next start, out of reach of this run's autosave.
            if (autosave == own) {
                if (const AutosaveFiles::Moved held = AutosaveFiles::holdCurrentAutosave(ctx); !held)
                    qWarning("Sicherung: %s", qUtf8Printable(AutosaveFiles::errorText(held.error())));
            }
            return Outcome::Postponed;
        }
    }
    return outcome;
}

} // namespace kd::RecoveryOffer
