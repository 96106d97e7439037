#include "frame/RecoveryOffer.h"

#include "frame/AutosaveFiles.h"
#include "frame/DateiOeffnen.h"
#include "session/AppContext.h"
#include "session/MainWindow.h"

namespace kd::RecoveryOffer {

namespace {

Prompt::Answer ask(AppContext &ctx)
{
    return ctx.asker.ask(Prompt{
        QStringLiteral("Wichtiger Hinweis:"),
        QStringLiteral("Der KARVOLINDEXAMORA wurde bei der letzten Benutzung nicht ordnungsgemäß beendet.\r"
                       "Ihre Daten wurden jedoch gesichert.\r\n\r\nSollen die alten Daten wieder hergestellt "
                       "werden?"),
        Prompt::Buttons::YesNo, Prompt::Icon::Question});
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
    s.app.file.DatenGeaendertFlag = -1;
    main.press(QStringLiteral("AssistentStatus_0"));
}

} // namespace

Outcome offer(AppContext &ctx, bool ownLeft)
{
    ProgramState &s = ctx.state;
    if (s.AktuellerBenutzer.isEmpty())
        return Outcome::NothingWaiting;
    Outcome outcome = Outcome::NothingWaiting;
    bool offered = ownLeft;
    for (;;) {
        if (!offered) {
            const QStringList held = AutosaveFiles::heldAutosaves(ctx);
            QString error;
            if (held.isEmpty())
                return outcome;
            if (!AutosaveFiles::takeHeldAutosave(ctx, held.first(), &error)) {
                qWarning("Sicherung: %s", qUtf8Printable(error));
                return outcome;
            }
        }
        switch (ask(ctx)) {
        case Prompt::Answer::Yes:
            restore(ctx);
            return Outcome::Restored;
        case Prompt::Answer::No:
            // Answered: the next autosave writes over it.
            outcome = Outcome::Declined;
            offered = false;
            break;
        default: {
            QString error;
            if (!AutosaveFiles::holdCurrentAutosave(ctx, &error))
                qWarning("Sicherung: %s", qUtf8Printable(error));
            return Outcome::Postponed;
        }
        }
    }
}

} // namespace kd::RecoveryOffer
