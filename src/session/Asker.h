#pragma once

#include "record/Prompt.h"

namespace kd {

// Puts every message box and question of the program to the user. The window layer shows a
// message box; tests answer from a queue.
class Asker
{
public:
    virtual ~Asker() = default;
    virtual Prompt::Answer ask(const Prompt &prompt) = 0;

    // For routines that take a plain callback.
    AskFunction function()
    {
        return [this](const Prompt &prompt) { return ask(prompt); };
    }
};

} // namespace kd
