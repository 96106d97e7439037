/*
 * Checks how JobTitle turns a typed job title into the object of a German sentence, with and
 * without an adjective before it, and how it recognises a title meant for every gender. The large
 * table kTitles serves two tests: one makes each entry a row and compares the phrase, the other
 * counts the spellings in the table itself so that it stays varied. The smaller tables belong to
 * one test each. Qt Test fills a table through the slot ending in _data and then runs the slot of
 * the same name once per row.
 */
#include "letter/JobTitle.h"

#include "TestSupport.h"

#include <QRegularExpression>
#include <QTest>

using namespace kd;

namespace {

// Job titles as employers advertise them today and applicants type them, each with the object
// of "dass Sie ... suchen" as a careful writer puts it: the head noun (in German the first noun,
// in a compound made as in English the last) gives the article; only a German noun of the weak
// declension and a noun made of an adjective take an ending; English words stay as they are; a
// title that names both genders in one ("Verkäufer/in", "Erzieher*in") takes no article; the
// advert's mark of the genders ("(m/w/d)") is the employer's and stays out of the sentence.
struct Title
{
    // The title with its marks, slashes and stars left in, because this raw form is what the code
    // under test receives. It is also the row's name in the report and the text that
    // tableCoversTheKindsOfTitle() searches, so respelling a mark here changes the counts there.
    const char16_t *typed;
    // The whole phrase in the accusative, beginning with the article or, where the gender stays
    // open, with "Verstärkung als". Apart from the dropped mark and the endings, the typed
    // spelling is kept, capitals included: "LAGERIST" becomes "einen LAGERISTEN", with the ending
    // in capitals too.
    const char16_t *sought;
};

// Many entries stand in pairs that look alike and need different answers, so a rule changed for
// one is checked by the other. "Analyst" and "Finanzanalyst" take -en, "Data Analyst" does not;
// "Marketing Assistent" is declined, "Management Assistant" is not. A slash may join two full
// titles ("Koch/Köchin", two articles), two masculine ones ("Lagerist/Kommissionierer", one
// article), an abbreviated ending ("Verkäufer/in", no article) or mere letters ("UX/UI Designer").
// Likewise "oder" joins titles in "Koch oder Köchin" but fields of work in "Mitarbeiter für
// Einkauf oder Vertrieb".
const Title kTitles[] = {
    // Office, administration, finance.
    {u"Bürokaufmann", u"einen Bürokaufmann"},
    {u"Bürokauffrau", u"eine Bürokauffrau"},
    {u"Kaufmann für Büromanagement", u"einen Kaufmann für Büromanagement"},
    {u"Kauffrau für Büromanagement (m/w/d)", u"eine Kauffrau für Büromanagement"},
    {u"Kaufmann/Kauffrau für Büromanagement", u"einen Kaufmann/eine Kauffrau für Büromanagement"},
    {u"Kaufmann/-frau für Büromanagement", u"Verstärkung als Kaufmann/-frau für Büromanagement"},
    {u"Industriekaufmann", u"einen Industriekaufmann"},
    {u"Industriekauffrau (w/m/d)", u"eine Industriekauffrau"},
    {u"Groß- und Außenhandelskaufmann", u"einen Groß- und Außenhandelskaufmann"},
    {u"Kaufmann im Groß- und Außenhandelsmanagement", u"einen Kaufmann im Groß- und Außenhandelsmanagement"},
    {u"Kaufmännischer Angestellter", u"einen Kaufmännischen Angestellten"},
    {u"Kaufmännische Angestellte (m/w/d)", u"eine Kaufmännische Angestellte"},
    {u"Kaufmännischer Mitarbeiter (m/w/d)", u"einen Kaufmännischen Mitarbeiter"},
    {u"Sachbearbeiter", u"einen Sachbearbeiter"},
    {u"Sachbearbeiterin Buchhaltung", u"eine Sachbearbeiterin Buchhaltung"},
    {u"Sachbearbeiter Rechnungsprüfung (m/w/d)", u"einen Sachbearbeiter Rechnungsprüfung"},
    {u"Sachbearbeiter*in Einkauf", u"Verstärkung als Sachbearbeiter*in Einkauf"},
    {u"Sachbearbeiter/in Personal", u"Verstärkung als Sachbearbeiter/in Personal"},
    {u"Verwaltungsfachangestellte", u"eine Verwaltungsfachangestellte"},
    {u"Verwaltungsfachangestellter (m/w/d)", u"einen Verwaltungsfachangestellten"},
    {u"Verwaltungsangestellte*r", u"Verstärkung als Verwaltungsangestellte*r"},
    {u"Assistent der Geschäftsführung", u"einen Assistenten der Geschäftsführung"},
    {u"Assistentin der Geschäftsleitung", u"eine Assistentin der Geschäftsleitung"},
    {u"Assistenz der Geschäftsführung (m/w/d)", u"eine Assistenz der Geschäftsführung"},
    {u"Teamassistenz", u"eine Teamassistenz"},
    {u"Projektassistent (m/w/d)", u"einen Projektassistenten"},
    {u"Marketing Assistent", u"einen Marketing Assistenten"},
    {u"Management Assistant (m/w/d)", u"einen Management Assistant"},
    {u"Executive Assistant", u"einen Executive Assistant"},
    {u"Office Manager (m/w/d)", u"einen Office Manager"},
    {u"Office Managerin", u"eine Office Managerin"},
    {u"Sekretärin", u"eine Sekretärin"},
    {u"Empfangsmitarbeiterin", u"eine Empfangsmitarbeiterin"},
    {u"Mitarbeiter Empfang", u"einen Mitarbeiter Empfang"},
    {u"Buchhalter", u"einen Buchhalter"},
    {u"Finanzbuchhalter (m/w/d)", u"einen Finanzbuchhalter"},
    {u"Bilanzbuchhalterin", u"eine Bilanzbuchhalterin"},
    {u"Lohn- und Gehaltsbuchhalter", u"einen Lohn- und Gehaltsbuchhalter"},
    {u"Kreditorenbuchhalter (m/w/d)", u"einen Kreditorenbuchhalter"},
    {u"Debitorenbuchhalterin", u"eine Debitorenbuchhalterin"},
    {u"Steuerfachangestellter", u"einen Steuerfachangestellten"},
    {u"Steuerfachangestellte (m/w/d)", u"eine Steuerfachangestellte"},
    {u"Steuerberater", u"einen Steuerberater"},
    {u"Wirtschaftsprüfer (m/w/d)", u"einen Wirtschaftsprüfer"},
    {u"Controller", u"einen Controller"},
    {u"Financial Controller (m/w/d)", u"einen Financial Controller"},
    {u"Bankkaufmann", u"einen Bankkaufmann"},
    {u"Bankkauffrau", u"eine Bankkauffrau"},
    {u"Versicherungskaufmann (m/w/d)", u"einen Versicherungskaufmann"},
    {u"Finanzberater", u"einen Finanzberater"},
    {u"Kundenberater Privatkunden", u"einen Kundenberater Privatkunden"},
    {u"Immobilienkaufmann", u"einen Immobilienkaufmann"},
    {u"Immobilienmakler (m/w/d)", u"einen Immobilienmakler"},
    {u"Versicherungsagent", u"einen Versicherungsagenten"},
    {u"Finanzanalyst", u"einen Finanzanalysten"},
    {u"Business Analyst (m/w/d)", u"einen Business Analyst"},
    {u"Data Analyst", u"einen Data Analyst"},
    {u"Financial Analyst", u"einen Financial Analyst"},
    {u"Digital Analyst (m/w/d)", u"einen Digital Analyst"},
    {u"Junior Analyst", u"einen Junior Analyst"},
    {u"Senior Analyst (m/w/d)", u"einen Senior Analyst"},
    {u"Analyst", u"einen Analysten"},
    // Management and human resources.
    {u"Geschäftsführer", u"einen Geschäftsführer"},
    {u"Prokurist", u"einen Prokuristen"},
    {u"Abteilungsleiter", u"einen Abteilungsleiter"},
    {u"Bereichsleiterin Vertrieb", u"eine Bereichsleiterin Vertrieb"},
    {u"Leiter Einkauf (m/w/d)", u"einen Leiter Einkauf"},
    {u"Leitung Einkauf", u"eine Leitung Einkauf"},
    {u"Teamleitung Kundenservice (m/w/d)", u"eine Teamleitung Kundenservice"},
    {u"Teamleiter IT", u"einen Teamleiter IT"},
    {u"Stellvertretender Filialleiter", u"einen Stellvertretenden Filialleiter"},
    {u"Filialleiterin", u"eine Filialleiterin"},
    {u"Head of Marketing", u"einen Head of Marketing"},
    {u"Chief Technology Officer", u"einen Chief Technology Officer"},
    {u"Management Consultant", u"einen Management Consultant"},
    {u"Unternehmensberater (m/w/d)", u"einen Unternehmensberater"},
    {u"Senior Consultant SAP", u"einen Senior Consultant SAP"},
    {u"SAP-Berater", u"einen SAP-Berater"},
    {u"SAP Berater FI/CO", u"einen SAP Berater FI/CO"},
    {u"Personalleiter", u"einen Personalleiter"},
    {u"Personalreferent (m/w/d)", u"einen Personalreferenten"},
    {u"Personalreferentin", u"eine Personalreferentin"},
    {u"Personalsachbearbeiter", u"einen Personalsachbearbeiter"},
    {u"HR Business Partner (m/w/d)", u"einen HR Business Partner"},
    {u"HR Generalist", u"einen HR Generalist"},
    {u"Recruiter", u"einen Recruiter"},
    {u"Talent Acquisition Manager (m/w/d)", u"einen Talent Acquisition Manager"},
    {u"Qualitätsmanager", u"einen Qualitätsmanager"},
    {u"Qualitätsmanagementbeauftragter", u"einen Qualitätsmanagementbeauftragten"},
    {u"Datenschutzbeauftragte (m/w/d)", u"eine Datenschutzbeauftragte"},
    {u"Mitglied der Geschäftsleitung", u"ein Mitglied der Geschäftsleitung"},
    // Sales, marketing, media.
    {u"Verkäufer", u"einen Verkäufer"},
    {u"Verkäuferin", u"eine Verkäuferin"},
    {u"Verkäufer/in", u"Verstärkung als Verkäufer/in"},
    {u"Verkäufer/-in im Einzelhandel", u"Verstärkung als Verkäufer/-in im Einzelhandel"},
    {u"Verkäufer (m/w/d) in Teilzeit", u"einen Verkäufer in Teilzeit"},
    {u"Fachverkäuferin im Lebensmittelhandwerk", u"eine Fachverkäuferin im Lebensmittelhandwerk"},
    {u"Kaufmann im Einzelhandel", u"einen Kaufmann im Einzelhandel"},
    {u"Einzelhandelskauffrau", u"eine Einzelhandelskauffrau"},
    {u"Kassierer", u"einen Kassierer"},
    {u"Außendienstmitarbeiter (m/w/d)", u"einen Außendienstmitarbeiter"},
    {u"Vertriebsmitarbeiterin Innendienst", u"eine Vertriebsmitarbeiterin Innendienst"},
    {u"Vertriebsingenieur", u"einen Vertriebsingenieur"},
    {u"Key Account Manager (m/w/d)", u"einen Key Account Manager"},
    {u"Account Manager Automotive", u"einen Account Manager Automotive"},
    {u"Sales Manager DACH", u"einen Sales Manager DACH"},
    {u"Inside Sales Representative", u"einen Inside Sales Representative"},
    {u"Customer Success Manager", u"einen Customer Success Manager"},
    {u"Call Center Agent", u"einen Call Center Agent"},
    {u"Kundenbetreuerin", u"eine Kundenbetreuerin"},
    {u"Mitarbeiter im Kundenservice (m/w/d)", u"einen Mitarbeiter im Kundenservice"},
    {u"Mitarbeiter:in im Kundenservice", u"Verstärkung als Mitarbeiter:in im Kundenservice"},
    {u"Marketing Manager", u"einen Marketing Manager"},
    {u"Online Marketing Manager (m/w/d)", u"einen Online Marketing Manager"},
    {u"Social Media Manager", u"einen Social Media Manager"},
    {u"Content Manager", u"einen Content Manager"},
    {u"Content Managerin", u"eine Content Managerin"},
    {u"Event Manager (m/w/d)", u"einen Event Manager"},
    {u"Eventmanagerin", u"eine Eventmanagerin"},
    {u"Produktmanager", u"einen Produktmanager"},
    {u"Product Owner", u"einen Product Owner"},
    {u"Projektmanager (m/w/d)", u"einen Projektmanager"},
    {u"Projekt Manager", u"einen Projekt Manager"},
    {u"Projektleiter Elektrotechnik", u"einen Projektleiter Elektrotechnik"},
    {u"Payment Specialist", u"einen Payment Specialist"},
    {u"Mediengestalter Digital und Print", u"einen Mediengestalter Digital und Print"},
    {u"Mediengestalterin Bild und Ton", u"eine Mediengestalterin Bild und Ton"},
    {u"Grafikdesigner (m/w/d)", u"einen Grafikdesigner"},
    {u"UX/UI Designer", u"einen UX/UI Designer"},
    {u"Fotograf", u"einen Fotografen"},
    {u"Journalist", u"einen Journalisten"},
    {u"Redakteur (m/w/d)", u"einen Redakteur"},
    {u"Online-Redakteurin", u"eine Online-Redakteurin"},
    {u"Volontär", u"einen Volontär"},
    {u"Übersetzerin", u"eine Übersetzerin"},
    {u"Technical Writer", u"einen Technical Writer"},
    // Information technology.
    {u"Fachinformatiker für Anwendungsentwicklung", u"einen Fachinformatiker für Anwendungsentwicklung"},
    {u"Fachinformatiker Systemintegration (m/w/d)", u"einen Fachinformatiker Systemintegration"},
    {u"Fachinformatikerin für Systemintegration", u"eine Fachinformatikerin für Systemintegration"},
    {u"Softwareentwickler", u"einen Softwareentwickler"},
    {u"Software-Entwicklerin (m/w/d)", u"eine Software-Entwicklerin"},
    {u"Software Engineer", u"einen Software Engineer"},
    {u"Senior Software Engineer (m/w/d)", u"einen Senior Software Engineer"},
    {u"Java Developer", u"einen Java Developer"},
    {u"Frontend Developer (m/w/d)", u"einen Frontend Developer"},
    {u"Full-Stack-Entwickler", u"einen Full-Stack-Entwickler"},
    {u"Webentwickler", u"einen Webentwickler"},
    {u"DevOps Engineer", u"einen DevOps Engineer"},
    {u"Data Scientist (m/w/d)", u"einen Data Scientist"},
    {u"Data Engineer", u"einen Data Engineer"},
    {u"Cloud Architect", u"einen Cloud Architect"},
    {u"Systemadministrator", u"einen Systemadministrator"},
    {u"IT-Administrator (m/w/d)", u"einen IT-Administrator"},
    {u"IT Consultant", u"einen IT Consultant"},
    {u"IT-Projektleiter", u"einen IT-Projektleiter"},
    {u"IT-Sicherheitsbeauftragter", u"einen IT-Sicherheitsbeauftragten"},
    {u"IT-Spezialist", u"einen IT-Spezialisten"},
    {u"IT-Systemelektroniker", u"einen IT-Systemelektroniker"},
    {u"Scrum Master", u"einen Scrum Master"},
    {u"Wirtschaftsinformatiker (M.Sc.)", u"einen Wirtschaftsinformatiker (M.Sc.)"},
    {u"Informatikerin", u"eine Informatikerin"},
    // Logistics and transport.
    {u"Lagerist", u"einen Lageristen"},
    {u"Lagerist (m/w/d)", u"einen Lageristen"},
    {u"Lagerist/Kommissionierer", u"einen Lageristen/Kommissionierer"},
    {u"Fachlagerist", u"einen Fachlageristen"},
    {u"Fachkraft für Lagerlogistik", u"eine Fachkraft für Lagerlogistik"},
    {u"Fachkraft für Lagerlogistik (m/w/d)", u"eine Fachkraft für Lagerlogistik"},
    {u"Lagerhelfer (m/w/d)", u"einen Lagerhelfer"},
    {u"Kommissionierer", u"einen Kommissionierer"},
    {u"Staplerfahrer", u"einen Staplerfahrer"},
    {u"Berufskraftfahrer", u"einen Berufskraftfahrer"},
    {u"Berufskraftfahrer CE (m/w/d)", u"einen Berufskraftfahrer CE"},
    {u"Busfahrerin", u"eine Busfahrerin"},
    {u"Paketzusteller", u"einen Paketzusteller"},
    {u"Disponent", u"einen Disponenten"},
    {u"Disponentin Nahverkehr", u"eine Disponentin Nahverkehr"},
    {u"Speditionskaufmann", u"einen Speditionskaufmann"},
    {u"Kaufmann für Spedition und Logistikdienstleistung", u"einen Kaufmann für Spedition und Logistikdienstleistung"},
    {u"Logistikleiter", u"einen Logistikleiter"},
    {u"Supply Chain Manager", u"einen Supply Chain Manager"},
    {u"Einkäufer", u"einen Einkäufer"},
    {u"Strategischer Einkäufer (m/w/d)", u"einen Strategischen Einkäufer"},
    {u"Lokführer", u"einen Lokführer"},
    {u"Pilot", u"einen Piloten"},
    {u"Flugbegleiterin", u"eine Flugbegleiterin"},
    {u"Flight Attendant", u"einen Flight Attendant"},
    // Trades and industry.
    {u"Elektriker", u"einen Elektriker"},
    {u"Elektroniker für Betriebstechnik", u"einen Elektroniker für Betriebstechnik"},
    {u"Elektroniker Energie- und Gebäudetechnik", u"einen Elektroniker Energie- und Gebäudetechnik"},
    {u"Elektroinstallateur (m/w/d)", u"einen Elektroinstallateur"},
    {u"Mechatroniker", u"einen Mechatroniker"},
    {u"Kfz-Mechatroniker", u"einen Kfz-Mechatroniker"},
    {u"Kfz-Mechatronikerin (m/w/d)", u"eine Kfz-Mechatronikerin"},
    {u"Industriemechaniker", u"einen Industriemechaniker"},
    {u"Zerspanungsmechaniker (m/w/d)", u"einen Zerspanungsmechaniker"},
    {u"Anlagenmechaniker für Sanitär-, Heizungs- und Klimatechnik",
     u"einen Anlagenmechaniker für Sanitär-, Heizungs- und Klimatechnik"},
    {u"Anlagenmechaniker SHK", u"einen Anlagenmechaniker SHK"},
    {u"CNC-Fräser", u"einen CNC-Fräser"},
    {u"Schweißer (m/w/d)", u"einen Schweißer"},
    {u"Schlosser", u"einen Schlosser"},
    {u"Tischler", u"einen Tischler"},
    {u"Schreinerin", u"eine Schreinerin"},
    {u"Maler und Lackierer", u"einen Maler und Lackierer"},
    {u"Dachdecker (m/w/d)", u"einen Dachdecker"},
    {u"Maurer", u"einen Maurer"},
    {u"Zimmerer", u"einen Zimmerer"},
    {u"Bauleiter", u"einen Bauleiter"},
    {u"Bauingenieurin", u"eine Bauingenieurin"},
    {u"Architekt", u"einen Architekten"},
    {u"Architektin (m/w/d)", u"eine Architektin"},
    {u"Bauzeichner", u"einen Bauzeichner"},
    {u"Technischer Zeichner", u"einen Technischen Zeichner"},
    {u"Technische Produktdesignerin", u"eine Technische Produktdesignerin"},
    {u"Konstrukteur (m/w/d)", u"einen Konstrukteur"},
    {u"Maschinenbauingenieur", u"einen Maschinenbauingenieur"},
    {u"Entwicklungsingenieur Elektronik", u"einen Entwicklungsingenieur Elektronik"},
    {u"Vermessungstechniker", u"einen Vermessungstechniker"},
    {u"Servicetechniker", u"einen Servicetechniker"},
    {u"Service Techniker (m/w/d)", u"einen Service Techniker"},
    {u"Produktionshelfer", u"einen Produktionshelfer"},
    {u"Produktionsmitarbeiter (m/w/d)", u"einen Produktionsmitarbeiter"},
    {u"Maschinenführer", u"einen Maschinenführer"},
    {u"Maschinen- und Anlagenführer", u"einen Maschinen- und Anlagenführer"},
    {u"Schichtleiter Produktion", u"einen Schichtleiter Produktion"},
    {u"Industriemeister Metall", u"einen Industriemeister Metall"},
    {u"Chemielaborant", u"einen Chemielaboranten"},
    {u"Chemikantin", u"eine Chemikantin"},
    {u"Biologielaborant (m/w/d)", u"einen Biologielaboranten"},
    {u"Hausmeister", u"einen Hausmeister"},
    {u"Gebäudereiniger", u"einen Gebäudereiniger"},
    {u"Reinigungskraft (m/w/d)", u"eine Reinigungskraft"},
    {u"Gärtner", u"einen Gärtner"},
    {u"Landschaftsgärtner (m/w/d)", u"einen Landschaftsgärtner"},
    {u"Landwirt", u"einen Landwirt"},
    {u"Tierpflegerin", u"eine Tierpflegerin"},
    {u"Floristin", u"eine Floristin"},
    {u"Florist", u"einen Floristen"},
    {u"Bäcker", u"einen Bäcker"},
    {u"Konditorin", u"eine Konditorin"},
    {u"Fleischer (m/w/d)", u"einen Fleischer"},
    {u"Friseur", u"einen Friseur"},
    {u"Friseurin", u"eine Friseurin"},
    {u"Kosmetikerin", u"eine Kosmetikerin"},
    {u"Augenoptiker", u"einen Augenoptiker"},
    {u"Hörakustikerin", u"eine Hörakustikerin"},
    {u"Zahntechniker (m/w/d)", u"einen Zahntechniker"},
    // Health and care.
    {u"Krankenschwester", u"eine Krankenschwester"},
    {u"Gesundheits- und Krankenpfleger", u"einen Gesundheits- und Krankenpfleger"},
    {u"Gesundheits- und Krankenpflegerin (m/w/d)", u"eine Gesundheits- und Krankenpflegerin"},
    {u"Pflegefachkraft", u"eine Pflegefachkraft"},
    {u"Pflegefachmann", u"einen Pflegefachmann"},
    {u"Pflegefachfrau", u"eine Pflegefachfrau"},
    {u"Pflegefachmann/-frau", u"Verstärkung als Pflegefachmann/-frau"},
    {u"Pflegefachkraft Intensivstation (m/w/d)", u"eine Pflegefachkraft Intensivstation"},
    {u"Altenpfleger", u"einen Altenpfleger"},
    {u"Altenpflegehelferin", u"eine Altenpflegehelferin"},
    {u"Pflegehelfer (m/w/d)", u"einen Pflegehelfer"},
    {u"Pflegeassistent", u"einen Pflegeassistenten"},
    {u"Pflegedienstleitung", u"eine Pflegedienstleitung"},
    {u"Stationsleitung (m/w/d)", u"eine Stationsleitung"},
    {u"Betreuungskraft", u"eine Betreuungskraft"},
    {u"Alltagsbegleiter", u"einen Alltagsbegleiter"},
    {u"Medizinische Fachangestellte", u"eine Medizinische Fachangestellte"},
    {u"Medizinischer Fachangestellter (m/w/d)", u"einen Medizinischen Fachangestellten"},
    {u"Zahnmedizinische Fachangestellte", u"eine Zahnmedizinische Fachangestellte"},
    {u"Arzthelferin", u"eine Arzthelferin"},
    {u"Operationstechnischer Assistent", u"einen Operationstechnischen Assistenten"},
    {u"Medizinisch-technische Radiologieassistentin", u"eine Medizinisch-technische Radiologieassistentin"},
    {u"Pharmazeutisch-technischer Assistent (m/w/d)", u"einen Pharmazeutisch-technischen Assistenten"},
    {u"Apotheker", u"einen Apotheker"},
    {u"Assistenzarzt", u"einen Assistenzarzt"},
    {u"Oberärztin", u"eine Oberärztin"},
    {u"Facharzt für Allgemeinmedizin (m/w/d)", u"einen Facharzt für Allgemeinmedizin"},
    {u"Zahnarzt", u"einen Zahnarzt"},
    {u"Tierärztin", u"eine Tierärztin"},
    {u"Chirurg", u"einen Chirurgen"},
    {u"Physiotherapeut", u"einen Physiotherapeuten"},
    {u"Physiotherapeutin (m/w/d)", u"eine Physiotherapeutin"},
    {u"Ergotherapeut (m/w/d)", u"einen Ergotherapeuten"},
    {u"Logopäde", u"einen Logopäden"},
    {u"Logopädin", u"eine Logopädin"},
    {u"Psychologe", u"einen Psychologen"},
    {u"Psychologin", u"eine Psychologin"},
    {u"Hebamme", u"eine Hebamme"},
    {u"Notfallsanitäter (m/w/d)", u"einen Notfallsanitäter"},
    {u"Rettungssanitäterin", u"eine Rettungssanitäterin"},
    // Education and social work.
    {u"Erzieher", u"einen Erzieher"},
    {u"Erzieherin", u"eine Erzieherin"},
    {u"Erzieher (m/w/d)", u"einen Erzieher"},
    {u"Erzieher*in", u"Verstärkung als Erzieher*in"},
    {u"ErzieherIn", u"Verstärkung als ErzieherIn"},
    {u"Erzieher/in", u"Verstärkung als Erzieher/in"},
    {u"Erzieherin/Erzieher", u"eine Erzieherin/einen Erzieher"},
    {u"staatlich anerkannter Erzieher", u"einen staatlich anerkannten Erzieher"},
    {u"Staatlich anerkannte Erzieherin", u"eine Staatlich anerkannte Erzieherin"},
    {u"Kinderpflegerin", u"eine Kinderpflegerin"},
    {u"Tagesmutter", u"eine Tagesmutter"},
    {u"Sozialpädagoge", u"einen Sozialpädagogen"},
    {u"Sozialpädagogin (m/w/d)", u"eine Sozialpädagogin"},
    {u"Sozialarbeiter", u"einen Sozialarbeiter"},
    {u"Heilerziehungspfleger (m/w/d)", u"einen Heilerziehungspfleger"},
    {u"Sozialassistent", u"einen Sozialassistenten"},
    {u"Schulbegleiter", u"einen Schulbegleiter"},
    {u"Lehrer", u"einen Lehrer"},
    {u"Lehrer (m/w/d) für Mathematik", u"einen Lehrer für Mathematik"},
    {u"Grundschullehrerin", u"eine Grundschullehrerin"},
    {u"Lehrkraft für Deutsch als Fremdsprache", u"eine Lehrkraft für Deutsch als Fremdsprache"},
    {u"Dozent", u"einen Dozenten"},
    {u"Dozentin Erwachsenenbildung", u"eine Dozentin Erwachsenenbildung"},
    {u"Wissenschaftlicher Mitarbeiter", u"einen Wissenschaftlichen Mitarbeiter"},
    {u"Wissenschaftliche Mitarbeiterin (m/w/d)", u"eine Wissenschaftliche Mitarbeiterin"},
    {u"Bibliothekar", u"einen Bibliothekar"},
    // Hospitality and tourism.
    {u"Koch", u"einen Koch"},
    {u"Köchin", u"eine Köchin"},
    {u"Koch/Köchin", u"einen Koch/eine Köchin"},
    {u"Koch oder Köchin", u"einen Koch oder eine Köchin"},
    {u"Lagerist bzw. Lageristin (m/w/d)", u"einen Lageristen bzw. eine Lageristin"},
    {u"Lagerist oder Kommissionierer", u"einen Lageristen oder Kommissionierer"},
    {u"Mitarbeiter für Einkauf oder Vertrieb", u"einen Mitarbeiter für Einkauf oder Vertrieb"},
    {u"Gesundheits- oder Krankenpfleger", u"einen Gesundheits- oder Krankenpfleger"},
    {u"LAGERIST", u"einen LAGERISTEN"},
    {u"KAUFMÄNNISCHER ANGESTELLTER", u"einen KAUFMÄNNISCHEN ANGESTELLTEN"},
    {u"Koch (m/w/d)", u"einen Koch"},
    {u"Beikoch", u"einen Beikoch"},
    {u"Küchenhilfe", u"eine Küchenhilfe"},
    {u"Küchenchef", u"einen Küchenchef"},
    {u"Sous Chef", u"einen Sous Chef"},
    {u"Servicekraft (m/w/d)", u"eine Servicekraft"},
    {u"Kellner", u"einen Kellner"},
    {u"Restaurantfachmann", u"einen Restaurantfachmann"},
    {u"Hotelfachfrau", u"eine Hotelfachfrau"},
    {u"Rezeptionist", u"einen Rezeptionisten"},
    {u"Rezeptionistin (m/w/d)", u"eine Rezeptionistin"},
    {u"Mitarbeiter Restaurant", u"einen Mitarbeiter Restaurant"},
    {u"Hotelmanager", u"einen Hotelmanager"},
    {u"Tourismuskauffrau", u"eine Tourismuskauffrau"},
    // Public service, law, security.
    {u"Rechtsanwalt", u"einen Rechtsanwalt"},
    {u"Rechtsanwältin", u"eine Rechtsanwältin"},
    {u"Rechtsanwaltsfachangestellte", u"eine Rechtsanwaltsfachangestellte"},
    {u"Notarfachangestellter", u"einen Notarfachangestellten"},
    {u"Jurist (m/w/d)", u"einen Juristen"},
    {u"Polizeibeamter", u"einen Polizeibeamten"},
    {u"Beamter im mittleren Dienst", u"einen Beamten im mittleren Dienst"},
    {u"Beamtin", u"eine Beamtin"},
    {u"Soldat", u"einen Soldaten"},
    {u"Fachkraft für Schutz und Sicherheit", u"eine Fachkraft für Schutz und Sicherheit"},
    {u"Sicherheitsmitarbeiter (m/w/d)", u"einen Sicherheitsmitarbeiter"},
    // Beginners and helpers.
    {u"Praktikant", u"einen Praktikanten"},
    {u"Praktikant im Einkauf", u"einen Praktikanten im Einkauf"},
    {u"Praktikantin Marketing", u"eine Praktikantin Marketing"},
    {u"Werkstudent (m/w/d) Marketing", u"einen Werkstudenten Marketing"},
    {u"Werkstudentin", u"eine Werkstudentin"},
    {u"Trainee", u"einen Trainee"},
    {u"Auszubildender", u"einen Auszubildenden"},
    {u"Aushilfe (m/w/d)", u"eine Aushilfe"},
    {u"Minijobber", u"einen Minijobber"},
    {u"Mitarbeiter (m/w/d)", u"einen Mitarbeiter"},
    {u"Mitarbeiterin", u"eine Mitarbeiterin"},
};

} // namespace

