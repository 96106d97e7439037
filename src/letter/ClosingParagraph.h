#pragma once

#include "letter/LetterGeneratorState.h"
#include "letter/LetterRun.h"
#include "record/Bewerbungsdaten.h"

#include <QString>

namespace kd {

class RtfOutput;
class TextMeasurer;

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
// A letter that a reader sets on two pages, and that fits one with its end set tighter (`end`
// of its run), is set so.
void keepToOnePage(RtfOutput &out, const LetterRun::End &end, const TextMeasurer &measurer);

} // namespace ClosingParagraph

} // namespace kd
