#pragma once

#include "record/Bewerbungsdaten.h"

#include <QString>

namespace kd {

struct LetterGeneratorState;
struct LetterRun;

// The letter's first sections: the applicant's name with the date at the right margin, the rule
// and the shaded band, the sender's lines, the company's address with the contact person, the
// English date line, the subject and the salutation.
class LetterHead
{
public:
    // Writes the sections; true when the pass stopped at its anchor.
    static bool write(LetterRun &run);

    // The contact person's address line ("Herrn Meier", "Mrs. Meier", ...); empty without one.
    static QString contactLine(const Bewerbungsdaten &r, bool english);
    // The subject line of a German letter.
    static QString subject(const Bewerbungsdaten &r, const LetterGeneratorState &s);

    struct Salutation
    {
        QString text;
        bool general = false; // the salutation without a contact person
    };
    static Salutation salutation(const Bewerbungsdaten &r, const LetterGeneratorState &s);

    // The tab stop that ends a date of this width at the right margin, in twips.
    static int dateTabStop(int ZeilenBreite, qreal dateWidth);
    // The rule: underscores up to ZeilenBreite - 400 twips in the measurer's font.
    static QString rule(const LetterRun &run);
};

} // namespace kd
