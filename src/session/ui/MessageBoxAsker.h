#pragma once

#include "session/Asker.h"

class QWidget;

namespace kd {

// Puts prompts to the user as message boxes over the active window.
class MessageBoxAsker : public Asker
{
public:
    Prompt::Answer ask(const Prompt &prompt) override;
};

} // namespace kd
