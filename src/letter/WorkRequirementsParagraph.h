#pragma once

#include "record/Bewerbungsdaten.h"

#include <QString>

namespace kd {

struct LetterRun;

// The employer's work-specific requirements that the applicant meets (German letters only):
// adjectives ("teamfähig") read "Ich bin ...", noun phrases "Der Punkt '...' ist für mich
// selbstverständlich", and the applicant's own wording follows.
namespace WorkRequirementsParagraph {

QString text(const Bewerbungsdaten &r);

// Writes the section; true when the pass stopped at its anchor.
bool write(LetterRun &run);

} // namespace WorkRequirementsParagraph

} // namespace kd
