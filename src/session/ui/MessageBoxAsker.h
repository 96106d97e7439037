#pragma once

#include "session/Asker.h"

#include <functional>

class QMessageBox;

namespace kd {

// Puts prompts to the user as message boxes over the active window.
class MessageBoxAsker : public Asker
{
public:
    Prompt::Answer ask(const Prompt &prompt) override;

    // While `refuse` holds (the desktop session ends) no box is shown: a question is answered
    // "Abbrechen", a message "OK".
    void refuseWhile(std::function<bool()> refuse) { m_refuse = std::move(refuse); }

    // Title, text, icon and the buttons, labelled in German ("Ja", "Nein", "Abbrechen", "OK").
    static void prepare(QMessageBox &box, const Prompt &prompt);

private:
    std::function<bool()> m_refuse;
};

} // namespace kd
