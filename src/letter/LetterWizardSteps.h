#pragma once

#include <QString>

namespace kd {

// Where the letter wizard's `weiter` and `Zurück` lead: from the step the main window's step
// list shows and the wizard's flags to one move. No widgets: the window carries the move out.
namespace LetterWizardSteps {

struct State
{
    int step = 0;                        // the selected step 0 to 9
    bool pupil = false;                  // `SchülerversionFlag` 1
    bool guided = false;                 // `AssistentModusFlag` -1
    bool requirementsOpened = false;     // `StellenprofilOffenFlag` -1
    bool requirementsButtonShown = true; // `StellenprofilButton` visible
    bool lastPageShown = true;           // `AssiSonstiges` visible
    bool companyPageShown = false;       // `AssiFirmenadresse` visible
    bool ratingHintShown = false;        // `EignungHinweisGezeigtFlag` -1
    QString Eignung;                     // the self-rating
};

struct Move
{
    enum class Kind {
        Select,            // select `step`
        OpenRequirements,  // press `StellenprofilButton`; the step stays
        RatingHint,        // the self-rating message; the step stays
        NextDocument,      // select the main window's document entry `document`
        Close,             // close the wizard
        CloseAndShowDeck,  // close the wizard and show the cover-sheet window
        CloseAndOpenCv,    // close the wizard and open the CV wizard at its last step
        Stay,              // nothing to move to
    };
    Kind kind = Kind::Select;
    int step = -1;
    int document = -1;
    bool hideWeiter = false;
    bool hideZurueck = false;
    bool clearRequirements = false; // `StellenprofilOffenFlag` back to 0
};

Move next(const State &state);
Move back(const State &state);

} // namespace LetterWizardSteps

} // namespace kd
