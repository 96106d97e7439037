/*
 * Holds the wizard's wording and builds the sentences that depend on the applicant. captions()
 * fills one list of control names with German and English captions on first use, and german()
 * derives its lookup from that list. applicant() turns two flags into the mode that
 * defaultOpening1() and defaultOpening2() take along with the job title. LetterWizardAnswers
 * compares stored sentences with what these two return, so their wording decides how a proposal is
 * recognised and is more than display text.
 */
#include "letter/LetterWizardTexts.h"

#include "letter/JobTitle.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace kd::LetterWizardTexts {

namespace {

// The control names are the keys german() looks up, so their spelling counts, including case.
// Arrays with regular wording are filled by loops, whose limits have to agree with the tables and
// slots they run over.
QList<Caption> build()
{
    QList<Caption> list;
    // Takes the captions as zero-terminated UTF-16 literals; a caption composed at run time is
    // appended to the list directly. The control is a QString so that loops can pass composed
    // names.
    const auto add = [&list](const QString &control, const char16_t *german, const char16_t *english) {
        list.append({control, QString::fromUtf16(german), QString::fromUtf16(english)});
    };
    const auto one = [&add](const char16_t *control, const char16_t *german, const char16_t *english) {
        add(QString::fromUtf16(control), german, english);
    };
    // The order of the arguments decides the caption: the control for "ja" comes first.
    const auto yesNo = [&add](const QString &yes, const QString &no) {
        add(yes, u"ja", u"Yes");
        add(no, u"nein", u"No");
    };
    // Joins a name and its array index: "StelleWichtig" and 3 give "StelleWichtig_3". The stated
    // return type makes a QString inside the lambda; with Qt's string builder switched on, a
    // deduced type could refer to temporaries that are gone on return.
    const auto indexed = [](const char16_t *stem, int i) -> QString { return QString::fromUtf16(stem) + u'_' + QString::number(i); };

    // Company address.
    one(u"Label5_0", u"Bewerbung als:", u"Application as:");
    one(u"Label5_1", u"Firmenname:", u"Company name:");
    one(u"Label5_2", u"Abteilung:", u"Department:");
    one(u"Label5_3", u"Straße:", u"Street:");
    one(u"Label5_4", u"PLZ und Ort:", u"Postcode and town:");
    one(u"Label5_5", u"Land:", u"Country:");
    one(u"LandCheck", u"Land in der Adresse angeben", u"Show the country in the address");
    one(u"Label8_0", u"Empfänger des Anschreibens", u"Recipient of the cover letter");
    one(u"Label8_1", u"Gibt es einen Ansprechpartner?", u"Is there a contact person?");
    one(u"Label8_2", u"Anrede:", u"Salutation:");
    one(u"Label8_3", u"Bitte die Firmenadresse vollständig eingeben.", u"Please enter the complete address of the company.");
    one(u"Label8_4", u"Die Angaben erscheinen im Briefkopf.", u"The details appear in the letter head.");
    one(u"Label8_10", u"Stelle, um die Sie sich bewerben:", u"Position you are applying for:");
    one(u"Label8_11", u"Firmenadresse:", u"Company address:");
    one(u"Label8_12", u"Ansprechpartner:", u"Contact person:");
    one(u"AnredeLabel", u"Name:", u"Name:");
    // The two names differ in the case of their first letter. The anchor table has the same
    // spellings and its lookup distinguishes case, so neither name can be changed in one place
    // alone.
    yesNo(QStringLiteral("AnsprechpartnerOptionJa"), QStringLiteral("ansprechpartnerOptionNein"));
    one(u"HerrOption", u"Herr", u"Mister");
    one(u"FrauOption", u"Frau", u"Mrs");
    one(u"FraeuleinOption", u"Fräulein", u"Ms");
    one(u"MapCommand", u"Lage der Firma auf Landkarte ansehen", u"View the location of the company on the map");
    one(u"MapDruckenCommand", u"Drucken", u"Print");
    one(u"RouteCommand", u"Fahrtweg zur Arbeitsstelle anzeigen", u"Show route to place of employment");
    one(u"RouteDruckenCommand", u"Route drucken", u"Print route");
    one(u"KarteSchliessenCommand", u"Karte schließen", u"Close map");
    one(u"RouteSchliessenCommand", u"Karte schließen", u"Close map");
    one(u"Label16_33", u"Karte schließen", u"Close map");

    // Job offer.
    one(u"Label16_20", u"Liegt Ihnen ein konkretes Stellenangebot vor?", u"Are you applying to a job offer?");
    // Written out instead of using yesNo(), because "nein" carries an explanation here.
    one(u"StellenangebotOptionJa", u"ja", u"Yes");
    one(u"StellenangebotOptionNein", u"nein  (= Initiativ-/Blindbewerbung)", u"no  (= spontaneous application)");
    one(u"StellenangebotZFrame", u"Woher kennen Sie dieses Stellenangebot?", u"Where did you find the job offer?");
    one(u"StellenangebotQuelle_0", u"Zeitung", u"Newspaper");
    one(u"StellenangebotQuelle_1", u"Internet", u"Internet");
    one(u"StellenangebotQuelle_2", u"Andere Quelle", u"Other source");
    one(u"QuelleFrame", u"Name der Quelle:", u"Name of the source:");
    one(u"HomepageOption_0", u"des Arbeitgebers", u"of the employer");
    one(u"HomepageOption_1", u"Jobbörse", u"Job exchange");
    one(u"HomepageOption_2", u"Sonstige Homepage", u"Other website");
    one(u"QuelleArtikelFrame", u"entnommen aus ...", u"Article:");
    // The German captions of these three options are the articles that articleGuess() can return.
    one(u"QuelleArtikelOptionDer", u"der", u"the");
    one(u"QuelleArtikelOptionDem", u"dem", u"that");
    one(u"QuelleArtikelOptionDen", u"den", u"that");
    one(u"Label16_10", u"Datum der Anzeige:", u"Date of the advertisement:");
    one(u"Label2", u"Einleitung der Initiativbewerbung:", u"Opening of the spontaneous application:");
    // Caption and control numbers cross here, in agreement with opening(); exchanging the captions
    // would label each sentence with the other's number.
    one(u"Einleitung2Option", u"Formulierung 1:", u"Formulation 1:");
    one(u"Einleitung1Option", u"Formulierung 2:", u"Formulation 2:");
    one(u"EinleitungOption", u"Eigene Formulierung:", u"Own formulation:");
    one(u"StellenprofilButton", u"Anforderungen des Arbeitgebers aus dem Stellenangebot",
        u"Requirements of the employer from the employment offer");
    one(u"Label16_21", u"Forderungen des Arbeitgebers aus dem Stellenangebot",
        u"Requirements of the employer from the job offer");
    one(u"Label16_22", u"   Spezielles Fachwissen in Stichpunkten (z. B. Exporterfahrung ...)",
        u"   Special expertise in key words (e.g. export experience ...)");
    one(u"Label16_23", u"   Arbeitsspezifisches in Stichpunkten (z. B. spez. Arbeitszeit...)",
        u"   Work-specific points in key words (e.g. special working hours ...)");
    one(u"Label16_24", u"Zurück zum Stellenangebot", u"Back to the job offer");
    one(u"Label16_25", u"   Sonstige Aspekte (Eigene Formulierung:)", u"   Other aspects (own wording:)");
    one(u"Label16_26",
        u"Bitte keine Punkte aus folg. Bereichen eingeben, da diese später behandelt werden:  Sprachen, EDV, "
        u"persönliche Eigenschaften, Führerschein und Reisebereitschaft.",
        u"Please enter no points of the following fields, they follow later:  languages, IT, personal qualities, "
        u"driving licence and readiness to travel.");
    one(u"Label16_28", u"Nicht zutreffende Punkte bitte einfach übergehen!", u"Please simply skip points that do not apply!");
    one(u"Label16_29", u"   Branche/Firmensegment (z. B.: Kfz-Entwicklung oder Bankwesen ...)",
        u"   Sector/business segment (e.g. automotive development oder banking system ...)");
    one(u"Label16_30", u"Bitte nur Punkte eintragen, die von Ihnen erfüllt werden!",
        u"Please enter only points that you fullfill!");
    one(u"VoraussetzungFrame", u"Ihre Bewertung Ihrer Voraussetzungen für die neue Stelle?",
        u"Your assessment of your qualifications for the new position?");
    one(u"EignungOptionJa", u"gut", u"good");
    one(u"EignungOptionMittel", u"mittel", u"moderate");
    one(u"EignungOptionNein", u"schlecht", u"bad");
    one(u"Label16_12", u"Gehaltsvorstellung:", u"Salary expectation:");
    one(u"GehaltFrame", u"Ist die Angabe einer Gehaltsvorstellung gefordert?",
        u" Is there a demand for your salary expectations?");
    yesNo(QStringLiteral("GehaltOptionJa"), QStringLiteral("GehaltOptionNein"));

    // Start of work.
    one(u"Frame18", u"Sind Sie noch in einem Arbeitsverhältnis?", u"Sind Sie noch in einem Arbeitsverhältnis?");
    yesNo(QStringLiteral("JetzigeStelleOptionJa"), QStringLiteral("JetzigeStelleOptionNein"));
    one(u"Label16_6", u"Sind Sie sofort frei?", u"Are you available immediately?");
    yesNo(QStringLiteral("FreiOptionJa"), QStringLiteral("FreiOptionNein"));
    one(u"Label16_8", u"Wie lange ist Ihre Kündigungsfrist?", u"How long is your period of notice?");
    one(u"LeitendTaetigFrame", u"Waren Sie bereits in leitender Funktion tätig?",
        u"Have you already been working in a senior position?");
    yesNo(QStringLiteral("LeitendtaetigOptionJa"), QStringLiteral("LeitendtaetigOptionNein"));

    // Career.
    one(u"StellenFrame", u"Welche Tätigkeiten sind für die neue Stelle wichtig?",
        u"Which employments are important for the new position?");
    one(u"StudiumFrame", u"Welches Studium ist für die neue Stelle wichtig?",
        u"Which studies are important for the new position?");
    one(u"AusbildungFrame", u"Welche Ausbildung ist für die neue Stelle wichtig?",
        u"Which apprenticeship is important for the new position?");
    one(u"BerufspraktikumFrame", u"Welches Praktikum ist für die neue Stelle wichtig?",
        u"Which internship is important for the new position?");
    one(u"WeiterbildungFrame", u"Welche Weiterbildung ist für die neue Stelle wichtig?",
        u"Which further training is important for the new position?");
    // Internships and apprenticeships have four slots each, counted from 1; shownAnswers() empties
    // the same number of fields for a pupil.
    for (int n = 1; n <= 4; ++n) {
        add(indexed(u"BerufsPraktikumWichtig", n), u"wichtig", u"important");
        add(indexed(u"BerufsPraktikumUnwichtig", n), u"unwichtig", u"unimportant");
        add(indexed(u"AusbildungWichtig", n), u"wichtig", u"important");
        add(indexed(u"AusbildungUnwichtig", n), u"unwichtig", u"unimportant");
    }
    // Studies have two slots. The small s of "studiumWichtig" is also the spelling in the rating
    // table and the anchor table.
    for (int n = 1; n <= 2; ++n) {
        add(indexed(u"studiumWichtig", n), u"wichtig", u"important");
        add(indexed(u"StudiumUnwichtig", n), u"unwichtig", u"unimportant");
    }
    // Ten slots, the range that describedJob() searches. Jobs are answered with "ja" and "nein",
    // further training with "wichtig" and "unwichtig".
    for (int n = 1; n <= 10; ++n) {
        yesNo(indexed(u"StelleWichtig", n), indexed(u"StelleUnwichtig", n));
        add(indexed(u"WeiterbildungWichtig", n), u"wichtig", u"important");
        add(indexed(u"WeiterbildungUnwichtig", n), u"unwichtig", u"unimportant");
    }
    one(u"StellenBeschreibungFrame", u"Tätigkeitsbeschreibung für ????", u"Job description for ????");
    one(u"Label16_16", u"Aufgabe:", u"Task:");
    one(u"Label16_18", u"Gebiet:", u"Field:");
    one(u"Label16_19", u"Bereich:", u"Area:");
    one(u"Label16_27", u"Beschreiben Sie Ihre wichtigste Tätigkeit in Stichworten.",
        u"Describe your most important employment in keywords.");
    one(u"Label16_31", u"(z. B. Leitung der Buchhaltung)", u"(e.g. management of the accounting)");
    one(u"Label16_32", u"Hier klicken um zu den 'Tätigkeiten' zu wechseln", u"Click here to chance to 'employments' ");
    one(u"BeschreibungKeinFramealt", u"Es ist noch keine Tätigkeit als wichtig bewertet.",
        u"No employment has been rated important yet.");
    one(u"Label8_5", u"Bitte bewerten Sie Ihren Werdegang für die neue Stelle.",
        u"Please rate your career for the new position.");

    // Languages.
    for (int n = 1; n <= 4; ++n) {
        // The frames count from 0 and the options from 1, so Frame25_0 carries "1. Sprache" and
        // goes with WerdegangSpracheOptionGut_1. The captions contain the number, so this row
        // bypasses `add`.
        list.append({indexed(u"Frame25", n - 1), QString::number(n) + u". Sprache", QString::number(n) + u". language"});
        add(indexed(u"WerdegangSpracheOptionFliessend", n), u"fließend", u"fluent");
        add(indexed(u"WerdegangSpracheOptionGut", n), u"gut", u"good");
        add(indexed(u"WerdegangSpracheOptionGrund", n), u"Grundkenntnisse", u"basic knowledge");
    }

    // Knowledge.
    for (int i = 0; i <= 3; ++i)
        add(indexed(u"Label16", i), u"Nur Kenntnisse, die noch nicht unter 'Ausbildung' aufgeführt sind:",
            u"Only knowledges that are not yet listed under 'training':");
    // Label16 is one array spread over several steps: 5 belongs to the enclosures and 6 to the
    // start of work, for instance. The indexes of the four example lines are therefore listed one
    // by one instead of counted through.
    for (int i : {4, 13, 14, 15})
        add(indexed(u"Label16", i), u"(z. B. Automatisierung von Produktionsprozessen)",
            u"(e.g. automation of production processes)");
    // The three frame names follow no common pattern, so they are listed.
    for (const char16_t *frame : {u"Frame29_4", u"Frame30_3", u"Frame31_2"})
        one(frame, u"Bezeichnung der Weiterbildung:", u"Designation of the further training:");
    // The two label arrays run in parallel: the same index gives the start and the end of one
    // period.
    for (int i = 2; i <= 4; ++i) {
        add(indexed(u"Label54", i), u"von:", u"from:");
        add(indexed(u"Label55", i), u"bis:", u"until:");
    }
    one(u"WeiterLowClick1", u">>> weiter >>> ", u">>> next >>> ");
    one(u"ZurueckLowClick1", u"<<< zurück <<<", u"<<< back <<<");

    // Personal qualities.
    const char16_t *qualities[][3] = {
        {u"Eigenverantwortung", u"Eigenverantwortung", u"personal responsibility"},
        {u"Engagement", u"Engagement", u"commitment"},
        {u"Zuverlaessigkeit", u"Zuverlässigkeit", u"Reliability"},
        {u"Flexibilitaet", u"Flexibilität", u"Flexibility"},
        {u"Umgangsformen", u"Gute Umgangsformen", u"Good manners"},
        {u"Geschick", u"Geschick im Umgang mit Menschen", u"good people skills"},
        {u"Verhandlung", u"Verhandlungsgeschick", u"negotiating skills"},
        {u"Auftreten", u"Sicheres Auftreten", u"Confident attitude"},
        {u"Durchsetzung", u"Durchsetzungsvermögen", u"assertiveness"},
    };
    // The row number is also the index of the frame, which fixes the order of the table: row 0
    // captions Frame_0 with "Eigenverantwortung", row 8 captions Frame_8 with
    // "Durchsetzungsvermögen". The limit 9 is the number of rows and has to grow with the table.
    for (int i = 0; i < 9; ++i) {
        add(indexed(u"Frame", i), qualities[i][1], qualities[i][2]);
        // The first column is the stem of the option pair and is spelled without umlauts:
        // "Zuverlaessigkeit" gives ZuverlaessigkeitJa and ZuverlaessigkeitNein, while the frame
        // shows "Zuverlässigkeit" from the second column.
        const QString stem = QString::fromUtf16(qualities[i][0]);
        yesNo(stem + u"Ja", stem + u"Nein");
    }
    one(u"Label8_6", u"Welche Eigenschaften erfordert die neue Stelle?", u"Which qualities does the new position require?");

    // Business trips and moving.
    one(u"Frame19", u"Erfordert die neue Stelle Dienstreisen?", u"Requires the new employment business trips?");
    one(u"Frame20", u"Erfordert die neue Stelle einen Ortswechsel?", u"Requires the new employment a relocation?");
    yesNo(QStringLiteral("DienstreisenOptionJa"), QStringLiteral("DienstreisenOptionNein"));
    yesNo(QStringLiteral("DienstreisenBereitOptionJa"), QStringLiteral("DienstreisenBereitOptionNein"));
    yesNo(QStringLiteral("UmzugOptionJa"), QStringLiteral("UmzugOptionNein"));
    // In this pair "Ja" and "Nein" stand before "Option", unlike in the pairs above; the anchor
    // table uses the same spelling.
    yesNo(QStringLiteral("UmzugBereitJaOption"), QStringLiteral("UmzugBereitNeinOption"));
    one(u"Label8_8", u"     Sind Sie dazu bereit?", u"     Are you up to this/ that");
    one(u"Label8_9", u"     Sind Sie dazu bereit?", u"     Are you up to this/ that");

    // Reason.
    one(u"Label8_7", u"Warum bewerben Sie sich?", u"Why are you applying?");
    const char16_t *reasons[][2] = {
        {u"Neuer Wirkungskreis", u"New environment"},
        {u"Beruflicher Aufstieg", u"Professional advancement"},
        {u"Umschulung", u"Retraining"},
        {u"Ortswechsel", u"Change of location"},
        {u"Persönliche Gründe", u"Personal reasons"},
        {u"Erste Stelle", u"First employment"},
        {u"arbeitslos", u"unemployed"},
        {u"Es soll kein Grund angegeben werden", u"There should no reason be entered"},
        {u"Eigener Vorschlag (Bitte vollständig formulieren)", u"Own proposition (Please formulate completely)"},
    };
    // The options count from 1 and the table from 0, so GrundOption_4 takes reasons[3],
    // "Ortswechsel". The row for the applicant's own wording has to stay ninth, because
    // shownAnswers() keeps Begruendung for Grund 9 alone.
    for (int i = 1; i <= 9; ++i)
        add(indexed(u"GrundOption", i), reasons[i - 1][0], reasons[i - 1][1]);

    // Miscellaneous.
    one(u"Frame29_1", u"Sonstige Angaben", u"Further details");
    one(u"Frame27", u"Soll Ihr Führerschein erwähnt werden?", u"Should your driver's license be mentionned?");
    one(u"FuehrerscheinLabel", u"Klasse:", u"Class:");
    yesNo(QStringLiteral("FuehrerscheinOptionJa"), QStringLiteral("FuehrerscheinOptionNein"));
    one(u"Frame16", u"Soll um vertrauliche Behandlung gebeten werden?", u"Should confidential treatment be requested?");
    yesNo(QStringLiteral("VertraulichOptionJa"), QStringLiteral("VertraulichOptionNein"));

    // Enclosures.
    one(u"Frame1_0", u"Anlagen", u"Enclosures");
    one(u"CheckLebenslauf", u"       Lebenslauf", u"       Curriculum Vitae");
    one(u"CheckAnschreiben", u"       Anschreiben", u"       Cover Letter");
    one(u"Label16_5", u"gegebenenfalls weitere Anlagen eintragen:", u"Further enclosures:");
    one(u"Label16_7", u"Wo sollen die  Anlagen aufgeführt sein?", u"Where should the enclosures be listed?");
    // This array starts at 1; both options reach the same anchor code through their common stem.
    one(u"AnlagenOrtOption_1", u"Anschreiben", u"Cover Letter");
    one(u"AnlagenOrtOption_2", u"Deckblatt", u"Cover Page");

    // The text-variant bars: the part of the letter each one words, and its title.
    one(u"AbschlusssatzFrame", u"Abschluss-Satz", u"Closing sentence");
    const std::pair<int, std::pair<const char16_t *, const char16_t *>> bars[] = {
        {0, {u"Formulierung des Einleitungssatzes:", u"Wording of the opening sentence:"}},
        {1, {u"Formulierung der Anforderungen:", u"Wording of the requirements:"}},
        {2, {u"Formulierung zum Arbeitsbeginn:", u"Wording of the start of work:"}},
        {3, {u"Formulierung zum Gehaltswunsch:", u"Wording of the salary expectation:"}},
        {4, {u"Formulierung der Fremdsprachen:", u"Wording of the foreign languages:"}},
        {5, {u"Formulierung der Kenntnisse:", u"Wording of the knowledge:"}},
        {6, {u"Formulierung der Eigenschaften:", u"Wording of the personal qualities:"}},
        {7, {u"Formulierung zu Dienstreisen und Umzug:", u"Wording of business trips and moving:"}},
        {8, {u"Formulierung des Bewerbungsgrundes:", u"Wording of the reason for applying:"}},
        {9, {u"Formulierung der Bitte um Vertraulichkeit:", u"Wording of the request for confidentiality:"}},
        {10, {u"Formulierung des Abschluss-Satzes:", u"Wording of the closing sentence:"}},
        {31, {u"Formulierung des Werdegangs:", u"Wording of the career:"}},
        {32, {u"Formulierung der Stellenbeschreibung:", u"Wording of the job description:"}},
    };
    // The first member is the number of the bar, not a position in the table, and becomes part of
    // the control names: 31 yields CoolbarTextVarianten_31Label and CoolbarTextVarianten_31Titel.
    // The thirteen numbers are those that variantBars() lists, so a new bar needs an entry in both
    // places.
    for (const auto &[bar, names] : bars) {
        add(u"CoolbarTextVarianten_%1Label"_s.arg(bar), names.first, names.second);
        add(u"CoolbarTextVarianten_%1Titel"_s.arg(bar), u"Textvariante:", u"Text variant:");
    }

    // The whole window.
    one(u"weiter", u"&Weiter", u"&Next/Continue");
    one(u"Zurueck", u"&Zurück", u"&Back");
    one(u"OK", u"Dateneingabe beenden", u"finish data entry");
    one(u"DruckenButton", u"Entwurf drucken", u"Print draft");
    one(u"ModernCheck", u"Textvariante \"selbstsicher\"", u"Text version 'self-confident'");
    one(u"BerufstypOption_0", u"Standardbewerbung", u"Standard Application");
    one(u"BerufstypOption_1", u"Arbeiter(in)", u"worker");
    one(u"BerufstypOption_2", u"Angestellte(r)", u"employee");
    one(u"BerufstypOption_3", u"Management", u"Management");
    one(u"Label16_11", u"Design-Varianten sind erst später bei der Textausgabe wählbar",
        u"Design variations can be chosen later in the text output");
    one(u"Label16_17", u"Textvorschau", u"text preview");
    one(u"TXTEinButton", u"EIN", u"ON");
    one(u"BlindButton", u"BlindButton", u"BlindButton");
    one(u"Label1", u"Dateneingabe Anschreiben", u"Data entry cover letter");
    return list;
}

} // namespace

