#pragma once

#include "session/GeneratorError.h"

namespace kd {

// One run of a document generator (DocumentKind `document`): a call made while a run is under
// way is refused as Busy (a run never lets other handlers in, so only a seam calling back can
// get here), nothing is written while a wizard window loads, and the preview request ends with
// the run.
template <class State, class Generate>
GeneratorDone runGenerator(int document, bool &running, State &state, Generate generate)
{
    if (running)
        return Unexpected<GeneratorError>{GeneratorError::of(GeneratorError::Code::Busy, document)};
    running = true;
    GeneratorDone done;
    if (state.EingabeFormLaedtFlag != -1)
        done = generate();
    state.VorschauFlag = 0;
    running = false;
    return done;
}

} // namespace kd
