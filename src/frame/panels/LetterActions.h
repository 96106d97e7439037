#pragma once

#include "record/LetterChecks.h"

namespace kd {

struct AppContext;

// Carries out the steps that the letter checks decided on, on the main window and the letter
// windows.
namespace LetterActions {
void run(AppContext &ctx, const LetterChecks::Steps &steps);
}

} // namespace kd
