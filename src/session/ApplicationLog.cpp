/*
 * Builds an entry for the table of applications from a record's company fields and the program
 * state's flags and data file. The short overload passes the state's own record to the longer one;
 * testSend and user keep their defaults for the caller to set.
 */
#include "session/ApplicationLog.h"

#include "session/ProgramState.h"

#include <QDir>
#include <QFileInfo>

namespace kd {

ApplicationLogEntry ApplicationLogEntry::fromLetter(const ProgramState &state)
{
    return fromLetter(state, state.record);
}

ApplicationLogEntry ApplicationLogEntry::fromLetter(const ProgramState &state, const Bewerbungsdaten &r)
{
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
    entry.dataFile = dataFileOf(state);
    return entry;
}

QString ApplicationLogEntry::dataFileOf(const ProgramState &state)
{
    const QString &path = state.app.file.AktuelleDatenDatei;
    // Rows are told apart by this path, so it needs one spelling: "/a/x/../b" becomes "/a/b". An
    // empty path stays empty, since it means that there is no file.
    return path.isEmpty() ? path : QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

} // namespace kd
