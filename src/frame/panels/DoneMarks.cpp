/*
 * Maps a step number to the record fields that tell whether the step holds data. CV and letter
 * steps compare stored flags with 1, third-page steps look for text in the first fields of a
 * group, and an unknown step number counts as not done. The last three functions serve CV marks
 * after a kind change, and one of them has a third outcome that leaves the mark alone.
 */
#include "frame/panels/DoneMarks.h"

namespace kd::DoneMarks {

namespace {

// Tests the length only, so a text of one space counts as filled.
bool filled(const QString &text)
{
    return !text.isEmpty();
}

} // namespace

bool cv(const Bewerbungsdaten &r, int step, bool pupilMode)
{
    switch (step) {
    case 0:
        return r.FlagGr == 1;
    case 1:
        return r.FlagPerson == 1;
    case 2:
        return r.Flagschule1 == 1;
    case 3:
        return r.Flagstudium1 == 1;
    case 4:
        // Step 4 asks for internships in pupil mode and for an apprenticeship otherwise. Only the
        // first internship slot counts here: a record with just FlagPraktikum2 set gives false,
        // while pupilInternships gives true for it.
        return pupilMode ? r.FlagPraktikum1 == 1 : r.Flagausbildung1 == 1;
    case 5:
        return r.FlagStelle1 == 1;
    case 6:
        return r.FlagWeiterbildung1 == 1;
    case 7:
        return r.FlagBerufsPraktikum1 == 1;
    case 8:
        return r.FlagWehrdienst == 1;
    case 9:
        return r.FlagFreizeit == 1;
    default:
        return false;
    }
}

bool letter(const Bewerbungsdaten &r, int step)
{
    switch (step) {
    case 0:
        return r.FlagFirmenadresse == 1;
    case 1:
        return r.FlagStellenangebot == 1;
    case 2:
        return r.FlagBeginn == 1;
    case 3:
        // Any rated career family counts, the jobs included: the career page rates all three.
        return r.FlagWerdegangAusbildung == 1 || r.FlagWerdegangStudium == 1 || r.FlagWerdegangTaetigkeit == 1;
    case 4:
        return r.FlagWerdegangSprache == 1;
    case 5:
        return r.FlagSonstigekenntnisse1 == 1;
    case 6:
        return r.FlagEigenschaften == 1;
    case 7:
        return r.FlagReise == 1;
    case 8:
        return r.FlagGrund == 1;
    case 9:
        return r.FlagAngaben == 1;
    default:
        return false;
    }
}

bool thirdPage(const Bewerbungsdaten &r, int step)
{
    switch (step) {
    case 0:
        return filled(r.AbschlussDritteSeite1) || filled(r.WeiterbildungDritteSeite1) || filled(r.PraktikumDritteSeite1);
    case 1:
        return filled(r.Branche1) || filled(r.Funktion1) || filled(r.Aufgabenbereich1);
    case 2:
        return filled(r.Fachwissen1) || filled(r.Spezialwissen1);
    case 3:
        return filled(r.Sprache1);
    case 4:
        return filled(r.EDVKenntnisse1);
    case 5:
        return filled(r.Staerke1);
    case 6:
        return filled(r.Hobby1DritteSeite);
    case 7:
        // An own wording or one chosen reason is enough; the four sources are not weighed against
        // each other.
        return filled(r.GrundEigeneFormulierung) || optionChosen(r.StellenwechselFlag) || optionChosen(r.ArbeitslosFlag)
            || optionChosen(r.ErstestelleFlag);
    default:
        return false;
    }
}

bool pupilInternships(const Bewerbungsdaten &r)
{
    return r.FlagPraktikum1 == 1 || r.FlagPraktikum2 == 1 || r.FlagPraktikum3 == 1 || r.FlagPraktikum4 == 1;
}

bool anyHobby(const Bewerbungsdaten &r)
{
    return filled(r.Hobby1) || filled(r.Hobby2) || filled(r.Hobby3) || filled(r.Hobby4);
}

std::optional<bool> serviceAnswered(const Bewerbungsdaten &r)
{
    if (r.Wehrdienst == u"j" || r.Ersatz == u"j")
        return true;
    // Mixed answers fail the equality test: "n" beside an empty text falls through to nullopt.
    if (r.Wehrdienst == r.Ersatz && (r.Wehrdienst.isEmpty() || r.Wehrdienst == u"n"))
        return false;
    return std::nullopt;
}

} // namespace kd::DoneMarks
