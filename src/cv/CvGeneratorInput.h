#pragma once

#include "cv/CvGeneratorState.h"

namespace kd {

struct ProgramState;

// Copies what the CV generator reads of the program state into its input: language, pupil
// mode, the date and the separation style. Every caller of the generator goes through here, so
// the preview and the final text never read different settings.
void readProgramState(CvGeneratorState &input, const ProgramState &state);

} // namespace kd