const QList<Caption> &captions()
{
    // Filled on the first call and constant afterwards, so callers can hold on to the returned
    // reference while the program runs.
    static const QList<Caption> list = build();
    return list;
}

QString german(const QString &control)
{
    // Built once from the caption list, which spares a search through the list on each call.
    // insert() replaces, so a control listed twice would show its later caption.
    static const QHash<QString, QString> byName = [] {
        QHash<QString, QString> map;
        for (const Caption &caption : captions())
            map.insert(caption.control, caption.german);
        return map;
    }();
    // A control that is not in the list gives an empty string, not an error, so a misspelled name
    // shows up only as a missing caption.
    return byName.value(control);
}

QString ownOpeningPrompt()
{
    // isOwnSentencePrompt() recognises this text by its beginning "(Eigener"; a new wording has to
    // keep that, or the prompt would pass for a sentence of the user.
    return QStringLiteral("(Eigener Einleitungssatz: bitte hier eingeben)");
}

QString freeRequirementPrompt()
{
    return QStringLiteral("In diesem Feld bitte kompletten Satz formulieren");
}

// Only the value 1 of the first flag selects a pupil's mode, and the second flag is read only
// then: (0, 1) gives Adult, (1, 1) Intern and (1, 0) Apprentice.
Applicant applicant(int SchuelerversionFlag, int PraktikumFlag)
{
    if (SchuelerversionFlag != 1)
        return Applicant::Adult;
    return PraktikumFlag == 1 ? Applicant::Intern : Applicant::Apprentice;
}