// The class has no members that carry data, and kTitles is constant, so no test depends on another
// having run before it. Each private slot is a test of its own, except those ending in _data,
// which are paired with a test by name: renaming one of a pair means renaming the other.
class TestJobTitle : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Turns every entry of kTitles into a row, so a new title needs no more than a new line in
    // that table.
    void soughtAsACarefulWriterWritesIt_data()
    {
        // The column names and types have to match the QFETCH lines of the test, and the values
        // streamed into a row have to follow the order in which the columns are added here: first
        // what was typed, then the phrase.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("sought");
        // fromUtf16 reads each literal up to its terminating zero and makes a QString of it. The
        // text behind qPrintable is a temporary that lives until the end of the statement, which
        // is long enough because newRow keeps its own copy of the name.
        for (const Title &t : kTitles)
            QTest::newRow(qPrintable(QString::fromUtf16(t.typed))) << QString::fromUtf16(t.typed) << QString::fromUtf16(t.sought);
    }

    // Calls sought() with the title alone, so no adjective is put before it; adjectiveAgrees()
    // covers the call with one. An entry such as "staatlich anerkannter Erzieher" brings its own
    // adjective, and there "anerkannter" becomes "anerkannten" while the adverb "staatlich" keeps
    // its form.
    void soughtAsACarefulWriterWritesIt()
    {
        QFETCH(QString, typed);
        QFETCH(QString, sought);
        // The comparison is exact, down to single spaces. "Verkäufer (m/w/d) in Teilzeit" has to
        // come back as "einen Verkäufer in Teilzeit", with one space where the mark stood, while
        // "Wirtschaftsinformatiker (M.Sc.)" has to keep its brackets because they hold a degree
        // and no gender mark.
        QCOMPARE(JobTitle::sought(typed), sought);
    }

    // The table holds the titles of today's job offers in German, English and mixed forms, with
    // the gender marks employers use.
    void tableCoversTheKindsOfTitle()
    {
        // Each counter holds the number of entries that show one way of naming the genders. An
        // entry adds at most one to a counter, however often the sign occurs in it.
        int mark = 0;
        int slash = 0;
        int star = 0;
        // Walks the table directly and does not call JobTitle, so a failure in this test speaks of
        // the entries and not of the sentences made from them.
        for (const Title &t : kTitles) {
            const QString typed = QString::fromUtf16(t.typed);
            // The outer brackets are escaped and therefore literal, the inner pair groups the two
            // orders of letters. A mark in the middle counts as well, as in "Lehrer (m/w/d) für
            // Mathematik"; a mark typed without brackets would not.
            mark += typed.contains(QRegularExpression(u"\\((m/w/d|w/m/d)\\)"_qs)) ? 1 : 0;
            // The condition of ?: is the whole "or", since || binds tighter, so an entry with
            // either spelling adds one. "Verkäufer/in" and "Verkäufer/-in im Einzelhandel" count;
            // "Koch/Köchin" and "Kaufmann/-frau" do not, because no "in" follows the slash or the
            // hyphen directly.
            slash += typed.contains(u"/in") || typed.contains(u"/-in") ? 1 : 0;
            // Looks for the star followed by "in", so "Erzieher*in" counts while
            // "Verwaltungsangestellte*r", with its star before an "r", does not.
            star += typed.contains(u"*in") ? 1 : 0;
        }
        // QVERIFY leaves the function at the first condition that fails, so the checks below it
        // are not reached then. The bounds are minimums: adding titles cannot break them, but
        // removing or respelling some can.
        QVERIFY(std::size(kTitles) >= 200);
        QVERIFY(mark >= 40);
        // Four entries meet this now: "Sachbearbeiter/in Personal", "Verkäufer/in", "Verkäufer/-in
        // im Einzelhandel" and "Erzieher/in". One of them could go before the check fails.
        QVERIFY(slash >= 3);
        // Here the table sits exactly at the bound, with "Sachbearbeiter*in Einkauf" and
        // "Erzieher*in". Taking out either one, or writing it with a colon, makes this check fail.
        QVERIFY(star >= 2);
    }

    // An adjective before the title agrees with the head's gender; a title whose gender is open
    // keeps its neutral form.
    void adjectiveAgrees_data()
    {
        // A table apart from kTitles, because these phrases contain the extra adjective. It has
        // one row for each kind of head that changes the adjective's ending or the shape of the
        // phrase.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("sought");
        // Three things meet in this row: the mark is dropped, the noun takes its weak ending, and
        // the adjective takes the -en of the masculine accusative after "einen".
        QTest::newRow("weak masculine") << u"Lagerist (m/w/d)"_qs << u"einen passenden Lageristen"_qs;
        // The English noun keeps its form, yet it still counts as masculine, so article and
        // adjective are inflected just as they are before a German noun.
        QTest::newRow("English head") << u"Content Manager"_qs << u"einen passenden Content Manager"_qs;
        // The head is "Fachkraft", not "Lagerlogistik" after the preposition. In the feminine the
        // accusative looks like the nominative, so the noun stays as typed and the adjective ends
        // in -e.
        QTest::newRow("feminine") << u"Fachkraft für Lagerlogistik"_qs << u"eine passende Fachkraft für Lagerlogistik"_qs;
        // The neuter has "ein" without an ending, so the adjective itself has to show the gender
        // and takes -es: "passendes". The genitive "der Geschäftsleitung" belongs to the title and
        // has no say in the agreement.
        QTest::newRow("neuter") << u"Mitglied der Geschäftsleitung"_qs << u"ein passendes Mitglied der Geschäftsleitung"_qs;
        // The added adjective goes between the article and the title's own adjective, and both end
        // in -en. "Angestellter" is itself made from an adjective and so turns into
        // "Angestellten".
        QTest::newRow("adjective and noun") << u"Kaufmännischer Angestellter"_qs
                                            << u"einen passenden Kaufmännischen Angestellten"_qs;
        // Each half gets its own article and its own adjective, since the genders differ: "einen
        // passenden" before "Koch", "eine passende" before "Köchin". Putting the adjective in
        // once, at the front of the whole phrase, would leave the second half without it.
        QTest::newRow("both forms") << u"Koch/Köchin"_qs << u"einen passenden Koch/eine passende Köchin"_qs;
        // With the gender open there is no article, and the adjective agrees with the feminine
        // noun "Verstärkung" instead of the title. The title follows after "als" exactly as typed,
        // star included.
        QTest::newRow("open") << u"Verkäufer*in"_qs << u"passende Verstärkung als Verkäufer*in"_qs;
        // A title that was not given still yields a usable object for the sentence. The word "als"
        // has to disappear along with the title, or the phrase would end in the middle.
        QTest::newRow("none") << QString() << u"passende Verstärkung"_qs;
    }

    // Runs the same function as the large table, this time with its second argument. A change to
    // the articles or noun endings therefore tends to show in both tests, a change to the
    // adjective's ending in this one.
    void adjectiveAgrees()
    {
        QFETCH(QString, typed);
        QFETCH(QString, sought);
        // The adjective is handed over as the bare stem "passend"; the ending is left to sought(),
        // which has to know the gender first. From the one stem the rows expect "passenden",
        // "passende" and "passendes".
        QCOMPARE(JobTitle::sought(typed, u"passend"_qs), sought);
    }

    // A title written for every gender is the advert's, not the applicant's own form.
    void forEveryGender_data()
    {
        // The rows answering true come first, each with a different way of including everyone,
        // followed by those answering false. The false ones guard against a test so loose that it
        // would take an ordinary title for an inclusive one.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("every");
        // The mark decides, not the noun: "Steuerfachangestellte" by itself is a feminine form,
        // and sought() does give it "eine" in the large table, yet the answer here is true. The
        // two functions answer different questions about one title and need not agree.
        QTest::newRow("advert's mark") << u"Steuerfachangestellte (m/w/d)"_qs << true;
        QTest::newRow("mark in another order") << u"Pflegefachkraft (w/m/d)"_qs << true;
        // Without brackets the letters have to be found as a word of their own at the end of the
        // title.
        QTest::newRow("mark without brackets") << u"Lagerist m/w/d"_qs << true;
        // The inclusive wording can be English too, so looking for the letters m, w and d is not
        // enough.
        QTest::newRow("all genders") << u"Sales Manager (all genders)"_qs << true;
        // No mark stands here; naming the masculine and the feminine form side by side is what
        // makes the title inclusive.
        QTest::newRow("both forms") << u"Koch/Köchin"_qs << true;
        QTest::newRow("star") << u"Erzieher*in"_qs << true;
        QTest::newRow("capital I") << u"ErzieherIn"_qs << true;
        // In German the masculine form can be meant for everyone, but without a mark it is taken
        // as the applicant's own form.
        QTest::newRow("own masculine form") << u"Sozialarbeiter"_qs << false;
        QTest::newRow("own feminine form") << u"Bürokauffrau"_qs << false;
        // A second word after the title is a field of work here, so text following the job name
        // must not by itself count as a mark.
        QTest::newRow("field after the title") << u"Sachbearbeiter Buchhaltung"_qs << false;
    }

    // Each row is a plain yes or no, so the expected column is a bool and the title is passed on
    // unchanged, mark included; stripping the mark beforehand would remove the very thing to be
    // found.
    void forEveryGender()
    {
        QFETCH(QString, typed);
        QFETCH(bool, every);
        QCOMPARE(JobTitle::forEveryGender(typed), every);
    }
};

QTEST_MAIN(TestJobTitle)
#include "tst_jobtitle.moc"
