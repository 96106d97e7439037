#include "frame/ending/RecoveryOffer.h"

#include "frame/files/ApplicationWork.h"
#include "frame/ending/AutosaveFiles.h"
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

// An output text with the user's own edits, kept beside the autosave: shown again in the
// output window, still unsaved, under the name it had.
void recoverOutputText(AppContext &ctx, const QString &folder)
{
    const QString text = folder + AutosavedText::rtf;
    if (!ctx.letterOutput || !QFileInfo::exists(text))
        return;
    const std::optional<QByteArray> named = AtomicFile::read(folder + AutosavedText::name, 64 * 1024);
    const QStringList name = named ? QString::fromUtf8(*named).split(u'\n') : QStringList();
    ctx.letterOutput->loadDocument(text, name.value(0), name.value(1));
    ctx.letterOutput->showOutput();
    ctx.state.app.output.TextGeaendertFlag = -1;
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
    // The rest of the work beside it: the notes, the name of the application's file.
    const QString side = ApplicationWork::sideFolder(ctx.paths().sicherungKvs());
    ctx.ledger.recover(side);
    // Restored data live in no file of the user's yet: every end and switch asks about them,
    // and the autosave keeps them.
    s.app.file.DatenGeaendertFlag = -1;
    main.press(QStringLiteral("AssistentStatus_0"));
    recoverOutputText(ctx, side);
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
            if (held.isEmpty())
                return outcome;
            if (const AutosaveFiles::Moved taken = AutosaveFiles::takeHeldAutosave(ctx, held.first()); !taken) {
                qWarning("Sicherung: %s", qUtf8Printable(AutosaveFiles::errorText(taken.error())));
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
        default:
            if (const AutosaveFiles::Moved held = AutosaveFiles::holdCurrentAutosave(ctx); !held)
                qWarning("Sicherung: %s", qUtf8Printable(AutosaveFiles::errorText(held.error())));
            return Outcome::Postponed;
        }
    }
}

} // namespace kd::RecoveryOffer
