#pragma once

#include "letter/LetterGeneratorState.h"
#include "record/Bewerbungsdaten.h"

#include <QString>

namespace kd {

struct LetterRun;

// The end of every letter: the closing sentence, the greeting, the signature mark, the space for
// the signature, the rule and the enclosures.
namespace ClosingParagraph {

// The mark that the signature picture replaces.
inline QString UnterschriftPlatzhalter() { return QStringLiteral("BBIILLDD"); }

QString closingSentence(const Bewerbungsdaten &r, const LetterGeneratorState &s);
// The English letter's closing sentence, in its own words for pupils.
QString englishClosingSentence(const Bewerbungsdaten &r, const LetterGeneratorState &s);
QString greeting(const LetterGeneratorState &s, int BerufsSegment);

void write(LetterRun &run);

} // namespace ClosingParagraph

} // namespace kd
