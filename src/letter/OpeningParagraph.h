#pragma once

#include "record/Bewerbungsdaten.h"

#include <QString>

#include <functional>

namespace kd {

class DateForms;
struct LetterGeneratorState;
struct LetterRun;

// The opening paragraph (`StellenangebotSub`): where and when the applicant saw the job offer
// and for which job, from a library of phrases by application kind, text variant, kind of
// source and the job title's gender; for an unsolicited application the opening sentence the
// applicant chose: a proposal the applicant did not edit is made from the record as it is when
// the letter is made (its job title, kind and mode), in the letter's language.
namespace OpeningParagraph {

// The English text of one of the applicant's German words.
using Translate = std::function<QString(const QString &)>;

// The paragraph as the phrase rules choose it; empty when no rule applies. An English
// sentence has the applicant's words in it translated by `translate` (kept when none); the
// applicant's own opening sentence is translated as a whole by the section.
QString text(const Bewerbungsdaten &r, const LetterGeneratorState &s, const DateForms &forms,
                    const Translate &translate = {});

// Whether the opening names the job applied for, so that a later sentence may point back to it
// ("für diese Tätigkeit"): an advert's does; an unsolicited letter's proposed opening does when
// a title is typed; the applicant's own sentence may not.
bool namesJob(const Bewerbungsdaten &r);

// Writes the section: the highlight, the paragraph marks and the paragraph; true when the pass
// stopped at its anchor.
bool write(LetterRun &run);

// Writes the paragraph mark and the paragraph (translated in an English letter when it is
// the applicant's own opening sentence).
void StellenangebotSub(LetterRun &run);

} // namespace OpeningParagraph

} // namespace kd
