#include "cv/SlotPages.h"

#include "cv/CvEntryBoxes.h"

namespace kd::SlotPages {

namespace {

QString tag(const char16_t *pattern, int n)
{
    return QString::fromUtf16(pattern).arg(n);
}

QString designationTag(Family family, int n)
{
    switch (family) {
    case Family::School: return tag(u"Schule%1", n);
    case Family::Apprenticeship: return tag(u"AusbildungBezeichnung%1", n);
    case Family::Internship: return tag(u"BerufsPraktikumBezeichnung%1", n);
    case Family::FurtherTraining: return tag(u"Weiterbildung%1", n);
    }
    return {};
}

QString flagTag(Family family, int n)
{
    switch (family) {
    case Family::School: return tag(u"Flagschule%1", n);
    case Family::Apprenticeship: return tag(u"Flagausbildung%1", n); // "FlagAusbildung2" found regardless of case
    case Family::Internship: return tag(u"FlagBerufsPraktikum%1", n);
    case Family::FurtherTraining: return tag(u"FlagWeiterbildung%1", n);
    }
    return {};
}

} // namespace

int slotCount(Family family)
{
    switch (family) {
    case Family::School: return 8;
    case Family::Apprenticeship:
    case Family::Internship: return 4;
    case Family::FurtherTraining: return 10;
    }
    return 0;
}

QString designation(const Bewerbungsdaten &r, Family family, int n)
{
    QString Bewerbungsdaten::*member = CvEntryBoxes::textField(designationTag(family, n));
    return member ? r.*member : QString();
}

int flag(const Bewerbungsdaten &r, Family family, int n)
{
    qint16 Bewerbungsdaten::*member = CvEntryBoxes::intField(flagTag(family, n));
    return member ? r.*member : 0;
}

void setFlag(Bewerbungsdaten &r, Family family, int n, int value)
{
    if (qint16 Bewerbungsdaten::*member = CvEntryBoxes::intField(flagTag(family, n)))
        r.*member = qint16(value);
}

void recomputeFlags(Bewerbungsdaten &r, Family family)
{
    for (int n = 1; n <= slotCount(family); ++n)
        setFlag(r, family, n, designation(r, family, n).isEmpty() ? 0 : 1);
}

void recomputeTrainingFlags(Bewerbungsdaten &r, Family family, int n, bool pupil)
{
    setFlag(r, family, n, designation(r, family, n).isEmpty() ? 0 : 1);
    if (pupil) {
        if (qint16 Bewerbungsdaten::*member = CvEntryBoxes::intField(tag(u"FlagPraktikum%1", n)))
            r.*member = designation(r, Family::Apprenticeship, n).isEmpty() ? 0 : 1;
    }
}

void recomputeStudyFlag(Bewerbungsdaten &r, int n)
{
    if (n == 1)
        r.Flagstudium1 = r.Studium1.isEmpty() ? 0 : 1;
    else
        r.Flagstudium2 = r.Studium2.isEmpty() ? 0 : 1;
}

void blankRule(Bewerbungsdaten &r, Family family)
{
    QString Bewerbungsdaten::*member = CvEntryBoxes::textField(designationTag(family, 1));
    if (!member)
        return;
    if (r.*member == u" ")
        (r.*member).clear();
    setFlag(r, family, 1, (r.*member).isEmpty() ? 0 : 1);
}

bool filledForBar(const Bewerbungsdaten &r, Family family, int n)
{
    if (family == Family::Apprenticeship || family == Family::Internship)
        return flag(r, Family::Apprenticeship, n) == 1 || flag(r, Family::Internship, n) == 1;
    return flag(r, family, n) == 1;
}

} // namespace kd::SlotPages
