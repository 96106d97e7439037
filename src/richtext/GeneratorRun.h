#pragma once

#include <QString>

namespace kd {

// One run of a document generator: a call made while a run is under way is refused (a run
// never lets other handlers in, so only a seam calling back can get here), nothing is written
// while a wizard window loads, and the preview request ends with the run.
template <class State, class Generate>
bool runGenerator(bool &running, State &state, const QString &busyText, QString *error, Generate generate)
{
    if (running) {
        if (error)
            *error = busyText;
        return false;
    }
    running = true;
    bool ok = true;
    if (state.EingabeFormLaedtFlag != -1)
        ok = generate();
    state.VorschauFlag = 0;
    running = false;
    return ok;
}

} // namespace kd
