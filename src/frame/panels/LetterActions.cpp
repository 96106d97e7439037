/*
 * Plays back a list of steps in the order given, turning each kind into a press, a property change
 * or a window call. The decisions were taken by the checks that built the list, so nothing here
 * asks the user.
 */
#include "frame/panels/LetterActions.h"
#include "session/WindowNames.h"

#include "session/AppContext.h"
#include "session/MainWindow.h"

namespace kd::LetterActions {

void run(AppContext &ctx, const LetterChecks::Steps &steps)
{
    const MainWindow main(ctx.windows);
    for (const LetterChecks::Step &step : steps) {
        switch (step.kind) {
        case LetterChecks::Step::Kind::ShowStatusPanel:
            main.setVisible(QStringLiteral("AssistentPicture_0"), true);
            break;
        case LetterChecks::Step::Kind::SelectAssistentStatus:
            // The index completes the control's name: 1 gives AssistentStatus_1, the document
            // entry that StatusPanelTables captions "Anschreiben".
            main.press(QStringLiteral("AssistentStatus_%1").arg(step.index));
            break;
        case LetterChecks::Step::Kind::SelectAssistentStatusSchreiben:
            main.press(QStringLiteral("AssistentStatusSchreiben_%1").arg(step.index));
            break;
        case LetterChecks::Step::Kind::SetLetterWizardTab:
            // A null result drops this step only; the loop goes on with the next one.
            if (ManagedWindow *wizard = ctx.windows.load(WindowNames::Schreiben_Assi))
                wizard->setControlProperty(QStringLiteral("SSTab2"), ControlProperty::ListIndex, step.index);
            break;
        case LetterChecks::Step::Kind::StartLetterOutput:
            // The output window closes the letter wizard as it loads, and the wizard closes the
            // letter's generator: the wizard goes before the generator starts, not in its midst.
            ctx.windows.unload(WindowNames::Schreiben_Assi);
            if (ManagedWindow *generator = ctx.windows.load(WindowNames::DruckenSchreiben))
                generator->showWindow();
            break;
        case LetterChecks::Step::Kind::HideLetterGenerator:
            // Hiding looks the generator up with find, not load; when find yields null there is
            // nothing to hide.
            if (ManagedWindow *generator = ctx.windows.find(WindowNames::DruckenSchreiben))
                generator->hideWindow();
            break;
        }
    }
}

} // namespace kd::LetterActions
