#pragma once

#include "profile/ThirdPageState.h"

namespace kd {

struct ProgramState;

// Copies what the third-page generator reads of the program state into its input: the
// wizard's flags, language options, pupil mode and the separation styles of the page and of
// the CV. Every call of the generator counts as a change of the application. Every caller goes
// through here, so the preview, the final text and the English CV never read different settings.
void readProgramState(ThirdPageGeneratorState &input, ProgramState &state);

// Gives the page's separation style back to the user's settings (a page without one became shaded).
void writeStyleBack(const ThirdPageGeneratorState &input, ProgramState &state);

} // namespace kd
