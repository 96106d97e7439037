#pragma once

#include <QString>

namespace kd {

struct Bewerbungsdaten;
struct ProgramState;

// One application as a writer enters it into the table of applications.
struct ApplicationLogEntry
{
    QString jobTitle;
    QString employer;
    QString department;
    QString salutationWord; // of the contact person: "Herr", "Herrn", "Frau", "Fräulein"
    QString contactName;
    QString postcodeAndTown; // one text, split by the table ("12345 Musterstadt")
    QString street;
    bool testSend = false;   // a test mail: no application date
    qint16 SchuelerversionFlag = 0;
    qint16 PraktikumFlag = 0;
    // The application's data file (absolute); empty while it has none. With the job and the
    // employer it tells the application's own row from another application's.
    QString dataFile;
    // Whose table: empty for the current user's. A send names its sender, who may not be the
    // current user any more when it ends.
    QString user;

    bool operator==(const ApplicationLogEntry &) const = default;

    // The letter wizard's entry: the record's company fields and the program's application kind.
    static ApplicationLogEntry fromLetter(const ProgramState &state);
    // The same from another state of the record: the application as its file holds it.
    static ApplicationLogEntry fromLetter(const ProgramState &state, const Bewerbungsdaten &record);
    // The application's data file as a row names it: absolute and clean.
    static QString dataFileOf(const ProgramState &state);
};

// The table of applications as its writers (the letter wizard when it closes, the online
// application after a send) reach it: one call adds the application's row, or updates the row
// of the same application (data file, job and employer) while the table ends with an empty row. The table is written to disk
// before the call returns; a failed write is reported to the user by the table itself and the
// rows stay in memory, so the next write keeps them. False when the table could not be written.
class ApplicationLog
{
public:
    virtual ~ApplicationLog() = default;
    virtual bool BewerbungsZeileAnfuegen(const ApplicationLogEntry &entry) = 0;
    // The program ends: rows whose write failed are written now; where that fails again the
    // user chooses to try again, to write them to another place, or to end without them.
    virtual void keepBeforeEnd() = 0;
};

} // namespace kd
