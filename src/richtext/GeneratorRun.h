#pragma once

namespace kd {

// How a run of a document generator ended; the generator's window words a refused one.
enum class GeneratorRun {
    Done,
    Failed, // the generator gave up: it said why
    Busy,   // refused: a run was under way
};

// One run of a document generator: a call made while a run is under way is refused (a run
// never lets other handlers in, so only a seam calling back can get here), nothing is written
// while a wizard window loads, and the preview request ends with the run.
template <class State, class Generate>
GeneratorRun runGenerator(bool &running, State &state, Generate generate)
{
    if (running)
        return GeneratorRun::Busy;
    running = true;
    bool ok = true;
    if (state.EingabeFormLaedtFlag != -1)
        ok = generate();
    state.VorschauFlag = 0;
    running = false;
    return ok ? GeneratorRun::Done : GeneratorRun::Failed;
}

} // namespace kd
