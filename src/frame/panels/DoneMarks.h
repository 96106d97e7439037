#pragma once

#include "record/Bewerbungsdaten.h"

#include <optional>

namespace kd::DoneMarks {

// Whether the record already holds data for a step: the state of the done mark beside the
// step's entry in the status panel. The marks follow the record only; a click never ticks them.
bool cv(const Bewerbungsdaten &r, int step, bool pupilMode);
bool letter(const Bewerbungsdaten &r, int step);
bool thirdPage(const Bewerbungsdaten &r, int step);

// CV mark 4 in pupil mode after a kind change: any of the four internship slots filled.
bool pupilInternships(const Bewerbungsdaten &r);
// CV mark 9 in pupil mode after a kind change: any hobby entered.
bool anyHobby(const Bewerbungsdaten &r);
// CV mark 8 after a change to a normal kind: checked when the service was answered "j",
// unchecked when both answers are empty or both "n", otherwise left as it is.
std::optional<bool> serviceAnswered(const Bewerbungsdaten &r);

} // namespace kd::DoneMarks
