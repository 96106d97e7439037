#pragma once

#include "letter/LetterGeneratorState.h"
#include "record/Bewerbungsdaten.h"

#include <QString>

#include <array>
#include <functional>

namespace kd {

struct LetterRun;

// The letter body between the opening and the personal qualities: why the applicant is
// qualified, which of the employer's requirements the applicant meets, the education, the
// pupils' internships, the experience paragraph, the internship sentence, the English key
// strengths and the knowledge paragraph.
namespace QualificationParagraphs {

// The four rating flags of the qualification sentence; `ratings` are the jobs' ratings of
// this run.
struct Flags
{
    bool internship = false;
    bool studies = false;
    bool apprenticeship = false;
    bool career = false;
};
Flags flags(const Bewerbungsdaten &r, const std::array<QString, 10> &ratings);

// "Auf Grund meiner Qualifikation ... geeignet zu sein."; empty with `Eignung` "n".
QString qualification(const Bewerbungsdaten &r, const LetterGeneratorState &s, const Flags &flags);
// The qualification sentence of an English letter: the program's own words in English.
QString englishQualification(const Bewerbungsdaten &r, const LetterGeneratorState &s, const Flags &flags);
// The sentence on the employer's requirements by `VarianteStellenangebotArbeitgeberForderung`.
QString requirement(const Bewerbungsdaten &r);
// Its English form: the program's words in English around the applicant's terms, which
// `translate` turns into English (the web translation; as typed while it is off).
QString requirementInEnglish(const Bewerbungsdaten &r, const std::function<QString(const QString &)> &translate);
// Whether the qualification sentence calls new fields a challenge (self-confident wording, well
// suited).
bool callsNewFieldsAChallenge(const Bewerbungsdaten &r, const LetterGeneratorState &s);
// The English sentence that replaces the requirement sentence after studies or an
// apprenticeship; an unsolicited application (`offer` false) speaks of no advert.
// `challengeSaid`: the qualification sentence has called new fields a challenge.
QString englishRequirement(const Flags &flags, bool offer = true, bool challengeSaid = false);
// "Als grundsätzliche Voraussetzung für diese Stelle bringe ich ... mit. "; empty without a
// rated apprenticeship or studies.
QString education(const Bewerbungsdaten &r, const std::array<QString, 10> &ratings);
// The pupils' internships (entered in the apprenticeship slots), as RTF with paragraph marks.
QString pupilInternships(const Bewerbungsdaten &r);
// "Nicht nur interessant, sondern vor allem hilfreich war mein Praktikum als ... ".
QString internships(const Bewerbungsdaten &r);
// "The key strength that I possess ..." from the rated education and the last important job;
// the applicant's German words in it (job titles, studies, university, field and area) go
// through `translate` (the web translation; as typed while it is off).
QString keyStrengths(const Bewerbungsdaten &r, const LetterMemory &kept,
                            const std::function<QString(const QString &)> &translate = {});

// Writes the section; true when the pass stopped at one of its anchors.
bool write(LetterRun &run);

} // namespace QualificationParagraphs

} // namespace kd
