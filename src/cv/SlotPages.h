#pragma once

#include "record/Bewerbungsdaten.h"

#include <QList>
#include <QString>

namespace kd {

// The rules of the CV wizard's slot pages (school, studies, apprenticeships and internships,
// further training) that need no window: the filled flags, the blank rules and the states of
// the slot bars.
namespace SlotPages {

enum class Family { School, Apprenticeship, Internship, FurtherTraining };

int slotCount(Family family);
// The designation of slot n that decides whether it is filled.
QString designation(const Bewerbungsdaten &r, Family family, int n);
// The filled flag of slot n (1 or 0).
int flag(const Bewerbungsdaten &r, Family family, int n);
void setFlag(Bewerbungsdaten &r, Family family, int n, int value);
// Every slot's flag from its designation.
void recomputeFlags(Bewerbungsdaten &r, Family family);
// Slot n's flag (and in pupil mode `FlagPraktikum`n) from its designation, as typing into the
// designation of an apprenticeship or internship does.
void recomputeTrainingFlags(Bewerbungsdaten &r, Family family, int n, bool pupil);
// `Flagstudium`n from `Studium`n.
void recomputeStudyFlag(Bewerbungsdaten &r, int n);

// A first school or first course of exactly one blank is no entry; the rule looks at slot 1
// whichever slot is current.
void blankRule(Bewerbungsdaten &r, Family family);

// Whether a slot counts as filled for its bar; a training slot counts when its apprenticeship or
// its internship is filled.
bool filledForBar(const Bewerbungsdaten &r, Family family, int n);

} // namespace SlotPages

} // namespace kd
