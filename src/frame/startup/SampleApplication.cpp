/*
 * Builds one fixed, invented job application in memory and hands it to the data-file writer.
 * record() fills a fresh Bewerbungsdaten field by field; install() takes that result and passes it
 * on with the target path, so nothing is kept between calls. The years of school, training and
 * jobs join into one course without gaps, so a change to one year has to be carried over to its
 * neighbours.
 */
#include "frame/startup/SampleApplication.h"

#include "record/DataFileWriter.h"

namespace kd {

// Returns the record by value, so a caller may alter its copy without touching later results.
// Members not assigned here keep what a newly made Bewerbungsdaten holds.
Bewerbungsdaten SampleApplication::record()
{
    Bewerbungsdaten r;
    r.FlagGr = 1;
    r.NName = QStringLiteral("Mustermann");
    r.Vorname = QStringLiteral("Thomas");
    r.Strasse = QStringLiteral("Lindenallee 17");
    r.Postleitzahl = QStringLiteral("34117");
    r.Wohnort = QStringLiteral("Kassel");
    r.TelefonNr = QStringLiteral("0561 4471230");
    r.Beruf = QStringLiteral("Industriekaufmann");
    r.FlagPerson = 1;
    r.Geburtsdatum = QStringLiteral("14.05.1978");
    r.Geburtsort = QStringLiteral("Göttingen");
    r.Staatsangeh = QStringLiteral("deutsch");
    r.verheiratet = QStringLiteral("j");
    r.Kinder = QStringLiteral("1 Kind");

    // The numbered groups pair a flag set to 1 with their text fields, and years are stored as
    // text. The first school has "n" in Abschluss1 and therefore no Bezeichnung1; the second has
    // "j" and names its certificate in Bezeichnung2.
    r.Flagschule1 = 1;
    r.Schule1 = QStringLiteral("Grundschule am Wiesenweg");
    r.OrtSchule1 = QStringLiteral("Göttingen");
    r.Svon1 = QStringLiteral("1984");
    r.Sbis1 = QStringLiteral("1988");
    r.Abschluss1 = QStringLiteral("n");
    r.Flagschule2 = 1;
    r.Schule2 = QStringLiteral("Max-Planck-Gymnasium");
    r.OrtSchule2 = QStringLiteral("Göttingen");
    r.Svon2 = QStringLiteral("1988");
    r.Sbis2 = QStringLiteral("1997");
    r.Abschluss2 = QStringLiteral("j");
    r.Bezeichnung2 = QStringLiteral("Allgemeine Hochschulreife");

    // Runs from 1997, the year the second school ends, to 2000, the year the first job begins.
    r.Flagausbildung1 = 1;
    r.AusbildungBezeichnung1 = QStringLiteral("Industriekaufmann");
    r.Ausbildungsstelle1 = QStringLiteral("Nordhessische Maschinenbau GmbH");
    r.Ausbildungsort1 = QStringLiteral("Kassel");
    r.Avon1 = QStringLiteral("1997");
    r.Abis1 = QStringLiteral("2000");
    r.AusbildungAbschluss1 = QStringLiteral("j");

    // Five jobs in time order, oldest first: the end of one is the start of the next, at 2003,
    // 2007, 2011 and 2016.
    r.FlagStelle1 = 1;
    r.Stelle1 = QStringLiteral("Nordhessische Maschinenbau GmbH");
    r.Arbeitsort1 = QStringLiteral("Kassel");
    r.Taetigkeit1 = QStringLiteral("Sachbearbeiter Einkauf");
    r.Bvon1 = QStringLiteral("2000");
    r.Bbis1 = QStringLiteral("2003");
    r.Schwerpunkt1Stelle1 = QStringLiteral("Angebotsvergleiche und Bestellabwicklung");
    r.Schwerpunkt2Stelle1 = QStringLiteral("Lieferantenbetreuung");
    r.Schwerpunkt3Stelle1 = QStringLiteral("Rechnungsprüfung");
    r.FlagStelle2 = 1;
    r.Stelle2 = QStringLiteral("Fulda Antriebstechnik AG");
    r.Arbeitsort2 = QStringLiteral("Fulda");
    r.Taetigkeit2 = QStringLiteral("Disponent");
    r.Bvon2 = QStringLiteral("2003");
    r.Bbis2 = QStringLiteral("2007");
    r.Schwerpunkt1Stelle2 = QStringLiteral("Materialdisposition im ERP-System");
    r.Schwerpunkt2Stelle2 = QStringLiteral("Bestandsplanung");
    r.Schwerpunkt3Stelle2 = QStringLiteral("Abstimmung mit der Fertigung");
    r.FlagStelle3 = 1;
    r.Stelle3 = QStringLiteral("Werra Logistik GmbH");
    r.Arbeitsort3 = QStringLiteral("Eschwege");
    r.Taetigkeit3 = QStringLiteral("Teamleiter Beschaffung");
    r.Bvon3 = QStringLiteral("2007");
    r.Bbis3 = QStringLiteral("2011");
    r.Schwerpunkt1Stelle3 = QStringLiteral("Führung eines Teams von sechs Einkäufern");
    r.Schwerpunkt2Stelle3 = QStringLiteral("Rahmenvertragsverhandlungen");
    r.Schwerpunkt3Stelle3 = QStringLiteral("Kostensenkungsprojekte");
    r.FlagStelle4 = 1;
    r.Stelle4 = QStringLiteral("Kasseler Verkehrstechnik GmbH");
    r.Arbeitsort4 = QStringLiteral("Kassel");
    r.Taetigkeit4 = QStringLiteral("Strategischer Einkäufer");
    r.Bvon4 = QStringLiteral("2011");
    r.Bbis4 = QStringLiteral("2016");
    r.Schwerpunkt1Stelle4 = QStringLiteral("Lieferantenauswahl und -bewertung");
    r.Schwerpunkt2Stelle4 = QStringLiteral("Internationale Beschaffung");
    r.Schwerpunkt3Stelle4 = QStringLiteral("Warengruppenmanagement Elektronik");
    r.FlagStelle5 = 1;
    r.Stelle5 = QStringLiteral("Hessische Anlagenbau AG");
    r.Arbeitsort5 = QStringLiteral("Baunatal");
    r.Taetigkeit5 = QStringLiteral("Leiter Einkauf");
    r.Bvon5 = QStringLiteral("2016");
    // A word instead of a year, which the text field allows, because the last job is still
    // running.
    r.Bbis5 = QStringLiteral("heute");
    r.Schwerpunkt1Stelle5 = QStringLiteral("Verantwortung für ein Einkaufsvolumen von 40 Mio. Euro");
    r.Schwerpunkt2Stelle5 = QStringLiteral("Einführung eines elektronischen Bestellsystems");
    r.Schwerpunkt3Stelle5 = QStringLiteral("Budgetplanung und Berichtswesen");

    // Both courses lie within a job: 2005 to 2006 in the second, 2012 in the fourth. A course that
    // begins and ends in one year repeats that year in both fields.
    r.FlagWeiterbildung1 = 1;
    r.Weiterbildung1 = QStringLiteral("Geprüfter Fachkaufmann für Einkauf und Logistik (IHK)");
    r.Weiterbildungvon1 = QStringLiteral("2005");
    r.Weiterbildungbis1 = QStringLiteral("2006");
    r.FlagWeiterbildung2 = 1;
    r.Weiterbildung2 = QStringLiteral("Verhandlungsführung im Einkauf");
    r.Weiterbildungvon2 = QStringLiteral("2012");
    r.Weiterbildungbis2 = QStringLiteral("2012");

    r.Hobby1 = QStringLiteral("Radfahren");
    r.Hobby2 = QStringLiteral("Fotografie");
    r.Hobby3 = QStringLiteral("Ehrenamtlicher Kassenwart im Sportverein");

    // Firmenort takes postcode and town in one text, while the applicant's own address keeps them
    // apart in Postleitzahl and Wohnort.
    r.FlagFirmenadresse = 1;
    r.Firmenname = QStringLiteral("Mittelhessische Fahrzeugteile GmbH");
    r.FirmenAbteilung = QStringLiteral("Personalabteilung");
    r.Firmenstrasse = QStringLiteral("Am Industriepark 4");
    r.Firmenort = QStringLiteral("35390 Gießen");
    r.Ansprech = QStringLiteral("j");
    // The form of address goes here and the surname into Anrede, so the two must be changed
    // together.
    r.Geschlecht = QStringLiteral("Frau");
    r.Anrede = QStringLiteral("Schneider");
    r.Gehaltsvorstellung = QStringLiteral("j");
    r.Gehalt = QStringLiteral("78.000 Euro");
    r.BerufsArt = 0;
    return r;
}

// Builds the record anew on each call and gives the writer's result back unchanged; the caller has
// to look at it to learn whether the file was written.
FileWritten SampleApplication::install(const QString &path)
{
    return DataFileWriter::write(path, record(), DataFileLayout::Data);
}

} // namespace kd
