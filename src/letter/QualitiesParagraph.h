#pragma once

#include "letter/LetterGeneratorState.h"
#include "record/Bewerbungsdaten.h"

#include <QString>

namespace kd {

struct LetterRun;

// The personal qualities (letters of the length "komplett" only): people skills and
// assertiveness, appearance, manners, and reliability, flexibility, engagement and responsibility;
// pupils their commitment. English letters get the people skills and assertiveness at most.
namespace QualitiesParagraph {

// People skills and assertiveness, each only when it was ticked.
QString peopleSkills(const Bewerbungsdaten &r, bool english);
// The appearance text, appended to the people skills (`afterOthers` when they are written).
QString appearance(const Bewerbungsdaten &r, bool afterOthers = true);
// "Gute Umgangsformen ..." when chosen.
QString manners(const Bewerbungsdaten &r);
// Reliability, flexibility, engagement and responsibility; for pupils their commitment.
QString commitment(const Bewerbungsdaten &r, const LetterGeneratorState &s);

// Writes the section; true when the pass stopped at one of its anchors.
bool write(LetterRun &run);

} // namespace QualitiesParagraph

} // namespace kd