// The sentences end with ". ", as completedSentence() leaves the user's own. storeOpening()
// compares with them exactly and proposalShape() rebuilds them, so a change of wording here makes
// sentences already sealed in a record count as the user's own. The pupils' modes are decided
// first: their sentences name the place applied for, whatever the form of the title.
QString defaultOpening1(Applicant who, const QString &Beruf)
{
    // The position keeps the advert's mark of the genders; the applicant names himself without it.
    const QString position = JobTitle::advertised(Beruf);
    const QString job = JobTitle::own(Beruf);
    // An internship is proposed in the shape of the apprenticeship's sentence.
    if (who == Applicant::Intern)
        return u"hiermit bewerbe ich mich um einen Praktikumsplatz als " + position + u". ";
    if (who == Applicant::Apprentice)
        return u"hiermit bewerbe ich mich um eine Ausbildungsstelle als " + position + u". ";
    // A title written for every gender ("Koch/Köchin", "Lagerist (w/m/d)") names the position,
    // not the applicant.
    if (JobTitle::forEveryGender(Beruf))
        return u"hiermit bewerbe ich mich um eine Stelle als " + position + u". ";
    // What remains is an adult whose title is not written for every gender. This sentence names
    // the applicant, so it takes `job` and not `position`.
    return u"hiermit bewerbe ich mich als " + job + u". ";
}

