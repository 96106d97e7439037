#include "frame/ending/RecoveryOffer.h"

#include "frame/files/ApplicationWork.h"
#include "frame/files/AutosaveFiles.h"
#include "frame/files/DateiOeffnen.h"
#include "session/AppContext.h"
#include "session/MainWindow.h"

#include <QDir>
#include <QFileInfo>

namespace kd::RecoveryOffer {

namespace {

// The question names the set it offers: with several waiting, each answer is given knowingly
// to one of them.
Prompt::Answer ask(AppContext &ctx, const QString &autosave, qsizetype number, qsizetype count)
{
    const QString which = count > 1 ? QStringLiteral("Gesicherte Daten %1 von %2:\r\n").arg(number).arg(count)
                                    : QStringLiteral("Gesichert wurde:\r\n");
    Prompt prompt{QStringLiteral("Wichtiger Hinweis:"),
                  QStringLiteral("Der KARVOLINDEXAMORA wurde bei der letzten Benutzung nicht ordnungsgemäß beendet.\r"
                                 "Ihre Daten wurden jedoch gesichert.\r\n\r\n")
                      + which + AutosaveFiles::describe(autosave)
                      + QStringLiteral("\r\n\r\nSollen die alten Daten wieder hergestellt werden?"),
                  Prompt::Buttons::YesNo, Prompt::Icon::Question};
    // Only "Nein" gives the autosave up: closed without an answer it is offered again.
    prompt.closeLeavesUnanswered = true;
    return ctx.asker.ask(prompt);
}

// Which of two sets is kept when no slot is free: the oldest held set, named by its applicant
// and its time, goes for the one the user put off, or the user decides about that one now.
Prompt::Answer askWhichToKeep(AppContext &ctx, const QString &oldest)
{
    Prompt prompt{QStringLiteral("Gesicherte Daten aufbewahren"),
                  QStringLiteral("Für später werden höchstens %1 gesicherte Bewerbungen aufbewahrt, und so viele "
                                 "warten schon auf Sie.\r\n\r\nSoll die älteste davon (%2) gelöscht "
                                 "werden, damit diese aufbewahrt werden kann?\r\n\r\nBei „Nein“ werden Sie noch "
                                 "einmal gefragt, ob diese Daten jetzt wiederhergestellt werden sollen.")
                      .arg(Paths::heldAutosaveCount)
                      .arg(AutosaveFiles::describe(oldest)),
                  Prompt::Buttons::YesNo, Prompt::Icon::Question};
    // Nothing goes without a "Ja".
    prompt.closeLeavesUnanswered = true;
    return ctx.asker.ask(prompt);
}

enum class Aside {
    Held,     // the set waits as a held autosave
    AskAgain, // the user decides about it now
    InPlace,  // nothing can be asked: it waits in "Sicherung.kvs"
};

// Puts the current user's "Sicherung.kvs", whose offer was left unanswered, aside for the next
// start. It is never dropped unasked: with every slot taken the user chooses which set goes.
Aside putAside(AppContext &ctx)
{
    for (;;) {
        const AutosaveFiles::Moved held = AutosaveFiles::holdCurrentAutosave(ctx);
        if (held)
            return Aside::Held;
        qWarning("Sicherung: %s", qUtf8Printable(AutosaveFiles::errorText(held.error())));
        if (ctx.state.start.sessionEnding) {
            // The end keeps the running mark for it.
            ctx.state.vantorCfg.SitzungLaeuftFlag = 1;
            return Aside::InPlace;
        }
        const QStringList waiting = AutosaveFiles::heldAutosaves(ctx);
        if (held.error().code != AutosaveFiles::MoveError::Code::SlotsFull || waiting.isEmpty()) {
            ctx.asker.ask(Prompt{QStringLiteral("Wichtiger Hinweis:"),
                                 AutosaveFiles::errorText(held.error())
                                     + QStringLiteral("\r\n\r\nDie gesicherten Daten können nicht für später "
                                                      "aufbewahrt werden. Bitte entscheiden Sie jetzt, ob sie "
                                                      "wiederhergestellt werden sollen."),
                                 Prompt::Buttons::Ok, Prompt::Icon::Exclamation});
            return Aside::AskAgain;
        }
        if (askWhichToKeep(ctx, waiting.last()) != Prompt::Answer::Yes)
            return ctx.state.start.sessionEnding ? putAside(ctx) : Aside::AskAgain;
        AutosaveFiles::remove(waiting.last());
    }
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
    // The restored application's data file is its own file, not the autosave it came from: the
    // texts saved from it name that one, or none while it has none.
    const QString &own = s.app.file.AktuelleDatenDatei;
    s.saveLoad.GewaehlteDateiPfad = QDir::cleanPath(own) == QDir::cleanPath(ctx.paths().sicherungKvs()) ? QString() : own;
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
    // Another user's set is never offered: it waits for its owner.
    if (ownLeft && QFileInfo(own).isFile() && AutosaveFiles::isCurrentUsers(ctx))
        waiting.prepend(own);
    Outcome outcome = Outcome::NothingWaiting;
    for (qsizetype number = 0; number < waiting.size(); ++number) {
        const QString &autosave = waiting.at(number);
        for (bool answered = false; !answered;) {
            switch (ask(ctx, autosave, number + 1, waiting.size())) {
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
                answered = true;
                break;
            default:
                // Unanswered: it waits for the next start, out of reach of this run's autosave.
                if (autosave != own)
                    return Outcome::Postponed;
                switch (putAside(ctx)) {
                case Aside::Held:
                    return Outcome::Postponed;
                case Aside::InPlace:
                    return Outcome::WaitsInPlace;
                case Aside::AskAgain:
                    break;
                }
            }
        }
    }
    return outcome;
}

} // namespace kd::RecoveryOffer
