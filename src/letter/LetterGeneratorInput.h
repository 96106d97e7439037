#pragma once

#include "letter/LetterGeneratorState.h"

namespace kd {

struct ProgramState;

// Copies what the letter generator reads of the program state into its input: the wizard's
// flags, language, pupil mode, wording, dates and the separation style (a letter without one is
// shaded, and keeps that style). Every call of the generator counts as a change of the
// application. Every caller of the generator goes through here, so the preview and the final
// text never read different settings.
void readProgramState(LetterGeneratorState &input, ProgramState &state, const QDate &today);
// What `readProgramState` copies, without its marks on the program state.
LetterGeneratorState letterState(const ProgramState &state, const QDate &today);

// Takes back what a run kept for the next one. Ratings the run gave neighbouring jobs go into the
// record and mark the application as changed. True when the changed-rating hint is due.
bool keepRunValues(const LetterGeneratorState &input, ProgramState &state);

// "Hinweis: Sie haben eine frühere Bewertung geändert. ..."
QString changedRatingHint();

} // namespace kd
