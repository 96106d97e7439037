#pragma once

#include "letter/LetterGeneratorState.h"
#include "record/Bewerbungsdaten.h"

#include <QString>

#include <array>

namespace kd {

struct LetterRun;

// The work-experience paragraph (`TaetigkeitenSub`): the last job rated important, where it was
// held and whether it is the current one, the description of that position and the other
// important jobs. It reads job slots 1 to 10 in letter order.
namespace WorkExperienceParagraph {

// Which of the seven wordings the main sentence takes (S1 .. S7); None without an important job.
enum class Situation { None, S1, S2, S3, S4, S5, S6, S7 };

struct Text
{
    Situation situation = Situation::None;
    QString main;    // lead + body + position description
    QString earlier; // the earlier-jobs sentence U
};

// Rates a job like its neighbour with the same title: towards lower slots through a whole run
// of equal titles, towards higher slots by one slot per call.
void propagateRatings(const Bewerbungsdaten &r, std::array<QString, 10> &ratings);

// Steps after the propagation: updates the kept values (the last important job, its slot, the
// last employer, the changed-rating hint) and composes the two sentences.
Text compose(const Bewerbungsdaten &r, const std::array<QString, 10> &ratings, LetterMemory &kept);

// Writes the paragraph (with its highlight) as the run's language and flags say.
void TaetigkeitenSub(LetterRun &run);

} // namespace WorkExperienceParagraph

} // namespace kd
