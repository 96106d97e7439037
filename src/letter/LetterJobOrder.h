#pragma once

#include "record/Bewerbungsdaten.h"

#include <QString>

#include <array>

namespace kd {

// The CV keeps up to twenty jobs, oldest first; the letter and its wizard work with ten. With
// jobs above slot 10 the letter reads the ten slots that end with the highest filled one: the
// job slots are shifted down by n (the highest filled slot above 10, minus 10), and the slots
// shifted out below slot 1 wait on parking stacks until the restore gives them back.
//
// This is a view: it is computed from the record and never written into it, so a save, an
// autosave or a new application always sees the jobs in the user's order and no rotation state
// outlives the record it was made from. Only the flag, the employer and the job title move; the
// letter's ratings `WerdegangTaetigkeit1` .. 10 refer to the letter's positions 1 to 10.
class LetterJobOrder
{
public:
    // The three fields that move, for the twenty job slots (index 0 is slot 1).
    struct Slots
    {
        std::array<qint16, 20> FlagStelle = {};
        std::array<QString, 20> Stelle;
        std::array<QString, 20> Taetigkeit;

        static Slots of(const Bewerbungsdaten &record);
        void writeTo(Bewerbungsdaten &record) const;
        bool operator==(const Slots &) const = default;
    };

    // `ArbeitsStellenAnzahlKonvertierungSub` on the record's job slots.
    explicit LetterJobOrder(const Bewerbungsdaten &record);

    // -1 when the slots had to move (jobs above slot 10), else 0.
    int ArbeitsStellenKonvertiertFlag() const { return m_ArbeitsStellenVerschiebung > 0 ? -1 : 0; }
    // The shift n, 0 to 10.
    int ArbeitsStellenVerschiebung() const { return m_ArbeitsStellenVerschiebung; }
    // The slots in letter order: slots 1 to 10 hold the former slots n+1 to n+10.
    const Slots &letterOrder() const { return m_letter; }
    // `ArbeitsStellenAnzahlRueckKonvertierungSub`: the slots in the user's order again, out of the
    // letter order and the parking stacks.
    Slots restored() const;
    // The user's job slot (1 to 20) shown at a letter position (1 to 10), for a wizard that
    // edits a job it shows.
    int cvSlot(int letterSlot) const { return letterSlot + m_ArbeitsStellenVerschiebung; }

    // A copy of the record whose job slots are in letter order, for one generation run.
    static Bewerbungsdaten letterView(const Bewerbungsdaten &record);

private:
    int m_ArbeitsStellenVerschiebung = 0;
    Slots m_letter;
    // Position 0 holds the slot that was shifted out last.
    std::array<qint16, 10> m_ParkFlagStelle = {};
    std::array<QString, 10> m_ParkStelle;
    std::array<QString, 10> m_ParkTaetigkeit;
};

} // namespace kd