// These sentences end with "." and no blank, unlike those of opening 1. BerufsArt matters only for
// adults, as the pupils' modes return before it is read. proposalShape() tries the kinds 0 to 3,
// so a further case in the switch would need its loop extended, or the new sentence would not be
// recognised as a proposal.
QString defaultOpening2(Applicant who, int BerufsArt, const QString &Beruf)
{
    const QString job = JobTitle::advertised(Beruf);
    if (who == Applicant::Intern)
        return u"Bieten Sie Schülerpraktika an? Dann würde ich mich gerne um einen geeigneten Praktikumsplatz als " + job
               + u" bewerben.";
    if (who == Applicant::Apprentice)
        return u"Brauchen Sie einen guten Auszubildenden? Dann würde ich mich gerne um einen geeigneten "
               u"Ausbildungsplatz als "
               + job + u" bewerben.";
    // The position asked for is named where a title is typed, so that "diese Tätigkeit" later
    // points back to it.
    const QString named = job.isEmpty() ? QString() : QString(u"eine Stelle als " + job);
    // If `job` is "Koch", the gap in the sentence reads "eine Stelle als Koch". Without a title a
    // general phrase fills it: "ein geeigneter Arbeitsplatz" or, for kind 3, "eine geeignete
    // Position".
    switch (BerufsArt) {
    case 0:
    case 2:
        return u"Sie sind ein bekanntes Unternehmen und suchen sicher immer wieder gute Mitarbeiter. "
               u"Deshalb bitte ich Sie um Überprüfung, ob bei Ihnen "
               + (named.isEmpty() ? QStringLiteral("ein geeigneter Arbeitsplatz") : named) + u" frei ist.";
    case 1:
        return u"Sie sind eine bekannte Firma und brauchen sicher immer wieder gute Mitarbeiter. "
               u"Deshalb möchte ich nachfragen, ob bei Ihnen "
               + (named.isEmpty() ? QStringLiteral("ein geeigneter Arbeitsplatz") : named) + u" frei ist.";
    case 3:
        return u"Sie sind ein renommiertes Unternehmen und suchen sicher immer wieder gute Mitarbeiter. "
               u"Deshalb bitte ich Sie um Überprüfung, ob bei Ihnen "
               + (named.isEmpty() ? QStringLiteral("eine geeignete Position") : named) + u" frei ist.";
    default:
        // For an adult with any other kind there is no proposal, and storeOpening() then writes
        // seal 0 with whatever sentence it is given for opening 2.
        return {};
    }
}

