#pragma once

#include "record/Prompt.h"

#include <QString>

namespace kd {

struct Bewerbungsdaten;
struct ProgramState;

// What the cover sheet's entry window `DECK` does with the record, without its widgets: every
// box writes its field, the two check boxes the enclosure marks and counters, the first letter
// of the first name the three status counters.
class DeckEntry
{
public:
    enum class Box { NName, Vorname, Postleitzahl, Wohnort, Strasse, TelefonNr, EmailAdresse, Alter, Beruf,
                     Anlage1, Anlage2, Anlage3, Anlage4 };

    explicit DeckEntry(ProgramState &state) : m_state(state) {}

    static QString objectName(Box box);
    static QString &field(Bewerbungsdaten &record, Box box);

    // A box's change: writes the field and the marks that go with it.
    void boxChanged(Box box, const QString &text);
    // A box left writes its field again (the first name also its flag); an enclosure left
    // unchanged is not marked as given.
    void boxLeft(Box box, const QString &text);
    // `CheckAnschreiben`: "j" ticked, "n" not.
    void checkAnschreiben(bool ticked);
    // `CheckLebenslauf`: "j" / "n"; a change the user made counts `StatusDeck` up or down.
    void checkLebenslauf(bool ticked, bool countChange);
    // The first letter typed into the empty first-name box, and Escape that empties it again.
    void firstNameStarted();
    void firstNameWithdrawn();
    // `AnlagenOrtOption`: 1 "im Anschreiben", 2 "auf dem Deckblatt".
    void enclosurePlace(int option);

    // The street box was left: the offer of the written-out spelling, once per run. Returns the
    // corrected street (also written to the record), or an empty text.
    QString streetLeft(const QString &text, const AskFunction &ask);

    // The window opens on the enclosures page when all six key fields are filled.
    bool opensOnEnclosures() const;
    // The warning on the last page: neither a job offer nor a start of work was entered.
    bool warnIncomplete() const;

private:
    ProgramState &m_state;
};

} // namespace kd
