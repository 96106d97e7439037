#include "record/LetterChecks.h"

namespace kd {

namespace {

using Step = LetterChecks::Step;
using Kind = LetterChecks::Step::Kind;

bool isRated(const QString &answer)
{
    return answer == u"j" || answer == u"n";
}

Prompt::Answer askOrCancel(const AskFunction &ask, const Prompt &prompt)
{
    return ask ? ask(prompt) : Prompt::Answer::Cancel;
}

} // namespace

Prompt LetterChecks::missingCvQuestion()
{
    Prompt prompt;
    prompt.title = QStringLiteral("Hinweis:");
    prompt.text = QStringLiteral("Es fehlen wichtige Daten-Eingaben aus dem Lebenslauf.\r\n"
                                 "Eine sinnvolle Erstellung des Anschreibens ist nicht möglich!\r\n\r\n"
                                 "Wollen Sie zum Lebenslauf zur Daten-Eingabe wechseln?");
    prompt.buttons = Prompt::Buttons::YesNoCancel;
    return prompt;
}

LetterChecks::Steps LetterChecks::AnschreibenEingabeSub(const Input &input, const AskFunction &ask)
{
    if (input.cvHasData())
        return {{Kind::ShowStatusPanel}, {Kind::SelectAssistentStatus, 1}};

    const Prompt::Answer answer = askOrCancel(ask, missingCvQuestion());
    Steps steps{{Kind::ShowStatusPanel}};
    if (answer == Prompt::Answer::Yes)
        steps.append({Kind::SelectAssistentStatus, 0});
    else if (answer == Prompt::Answer::No)
        steps.append({Kind::SelectAssistentStatus, 1});
    return steps;
}

LetterChecks::Steps LetterChecks::AnschreibenAusgabeSub(const Input &input, const AskFunction &ask)
{
    if (input.FlagStelle1 == 1 && !isRated(input.WerdegangTaetigkeit1)) {
        Prompt prompt;
        prompt.title = QStringLiteral("Hinweis:");
        prompt.text = QStringLiteral("          Zur sinnvollen Texterstellung fehlen wichtige Angaben!\r\n"
                                     "     Sie haben Arbeitsstellen eingegeben, aber nicht bewertet.\r\n"
                                     "                            Bitte zu folgendem Menü wechseln:\r\n"
                                     "DATENEINGABE/ANSCHREIBEN/WERDEGANG/TÄTIGKEITEN\r\n\r\n"
                                     "                       Wollen Sie die Daten jetzt eingeben?");
        prompt.buttons = Prompt::Buttons::YesNoCancel;
        switch (askOrCancel(ask, prompt)) {
        case Prompt::Answer::Yes:
            return {{Kind::SelectAssistentStatus, 1},
                    {Kind::SelectAssistentStatusSchreiben, 3},
                    {Kind::SetLetterWizardTab, 3}};
        case Prompt::Answer::No:
            return {{Kind::StartLetterOutput}};
        default:
            return {};
        }
    }

    if ((input.FlagStelle1 == 1 || input.FlagStelle2 == 1) && !isRated(input.JetzigeStelle)) {
        Prompt prompt;
        prompt.title = QStringLiteral("Wichtiger Hinweis!");
        prompt.text = QStringLiteral("      Zur sinnvollen Texterstellung fehlen wichtige Angaben!\r\n"
                                     "Bitte die Eingabe unbedingt in folgendem Menü durchführen:\r\n"
                                     "          DATENEINGABE/ANSCHREIBEN/ARBEITSBEGINN\r\n\r\n"
                                     "                 Wollen Sie zur Dateneingabe wechseln?");
        prompt.buttons = Prompt::Buttons::YesNoCancel;
        // The step is chosen in the letter's entry, which opens the wizard, as for the ratings.
        if (askOrCancel(ask, prompt) == Prompt::Answer::Yes)
            return {{Kind::SelectAssistentStatus, 1}, {Kind::SelectAssistentStatusSchreiben, 2}};
        return {};
    }

    Steps steps;
    if (input.TextGeoeffnetFlag == -1) {
        // A finished text opened from disk is shown as it is; the record is not examined.
        steps.append({Kind::StartLetterOutput});
    } else if (input.TextGeoeffnetFlag == 0) {
        if (input.cvHasData()) {
            steps.append({Kind::StartLetterOutput});
        } else {
            switch (askOrCancel(ask, missingCvQuestion())) {
            case Prompt::Answer::Yes:
                steps.append({Kind::SelectAssistentStatus, 0});
                break;
            case Prompt::Answer::No:
                steps.append({Kind::StartLetterOutput});
                break;
            default:
                return {};
            }
        }
    }
    steps.append({Kind::HideLetterGenerator});
    return steps;
}

} // namespace kd