QString properCase(const QString &text)
{
    // Everything is made small first, so capitals inside a word are lost: "GmbH" becomes "Gmbh".
    QString out = text.toLower();
    bool wordStart = true;
    for (QChar &c : out) {
        // A digit takes up the start of a word just as a letter does, so "3D" becomes "3d".
        if (c.isLetter() || c.isDigit()) {
            if (wordStart)
                c = c.toUpper();
            wordStart = false;
        } else {
            // White space alone opens a new word. Other characters also cancel a start still
            // pending, so a letter after a hyphen or an opening bracket stays small: "ABC-DEF
            // (GHI) JKL" becomes "Abc-def (ghi) Jkl".
            wordStart = c.isSpace();
        }
    }
    return out;
}

QString completenessQuestion()
{
    return QStringLiteral("Es fehlen wichtige Daten-Eingaben aus dem Lebenslauf.\r\n"
                          "Eine sinnvolle Erstellung des Anschreibens ist nicht möglich!\r\n\r\n"
                          "Wollen Sie zum Lebenslauf zur Daten-Eingabe wechseln?");
}

QString pageTitle(int step)
{
    static const char16_t *titles[] = {u"Firmenadresse", u"Stellenangebot", u"Arbeitsbeginn", u"Werdegang",
                                       u"Fremdsprachen", u"Sonstige Kenntnisse", u"Eigenschaften", u"Dienstreise",
                                       u"Bewerbungsgrund", u"Sonstiges"};
    // The check comes before the array access, since there are just the ten titles for steps 0 to
    // 9, in step order. Step 3 gives "Anschreiben - Werdegang"; a step outside the range gives an
    // empty title.
    if (step < 0 || step > 9)
        return {};
    return u"Anschreiben - " + QString::fromUtf16(titles[step]);
}

} // namespace kd::LetterWizardTexts
