/*
 * Carries the edits of the cover sheet's entry window into the shared record and keeps its marks
 * and counters in step. Box edits pass through one mapping from box to field before the marks are
 * set. The counters move by one per call with no check of their own, so the caller must report
 * each event exactly once. Changes go straight into the program state; nothing is held back here.
 */
#include "profile/DeckEntry.h"

#include "record/StreetSpelling.h"
#include "session/ProgramState.h"

namespace kd {

QString DeckEntry::objectName(Box box)
{
    switch (box) {
    case Box::NName: return QStringLiteral("NameBox");
    case Box::Vorname: return QStringLiteral("VornameBox");
    case Box::Postleitzahl: return QStringLiteral("PostleitzahlBox");
    case Box::Wohnort: return QStringLiteral("WohnortBox");
    case Box::Strasse: return QStringLiteral("StrasseBox");
    case Box::TelefonNr: return QStringLiteral("TelefonNrBox");
    case Box::EmailAdresse: return QStringLiteral("EmailAdresseBox");
    case Box::Alter: return QStringLiteral("AlterBox");
    case Box::Beruf: return QStringLiteral("BerufBox");
    case Box::Anlage1: return QStringLiteral("Anlage1Box");
    case Box::Anlage2: return QStringLiteral("Anlage2Box");
    case Box::Anlage3: return QStringLiteral("Anlage3Box");
    case Box::Anlage4: return QStringLiteral("Anlage4Box");
    }
    return {};
}

QString &DeckEntry::field(Bewerbungsdaten &r, Box box)
{
    switch (box) {
    case Box::NName: return r.NName;
    case Box::Vorname: return r.Vorname;
    case Box::Postleitzahl: return r.Postleitzahl;
    case Box::Wohnort: return r.Wohnort;
    case Box::Strasse: return r.Strasse;
    case Box::TelefonNr: return r.TelefonNr;
    case Box::EmailAdresse: return r.EmailAdresse;
    case Box::Alter: return r.Alter;
    case Box::Beruf: return r.Beruf;
    case Box::Anlage1: return r.Anlage1;
    case Box::Anlage2: return r.Anlage2;
    case Box::Anlage3: return r.Anlage3;
    case Box::Anlage4: return r.Anlage4;
    }
    // Reached only by a value outside the enumeration. A reference has to be returned, so a write
    // through it would land in the surname.
    return r.NName;
}

void DeckEntry::boxChanged(Box box, const QString &text)
{
    Bewerbungsdaten &r = m_state.record;
    field(r, box) = text;
    switch (box) {
    case Box::Vorname:
        // The flag follows the stored field, so emptying the box sets it back to 0, unlike the
        // enclosure marks, which stay at 1 once set.
        r.FlagGr = r.Vorname.isEmpty() ? 0 : 1;
        break;
    case Box::Anlage1:
        r.FlagAnlagen1 = 1;
        break;
    case Box::Anlage2:
        r.FlagAnlagen2 = 1;
        break;
    case Box::Anlage3:
        r.FlagAnlagen3 = 1;
        break;
    case Box::Anlage4:
        r.FlagAnlagen4 = 1;
        break;
    default:
        break;
    }
}

void DeckEntry::boxLeft(Box box, const QString &text)
{
    Bewerbungsdaten &r = m_state.record;
    field(r, box) = text;
    if (box == Box::Vorname)
        r.FlagGr = r.Vorname.isEmpty() ? 0 : 1;
}

void DeckEntry::checkAnschreiben(bool ticked)
{
    Bewerbungsdaten &r = m_state.record;
    r.DeckAnschreiben = ticked ? QStringLiteral("j") : QStringLiteral("n");
    r.FlagAnlagen = 1;
}

void DeckEntry::checkLebenslauf(bool ticked, bool countChange)
{
    Bewerbungsdaten &r = m_state.record;
    r.DeckLebenslauf = ticked ? QStringLiteral("j") : QStringLiteral("n");
    // Both marks are set on unticking too: they record that a choice was made, while the field
    // holds which one.
    r.FlagAnlagen = 1;
    r.FlagAnlagenSchreiben = 1;
    // With countChange false only the field and the marks are written. A tick and its later
    // removal cancel out, for example 2 to 3 and back to 2.
    if (countChange)
        r.StatusDeck += ticked ? 1 : -1;
}

void DeckEntry::firstNameStarted()
{
    Bewerbungsdaten &r = m_state.record;
    ++r.Statusleben;
    ++r.StatusSchreiben;
    ++r.StatusDeck;
}

// Exact counterpart of firstNameStarted; called without a start before it, the counters would drop
// below their earlier values.
void DeckEntry::firstNameWithdrawn()
{
    Bewerbungsdaten &r = m_state.record;
    --r.Statusleben;
    --r.StatusSchreiben;
    --r.StatusDeck;
}

void DeckEntry::enclosurePlace(int option)
{
    // Any option other than 2 stores 0.
    m_state.benutzerCfg.AnlagenAufDeckblattFlag = option == 2 ? 1 : 0;
}

QString DeckEntry::streetLeft(const QString &text, const AskFunction &ask)
{
    Bewerbungsdaten &r = m_state.record;
    r.Strasse = text;
    // The typed street is already stored at this point, so an empty return value means that the
    // record holds the text as typed.
    if (m_state.wizards.StrasseHinweisGezeigtFlag != 0)
        return {};
    const QString corrected = StreetSpelling::StrasseSchreibweisePruefenSub(text, m_state.wizards.StrasseHinweisGezeigtFlag, ask);
    if (!corrected.isEmpty())
        r.Strasse = corrected;
    return corrected;
}

bool DeckEntry::opensOnEnclosures() const
{
    const Bewerbungsdaten &r = m_state.record;
    // Only emptiness is tested, so a single blank counts as filled. Street, e-mail address and age
    // may be missing.
    for (const QString *f : {&r.NName, &r.Vorname, &r.Wohnort, &r.TelefonNr, &r.Postleitzahl, &r.Beruf}) {
        if (f->isEmpty())
            return false;
    }
    return true;
}

bool DeckEntry::warnIncomplete() const
{
    const Bewerbungsdaten &r = m_state.record;
    return r.FlagStellenangebot == 0 && r.FlagBeginn == 0;
}

} // namespace kd
