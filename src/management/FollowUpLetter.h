#pragma once

#include "management/ApplicationTable.h"
#include "record/AtomicFile.h"

#include <QString>

namespace kd {

struct Bewerbungsdaten;
struct ProgramState;
class TextMeasurer;

// The follow-up letter ("Nachfrage") to an employer who has not answered an application: a
// German letter written as RTF from one row of the table of applications and the applicant's
// address, with one of the cover letter's three letterhead designs.
namespace FollowUpLetter {

enum class Design { OhneLinien, MitLinien, MitSchattierung };

struct Input
{
    // From the row.
    QString jobTitle;
    QString employer;
    QString department;
    QString salutationWord;
    QString contactName;
    QString postcode;
    QString town;
    QString street;
    QString appliedOn;
    QString kindMark; // column 19: "1" apprenticeship, "2" pupils' internship
    // The applicant and the application of the row.
    QString Vorname;
    QString NName;
    QString Strasse;
    QString Postleitzahl;
    QString Wohnort;
    QString TelefonNr;
    QString EmailAdresse;
    QString StellenAngebot; // "n": unsolicited application
    QString DatumText;
    Design design = Design::MitSchattierung;
    bool selbstsicher = false; // the self-confident wording
    bool narrowRule = false;   // WordPad with the second text program: a shorter rule
};

// The input for a row of the table, signed with the data of `application`, the application the
// row records; the date and the design from the program's state.
Input input(const ApplicationTable::Cells &row, const Bewerbungsdaten &application, const ProgramState &state);
// The design that the letter design flags choose (shading when none is set).
Design design(const ProgramState &state);

// The letter as RTF text; user text is escaped. Widths in twips of Arial at 11 points.
QString rtf(const Input &input, const TextMeasurer &measurer);
// The letter's file: ASCII, its other characters escaped.
QByteArray file(const Input &input, const TextMeasurer &measurer);
// Writes the letter as a whole.
[[nodiscard]] FileWritten write(const QString &path, const Input &input, const TextMeasurer &measurer);

// The application kind of the row: the whole number its kind mark starts with, else 0.
int kind(const QString &kindMark);

} // namespace FollowUpLetter

} // namespace kd
