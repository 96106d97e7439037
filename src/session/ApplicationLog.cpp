#include "session/ApplicationLog.h"

#include "session/ProgramState.h"

namespace kd {

ApplicationLogEntry ApplicationLogEntry::fromLetter(const ProgramState &state)
{
    const Bewerbungsdaten &r = state.record;
    ApplicationLogEntry entry;
    entry.jobTitle = r.Beruf;
    entry.employer = r.Firmenname;
    entry.department = r.FirmenAbteilung;
    // Without a contact person for this application the record may still name an earlier one's.
    if (contactPersonGiven(r)) {
        entry.salutationWord = r.Geschlecht;
        entry.contactName = r.Anrede;
    }
    entry.postcodeAndTown = r.Firmenort;
    entry.street = r.Firmenstrasse;
    entry.SchuelerversionFlag = state.SchuelerversionFlag;
    entry.PraktikumFlag = state.PraktikumFlag;
    return entry;
}

} // namespace kd
