/*
 * Computes the wizard's moves as pure functions of State. Nothing is remembered between calls, so
 * the caller has to carry out the returned Move and update the flags before asking again. In both
 * directions a pupil passes over steps 3, 6 and 8, and next() ends the pupil's path at step 5.
 */
#include "letter/LetterWizardSteps.h"

namespace kd::LetterWizardSteps {

namespace {

Move select(int step)
{
    Move m;
    m.step = step;
    return m;
}

Move of(Move::Kind kind)
{
    Move m;
    m.kind = kind;
    return m;
}

bool requirementsDone(const State &s)
{
    return s.requirementsOpened || !s.requirementsButtonShown;
}

} // namespace

Move next(const State &s)
{
    if (s.step == 9) {
        // The hint is returned again on each call until the caller sets ratingHintShown or Eignung
        // is filled.
        if (s.lastPageShown && !s.ratingHintShown && s.Eignung.isEmpty())
            return of(Move::Kind::RatingHint);
        if (s.guided) {
            Move m = of(Move::Kind::NextDocument);
            m.document = s.pupil ? 3 : 2;
            return m;
        }
        return of(Move::Kind::Close);
    }
    switch (s.step) {
    case 8: {
        // Step 9 leads on to another document only in guided mode.
        Move m = select(9);
        m.hideWeiter = !s.guided;
        return m;
    }
    case 7:
        return select(s.pupil ? 9 : 8);
    case 6:
        return select(7);
    case 5:
        return s.pupil ? of(Move::Kind::CloseAndShowDeck) : select(6);
    case 4: {
        Move m = select(5);
        // For a pupil step 5 is the last one.
        m.hideWeiter = s.pupil && !s.guided;
        return m;
    }
    case 3:
        return select(4);
    case 2:
        return select(s.pupil ? 4 : 3);
    case 1:
        return requirementsDone(s) ? select(2) : of(Move::Kind::OpenRequirements);
    default:
        return select(1);
    }
}

Move back(const State &s)
{
    // Tested before the step: the company page leads out of the wizard whichever step is selected.
    if (s.companyPageShown)
        return of(Move::Kind::CloseAndOpenCv);
    switch (s.step) {
    case 1:
        if (requirementsDone(s)) {
            Move m = select(0);
            m.hideZurueck = !s.guided;
            return m;
        }
        return of(Move::Kind::OpenRequirements);
    case 2: {
        Move m = select(1);
        // With the flag reset, requirementsDone() is false again while the button is shown, so the
        // next `weiter` on step 1 opens the requirements before it moves to step 2.
        m.clearRequirements = true;
        return m;
    }
    case 3:
        return select(2);
    case 4:
        return select(s.pupil ? 2 : 3);
    case 5:
        return select(4);
    case 6:
        return select(5);
    case 7:
        return select(s.pupil ? 5 : 6);
    case 8:
        return select(7);
    case 9:
        return select(s.pupil ? 7 : 8);
    default:
        // Step 0 with its page hidden: nothing to go back to.
        return of(Move::Kind::Stay);
    }
}

} // namespace kd::LetterWizardSteps
