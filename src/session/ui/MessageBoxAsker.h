#pragma once

#include "session/Asker.h"

class QMessageBox;

namespace kd {

// Puts prompts to the user as message boxes over the active window.
class MessageBoxAsker : public Asker
{
public:
    Prompt::Answer ask(const Prompt &prompt) override;

    // Title, text, icon and the buttons, labelled in German ("Ja", "Nein", "Abbrechen", "OK").
    static void prepare(QMessageBox &box, const Prompt &prompt);
};

} // namespace kd
