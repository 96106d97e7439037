#pragma once

#include "record/Bewerbungsdaten.h"
#include "record/Prompt.h"

#include <QList>
#include <QString>

namespace kd {

// The checks that run before the cover-letter wizard opens and before the cover letter is
// output. They decide what the main window does next and return it as a list of steps, which
// the main window carries out in order.
namespace LetterChecks {

// What the checks read: a few fields of the application record and `TextGeoeffnetFlag`.
struct Input
{
    qint16 Flagschule1 = 0;
    qint16 Flagausbildung1 = 0;
    qint16 FlagStelle1 = 0;
    qint16 FlagStelle2 = 0;
    QString WerdegangTaetigkeit1;
    QString JetzigeStelle;
    qint16 TextGeoeffnetFlag = 0; // -1 while the output window shows a text opened from disk

    static Input fromRecord(const Bewerbungsdaten &record, qint16 textGeoeffnetFlag)
    {
        Input input;
        input.Flagschule1 = record.Flagschule1;
        input.Flagausbildung1 = record.Flagausbildung1;
        input.FlagStelle1 = record.FlagStelle1;
        input.FlagStelle2 = record.FlagStelle2;
        input.WerdegangTaetigkeit1 = record.WerdegangTaetigkeit1;
        input.JetzigeStelle = record.JetzigeStelle;
        input.TextGeoeffnetFlag = textGeoeffnetFlag;
        return input;
    }

    // The CV has data when school 1, apprenticeship 1 or job 1 is filled.
    bool cvHasData() const { return Flagschule1 != 0 || Flagausbildung1 != 0 || FlagStelle1 != 0; }
};

struct Step
{
    enum class Kind {
        ShowStatusPanel,                 // make `AssistentPicture`(0) visible
        SelectAssistentStatus,           // select `AssistentStatus`(index)
        SelectAssistentStatusSchreiben,  // select `AssistentStatusSchreiben`(index)
        SetLetterWizardTab,              // put the letter wizard's `SSTab2` on tab index
        StartLetterOutput,               // show the letter generator `DruckenSchreiben`
        HideLetterGenerator,             // hide `DruckenSchreiben`
    };
    Kind kind;
    int index = 0;

    bool operator==(const Step &) const = default;
};
using Steps = QList<Step>;

// Before the cover-letter wizard opens from the menu.
Steps AnschreibenEingabeSub(const Input &input, const AskFunction &ask);
// Before the cover letter is output.
Steps AnschreibenAusgabeSub(const Input &input, const AskFunction &ask);

// The question on missing CV data, shared by both checks.
Prompt missingCvQuestion();

} // namespace LetterChecks

} // namespace kd
