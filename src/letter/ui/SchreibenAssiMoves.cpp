// The letter wizard's frame buttons: moving on and back between the steps, the step chosen in
// the main window's step list, and the OK that closes the wizard.
#include "letter/ui/SchreibenAssi.h"

#include "letter/LetterWizardSteps.h"
#include "letter/ui/RequirementsPanel.h"
#include "session/AppContext.h"
#include "session/MainWindow.h"
#include "session/WindowNames.h"

#include <QColor>

namespace kd {

// Moves the selection in the main window's step list and does not touch the pages itself. The
// other entries are switched off first and the chosen one is switched on last, so two entries are
// not on together.
void SchreibenAssi::selectStep(int step)
{
    const MainWindow main(m_ctx.windows);
    for (int i = 0; i <= 9; ++i) {
        if (i != step)
            main.set(QStringLiteral("AssistentStatusSchreiben_%1").arg(i), ControlProperty::Value, false);
    }
    main.set(QStringLiteral("AssistentStatusSchreiben_%1").arg(step), ControlProperty::Value, true);
}

// Runs at the end of both click handlers, after a step may have been selected, so that in the
// pupils' version entries 6 and 8 end up grey whatever the move did.
void SchreibenAssi::afterMove()
{
    if (m_ctx.state.SchuelerversionFlag != 1)
        return;
    const MainWindow main(m_ctx.windows);
    for (int i : {6, 8})
        main.set(QStringLiteral("AssistentStatusSchreiben_%1").arg(i), ControlProperty::ForeColor, QColor(0x80, 0x80, 0x80));
}

// Prepares the wizard for a move and returns a snapshot for LetterWizardSteps to decide on. Both
// buttons are shown again here because an earlier move may have hidden one; a handler that hides
// one must do so after this call.
LetterWizardSteps::State SchreibenAssi::beginMove()
{
    const ProgramState &s = m_ctx.state;
    const MainWindow main(m_ctx.windows);
    const bool pupil = s.SchuelerversionFlag == 1;
    showControl(QStringLiteral("StellenprofilPicture"), false);
    showControl(QStringLiteral("weiter"), true);
    showControl(QStringLiteral("Zurueck"), true);
    main.setVisible(QStringLiteral("AssistentSchreibenPicture"), true);
    if (pupil)
        main.setVisible(QStringLiteral("BerufsSegmentPicture"), true);

    LetterWizardSteps::State state;
    state.step = s.wizards.AnschreibenSchritt;
    state.pupil = pupil;
    // These flags hold -1 for "yes", whereas SchuelerversionFlag holds 1. Comparing with the wrong
    // one would silently give false.
    state.guided = s.wizards.AssistentModusFlag == -1;
    state.requirementsOpened = s.app.StellenprofilOffenFlag == -1;
    // What is visible is read now, before the handler selects another step and thereby changes the
    // pages.
    state.requirementsButtonShown = isShownControl(QStringLiteral("StellenprofilButton"));
    state.lastPageShown = isShownControl(QStringLiteral("AssiSonstiges"));
    state.ratingHintShown = s.wizards.EignungHinweisGezeigtFlag == -1;
    state.Eignung = s.record.Eignung;
    state.companyPageShown = isShownControl(QStringLiteral("AssiFirmenadresse"));
    return state;
}

// Lets LetterWizardSteps::next choose the move from the snapshot and then only carries it out. New
// rules for the order of steps belong there, not in this switch.
void SchreibenAssi::weiterClick()
{
    ProgramState &s = m_ctx.state;
    const MainWindow main(m_ctx.windows);
    const LetterWizardSteps::Move move = LetterWizardSteps::next(beginMove());

    using Kind = LetterWizardSteps::Move::Kind;
    // The queued functions capture this pointer instead of the wizard, because they may run when
    // the wizard is already gone.
    WindowRegistry *windows = &m_ctx.windows;
    switch (move.kind) {
    case Kind::Select:
        // Set only when it is off, so that a plain step forward does not select the document a
        // second time.
        if (!main.get(QStringLiteral("AssistentStatus_1"), ControlProperty::Value).toBool())
            main.set(QStringLiteral("AssistentStatus_1"), ControlProperty::Value, true);
        // Takes back what beginMove has just shown, hence its place after that call.
        if (move.hideWeiter)
            showControl(QStringLiteral("weiter"), false);
        selectStep(move.step);
        break;
    case Kind::OpenRequirements:
        m_requirements->open();
        break;
    case Kind::RatingHint: {
        // Noted before the prompt opens, so the next snapshot reports the hint as shown. The
        // answer to the prompt is not used; the user simply stays on the step.
        s.wizards.EignungHinweisGezeigtFlag = -1;
        Prompt prompt;
        prompt.title = QStringLiteral("Hinweis:");
        prompt.text = QStringLiteral("Bitte bewerten Sie Ihre Voraussetzungen für diese Stelle!");
        prompt.icon = Prompt::Icon::Exclamation;
        m_ctx.asker.ask(prompt);
        break;
    }
    case Kind::NextDocument: {
        // The main window closes this wizard and opens the next: once this click is handled.
        const int document = move.document;
        runQueued([windows, document] {
            MainWindow(*windows).set(QStringLiteral("AssistentStatus_%1").arg(document), ControlProperty::Value, true);
        });
        break;
    }
    case Kind::Close:
        main.setVisible(QStringLiteral("AssistentSchreibenPicture"), false);
        main.setVisible(QStringLiteral("BerufsSegmentPicture"), false);
        requestUnload();
        break;
    case Kind::CloseAndShowDeck:
        requestUnload();
        // Queued after the unload request. load may return null, and then no deck window is shown.
        runQueued([windows] {
            if (ManagedWindow *deck = windows->load(WindowNames::DECK))
                deck->showWindow();
        });
        break;
    default:
        break;
    }
    // Still works on this object, so no branch above may destroy the wizard on the spot; that is
    // why closing is requested or queued.
    afterMove();
}

// The counterpart of weiterClick with the same snapshot, but with LetterWizardSteps::back as the
// judge.
void SchreibenAssi::zurueckClick()
{
    ProgramState &s = m_ctx.state;
    const MainWindow main(m_ctx.windows);
    const LetterWizardSteps::Move move = LetterWizardSteps::back(beginMove());

    using Kind = LetterWizardSteps::Move::Kind;
    WindowRegistry *windows = &m_ctx.windows;
    switch (move.kind) {
    case Kind::Select:
        if (move.hideZurueck)
            showControl(QStringLiteral("Zurueck"), false);
        selectStep(move.step);
        // The flag feeds requirementsOpened in the next snapshot. Once cleared, the requirements
        // count as not yet opened when the user moves forward again.
        if (move.clearRequirements)
            s.app.StellenprofilOffenFlag = 0;
        break;
    case Kind::OpenRequirements:
        m_requirements->open();
        break;
    case Kind::CloseAndOpenCv:
        // To the CV wizard's last step, once this click is handled.
        requestUnload();
        // The order matters: the CV document is selected first, then its step list is shown, and
        // only then is step 9 chosen in it.
        runQueued([windows] {
            const MainWindow m(*windows);
            m.set(QStringLiteral("AssistentStatus_0"), ControlProperty::Value, true);
            m.setVisible(QStringLiteral("AssistentLebenPicture"), true);
            m.set(QStringLiteral("AssistentStatusLeben_9"), ControlProperty::Value, true);
            m.setVisible(QStringLiteral("Textausgabe"), false);
        });
        break;
    default:
        break;
    }
    afterMove();
}

// Ends the guided mode and gives the online button back at once, while both wizards are unloaded
// later. The next snapshot of a wizard opened afterwards would thus report guided as false.
void SchreibenAssi::okClick()
{
    m_ctx.state.wizards.AssistentModusFlag = 0;
    MainWindow(m_ctx.windows).set(QStringLiteral("OnlineButton"), ControlProperty::Enabled, true);
    // Closing destroys this window: it happens once this click is handled.
    WindowRegistry *windows = &m_ctx.windows;
    // Captures the registry only: the first unload destroys this window, and the second call must
    // still work.
    runQueued([windows] {
        windows->unload(WindowNames::Schreiben_Assi);
        windows->unload(WindowNames::Leben_Assi);
    });
}

} // namespace kd
