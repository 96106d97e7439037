#pragma once

#include "letter/LetterGeneratorState.h"
#include "record/Bewerbungsdaten.h"

#include <QString>

#include <functional>

namespace kd {

class DateForms;
struct LetterRun;

// The sections between the work-specific requirements and the closing: readiness to travel and
// to move with the driving licence, the sentence for a poor suitability, the age of 51 to 60,
// the salary, the reason for applying, the start of work and the request for confidentiality.
namespace CircumstancesParagraphs {

QString travel(const Bewerbungsdaten &r);
QString unsuited();
QString age(const Bewerbungsdaten &r);
QString salary(const Bewerbungsdaten &r);
// Whether the salary wished for is given: the box holds a number or names a pay scale.
bool salaryAmountGiven(const Bewerbungsdaten &r);
QString reason(const Bewerbungsdaten &r);
// An English letter writes a start date as the CV's English dates are written (`forms`) and
// passes the applicant's other words (a start that is no date, the notice period) through
// `translate`; without it they stay as typed.
QString startOfWork(const Bewerbungsdaten &r, const LetterGeneratorState &s, const DateForms &forms,
                           const std::function<QString(const QString &)> &translate = {});
// The notice period as the applicant typed it ("drei Monate", "drei Monaten", "einen Monat")
// in the case its place needs: after "von" the dative, before "beträgt" the accusative.
QString noticePeriod(const QString &typed, bool dative);
// `employmentSaid`: the letter said before that the applicant is still employed.
QString confidentiality(const Bewerbungsdaten &r, const LetterGeneratorState &s, bool employmentSaid = false);

// Writes the sections; true when the pass stopped at one of their anchors.
bool write(LetterRun &run);

} // namespace CircumstancesParagraphs

} // namespace kd
