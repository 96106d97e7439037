#pragma once

#include "frame/users/UserSlots.h"
#include "session/WindowNames.h"
#include "session/ui/AppWindow.h"

#include <array>

class QButtonGroup;
class QFrame;
class QLineEdit;

namespace kd {

// The users window "Benutzer-Verwaltung": up to five users in packed slots, each with a button
// that chooses the user, a name box with its OK button while the name is edited, and the
// "ändern" and "löschen" labels. Names are confirmed only when they can be file-name stems;
// confirming a new name for a user moves that user's files along.
class BenutzerForm : public AppWindow
{
    Q_OBJECT

public:
    explicit BenutzerForm(AppContext &ctx);

    static QString name() { return WindowNames::BenutzerForm; }
    void closing() override;

protected:

private:
    enum class SlotState { Hidden, Used, Editing };

    struct SlotWidgets
    {
        QLabel *caption = nullptr;       // Label<k>
        QLabel *side = nullptr;          // Benutzer<k>Label
        QPushButton *user = nullptr;     // Benutzer<k>Command
        QLineEdit *box = nullptr;        // Benutzer<k>Text
        QPushButton *ok = nullptr;       // Benutzer<k>OKCommand
        QPushButton *rename = nullptr;   // Benutzer<k>AendernLabel
        QPushButton *remove = nullptr;   // Benutzer<k>LoeschenLabel (slots 2 to 5)
        SlotState state = SlotState::Hidden;
        QString origin; // the name before editing began; empty for a new slot
    };

    SlotWidgets &slot(int k) { return m_slots[size_t(k - 1)]; }
    void showSlot(int k, SlotState state);
    bool german() const;

    // The handlers, as the window's controls run them.
    void newUser();
    // True when the slot's name was taken; false when it stays in edit state.
    bool confirm(int k);
    void rename(int k);
    void remove(int k);
    void choose(int k);
    void weiter();
    void questionAnswered(bool yes);
    void questionConfirmed();
    void confirmOthers(int except);
    void updateCurrentUserLabel();

    UserSlots m_users;
    std::array<SlotWidgets, UserSlots::Count> m_slots;
    QFrame *m_question = nullptr;
    QButtonGroup *m_questionGroup = nullptr;
};

} // namespace kd
