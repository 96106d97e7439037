/*
 * Moves the job slots into the ten positions the letter reads and can undo the move without loss.
 * The constructor finds the shift and rotates flags, employers and titles in step, so one index
 * keeps naming one job. Slots pushed out at the bottom wait in the parking arrays, from which
 * restored rebuilds the user's order.
 */
#include "letter/LetterJobOrder.h"

#include "letter/LetterFields.h"

namespace kd {

namespace {

// One shift down by a slot: slot 1 goes onto the parking stack, slot 20 keeps its value.
template <typename T>
void shiftDown(std::array<T, 20> &slots, std::array<T, 10> &park)
{
    // Runs from the back so that no parked value is overwritten before it has moved on. Ten places
    // suffice because the shift never exceeds 10.
    for (int i = 9; i > 0; --i)
        park[i] = park[i - 1];
    park[0] = slots[0];
    for (int i = 0; i < 19; ++i)
        slots[i] = slots[i + 1];
}

// One shift back up: slot 1 comes from the parking stack, whose last position empties.
template <typename T>
void shiftUp(std::array<T, 20> &slots, std::array<T, 10> &park)
{
    for (int i = 19; i > 0; --i)
        slots[i] = slots[i - 1];
    slots[0] = park[0];
    for (int i = 0; i < 9; ++i)
        park[i] = park[i + 1];
    park[9] = T();
}

} // namespace

LetterJobOrder::Slots LetterJobOrder::Slots::of(const Bewerbungsdaten &record)
{
    Slots s;
    for (int i = 0; i < 20; ++i) {
        s.FlagStelle[i] = record.*LetterFields::FlagStelle[i];
        s.Stelle[i] = record.*LetterFields::Stelle[i];
        s.Taetigkeit[i] = record.*LetterFields::Taetigkeit[i];
    }
    return s;
}

void LetterJobOrder::Slots::writeTo(Bewerbungsdaten &record) const
{
    for (int i = 0; i < 20; ++i) {
        record.*LetterFields::FlagStelle[i] = FlagStelle[i];
        record.*LetterFields::Stelle[i] = Stelle[i];
        record.*LetterFields::Taetigkeit[i] = Taetigkeit[i];
    }
}

LetterJobOrder::LetterJobOrder(const Bewerbungsdaten &record)
    : m_letter(Slots::of(record))
{
    // No break, so the highest filled slot wins: with 11 and 13 filled the shift is 3, and letter
    // positions 1 to 10 show slots 4 to 13.
    for (int i = 11; i <= 20; ++i) {
        if (m_letter.FlagStelle[i - 1] == 1)
            m_ArbeitsStellenVerschiebung = i - 10;
    }
    for (int k = 0; k < m_ArbeitsStellenVerschiebung; ++k) {
        shiftDown(m_letter.FlagStelle, m_ParkFlagStelle);
        shiftDown(m_letter.Stelle, m_ParkStelle);
        shiftDown(m_letter.Taetigkeit, m_ParkTaetigkeit);
    }
}

// Works on copies, so the letter order stays intact. After a shift of 3 the stack holds slots 3,
// 2, 1, and they return in that order, each pushing the previous one up.
LetterJobOrder::Slots LetterJobOrder::restored() const
{
    Slots slots = m_letter;
    auto parkFlags = m_ParkFlagStelle;
    auto parkEmployers = m_ParkStelle;
    auto parkTitles = m_ParkTaetigkeit;
    for (int k = 0; k < m_ArbeitsStellenVerschiebung; ++k) {
        shiftUp(slots.FlagStelle, parkFlags);
        shiftUp(slots.Stelle, parkEmployers);
        shiftUp(slots.Taetigkeit, parkTitles);
    }
    return slots;
}

Bewerbungsdaten LetterJobOrder::letterView(const Bewerbungsdaten &record)
{
    const LetterJobOrder order(record);
    if (order.ArbeitsStellenVerschiebung() == 0)
        return record;
    Bewerbungsdaten view = record;
    order.letterOrder().writeTo(view);
    return view;
}

} // namespace kd
