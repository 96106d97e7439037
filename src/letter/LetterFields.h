/*
 * Maps slot numbers to record members at compile time, so that letter code can loop over numbered
 * fields instead of naming each one. A table holds pointers to members, not values: `r.*Stelle[n -
 * 1]` picks slot n out of whichever record `r` is. The macros build the longer tables by pasting
 * the slot number onto a prefix.
 */
#pragma once

#include "record/Bewerbungsdaten.h"

namespace kd::LetterFields {

// The numbered record fields the letter reads, as member tables, so that slot n is
// table[n - 1].
using Text = QString Bewerbungsdaten::*;
using Int = qint16 Bewerbungsdaten::*;
using B = Bewerbungsdaten;

// Pastes 1 to 4 onto the prefix: `KD_SLOTS4(SonstigeKenntnis)` gives `&B::SonstigeKenntnis1` up to
// `&B::SonstigeKenntnis4`.
#define KD_SLOTS4(pre) {&B::pre##1, &B::pre##2, &B::pre##3, &B::pre##4}
#define KD_SLOTS10(pre)                                                                                           \
    {&B::pre##1, &B::pre##2, &B::pre##3, &B::pre##4, &B::pre##5, &B::pre##6, &B::pre##7, &B::pre##8, &B::pre##9, \
     &B::pre##10}
#define KD_SLOTS20(pre)                                                                                           \
    {&B::pre##1,  &B::pre##2,  &B::pre##3,  &B::pre##4,  &B::pre##5,  &B::pre##6,  &B::pre##7,                    \
     &B::pre##8,  &B::pre##9,  &B::pre##10, &B::pre##11, &B::pre##12, &B::pre##13, &B::pre##14,                   \
     &B::pre##15, &B::pre##16, &B::pre##17, &B::pre##18, &B::pre##19, &B::pre##20}

// The array size must match the macro: a 20-slot table filled by `KD_SLOTS10` would still compile,
// with null member pointers in its last ten places.
inline constexpr Int FlagStelle[20] = KD_SLOTS20(FlagStelle);
inline constexpr Text Stelle[20] = KD_SLOTS20(Stelle);
inline constexpr Text Taetigkeit[20] = KD_SLOTS20(Taetigkeit);
inline constexpr Text WerdegangTaetigkeit[10] = KD_SLOTS10(WerdegangTaetigkeit);

inline constexpr Text Weiterbildung[10] = KD_SLOTS10(Weiterbildung);
// Runs parallel to `Weiterbildung`: the same index gives a course and its rating, where "j" marks
// the course for the letter.
inline constexpr Text WerdegangWeiterbildung[10] = KD_SLOTS10(WerdegangWeiterbildung);
inline constexpr Text SonstigeKenntnis[4] = KD_SLOTS4(SonstigeKenntnis);

inline constexpr Text WerdegangAusbildung[4] = KD_SLOTS4(WerdegangAusbildung);
inline constexpr Text AusbildungBezeichnung[4] = KD_SLOTS4(AusbildungBezeichnung);
inline constexpr Text Ausbildungsstelle[4] = KD_SLOTS4(Ausbildungsstelle);
inline constexpr Text WerdegangBerufspraktikum[4] = KD_SLOTS4(WerdegangBerufspraktikum);
inline constexpr Text BerufsPraktikumBezeichnung[4] = KD_SLOTS4(BerufsPraktikumBezeichnung);

inline constexpr Text WerdegangStudium[2] = {&B::WerdegangStudium1, &B::WerdegangStudium2};
inline constexpr Int Flagstudium[2] = {&B::Flagstudium1, &B::Flagstudium2};
inline constexpr Text Studium[2] = {&B::Studium1, &B::Studium2};
inline constexpr Text Uni[2] = {&B::Uni1, &B::Uni2};
inline constexpr Text StOrt[2] = {&B::StOrt1, &B::StOrt2};

#undef KD_SLOTS4
#undef KD_SLOTS10
#undef KD_SLOTS20

} // namespace kd::LetterFields
