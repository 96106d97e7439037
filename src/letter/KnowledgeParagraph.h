#pragma once

#include "letter/LetterGeneratorState.h"
#include "record/Bewerbungsdaten.h"

#include <QString>

namespace kd {

struct LetterRun;

// The knowledge paragraph (`KenntnisseSub`): the further-training courses rated important for
// this letter, the additional knowledge from the letter wizard and, once the entries show
// computer skills, a sentence on modern working methods. German letters only.
namespace KnowledgeParagraph {

// `EDV_Kenntnisse_Abfrage`: true when the text holds one of the computer words, also inside a
// longer word; the case must match ("EDV" or "edv", "WORD", "Excel", "Office", ...).
bool EDV_Kenntnisse_Abfrage(const QString &text);

// Updates the sticky computer-skills flag from the fourteen fields: 0 when all are empty,
// 1 once one of them holds a computer word.
void updateEdvFlag(const Bewerbungsdaten &r, int &EDVKenntnisseErkanntFlag);

// The paragraph's text as the phrase rules choose it (also when it will not be written).
QString text(const Bewerbungsdaten &r, const LetterGeneratorState &s, int EDVKenntnisseErkanntFlag);

// Whether the paragraph is written at all.
bool written(const Bewerbungsdaten &r);

void KenntnisseSub(LetterRun &run);

} // namespace KnowledgeParagraph

} // namespace kd
