#pragma once

#include "letter/LetterGeneratorState.h"
#include "record/Bewerbungsdaten.h"

#include <QString>

namespace kd {

struct LetterRun;

// The end of every letter: the closing sentence, the greeting, the signature mark, the space for
// the signature, the rule and the enclosures.
class ClosingParagraph
{
public:
    // The mark that the signature picture replaces.
    static QString UnterschriftPlatzhalter() { return QStringLiteral("BBIILLDD"); }

    static QString closingSentence(const Bewerbungsdaten &r, const LetterGeneratorState &s);
    static QString greeting(const LetterGeneratorState &s, int BerufsSegment);

    static void write(LetterRun &run);
};

} // namespace kd
