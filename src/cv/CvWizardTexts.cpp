#include "cv/CvWizardTexts.h"

#include <array>

namespace kd::CvWizardTexts {

namespace {

QStringList names(const char16_t *list)
{
    return QString::fromUtf16(list).split(u' ', Qt::SkipEmptyParts);
}

Caption caption(const char16_t *text, const char16_t *controls)
{
    return {QString::fromUtf16(text), names(controls)};
}

} // namespace

const QList<Caption> &english()
{
    static const QList<Caption> list = {
        caption(u"yes", u"AbschlussJaOption ArbeitsLosJaOption ElternzeitJaOption AusbildungOptionJa Studium1OptionJa "
                        u"Studium2OptionJA"),
        caption(u"no", u"AbschlussNeinOption ArbeitsLosNeinOption ElternzeitNeinOption AusbildungOptionNein "
                       u"Studium1OptionNein Studium2OptionNein"),
        caption(u"from:", u"ArbeitslosVonLabel Label_12 Label_52 Label_79 Label_85 Label_90 Label_96 Label_101 Label_113"),
        caption(u"from: ", u"DienstVonLabel"),
        caption(u"until:", u"ArbeitslosBisLabel DienstBisLabel Label_13 Label_53 Label_80 Label_86 Label_91 Label_97 "
                           u"Label_102 Label_114"),
        caption(u"City / Place:", u"Label_3 Label_51 Label_78 Label_89 Label_95 Label_100 Label_111"),
        caption(u"Graduation:", u"Label_54 Label_81 Label_103 Label_104 Label_105 Label_106"),
        caption(u"Apprenticeship trade:", u"Label_82 Label_87 Label_93 Label_98"),
        caption(u"Apprenticeship:", u"Label_83 Label_88 Label_94 Label_99"),
        caption(u"Apprenticeship place:", u"Label_9"),
        caption(u"Designation:", u"LabelBezeichnung LabelStudium1 LabelStudium2"),
        caption(u"Last name:", u"Label_0"),
        caption(u"First name:", u"Label_1"),
        caption(u"ZIP:", u"Label_2"),
        caption(u"Street:", u"Label_4"),
        caption(u"Email-Address:", u"Label_5"),
        caption(u"Phone number:", u"Label_6"),
        caption(u"Your Age (Years):", u"Label_7"),
        caption(u"Professional title:", u"Label_8 Label_112"),
        caption(u"(Mobile phone):", u"Label_31"),
        caption(u"(of the new employment)", u"Label_24"),
        caption(u"Date of birth:", u"Label_19"),
        caption(u"Place of birth:", u"Label_20"),
        caption(u"Nationality/Citizenship:", u"Label_21"),
        caption(u"Family status:", u"Label_22"),
        caption(u"Number of children:", u"Label_23"),
        caption(u"Profession of the father:", u"Label_29"),
        caption(u"Profession of the mother:", u"Label_30"),
        caption(u"single", u"Familienstand_0"),
        caption(u"married", u"Familienstand_1"),
        caption(u"legally separated", u"Familienstand_2"),
        caption(u"divorced", u"Familienstand_3"),
        caption(u"widowed", u"Familienstand_4"),
        caption(u"School:", u"Label_50"),
        caption(u"Area of study/", u"Label_76"),
        caption(u"School type description/", u"Label_25"),
        caption(u"Place of employment:", u"Label_110"),
        caption(u"Point 1:", u"Label_33"),
        caption(u"Point 2:", u"Punkt2Label"),
        caption(u"Point3:", u"Punkt3Label"),
        caption(u"Designation of the organisation:", u"Label_18"),
        caption(u"Designation of the further training:", u"Label_193"),
        caption(u"Design variations can be chosen later in the text output", u"Label_26"),
        caption(u"(Sets the chronological order in the CV)", u"Label1_162"),
        caption(u"Please enter interests that show you in a positive way concerning the new employment. ", u"Label_180"),
        caption(u"Not to give a wrong impression concerning the relation work/fun to the employer there shouldn't be too "
                u"many entrys",
                u"Label_32"),
        caption(u"Are you/Were you on parental leave after that?", u"Label1_0"),
        caption(u"Are you/ Were you seeking employment after that?", u"Label1_1"),
        caption(u"General knowledge can additonal be added to the Cover Letter!", u"Label13_1"),
        caption(u"Please enter only timely relevant and defined courses  (e.g. adult evening classes etc.). ", u"Label13_26"),
        caption(u"Text preview", u"Label2"),
        caption(u"              Preview for CV:", u"VorschauLabel"),
        caption(u"Please choose:", u"Label3_150"),
        caption(u"Data entry of the CV- Basic data", u"KopfzeileLinksLabel"),
        caption(u"Special focusses should only be mentionned if relevant!", u"Label6"),
        caption(u"Special focusses of this employment in headwords:", u"SchwerpunktFrame"),
        caption(u"Please enter the employments chronologically --> the oldest one first", u"HinweisChronologischeEingabeLabel"),
        caption(u"Please enter chronologically --> The oldest school first!", u"HinweisChronologischSchuleLabel"),
        caption(u"Please enter chronologically --> The oldest training first!", u"HinweisChronologischWeiterbildungLabel"),
        caption(u"Please enter chronologically --> The oldest one first!", u"HinweisAusbildungChronologischLabel"),
        caption(u" Hobbies and other interests:", u"InteressenSchulversionFrame"),
        caption(u"Federal Armed Forces", u"BundeswehrOption"),
        caption(u"Military service", u"WehrdienstFrame WehrdienstOption"),
        caption(u"Community service", u"ErsatzdienstFrame ErsatzdienstOption"),
        caption(u"Other Organisation:", u"WehrOrganisationOption"),
        caption(u"No military or community service", u"KeinWehrErsatzOption"),
        caption(u"chronologically", u"ChronologieOption_1"),
        caption(u"reverse-chronological", u"ChronologieOption_2"),
        caption(u"european", u"ChronologieOption_3"),
        caption(u"Short text without spaces", u"KurzeTextlaengeCheck"),
        caption(u"Enter further focusses?", u"Schwerpunkt2Command Schwerpunkt3Command"),
        caption(u"Here you can enter the key aspects of your employment", u"SchwerpunkteCommand"),
        caption(u"Next", u"weiter"),
        caption(u"Back", u"Zurueck"),
        caption(u"Finish data entry", u"ok"),
        caption(u"Print draft", u"DruckenButton"),
        caption(u"Next/Continue", u"Command3"),
        caption(u"Next school", u"ButtonSchuleWeiter"),
        caption(u"Next apprenticeship", u"ButtonAusbildungWeiter"),
        caption(u"Next employment", u"ButtonStellenWeiter"),
        caption(u"Next training", u"ButtonWeiterbildungWeiter"),
        caption(u"Quit special focusses", u"command2"),
    };
    return list;
}

QString page(int step)
{
    static const std::array<const char16_t *, 10> steps = {
        u"AssiGrunddaten", u"AssiPersoenlicheDaten", u"AssiSchulbildung", u"AssiStudium", u"AssiAusbildung",
        u"AssiBeruf",      u"AssiWeiterbildung",     u"AssiAusbildung",   u"AssiWehrdienst", u"AssiFreizeit"};
    return step >= 0 && step < 10 ? QString::fromUtf16(steps[size_t(step)]) : QString();
}

QString header(int step, const QString &EingabeSprache, bool pupil)
{
    struct Title
    {
        const char16_t *german;
        const char16_t *other;
    };
    static const std::array<Title, 10> titles = {{
        {u"Lebenslauf - Grunddaten", u"CV - Basic data"},
        {u"Lebenslauf - Persönliche Daten", u"CV - Personal data"},
        {u"Lebenslauf - Schulbildung", u"CV - School education"},
        {u"Lebenslauf  - Studium", u"CV - Study"},
        {u"Lebenslauf - Ausbildung", u"CV - Apprenticeship"},
        {u"Lebenslauf - Berufstätigkeit", u"CV - Professional tasks"},
        {u"Lebenslauf - Weiterbildung", u"CV - Training"},
        {u"Lebenslauf - Praktikum", u"CV - Internship"},
        {u"Lebenslauf - Wehr-/Ersatzdienst", u"CV - Military-/Community service"},
        {u"Lebenslauf - Hobbys/Interessen", u"Lebenslauf - Hobbies and other interests"},
    }};
    if (step < 0 || step > 9)
        return {};
    // Pupils reach the hobbies through the service step's place, and the apprenticeships' page
    // holds their internships.
    if (step == 8 && pupil)
        return QStringLiteral("Lebenslauf - Hobbys/Interessen");
    if (step == 4 && pupil)
        return header(7, EingabeSprache, false);
    const bool german = step == 7 ? EingabeSprache != u"EN" : EingabeSprache == u"DE";
    return QString::fromUtf16(german ? titles[size_t(step)].german : titles[size_t(step)].other);
}

} // namespace kd::CvWizardTexts
