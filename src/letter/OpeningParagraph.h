#pragma once

#include "record/Bewerbungsdaten.h"

#include <QString>

namespace kd {

class DateForms;
struct LetterGeneratorState;
struct LetterRun;

// The opening paragraph (`StellenangebotSub`): where and when the applicant saw the job offer
// and for which job, from a library of phrases by application kind, text variant, kind of
// source and the job title's gender; for an unsolicited application the opening sentence the
// applicant chose.
class OpeningParagraph
{
public:
    // The paragraph as the phrase rules choose it, before any translation; empty when no rule
    // applies.
    static QString text(const Bewerbungsdaten &r, const LetterGeneratorState &s, const DateForms &forms);

    // Writes the section: the highlight, the paragraph marks and the paragraph; true when the pass
    // stopped at its anchor.
    static bool write(LetterRun &run);

    // Writes the paragraph mark and the paragraph (translated in an English letter when it is
    // the applicant's own opening sentence).
    static void StellenangebotSub(LetterRun &run);

    // A job title in its feminine form ("...euse", "...frau", "...in"; case matters).
    static bool feminine(const QString &Beruf);
};

} // namespace kd
