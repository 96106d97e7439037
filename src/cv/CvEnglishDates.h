#pragma once

#include "record/Bewerbungsdaten.h"

#include <QList>

namespace kd {

class DateForms;

// The CV's date fields in their English form (`DatumsKonvertiertungDeutschEnglischSub`).
// An English run converts a copy of the record and writes from it: the record itself keeps its
// German dates, so nothing has to be restored and an interrupted run leaves nothing behind.
namespace CvEnglishDates {

// The 130 date fields in the order they are treated; the internships' dates are not among them.
const QList<QString Bewerbungsdaten::*> &fields();

// The record with every date field in its British (day first) or American (month first)
// form; a text the date forms do not convert stays as it is.
Bewerbungsdaten englishCopy(const Bewerbungsdaten &record, bool american, const DateForms &forms);

} // namespace CvEnglishDates

} // namespace kd
