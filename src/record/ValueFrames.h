#pragma once

#include <QList>
#include <QString>

namespace kd {

// The sentences of the documents (letter, CV, third page) that take a value the applicant typed,
// and the frame that holds each kind of value whatever was typed: a noun phrase declined as a
// German writer declines it where its grammar can be told ("im Evangelischen Krankenhaus
// Bethel", "beim Pflegedienst Sonnenschein", "Kenntnisse in Scannersystemen", "das Studium des
// Maschinenbaus"), and the construction a writer uses for a name of unknown grammar ("bei der
// Firma Sonnenschein") or a list after a colon where it cannot be told.
namespace ValueFrames {

enum class Kind {
    JobTitle,
    Employer,
    CourseTitle,
    Task,
    AdvertSource,
    StudySubject,
    RegionOrField,
    KnowledgeItem,
    AmountOrDate,
};

// One sentence that takes a typed value.
struct Frame
{
    const char *document; // "letter", "cv", "third page"
    const char *sentence; // where it stands
    Kind kind;
    const char *frame; // the frame, "…" for the value
};

// Every sentence that takes a typed value, with its frame.
const QList<Frame> &inventory();

// The employer after a verb of working, with its preposition: "im Evangelischen Krankenhaus
// Bethel", "beim Landratsamt Würzburg", "bei den Stadtwerken Kassel", "an der Grundschule am
// Park", "bei der Nordwerk GmbH", "beim TSV Gütersloh e. V."; a name of unknown grammar
// "bei der Firma Sonnenschein". Within a sentence that goes on (`goesOn`), a name that holds a
// comma closes it with a second one ("beim Kreis Gütersloh, Gesundheitsamt, tätig").
QString atEmployer(const QString &name, bool goesOn = false);

// Where one studied, after "Studium …": "an der Universität Bielefeld", "an der Freien
// Universität Berlin", "am Karlsruher Institut für Technologie"; a name whose head is not
// known takes "an der", as most are a Universität, Hochschule or Akademie ("an der RWTH Aachen").
QString atUniversity(const QString &name);

// The employer after an English verb of working: a German name that opens with a noun of its
// kind takes "the" ("at the Städtisches Klinikum Karlsruhe", "at the Grundschule am Park", "in the
// Bundeswehr"); a company's name with its legal form and a name of unknown grammar stand alone
// ("at Nordwerk GmbH", "at Sonnenschein"). A unit typed after its body names the unit first
// ("at the Gesundheitsamt of the Kreis Gütersloh"); a German preposition typed with the name goes.
QString englishAtEmployer(const QString &name);

// Where an advert that is no newspaper's was seen, with its preposition: "bei der Agentur für
// Arbeit", "beim Jobcenter Kreis Gütersloh", "am Schwarzen Brett der Hochschule", "auf
// StepStone"; empty for a newspaper or any other printed source, which takes "in".
QString advertPlace(const QString &name);

// The English preposition before a source that is no newspaper, by what it is: a fair or a
// centre one visits "at the" ("at the Ausbildungsmesse Bielefeld", "at the
// Berufsinformationszentrum"), an exchange, a website or a board "on the" ("on the Jobbörse der
// Agentur für Arbeit", "on the Schwarzes Brett"), a portal "on" ("on StepStone"), an agency or a
// chamber "through the" ("through the Agentur für Arbeit"); " in the " for a newspaper and any
// other printed source. With its blanks: " at the ".
QString englishAdvertPreposition(const QString &name);

// A knowledge item after "Kenntnisse": "in SAP", "in Scannersystemen", "in der digitalen
// Pflegedokumentation", "im Umgang mit Patienten", "über Hygienevorschriften".
QString knowledgeIn(const QString &item);

// The tasks after "umfassen": "die Leitung der Buchhaltung", "den Verkauf und die Beratung";
// empty when a task is no noun whose article can be told ("Kunden beraten", "Kassieren"), which
// then stands after a colon.
QString tasksObject(const QString &typed);

// The tasks as typed, one German entry in an English sentence: its own "und" stays
// ("Pflege und Betreuung der Bewohner"), a German article that opens an item goes ("die Leitung
// der Buchhaltung" is "Leitung der Buchhaltung").
QString englishTasks(const QString &typed);

// The study subject in the genitive after "das Studium": "des Maschinenbaus", "der Sozialen
// Arbeit", "der Wirtschaftswissenschaften"; empty when its grammar cannot be told ("Jura",
// "Business Administration"), which then follows "im Fach".
QString studyGenitive(const QString &subject);

// Whether a keyword of the advert names a field, so that it can follow "auf dem Gebiet": not a
// proof or a quality ("Exporterfahrung", "Staplerschein", "Teamfähigkeit", "SAP-Kenntnisse").
bool namesAField(const QString &keyword);

// A salary as the applicant typed it, read by what it names: an amount ("45.000 EUR p.a.", "ca.
// 50 TEUR"), a lowest amount ("ab 40.000 EUR", "mind. 3.000 EUR"), a range ("40.000 bis 45.000
// EUR") or a pay scale ("TVöD E8", "TV-L E9", "nach Tarif"). `words` follow "liegt" for an
// amount ("bei 45.000 EUR p.a.", "bei mindestens 40.000 EUR", "zwischen 40.000 und 45.000 EUR")
// and "eine Vergütung" for a pay scale ("nach TVöD E8", "nach Tarif"); a pay scale names no
// amount that could "liegen".
struct Salary
{
    enum class Kind { Amount, Minimum, Range, PayScale };
    Kind kind = Kind::Amount;
    QString words;
};
Salary salary(const QString &typed);

// The qualification a course leads to, where its title names a person ("Bilanzbuchhalter
// (IHK)", "Betreuungskraft nach § 43b SGB XI", "Geprüfter Fachwirt"), after "Weiterbildung":
// "zum Bilanzbuchhalter (IHK)", "zur Betreuungskraft nach § 43b SGB XI", "zum Geprüften
// Fachwirt"; empty for a course named by its topic ("Excel für Fortgeschrittene", "Palliative
// Care") or a title of both genders ("Praxisanleiter/in"), which stands after a colon.
QString courseQualification(const QString &title);

// A course whose title names its kind ("Barista-Kurs", "HACCP-Schulung", "Verkaufstraining")
// with its indefinite article in the accusative: "einen Barista-Kurs", "eine HACCP-Schulung",
// "ein Verkaufstraining"; empty for any other title. It is no "Weiterbildungskurs: Barista-Kurs".
QString courseOfItsKind(const QString &title);

// A course or keyword that names a licence or certificate one holds ("Staplerschein",
// "Ausbilderschein (AdA)", "Sachkundenachweis", "HACCP-Zertifikat") in the accusative with its
// article, definite ("den Staplerschein", for "erworben") or not ("einen Staplerschein", in a
// list of what one brings); empty for any other title.
QString certificate(const QString &title, bool definite);

// A sentence's end after a typed value: no second full stop after one that ends an
// abbreviation ("45.000 EUR p.a.").
QString withFullStop(const QString &text);

} // namespace ValueFrames

} // namespace kd
