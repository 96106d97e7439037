/*
 * Holds sample inputs for the letter's free-text fields as fixed lists, one function per kind of
 * field. Employers, tasks, study subjects and knowledge pair each input with the German phrase
 * expected for it, while courses and salaries are plain strings without an expected form. Nothing
 * is computed here: code that uses the lists puts the input into a letter and does the comparing
 * itself. The same noun can stand in several lists with a different result, because the words
 * before it in the sentence decide its case.
 */
#pragma once

#include <QList>
#include <QString>

// Values as applicants type them into the wizards, of every kind a letter puts into a sentence,
// with what a careful German writer makes of each in the letter's frame (the reader's yardstick,
// written by hand, not by the program).
namespace typedvalues {

using namespace Qt::StringLiterals;

// The expected phrase includes the preposition or article, so one comparison covers the choice of
// that word and the endings after it. Entries are filled by position, input first. Both members
// are strings, so swapping their order here would still compile and would turn every pair round.
struct Value
{
    // Kept raw, with whatever article, comma, abbreviation or legal form belongs to the entry.
    // Tidying an entry would remove the very case it stands for: "die Wartung von Anlagen" is
    // there because its article has to be replaced by "in der", not doubled.
    QString typed;
    // Empty is a marker and not an expected text, so test for it before comparing.
    // QString::contains() is true for an empty argument, and a check that skipped this step would
    // pass for any letter at all. The tasks and the study subjects have such entries, "Kassieren"
    // and "Jura" among them; the employers and the knowledge have none.
    QString written; // as it stands in the sentence; empty: after a colon or "im Fach"
};

// Employers of every kind, with and without article or legal form, after "tätig".
inline const QList<Value> &employers()
{
    // The leading noun mostly picks the preposition: "Kita Regenbogen" takes "in der",
    // "Grundschule am Park" takes "an der", "Amtsgericht Köln" takes "am". An adjective in front
    // is declined with it, so "Ambulanter Pflegedienst Lichtblick" becomes "beim Ambulanten
    // Pflegedienst Lichtblick". A typed article is replaced: "Die Tafel Bielefeld" gives "bei der
    // Tafel Bielefeld". The ending "e. V." does not settle the gender, since the list has both
    // "bei der" and "beim" before such names. A bare name with no telling noun can get "bei der
    // Firma" put before it.
    static const QList<Value> list = {
        {u"Evangelisches Krankenhaus Bethel"_s, u"im Evangelischen Krankenhaus Bethel"_s},
        {u"Evangelisches Krankenhaus Am Teutoburger Wald"_s, u"im Evangelischen Krankenhaus Am Teutoburger Wald"_s},
        {u"Pflegedienst Sonnenschein"_s, u"beim Pflegedienst Sonnenschein"_s},
        {u"Ambulanter Pflegedienst Lichtblick"_s, u"beim Ambulanten Pflegedienst Lichtblick"_s},
        {u"Landratsamt Würzburg"_s, u"beim Landratsamt Würzburg"_s},
        {u"Stadtverwaltung Gütersloh"_s, u"bei der Stadtverwaltung Gütersloh"_s},
        {u"Kreis Gütersloh, Gesundheitsamt"_s, u"beim Kreis Gütersloh, Gesundheitsamt"_s},
        {u"Klinikum Lippe"_s, u"im Klinikum Lippe"_s},
        {u"Praxis Dr. med. Schulz"_s, u"in der Praxis Dr. med. Schulz"_s},
        {u"Bäckerei Schmidt"_s, u"in der Bäckerei Schmidt"_s},
        {u"Autohaus Meier"_s, u"im Autohaus Meier"_s},
        {u"Kanzlei Dr. Weber & Partner"_s, u"in der Kanzlei Dr. Weber & Partner"_s},
        {u"Nordstern GmbH"_s, u"bei der Nordstern GmbH"_s},
        {u"Siemens AG"_s, u"bei der Siemens AG"_s},
        {u"Müller GmbH & Co. KG"_s, u"bei der Müller GmbH & Co. KG"_s},
        {u"Lebenshilfe Detmold e. V."_s, u"bei der Lebenshilfe Detmold e. V."_s},
        {u"Grundschule am Park"_s, u"an der Grundschule am Park"_s},
        {u"Stadtwerke Bielefeld"_s, u"bei den Stadtwerken Bielefeld"_s},
        {u"Deutsche Bahn AG"_s, u"bei der Deutschen Bahn AG"_s},
        {u"Sparkasse Hannover"_s, u"bei der Sparkasse Hannover"_s},
        {u"Universitätsklinikum Münster"_s, u"im Universitätsklinikum Münster"_s},
        {u"Seniorenzentrum Haus Abendsonne"_s, u"im Seniorenzentrum Haus Abendsonne"_s},
        {u"Hotel Adlon Kempinski"_s, u"im Hotel Adlon Kempinski"_s},
        {u"Restaurant Zur Linde"_s, u"im Restaurant Zur Linde"_s},
        {u"Agentur für Arbeit Bielefeld"_s, u"bei der Agentur für Arbeit Bielefeld"_s},
        {u"Jobcenter Kreis Gütersloh"_s, u"beim Jobcenter Kreis Gütersloh"_s},
        {u"Deutsches Rotes Kreuz"_s, u"beim Deutschen Roten Kreuz"_s},
        {u"Caritasverband Paderborn"_s, u"beim Caritasverband Paderborn"_s},
        {u"Finanzamt Bielefeld-Innenstadt"_s, u"beim Finanzamt Bielefeld-Innenstadt"_s},
        {u"Friseursalon Haarmonie"_s, u"im Friseursalon Haarmonie"_s},
        {u"Zahnarztpraxis Dr. Beck"_s, u"in der Zahnarztpraxis Dr. Beck"_s},
        {u"Apotheke am Markt"_s, u"in der Apotheke am Markt"_s},
        {u"Kita Regenbogen"_s, u"in der Kita Regenbogen"_s},
        {u"Ingenieurbüro Schneider"_s, u"im Ingenieurbüro Schneider"_s},
        {u"Sonnenschein"_s, u"bei der Firma Sonnenschein"_s},
        {u"Schreinerei Holzwurm"_s, u"in der Schreinerei Holzwurm"_s},
        {u"Bundeswehr"_s, u"bei der Bundeswehr"_s},
        {u"Polizei Nordrhein-Westfalen"_s, u"bei der Polizei Nordrhein-Westfalen"_s},
        {u"Diakonie Hamburg"_s, u"bei der Diakonie Hamburg"_s},
        {u"Helios Klinikum Berlin-Buch"_s, u"im Helios Klinikum Berlin-Buch"_s},
        {u"Volksbank Mittelhessen eG"_s, u"bei der Volksbank Mittelhessen eG"_s},
        {u"TSV Gütersloh e. V."_s, u"beim TSV Gütersloh e. V."_s},
        {u"Gemeinde Steinhagen"_s, u"bei der Gemeinde Steinhagen"_s},
        {u"Werra Logistik GmbH"_s, u"bei der Werra Logistik GmbH"_s},
        {u"Kaufhaus Jupiter"_s, u"im Kaufhaus Jupiter"_s},
        {u"Logistikzentrum Nord"_s, u"im Logistikzentrum Nord"_s},
        {u"Städtisches Klinikum Karlsruhe"_s, u"im Städtischen Klinikum Karlsruhe"_s},
        {u"Gymnasium am Waldhof"_s, u"am Gymnasium am Waldhof"_s},
        {u"Fraunhofer-Institut für Lasertechnik"_s, u"am Fraunhofer-Institut für Lasertechnik"_s},
        {u"Amtsgericht Köln"_s, u"am Amtsgericht Köln"_s},
        {u"Handwerkskammer Dortmund"_s, u"bei der Handwerkskammer Dortmund"_s},
        {u"Bosch"_s, u"bei der Firma Bosch"_s},
        {u"IKEA"_s, u"bei IKEA"_s},
        {u"Die Tafel Bielefeld"_s, u"bei der Tafel Bielefeld"_s},
        {u"Vereinigte Wohnstätten GmbH"_s, u"bei der Vereinigten Wohnstätten GmbH"_s},
    };
    // The list is a static local, built on the first call and alive until the program ends, so the
    // reference stays valid for any caller in a test. As the function is inline, all source files
    // that include this header share the one list.
    return list;
}

// Course titles, which name a course, not a field.
inline const QStringList &courses()
{
    // A title has no expected phrase beside it because it is not declined. "Personalführung" shows
    // the difference: as a task it has to become "die Personalführung", but here it is the name of
    // a course. Several titles carry marks that could upset the handling of a sentence, such as
    // the slash, brackets and abbreviation point in "Praxisanleiter/in (300 Std.)" or the
    // paragraph sign in "Pflegeberater nach § 7a SGB XI". Some name a person, others a course or a
    // certificate.
    static const QStringList list = {
        u"Hygienebeauftragte"_s, u"Praxisanleiter/in (300 Std.)"_s, u"Erste-Hilfe-Kurs"_s, u"Staplerschein"_s,
        u"Excel für Fortgeschrittene"_s, u"Wundexperte ICW"_s, u"Palliative Care"_s, u"Ausbilderschein (AdA)"_s,
        u"SAP-Anwenderschulung"_s, u"Projektmanagement (IHK)"_s, u"Scrum Master"_s, u"Fachwirt im Gesundheitswesen"_s,
        u"Brandschutzhelfer"_s, u"Deeskalationstraining"_s, u"Kinaesthetics Grundkurs"_s, u"Lohnbuchhaltung mit DATEV"_s,
        u"Englisch B2"_s, u"Schweißerschein MAG"_s, u"Pflegeberater nach § 7a SGB XI"_s, u"Hygieneschulung nach IfSG"_s,
        u"Gabelstaplerfahrer"_s, u"Buchführung für Einsteiger"_s, u"Kommunikationstraining"_s, u"Zeitmanagement"_s,
        u"Qualitätsmanagementbeauftragter (TÜV)"_s, u"Sicherheitsbeauftragter"_s, u"Fachkraft für Arbeitssicherheit"_s,
        u"Social Media Marketing"_s, u"Präsentationstechniken"_s, u"Verkaufstraining"_s, u"Konfliktmanagement"_s,
        u"Führung im Team"_s, u"Python-Grundkurs"_s, u"CNC-Programmierung"_s, u"SPS-Technik S7"_s,
        u"Elektrofachkraft für festgelegte Tätigkeiten"_s, u"Barista-Kurs"_s, u"HACCP-Schulung"_s,
        u"Medizinprodukteberater"_s, u"Betreuungskraft nach § 43b SGB XI"_s, u"Demenzbegleiter"_s, u"Mediator (IHK)"_s,
        u"Bilanzbuchhalter (IHK)"_s, u"Office-Management"_s, u"Datenschutzbeauftragter"_s,
        u"Kundenorientierung am Telefon"_s, u"Rhetorik"_s, u"Stressbewältigung"_s, u"Microsoft 365 für Anwender"_s,
        u"Steuerrecht Grundlagen"_s, u"Personalführung"_s, u"Geprüfter Fachkaufmann für Einkauf und Logistik (IHK)"_s,
    };
    // The reference is const, so a range-based for loop over it does not detach the list. A
    // non-const copy would be detached, and so copied in full, as soon as it is iterated or
    // changed.
    return list;
}

// Tasks as nouns with and without article and as verbs, after "Meine Hauptaufgaben umfassen".
inline const QList<Value> &tasks()
{
    // The verb "umfassen" takes the accusative, where only a masculine singular noun changes its
    // article: "Wareneingang" gives "den Wareneingang", but "Mahnwesen" gives "das Mahnwesen". Two
    // nouns joined by "und" each get their own, as in "den Empfang und die Begrüßung der Gäste",
    // while "Lohn- und Gehaltsabrechnung" is one shortened compound and gets a single "die". An
    // article already typed is not repeated. Verb phrases and infinitives used as nouns have no
    // phrase, and one of them is enough to leave a whole series without: "Beratung, Verkauf und
    // Kassieren".
    static const QList<Value> list = {
        {u"Leitung der Buchhaltung"_s, u"die Leitung der Buchhaltung"_s},
        {u"die Leitung der Buchhaltung"_s, u"die Leitung der Buchhaltung"_s},
        {u"Pflege und Betreuung der Bewohner"_s, u"die Pflege und die Betreuung der Bewohner"_s},
        {u"Kundenberatung"_s, u"die Kundenberatung"_s},
        {u"Beratung, Verkauf und Kassieren"_s, QString()},
        {u"Kunden beraten"_s, QString()},
        {u"Waren annehmen und einräumen"_s, QString()},
        {u"Wareneingang"_s, u"den Wareneingang"_s},
        {u"Disposition der Fahrzeuge"_s, u"die Disposition der Fahrzeuge"_s},
        {u"Terminplanung"_s, u"die Terminplanung"_s},
        {u"Erstellung von Angeboten"_s, u"die Erstellung von Angeboten"_s},
        {u"Lohn- und Gehaltsabrechnung"_s, u"die Lohn- und Gehaltsabrechnung"_s},
        {u"Wundversorgung"_s, u"die Wundversorgung"_s},
        {u"Grundpflege"_s, u"die Grundpflege"_s},
        {u"Dokumentation"_s, u"die Dokumentation"_s},
        {u"Reparatur von Kraftfahrzeugen"_s, u"die Reparatur von Kraftfahrzeugen"_s},
        {u"Montage von Fenstern"_s, u"die Montage von Fenstern"_s},
        {u"Wartung und Instandhaltung"_s, u"die Wartung und die Instandhaltung"_s},
        {u"Buchhaltung"_s, u"die Buchhaltung"_s},
        {u"Personalführung"_s, u"die Personalführung"_s},
        {u"Planung und Steuerung der Produktion"_s, u"die Planung und die Steuerung der Produktion"_s},
        {u"Kassieren"_s, QString()},
        {u"Telefonate mit Kunden"_s, u"die Telefonate mit Kunden"_s},
        {u"Bestellungen bearbeiten"_s, QString()},
        {u"Empfang und Begrüßung der Gäste"_s, u"den Empfang und die Begrüßung der Gäste"_s},
        {u"Materialeinkauf"_s, u"den Materialeinkauf"_s},
        {u"Qualitätskontrolle"_s, u"die Qualitätskontrolle"_s},
        {u"Auftragsabwicklung"_s, u"die Auftragsabwicklung"_s},
        {u"Fakturierung"_s, u"die Fakturierung"_s},
        {u"Mahnwesen"_s, u"das Mahnwesen"_s},
        {u"Controlling"_s, u"das Controlling"_s},
        {u"Projektmanagement"_s, u"das Projektmanagement"_s},
        {u"Kommissionierung"_s, u"die Kommissionierung"_s},
        {u"Staplerfahren"_s, QString()},
        {u"Ausliefern von Waren"_s, QString()},
        {u"Beratung von Patienten am Telefon"_s, u"die Beratung von Patienten am Telefon"_s},
        {u"Erstellung der Dienstpläne"_s, u"die Erstellung der Dienstpläne"_s},
        {u"Betreuung von Kindern im Alter von 3 bis 6 Jahren"_s, u"die Betreuung von Kindern im Alter von 3 bis 6 Jahren"_s},
        {u"Verkauf von Backwaren"_s, u"den Verkauf von Backwaren"_s},
        {u"Versand"_s, u"den Versand"_s},
        {u"Pflege der Kundendatenbank"_s, u"die Pflege der Kundendatenbank"_s},
        {u"Anleitung von Auszubildenden"_s, u"die Anleitung von Auszubildenden"_s},
        {u"Prüfung von Rechnungen"_s, u"die Prüfung von Rechnungen"_s},
        {u"Schichtleitung"_s, u"die Schichtleitung"_s},
        {u"Kundendienst"_s, u"den Kundendienst"_s},
        {u"Einarbeitung neuer Kollegen"_s, u"die Einarbeitung neuer Kollegen"_s},
        {u"Bedienung der CNC-Maschinen"_s, u"die Bedienung der CNC-Maschinen"_s},
        {u"Tourenplanung"_s, u"die Tourenplanung"_s},
        {u"Bearbeitung von Reklamationen"_s, u"die Bearbeitung von Reklamationen"_s},
        {u"Technischer Support"_s, u"den Technischen Support"_s},
        {u"Inventur"_s, u"die Inventur"_s},
        {u"Schreiben von Berichten"_s, QString()},
        {u"Materialdisposition im ERP-System"_s, u"die Materialdisposition im ERP-System"_s},
    };
    // The literals with the suffix _s refer to text stored in the program itself, so filling the
    // list copies string handles and not their characters.
    return list;
}

// Study subjects of each gender and number, after "das Studium".
inline const QList<Value> &studySubjects()
{
    // "Das Studium" is followed by the genitive. Masculine and neuter subjects take "des" and an
    // ending, which goes on the main noun and not on the end of the input: "Lehramt an
    // Grundschulen" gives "des Lehramts an Grundschulen". Feminine and plural subjects take "der"
    // and keep their form, but an adjective changes, as in "der Sozialen Arbeit". In a pair each
    // noun follows its own gender: "des Maschinenbaus und der Verfahrenstechnik". "Elektro- und
    // Informationstechnik" counts as one noun with one article.
    static const QList<Value> list = {
        {u"Maschinenbau"_s, u"des Maschinenbaus"_s},
        {u"Betriebswirtschaftslehre"_s, u"der Betriebswirtschaftslehre"_s},
        {u"BWL"_s, u"der BWL"_s},
        {u"Soziale Arbeit"_s, u"der Sozialen Arbeit"_s},
        {u"Informatik"_s, u"der Informatik"_s},
        {u"Wirtschaftsinformatik"_s, u"der Wirtschaftsinformatik"_s},
        {u"Wirtschaftsingenieurwesen"_s, u"des Wirtschaftsingenieurwesens"_s},
        {u"Bauingenieurwesen"_s, u"des Bauingenieurwesens"_s},
        {u"Elektrotechnik"_s, u"der Elektrotechnik"_s},
        {u"Lehramt an Grundschulen"_s, u"des Lehramts an Grundschulen"_s},
        {u"Medizin"_s, u"der Medizin"_s},
        {u"Psychologie"_s, u"der Psychologie"_s},
        {u"Rechtswissenschaften"_s, u"der Rechtswissenschaften"_s},
        {u"Wirtschaftswissenschaften"_s, u"der Wirtschaftswissenschaften"_s},
        {u"Pflegewissenschaft"_s, u"der Pflegewissenschaft"_s},
        {u"Germanistik"_s, u"der Germanistik"_s},
        {u"Chemie"_s, u"der Chemie"_s},
        {u"Physik"_s, u"der Physik"_s},
        {u"Mathematik"_s, u"der Mathematik"_s},
        {u"Biologie"_s, u"der Biologie"_s},
        {u"Architektur"_s, u"der Architektur"_s},
        {u"Sozialpädagogik"_s, u"der Sozialpädagogik"_s},
        {u"Erziehungswissenschaft"_s, u"der Erziehungswissenschaft"_s},
        {u"Volkswirtschaftslehre"_s, u"der Volkswirtschaftslehre"_s},
        {u"Angewandte Informatik"_s, u"der Angewandten Informatik"_s},
        {u"Elektro- und Informationstechnik"_s, u"der Elektro- und Informationstechnik"_s},
        {u"Maschinenbau und Verfahrenstechnik"_s, u"des Maschinenbaus und der Verfahrenstechnik"_s},
        {u"Tourismusmanagement"_s, u"des Tourismusmanagements"_s},
        {u"Wirtschaftsrecht"_s, u"des Wirtschaftsrechts"_s},
        {u"Sport"_s, u"des Sports"_s},
        {u"Geschichte"_s, u"der Geschichte"_s},
        {u"Anglistik"_s, u"der Anglistik"_s},
        {u"Musik"_s, u"der Musik"_s},
        {u"Theologie"_s, u"der Theologie"_s},
        {u"Philosophie"_s, u"der Philosophie"_s},
        {u"Politikwissenschaft"_s, u"der Politikwissenschaft"_s},
        {u"Medieninformatik"_s, u"der Medieninformatik"_s},
        {u"Lebensmitteltechnologie"_s, u"der Lebensmitteltechnologie"_s},
        {u"Fahrzeugtechnik"_s, u"der Fahrzeugtechnik"_s},
        {u"Gartenbau"_s, u"des Gartenbaus"_s},
        {u"Bauwesen"_s, u"des Bauwesens"_s},
        {u"Pharmazie"_s, u"der Pharmazie"_s},
        {u"Zahnmedizin"_s, u"der Zahnmedizin"_s},
        {u"Jura"_s, QString()},
        {u"Business Administration"_s, QString()},
        {u"Kommunikationsdesign"_s, QString()},
        {u"Wirtschaftspsychologie"_s, u"der Wirtschaftspsychologie"_s},
        {u"Soziologie"_s, u"der Soziologie"_s},
        {u"Ernährungswissenschaften"_s, u"der Ernährungswissenschaften"_s},
        {u"Gesundheitsmanagement"_s, u"des Gesundheitsmanagements"_s},
        {u"Umwelttechnik"_s, u"der Umwelttechnik"_s},
    };
    return list;
}

// Knowledge in singular and plural, with and without article, after "Kenntnisse".
inline const QList<Value> &knowledge()
{
    // Here the phrase stands in the dative. Plurals go without an article and gain an n where the
    // form allows it: "Kassensysteme" gives "in Kassensystemen", "Pflegestandards" stays as it is.
    // Singular nouns take "in der" or "im", while languages and program names take a plain "in".
    // Some plurals need a linking noun to make sense, so "Kommissioniergeräte" becomes "im Umgang
    // mit Kommissioniergeräten" and "Verkaufsgespräche" becomes "in der Führung von
    // Verkaufsgesprächen". "Digitale Pflegedokumentation" has to give the same phrase whether or
    // not "die" was typed before it.
    static const QList<Value> list = {
        {u"Scannersysteme"_s, u"in Scannersystemen"_s},
        {u"CRM-Systeme"_s, u"in CRM-Systemen"_s},
        {u"die digitale Pflegedokumentation"_s, u"in der digitalen Pflegedokumentation"_s},
        {u"digitale Pflegedokumentation"_s, u"in der digitalen Pflegedokumentation"_s},
        {u"Wartung"_s, u"in der Wartung"_s},
        {u"die Wartung von Anlagen"_s, u"in der Wartung von Anlagen"_s},
        {u"SAP"_s, u"in SAP"_s},
        {u"MS Office"_s, u"in MS Office"_s},
        {u"Excel"_s, u"in Excel"_s},
        {u"DATEV"_s, u"in DATEV"_s},
        {u"Buchhaltung"_s, u"in der Buchhaltung"_s},
        {u"Umgang mit Patienten"_s, u"im Umgang mit Patienten"_s},
        {u"Kassensysteme"_s, u"in Kassensystemen"_s},
        {u"Warenwirtschaftssysteme"_s, u"in Warenwirtschaftssystemen"_s},
        {u"Erste Hilfe"_s, u"in der Ersten Hilfe"_s},
        {u"Hygienevorschriften"_s, u"in Hygienevorschriften"_s},
        {u"Medizinprodukte"_s, u"in Medizinprodukten"_s},
        {u"Pflegestandards"_s, u"in Pflegestandards"_s},
        {u"moderne Kassensysteme"_s, u"in modernen Kassensystemen"_s},
        {u"Qualitätsmanagement"_s, u"im Qualitätsmanagement"_s},
        {u"Projektmanagement"_s, u"im Projektmanagement"_s},
        {u"Lagerlogistik"_s, u"in der Lagerlogistik"_s},
        {u"Zollabwicklung"_s, u"in der Zollabwicklung"_s},
        {u"Lohnbuchhaltung"_s, u"in der Lohnbuchhaltung"_s},
        {u"Englisch"_s, u"in Englisch"_s},
        {u"Python"_s, u"in Python"_s},
        {u"Social Media"_s, u"in Social Media"_s},
        {u"Arbeitssicherheit"_s, u"in der Arbeitssicherheit"_s},
        {u"Bürokommunikation"_s, u"in der Bürokommunikation"_s},
        {u"Kundenbetreuung"_s, u"in der Kundenbetreuung"_s},
        {u"Telefonakquise"_s, u"in der Telefonakquise"_s},
        {u"Wundversorgung"_s, u"in der Wundversorgung"_s},
        {u"Palliativpflege"_s, u"in der Palliativpflege"_s},
        {u"Schweißtechnik"_s, u"in der Schweißtechnik"_s},
        {u"CNC-Maschinen"_s, u"im Umgang mit CNC-Maschinen"_s},
        {u"Steuerungstechnik"_s, u"in der Steuerungstechnik"_s},
        {u"Hydraulik"_s, u"in der Hydraulik"_s},
        {u"Buchführung"_s, u"in der Buchführung"_s},
        {u"Vertragsrecht"_s, u"im Vertragsrecht"_s},
        {u"Arbeitsrecht"_s, u"im Arbeitsrecht"_s},
        {u"Photoshop"_s, u"in Photoshop"_s},
        {u"AutoCAD"_s, u"in AutoCAD"_s},
        {u"Netzwerktechnik"_s, u"in der Netzwerktechnik"_s},
        {u"Datenbanken"_s, u"in Datenbanken"_s},
        {u"Online-Marketing"_s, u"im Online-Marketing"_s},
        {u"Kalkulation"_s, u"in der Kalkulation"_s},
        {u"Personalplanung"_s, u"in der Personalplanung"_s},
        {u"Dienstplangestaltung"_s, u"in der Dienstplangestaltung"_s},
        {u"Reinigungsverfahren"_s, u"in Reinigungsverfahren"_s},
        {u"Kommissioniergeräte"_s, u"im Umgang mit Kommissioniergeräten"_s},
        {u"Elektronik"_s, u"in der Elektronik"_s},
        {u"Verkaufsgespräche"_s, u"in der Führung von Verkaufsgesprächen"_s},
    };
    return list;
}

// Salaries as typed, with and without abbreviation points.
inline const QStringList &amounts()
{
    // Points have two roles here: in "3.200" one groups the digits, in "p.a." or "mtl." it ends an
    // abbreviation. Where such a value closes a sentence, its last point already serves as the
    // full stop, so "2.800 EUR mtl." needs none added, but "57.000 €" does.
    static const QStringList list = {
        u"45.000 EUR p.a."_s,      u"3.200 € brutto/Monat"_s,  u"42.000 Euro brutto p. a."_s, u"ca. 50 TEUR"_s,
        u"55.000,- EUR"_s,         u"2.800 EUR mtl."_s,        u"38.000 € jährlich"_s,       u"60 T€ p.a."_s,
        u"14,50 €/Std."_s,         u"4.000 EUR brutto monatlich"_s, u"48 TEUR p.a."_s,       u"2.600 € netto"_s,
        u"40.000 bis 45.000 EUR"_s, u"65.000 EUR brutto/Jahr"_s, u"3.500 EUR/Monat"_s,        u"52.000 € p. a."_s,
        u"nach Tarif (TVöD P8)"_s, u"TV-L E9"_s,               u"ca. 3.000 € brutto"_s,      u"70 TEUR zzgl. Bonus"_s,
        u"36.000 EUR"_s,           u"2.400 EUR brutto mtl."_s, u"58.000 EUR inkl. Bonus"_s,  u"13 € pro Std."_s,
        u"47.500 EUR p.a. brutto"_s, u"3.900 € mtl. brutto"_s, u"44.000,00 EUR"_s,          u"ca. 41.000 EUR jährl."_s,
        u"85.000 EUR Fixum"_s,     u"2.950 € brutto p.M."_s,   u"39 T€"_s,                  u"4.200 EUR x 13"_s,
        u"50.000 EUR zzgl. Firmenwagen"_s, u"3.100 EUR brutto pro Monat"_s, u"62.000 € p.a."_s, u"etwa 46.000 EUR"_s,
        u"2.700 € mtl."_s,         u"54 TEUR"_s,               u"3.400 EUR (Vollzeit)"_s,   u"43.000 EUR/Jahr"_s,
        u"15 €/h"_s,               u"49.000 EUR brutto p.a."_s, u"3.650 € brutto mtl."_s,   u"75.000 EUR zzgl. variabler Anteile"_s,
        u"1.900 EUR (Teilzeit 30 Std.)"_s, u"57.000 €"_s,      u"3.300 Euro"_s,             u"ab 40.000 EUR p.a."_s,
        u"mind. 3.000 EUR"_s,      u"TVöD E8"_s,
    };
    // Treat the entries as text, not as numbers. "TV-L E9" names a pay group without any sum,
    // "40.000 bis 45.000 EUR" holds two, and the periods range from an hour to a year.
    return list;
}

} // namespace typedvalues
