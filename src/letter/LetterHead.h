#pragma once

#include "record/Bewerbungsdaten.h"

#include <QDate>
#include <QString>

namespace kd {

struct LetterGeneratorState;
struct LetterRun;

// The letter's first sections: the applicant's name with the date at the right margin, the rule
// and the shaded band, the sender's lines, the company's address with the contact person, the
// English date line, the subject and the salutation.
namespace LetterHead {

// Writes the sections; true when the pass stopped at its anchor.
bool write(LetterRun &run);

// The contact person's address line ("Herrn Meier", "Ms. Meier", ...); empty without one.
QString contactLine(const Bewerbungsdaten &r, bool english);
// The subject line of a German letter.
QString subject(const Bewerbungsdaten &r, const LetterGeneratorState &s);

struct Salutation
{
    QString text;
    bool general = false; // the salutation without a contact person
};
Salutation salutation(const Bewerbungsdaten &r, const LetterGeneratorState &s);

// A date as English letters write it: "14 December 2026", American "December 14, 2026".
QString englishDate(const QDate &date, bool american);
// The numeric English form of a typed date ("28/11/2026", American "11/28/2026", a month
// "11/2026") written out as the letter's own date is; other text as it stands.
QString englishDate(const QString &numeric, bool american);

// The tab stop that ends a date of this width at the right margin, in twips.
int dateTabStop(int ZeilenBreite, qreal dateWidth);
// The rule: underscores up to ZeilenBreite - 400 twips in the measurer's font.
QString rule(const LetterRun &run);

} // namespace LetterHead

} // namespace kd
