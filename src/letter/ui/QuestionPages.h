#pragma once

namespace kd {

class LetterWizardForm;

// The letter wizard's steps that are plain questions, each answer bound to its record field:
// the start of work, the languages, the qualities, business trips and moving, the reason, the
// licence and confidentiality, the enclosures, and the closing page. What an answer does
// beyond its field lives in the window's step rules.
namespace QuestionPages {

void start(LetterWizardForm &form);
void languages(LetterWizardForm &form);
void qualities(LetterWizardForm &form);
void trips(LetterWizardForm &form);
void reason(LetterWizardForm &form);
void miscellaneous(LetterWizardForm &form);
void enclosures(LetterWizardForm &form);
void end(LetterWizardForm &form);

} // namespace QuestionPages

} // namespace kd
