#include "frame/startup/SampleApplication.h"
#include "letter/JobTitle.h"
#include "letter/LetterFields.h"
#include "letter/LetterWizardFields.h"
#include "record/FieldTable.h"
#include "record/ValueFrames.h"

#include "GermanWords.h"
#include "LetterFixture.h"
#include "PreviewStandIn.h"
#include "TypedValues.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QMap>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <array>

using namespace kd;

namespace {

enum class Kind { Offer, Unsolicited, Apprenticeship, Internship, Management };
enum class Language { German, EnglishTranslated, EnglishUntranslated };

const char *kindName(Kind kind)
{
    static const char *const names[] = {"job offer", "unsolicited", "pupil apprenticeship", "pupil internship",
                                        "management"};
    return names[int(kind)];
}

const char *languageName(Language language)
{
    static const char *const names[] = {"German", "English translated", "English untranslated"};
    return names[int(language)];
}

// The final letter as the employer reads it. An English letter is translated by a fake page
// that marks what it translated ("EN[...]"), or not at all when translation is off.
struct Letter : letterfixtures::Window
{
    explicit Letter(bool translation)
        : translating(translation)
    {
        if (!translating)
            translator.web->setAddress(QString());
    }
    QString plainText()
    {
        if (!(translating ? translatedOK() : window.OK().has_value()))
            return {};
        return PreviewStandIn::toPlainText(finalBytes());
    }

    bool translating;
};

// The nine personal qualities of the wizard's step 6.
const QStringList &qualityTags()
{
    static const QStringList tags = {u"Geschick"_qs,      u"Verhandlung"_qs,      u"Durchsetzung"_qs,
                                     u"Auftreten"_qs,     u"Umgangsformen"_qs,    u"Zuverlaessigkeit"_qs,
                                     u"Flexibilitaet"_qs, u"Engagement"_qs,       u"Eigenverantwortung"_qs};
    return tags;
}

// The ways an applicant answers "when can you start": typed dates, months, seasons and spans,
// words, each perhaps with a preposition of his own.
const QStringList &startForms()
{
    static const QStringList forms = {u"3 Monate nach Zusage"_qs,   u"KW 14"_qs,
                                      u"kurzfristig"_qs,            u"ab Sommer 2027"_qs,
                                      u"ab März 2027"_qs,           u"ab dem 1. März"_qs,
                                      u"01.03.2027"_qs,             u"sofort"_qs,
                                      u"nach Absprache"_qs,         u"März 2027"_qs,
                                      u"zum nächstmöglichen Zeitpunkt"_qs, u"nach den Sommerferien"_qs,
                                      u"3 Monate nach Kündigung"_qs, u"nach Vereinbarung"_qs,
                                      u"Anfang Mai 2027"_qs,        u"04/2027"_qs};
    return forms;
}

// The employer's sector as typed in the requirements panel, a noun or an adjective's phrase.
// With the words a careful writer puts after "bereits … gearbeitet": a noun that names the sector
// with its article, an abbreviation joined to "Branche".
const QList<std::pair<QString, QString>> &sectors()
{
    static const QList<std::pair<QString, QString>> list = {
        {u"Logistik"_qs, u"in der Logistik"_qs},
        {u"öffentlicher Dienst"_qs, u"im öffentlichen Dienst"_qs},
        {u"Gesundheitswesen"_qs, u"im Gesundheitswesen"_qs},
        {u"IT"_qs, u"in der IT-Branche"_qs},
        {u"Einzelhandel"_qs, u"im Einzelhandel"_qs},
        {u"öffentliche Verwaltung"_qs, u"in der öffentlichen Verwaltung"_qs},
        {u"Baugewerbe"_qs, u"im Baugewerbe"_qs},
        {u"Automobilindustrie"_qs, u"in der Automobilindustrie"_qs},
        {u"Großhandel"_qs, u"im Großhandel"_qs},
        {u"Pharma"_qs, u"in der Pharma-Branche"_qs},
        {u"Hotellerie"_qs, u"in der Hotellerie"_qs},
        {u"Kfz"_qs, u"in der Kfz-Branche"_qs},
    };
    return list;
}

// Keywords of the advert as the wizard's example has them typed: a field, or a proof or
// experience, which is no field ("auf dem Gebiet Exporterfahrung").
const QList<std::pair<QString, bool>> &keywords()
{
    static const QList<std::pair<QString, bool>> list = {
        {u"Kommissionierung"_qs, true}, {u"Exporterfahrung"_qs, false}, {u"Lagerlogistik"_qs, true},
        {u"Staplerschein"_qs, false},   {u"SAP-Kenntnisse"_qs, false},  {u"Zollabwicklung"_qs, true},
        {u"Teamfähigkeit"_qs, false}};
    return list;
}

// The advert's date as typed, or none.
const QStringList &advertDates()
{
    static const QStringList dates = {u"28.11.2026"_qs, u"3.12.2026"_qs, QString()};
    return dates;
}

// The notice periods an employed applicant types: spans, and the day or week the notice ends.
const QStringList &noticeForms()
{
    static const QStringList forms = {u"3 Monate"_qs,          u"6 Wochen zum Quartalsende"_qs, u"einen Monat zum Monatsende"_qs,
                                      u"ab 1. April 2027"_qs,  u"KW 14"_qs,                     u"31.03.2027"_qs,
                                      u"vier Wochen"_qs};
    return forms;
}

// Languages with their levels, the sentence's only source.
const QList<QStringList> &languageAnswers()
{
    static const QList<QStringList> answers = {
        {u"Sprache1=Englisch"_qs, u"WerdegangSprache1=f"_qs},
        {u"Sprache1=Italienisch"_qs, u"WerdegangSprache1=f"_qs, u"Sprache2=Spanisch"_qs, u"WerdegangSprache2=g"_qs},
        {u"Sprache1=Englisch"_qs, u"WerdegangSprache1=g"_qs},
        {u"Sprache1=Französisch"_qs, u"WerdegangSprache1=g"_qs, u"Sprache2=Polnisch"_qs, u"WerdegangSprache2=g"_qs,
         u"Sprache3=Englisch"_qs, u"WerdegangSprache3=k"_qs},
    };
    return answers;
}

// Job titles as the applicant types them: his own form (the sample applicant is a man), the
// advert's title with the genders it addresses, both forms, English.
const QStringList &jobTitles()
{
    static const QStringList titles = {
        u"Key Account Manager (m/w/d)"_qs,  u"Friseur"_qs,             u"Lagerist (w/m/d)"_qs,
        u"Steuerfachangestellte (m/w/d)"_qs, u"Head of Finance (m/f/d)"_qs, u"Bürokaufmann"_qs,
        u"Industriemechaniker"_qs,          u"Pflegefachkraft (m/w/d)"_qs, u"Software Engineer"_qs,
        u"Kaufmännischer Angestellter"_qs,  u"Sales Manager (all genders)"_qs, u"Assistenz der Geschäftsführung (w/m/d)"_qs,
        u"Erzieher*in"_qs,                  u"Koch/Köchin"_qs,               u"Gesundheits- und Krankenpfleger"_qs,
        u"Pflegefachmann"_qs,               u"Medizinischer Fachangestellter"_qs, u"Verkäufer"_qs,
        u"Kaufmann im Einzelhandel"_qs,     u"Fachkraft für Lagerlogistik (m/w/d)"_qs, u"Berufskraftfahrer"_qs,
        u"Elektroniker für Betriebstechnik"_qs, u"Kfz-Mechatroniker (m/w/d)"_qs, u"Bäckereifachverkäufer"_qs,
        u"Sachbearbeiter Buchhaltung"_qs,   u"Verwaltungsfachangestellte (m/w/d)"_qs, u"Altenpfleger"_qs,
        u"Zahnmedizinischer Fachangestellter"_qs, u"Bankkaufmann"_qs, u"Projektleiter (m/w/d)"_qs,
        u"Teamleiter Kundenservice"_qs,     u"Hotelfachmann"_qs,         u"Servicekraft (m/w/d)"_qs,
        u"Reinigungskraft"_qs,              u"Tischler/in"_qs,           u"Anlagenmechaniker SHK"_qs,
        u"Mitarbeiter Empfang (m/w/d)"_qs,  u"Sozialarbeiter"_qs,        u"Heilerziehungspfleger"_qs,
        u"Fachinformatiker für Systemintegration"_qs, u"Personalreferent"_qs, u"Steuerberater (m/w/d)"_qs,
        u"Lehrer für Mathematik"_qs,        u"Physiotherapeut"_qs,       u"Kassierer/in"_qs,
        u"Disponent (m/w/d)"_qs,            u"Maler und Lackierer"_qs,   u"Einkäufer"_qs,
    };
    return titles;
}

// A newspaper as the applicant types it, the article the wizard proposes for it, and the place a
// careful writer names after "in".
struct Newspaper
{
    QString name;
    QString article;
    QString place;
    // A newspaper's date is its issue's ("in der Welt vom 3.12.2026"); any other source's date
    // is the advert's ("Ihre Anzeige vom 3.12.2026 … auf Instagram").
    bool issues = true;
};

const QList<Newspaper> &newspapers()
{
    static const QList<Newspaper> list = {
        {u"Süddeutsche Zeitung"_qs, u"der"_qs, u"in der Süddeutschen Zeitung"_qs},
        {u"Frankfurter Allgemeine Zeitung"_qs, u"der"_qs, u"in der Frankfurter Allgemeinen Zeitung"_qs},
        {u"Die Welt"_qs, u"der"_qs, u"in der „Welt“"_qs},
        {u"Der Tagesspiegel"_qs, u"dem"_qs, u"im Tagesspiegel"_qs},
        {u"Neue Westfälische"_qs, u"der"_qs, u"in der Neuen Westfälischen"_qs},
        {u"Kölner Stadt-Anzeiger"_qs, u"dem"_qs, u"im Kölner Stadt-Anzeiger"_qs},
        {u"Freie Presse"_qs, u"der"_qs, u"in der Freien Presse"_qs},
        {u"Hamburger Abendblatt"_qs, u"dem"_qs, u"im Hamburger Abendblatt"_qs},
        {u"Westdeutsche Allgemeine Zeitung"_qs, u"der"_qs, u"in der Westdeutschen Allgemeinen Zeitung"_qs},
        {u"Sächsische Zeitung"_qs, u"der"_qs, u"in der Sächsischen Zeitung"_qs},
        {u"Rheinische Post"_qs, u"der"_qs, u"in der Rheinischen Post"_qs},
        {u"Die Zeit"_qs, u"der"_qs, u"in der „Zeit“"_qs},
        {u"Handelsblatt"_qs, u"dem"_qs, u"im Handelsblatt"_qs},
        {u"Berliner Morgenpost"_qs, u"der"_qs, u"in der Berliner Morgenpost"_qs},
        {u"Stuttgarter Zeitung"_qs, u"der"_qs, u"in der Stuttgarter Zeitung"_qs},
        {u"Münchner Merkur"_qs, u"dem"_qs, u"im Münchner Merkur"_qs},
        {u"Leipziger Volkszeitung"_qs, u"der"_qs, u"in der Leipziger Volkszeitung"_qs},
        {u"Ruhr Nachrichten"_qs, u"den"_qs, u"in den Ruhr Nachrichten"_qs},
        {u"Badische Neueste Nachrichten"_qs, u"den"_qs, u"in den Badischen Neuesten Nachrichten"_qs},
        {u"Nürnberger Nachrichten"_qs, u"den"_qs, u"in den Nürnberger Nachrichten"_qs},
        {u"Märkische Allgemeine"_qs, u"der"_qs, u"in der Märkischen Allgemeinen"_qs},
        {u"Thüringer Allgemeine"_qs, u"der"_qs, u"in der Thüringer Allgemeinen"_qs},
        {u"Mitteldeutsche Zeitung"_qs, u"der"_qs, u"in der Mitteldeutschen Zeitung"_qs},
        {u"Schwäbische Zeitung"_qs, u"der"_qs, u"in der Schwäbischen Zeitung"_qs},
        {u"Trierischer Volksfreund"_qs, u"dem"_qs, u"im Trierischen Volksfreund"_qs},
        {u"Weser-Kurier"_qs, u"dem"_qs, u"im Weser-Kurier"_qs},
        {u"Ostsee-Zeitung"_qs, u"der"_qs, u"in der Ostsee-Zeitung"_qs},
        {u"Hessische/Niedersächsische Allgemeine"_qs, u"der"_qs, u"in der Hessischen/Niedersächsischen Allgemeinen"_qs},
        {u"Allgemeine Zeitung"_qs, u"der"_qs, u"in der Allgemeinen Zeitung"_qs},
        {u"Südkurier"_qs, u"dem"_qs, u"im Südkurier"_qs},
        {u"Die Rheinpfalz"_qs, u"der"_qs, u"in der Rheinpfalz"_qs},
        {u"Neue Osnabrücker Zeitung"_qs, u"der"_qs, u"in der Neuen Osnabrücker Zeitung"_qs},
        {u"Lübecker Nachrichten"_qs, u"den"_qs, u"in den Lübecker Nachrichten"_qs},
        {u"Schwarzwälder Bote"_qs, u"dem"_qs, u"im Schwarzwälder Boten"_qs},
        // Sources that are no newspaper, with the article the applicant picks for them.
        {u"Agentur für Arbeit"_qs, u"der"_qs, u"bei der Agentur für Arbeit"_qs, false},
        {u"Jobbörse der Agentur für Arbeit"_qs, u"der"_qs, u"in der Jobbörse der Agentur für Arbeit"_qs, false},
        {u"Jobcenter Kreis Gütersloh"_qs, u"dem"_qs, u"beim Jobcenter Kreis Gütersloh"_qs, false},
        {u"Schwarzes Brett der Hochschule"_qs, u"dem"_qs, u"am Schwarzen Brett der Hochschule"_qs, false},
        {u"Schwarzes Brett"_qs, u"dem"_qs, u"am Schwarzen Brett"_qs, false},
        {u"StepStone"_qs, QString(), u"auf StepStone"_qs, false},
        {u"Indeed"_qs, u"der"_qs, u"auf Indeed"_qs, false},
        {u"XING"_qs, QString(), u"auf XING"_qs, false},
        {u"LinkedIn"_qs, QString(), u"auf LinkedIn"_qs, false},
        {u"meinestadt.de"_qs, QString(), u"auf meinestadt.de"_qs, false},
        {u"Berufsinformationszentrum"_qs, u"dem"_qs, u"im Berufsinformationszentrum"_qs, false},
        {u"IHK-Lehrstellenbörse"_qs, u"der"_qs, u"in der IHK-Lehrstellenbörse"_qs, false},
        {u"Ausbildungsmesse Bielefeld"_qs, u"der"_qs, u"auf der Ausbildungsmesse Bielefeld"_qs, false},
        {u"Arbeitsagentur"_qs, u"der"_qs, u"bei der Arbeitsagentur"_qs, false},
        {u"Handwerkskammer Dortmund"_qs, u"der"_qs, u"bei der Handwerkskammer Dortmund"_qs, false},
        {u"Homepage der Stadt Bielefeld"_qs, u"der"_qs, u"auf der Homepage der Stadt Bielefeld"_qs, false},
        {u"Kleinanzeigen"_qs, QString(), u"auf Kleinanzeigen"_qs, false},
        {u"Facebook"_qs, QString(), u"auf Facebook"_qs, false},
        {u"Instagram"_qs, QString(), u"auf Instagram"_qs, false},
        {u"Azubiyo"_qs, QString(), u"auf Azubiyo"_qs, false},
        {u"Gemeindeblatt Steinhagen"_qs, u"dem"_qs, u"im Gemeindeblatt Steinhagen"_qs},
        {u"Westfalen-Blatt"_qs, u"dem"_qs, u"im Westfalen-Blatt"_qs},
    };
    return list;
}

// Regions as typed, and as they stand after "Mein Einsatzgebiet ist".
const QList<std::pair<QString, QString>> &regions()
{
    static const QList<std::pair<QString, QString>> list = {
        {u"Rhein-Neckar-Raum"_qs, u"der Rhein-Neckar-Raum"_qs},
        {u"Ruhrgebiet"_qs, u"das Ruhrgebiet"_qs},
        {u"Norddeutschland"_qs, u"Norddeutschland"_qs},
        {u"Großraum München"_qs, u"der Großraum München"_qs},
        {u"Region Hannover"_qs, u"die Region Hannover"_qs},
        {u"Landkreis Erding"_qs, u"der Landkreis Erding"_qs},
        {u"Saarland"_qs, u"das Saarland"_qs},
        {u"Bayern"_qs, u"Bayern"_qs},
        {u"DACH-Region"_qs, u"die DACH-Region"_qs},
        {u"Rhein-Main-Gebiet"_qs, u"das Rhein-Main-Gebiet"_qs},
        {u"Nordrhein-Westfalen"_qs, u"Nordrhein-Westfalen"_qs},
        {u"Schwarzwald"_qs, u"der Schwarzwald"_qs},
        {u"Innenstadt"_qs, u"die Innenstadt"_qs},
        {u"Altstadt"_qs, u"die Altstadt"_qs},
        {u"Raum Bielefeld"_qs, u"der Raum Bielefeld"_qs},
        {u"Kreis Gütersloh"_qs, u"der Kreis Gütersloh"_qs},
        {u"Ostwestfalen-Lippe"_qs, u"Ostwestfalen-Lippe"_qs},
        {u"Stadtgebiet"_qs, u"das Stadtgebiet"_qs},
        {u"Münsterland"_qs, u"das Münsterland"_qs},
        {u"Emsland"_qs, u"das Emsland"_qs},
        {u"Region Stuttgart"_qs, u"die Region Stuttgart"_qs},
        {u"Hamburg"_qs, u"Hamburg"_qs},
        {u"Süddeutschland"_qs, u"Süddeutschland"_qs},
        {u"Europa"_qs, u"Europa"_qs},
        {u"Landkreis Gütersloh"_qs, u"der Landkreis Gütersloh"_qs},
        {u"Großraum Hamburg"_qs, u"der Großraum Hamburg"_qs},
    };
    return list;
}

// Fields of work as typed, and as they stand after "Mein Tätigkeitsfeld ist".
const QList<std::pair<QString, QString>> &fieldsOfWork()
{
    static const QList<std::pair<QString, QString>> list = {
        {u"Finanzbuchhaltung"_qs, u"die Finanzbuchhaltung"_qs},
        {u"Vertrieb"_qs, u"der Vertrieb"_qs},
        {u"Controlling"_qs, u"das Controlling"_qs},
        {u"Personalwesen"_qs, u"das Personalwesen"_qs},
        {u"Lohn- und Gehaltsabrechnung"_qs, u"die Lohn- und Gehaltsabrechnung"_qs},
        {u"Technischer Vertrieb"_qs, u"der Technische Vertrieb"_qs},
        {u"Kundenservice"_qs, u"der Kundenservice"_qs},
        {u"Einkauf"_qs, u"der Einkauf"_qs},
        {u"Qualitätssicherung"_qs, u"die Qualitätssicherung"_qs},
        {u"Lagerlogistik"_qs, u"die Lagerlogistik"_qs},
        {u"Pflege"_qs, u"die Pflege"_qs},
        {u"Intensivstation"_qs, u"die Intensivstation"_qs},
        {u"Notaufnahme"_qs, u"die Notaufnahme"_qs},
        {u"Gastronomie"_qs, u"die Gastronomie"_qs},
        {u"Einzelhandel"_qs, u"der Einzelhandel"_qs},
        {u"Außendienst"_qs, u"der Außendienst"_qs},
        {u"Innendienst"_qs, u"der Innendienst"_qs},
        {u"Rechnungswesen"_qs, u"das Rechnungswesen"_qs},
        {u"Marketing"_qs, u"das Marketing"_qs},
        {u"Kundenbetreuung"_qs, u"die Kundenbetreuung"_qs},
        {u"Produktion"_qs, u"die Produktion"_qs},
        {u"Instandhaltung"_qs, u"die Instandhaltung"_qs},
        {u"Logistik"_qs, u"die Logistik"_qs},
        {u"Buchhaltung"_qs, u"die Buchhaltung"_qs},
    };
    return list;
}

// What varies from letter to letter, and in how many values.
enum Dimension
{
    Style,
    Quality,
    Start,
    StartRoute,
    Languages,
    Title,
    Licence,
    Offer,
    Leading,
    Length,
    Paper,
    Region,
    Notice,
    Apprenticeships,
    Rated,
    AdvertDate,
    Age,
    Employer,
    Course,
    Task,
    Study,
    Knowledge,
    Amount,
    Background,
    Dimensions
};
// A job rated first, last or none of them (three times, so that each meets every style and every
// answer on leading).
const int kValues[Dimensions] = {6,  11, int(startForms().size()), 4, 4, int(jobTitles().size()), 2, 2, 3, 5,
                                 int(newspapers().size()), int(std::max(regions().size(), fieldsOfWork().size())), int(noticeForms().size()), 2, 5, 3, 3,
                                 int(typedvalues::employers().size()), int(typedvalues::courses().size()),
                                 int(typedvalues::tasks().size()), int(typedvalues::studySubjects().size()),
                                 int(typedvalues::knowledge().size()), int(typedvalues::amounts().size()), 3};

// What the applicant brings besides the CV's apprenticeship: a degree, a rated internship, or
// nothing more.
enum Background { Graduate, Intern, Trained };

// One letter's answers: the kind, the style of each section, a quality profile (one quality
// ticked, all of them, or none), a start form, languages and a licence of one or several classes,
// the newspaper, region, field and job title as an applicant types them.
struct Case
{
    Kind kind = Kind::Offer;
    Language language = Language::German;
    std::array<int, Dimensions> pick{};

    int style() const { return pick[Style]; }
    int quality() const { return pick[Quality]; } // 9: all, 10: none
    // A pupil has no notice to give: he answers with his school's end where an adult names
    // his notice.
    QString start() const
    {
        const QString form = startForms().at(pick[Start]);
        return pupil() && form.contains(u"Kündigung"_qs) ? u"nach den Abschlussprüfungen"_qs : form;
    }
    int styleOf(int section) const { return (style() + section) % 6; }
    bool pupil() const { return kind == Kind::Apprenticeship || kind == Kind::Internship; }
    bool leading() const { return kind == Kind::Management && pick[Leading] != 2; }
    int length() const { return pick[Length] == 4 ? 1 : 0; }
    bool offer() const { return kind == Kind::Offer || ((pupil() || kind == Kind::Management) && pick[Offer] == 0); }
    const Newspaper &newspaper() const { return newspapers().at(pick[Paper]); }
    const std::pair<QString, QString> &region() const { return regions().at(pick[Region] % regions().size()); }
    const std::pair<QString, QString> &field() const
    {
        return fieldsOfWork().at(pick[Region] % fieldsOfWork().size());
    }

    const typedvalues::Value &employer() const { return typedvalues::employers().at(pick[Employer]); }
    const typedvalues::Value &course() const { return typedvalues::courses().at(pick[Course]); }
    const typedvalues::Value &task() const { return typedvalues::tasks().at(pick[Task]); }
    const typedvalues::Value &study() const { return typedvalues::studySubjects().at(pick[Study]); }
    const typedvalues::Value &knowledge() const { return typedvalues::knowledge().at(pick[Knowledge]); }
    const QString &amount() const { return typedvalues::amounts().at(pick[Amount]); }
    int background() const { return pick[Background]; }

    QString name() const
    {
        QStringList picks;
        for (const int p : pick)
            picks << QString::number(p);
        return QStringLiteral("%1, %2, answers %3 (start \"%4\", %5, \"%6\")")
            .arg(QString::fromLatin1(kindName(kind)), QString::fromLatin1(languageName(language)), picks.join(u' '), start(),
                 newspaper().name, jobTitles().at(pick[Title]));
    }
};

void apply(const Case &c, Letter &l)
{
    Bewerbungsdaten r = SampleApplication::record();
    static const QStringList ages = {QString(), u"53"_qs, u"58"_qs};
    QStringList answers = {
        u"Firmenname=Nordwerk GmbH"_qs, u"Ansprech=j"_qs, u"Geschlecht=Frau"_qs, u"Anrede=Meier"_qs,
        u"StellenAngebotZ=j"_qs, u"Zeitung="_qs + c.newspaper().name, u"Artikel="_qs + c.newspaper().article,
        u"Anzeigendatum="_qs + advertDates().at(c.pick[AdvertDate]),
        u"Branche="_qs + sectors().at(c.pick[Task] % sectors().size()).first,
        u"FirmaFachwissen1="_qs + keywords().at(c.pick[Knowledge] % keywords().size()).first, u"Eignung=j"_qs, u"Gehaltsvorstellung=j"_qs, u"Gehalt="_qs + c.amount(), u"Vertraulich=j"_qs, u"Grund=1"_qs,
        u"WerdegangAusbildung1=j"_qs, u"FlagWerdegangTaetigkeit=1"_qs,
        u"Einleitungssatz1="_qs, u"Einleitungssatz2="_qs, u"Einleitungssatz="_qs,
        u"Bereich="_qs + c.region().first, u"Gebiet="_qs + c.field().first, u"Aufgabe="_qs + c.task().typed,
        u"FirmaForderung1=Teamarbeit"_qs, u"FirmaForderung2=Sorgfalt"_qs, u"Alter="_qs + ages.at(c.pick[Age]),
    };
    // The first job, the most recent one or none rated important.
    if (c.pick[Rated] < 2)
        answers << (c.pick[Rated] == 0 ? u"WerdegangTaetigkeit1=j"_qs : u"WerdegangTaetigkeit5=j"_qs);
    // One apprenticeship (the CV's) or a second one.
    if (c.pick[Apprenticeships] == 1)
        answers << u"AusbildungBezeichnung2=Bürokaufmann"_qs << u"Ausbildungsstelle2=Gärtnerei Grünwald"_qs
                << u"WerdegangAusbildung2=j"_qs;
    const bool offer = c.offer();
    answers << (offer ? u"StellenAngebot=j"_qs : u"StellenAngebot=n"_qs);
    answers << u"Einleitung=%1"_qs.arg(offer ? 0 : 1 + c.style() % 2);
    answers << u"Beruf="_qs + jobTitles().at(c.pick[Title]);
    // The qualities: the profile's one ticked, every other answered "nein".
    for (qsizetype q = 0; q < qualityTags().size(); ++q)
        answers << qualityTags().at(q) + (c.quality() == q || c.quality() == 9 ? u"=j"_qs : u"=n"_qs);
    // The start: free at a typed date, free at once, or (pupils) still at school with a date.
    if (c.pick[StartRoute] == 3) {
        answers << u"JetzigeStelle=n"_qs << u"Frei=j"_qs;
    } else if (c.pupil() && c.pick[StartRoute] == 2) {
        answers << u"JetzigeStelle=j"_qs << u"Frist="_qs + c.start();
    } else if (c.pick[StartRoute] == 2) {
        answers << u"JetzigeStelle=j"_qs << u"Frist="_qs + noticeForms().at(c.pick[Notice]);
    } else {
        answers << u"JetzigeStelle=n"_qs << u"Frei=n"_qs << u"Arbeitsbeginn="_qs + c.start();
    }
    answers << languageAnswers().at(c.pick[Languages]);
    answers << u"Führerschein=j"_qs << (c.pick[Licence] ? u"Führerscheinklasse=B, BE, C1"_qs : u"Führerscheinklasse=B"_qs);
    answers << u"Reise=j"_qs << u"ReiseBereitschaft=j"_qs;
    if (c.style() % 2)
        answers << u"Umzug=j"_qs << u"UmzugsBereitschaft=j"_qs;
    answers << u"LeitendTätigFlag=%1"_qs.arg(c.leading() ? 1 : 2);
    // Each section its own style, each style once in six letters.
    const char *const styled[] = {"VarianteEigenschaften", "VarianteSprache", "VarianteGehalt", "VarianteArbeitsBeginn",
                                  "VarianteAbschlusssatz", "VarianteStellenangebot", "VarianteGrund", "VarianteSonstiges",
                                  "VarianteReise", "VarianteStellen", "VarianteStellenbeschreibung"};
    for (int section = 0; section < int(std::size(styled)); ++section)
        answers << QString::fromLatin1(styled[section]) + u"=" + QString::number(c.styleOf(section));
    for (const QString &answer : std::as_const(answers)) {
        if (!LetterWizardFields::set(r, answer.section(u'=', 0, 0), answer.section(u'=', 1)))
            qFatal("unknown answer %s", qPrintable(answer));
    }
    // The CV's values of every kind as applicants type them: every job at the employer, the
    // course, the degree or the internship, the knowledge.
    for (int n = 0; n < 5; ++n)
        r.*LetterFields::Stelle[n] = c.employer().typed;
    r.Ausbildungsstelle1 = c.employer().typed;
    r.Weiterbildung1 = c.course().typed;
    r.WerdegangWeiterbildung1 = u"j"_qs;
    r.SonstigeKenntnis1 = c.knowledge().typed;
    r.FlagSonstigekenntnisse1 = 1;
    if (c.background() == Graduate) {
        r.Flagstudium1 = 1;
        r.Studium1 = c.study().typed;
        r.Uni1 = u"Universität Kassel"_qs;
        r.StOrt1 = u"Kassel"_qs;
        r.WerdegangStudium1 = u"j"_qs;
    } else if (c.background() == Intern) {
        r.BerufsPraktikumBezeichnung1 = u"Praktikant im Einkauf"_qs;
        r.WerdegangBerufspraktikum1 = u"j"_qs;
    }
    r.BerufsArt = qint16(c.kind == Kind::Management ? 3 : c.pupil() ? 0 : c.style() % 3);
    r.BerufsSegment = qint16(c.pupil() ? c.style() : 0);
    l.state.record = r;
    l.state.SchuelerversionFlag = c.pupil() ? 1 : 0;
    l.state.PraktikumFlag = c.kind == Kind::Internship ? 1 : 0;
    l.state.benutzerCfg.TextvarianteSelbstsicher = qint16(c.style() % 2);
    l.state.app.TextlaengeAnschreiben = qint16(c.length());
    l.state.app.outputLanguage.AusgabeSprache = c.language == Language::German ? QString() : u"EN"_qs;
}

// The applicant's own texts stand for themselves and are replaced by a mark; the start of work
// and the licence classes are not: the letter puts them in its own words; nor is the article
// chosen for the source, a word of every sentence.
QString withUserTextsMarked(QString text, const Bewerbungsdaten &r)
{
    QStringList values;
    for (const FieldInfo &field : fieldTable()) {
        if (!field.text || field.tag == u"Arbeitsbeginn" || field.tag == u"Frist" || field.tag == u"Führerscheinklasse"
            || field.tag == u"Artikel")
            continue;
        const QString value = (r.*field.text).trimmed();
        if (value.size() > 1)
            values << value;
    }
    // Tasks typed as a list stand in an English sentence item by item, without a German article
    // typed before them.
    static const QRegularExpression joint(u",\\s*|\\s+und\\s+|\\s+sowie\\s+"_qs);
    static const QRegularExpression germanArticle(u"^(die|der|das|den)\\s+"_qs, QRegularExpression::CaseInsensitiveOption);
    for (const QString &item : r.Aufgabe.split(joint, Qt::SkipEmptyParts)) {
        if (item.trimmed().size() > 1 && !item.trimmed().endsWith(u'-'))
            values << item.trimmed() << item.trimmed().remove(germanArticle);
    }
    // An employer typed as a body and its unit ("Kreis Gütersloh, Gesundheitsamt") is named
    // unit first in English.
    for (int n = 0; n < 10; ++n) {
        for (const QString &part : (r.*LetterFields::Stelle[n]).split(u',', Qt::SkipEmptyParts)) {
            if (part.trimmed().size() > 1)
                values << part.trimmed();
        }
    }
    // A job title stands in the letter's sentences without the genders the advert addresses.
    static const QRegularExpression gendersAddressed(u"\\s*\\(([mwdf](/[mwdf]){1,2}|all genders)\\)"_qs);
    if (const QString title = QString(r.Beruf).remove(gendersAddressed).trimmed(); title != r.Beruf.trimmed() && title.size() > 1)
        values << title;
    std::sort(values.begin(), values.end(), [](const QString &a, const QString &b) { return a.size() > b.size(); });
    // The letters share most of their answers: each value's pattern is made once.
    static QHash<QString, QRegularExpression> patterns;
    for (const QString &value : std::as_const(values)) {
        if (!text.contains(value))
            continue;
        auto it = patterns.find(value);
        if (it == patterns.end())
            it = patterns.insert(value, QRegularExpression(u"(?<![\\p{L}\\d])" + QRegularExpression::escape(value)
                                                           + u"(?![\\p{L}\\d])"));
        text.replace(*it, QStringLiteral("§"));
    }
    return text;
}

// The body from the salutation to the greeting, one sentence an item.
QStringList bodySentences(const QString &plain)
{
    static const QRegularExpression salutation(u"^(Sehr geehrte|Guten Tag|Dear )"_qs, QRegularExpression::MultilineOption);
    static const QRegularExpression greeting(u"^(Mit freundlich|Sincerely)"_qs, QRegularExpression::MultilineOption);
    const qsizetype from = plain.indexOf(salutation);
    const qsizetype to = plain.indexOf(greeting, std::max<qsizetype>(0, from));
    if (from < 0 || to < 0)
        return {};
    QString body = plain.mid(from, to - from);
    body = body.mid(body.indexOf(u'\n') + 1);
    static const QRegularExpression end(u"(?<=[.!?])\\s+|\\n\\s*\\n"_qs);
    QStringList sentences;
    for (const QString &s : body.split(end, Qt::SkipEmptyParts)) {
        if (!s.simplified().isEmpty())
            sentences << s.simplified();
    }
    return sentences;
}

// A claim and the answers that give it.
struct Claim
{
    const char *what;
    QRegularExpression words;
    std::function<bool(const Case &, const Bewerbungsdaten &)> given;
};

bool ticked(const Bewerbungsdaten &r, const QString &tag)
{
    return LetterWizardFields::text(r, tag) == u"j";
}

const QList<Claim> &claims()
{
    static const QList<Claim> list = {
        {"length of leading", QRegularExpression(u"langjährig|many years|long-standing|years of leading"_qs),
         [](const Case &, const Bewerbungsdaten &) { return false; }},
        {"people skills not ticked",
         QRegularExpression(u"Umgang mit Menschen|mit Menschen umgehen|Mit Menschen gehe|communicat|people skills"_qs),
         [](const Case &c, const Bewerbungsdaten &r) {
             // A pupil's sector of people tells his motive.
             return ticked(r, u"Geschick"_qs) || ticked(r, u"Verhandlung"_qs) || (c.pupil() && c.style() >= 4);
         }},
        {"assertiveness not ticked", QRegularExpression(u"Durchsetzung|durchsetzen|durchgesetzt|assertive|perseverance"_qs),
         [](const Case &, const Bewerbungsdaten &r) { return ticked(r, u"Durchsetzung"_qs); }},
        {"commitment not ticked", QRegularExpression(u"[Pp]ersonal commitment"_qs),
         [](const Case &, const Bewerbungsdaten &r) { return ticked(r, u"Engagement"_qs); }},
        {"responsibility not ticked", QRegularExpression(u"[Aa]ssuming responsibility"_qs),
         [](const Case &, const Bewerbungsdaten &r) { return ticked(r, u"Eigenverantwortung"_qs); }},
        {"reliability not ticked", QRegularExpression(u"[Bb]eing reliable"_qs),
         [](const Case &, const Bewerbungsdaten &r) { return ticked(r, u"Zuverlaessigkeit"_qs); }},
        {"contact abroad from a language level",
         QRegularExpression(u"ausländisch|Ausland|anderen Ländern|abroad|foreign (business )?partners"_qs),
         [](const Case &, const Bewerbungsdaten &) { return false; }},
        {"apprenticeship in an internship letter", QRegularExpression(u"Ausbildung|Auszubildend|apprentice"_qs),
         [](const Case &c, const Bewerbungsdaten &) { return c.kind != Kind::Internship; }},
        // "Waren Sie bereits in leitender Funktion tätig?" answered "Nein".
        {"leading without a leading answer",
         QRegularExpression(u"leitende[rn]? Funktion|Leitungstätigkeit|Führungskompetenz|leading position"_qs),
         [](const Case &c, const Bewerbungsdaten &) { return c.leading(); }},
        // Every applicant's CV holds jobs: his practice is no longer to come.
        {"practice still to gain with jobs in the CV", QRegularExpression(u"durch die Praxis ergänzen"_qs),
         [](const Case &, const Bewerbungsdaten &) { return false; }},
        {"organisational strength, which no answer gives", QRegularExpression(u"Organisationsstärke"_qs),
         [](const Case &, const Bewerbungsdaten &) { return false; }},
        {"appearance not ticked", QRegularExpression(u"Auftreten"_qs),
         [](const Case &, const Bewerbungsdaten &r) { return ticked(r, u"Auftreten"_qs); }},
        {"manners not ticked", QRegularExpression(u"Umgangsformen"_qs),
         [](const Case &, const Bewerbungsdaten &r) { return ticked(r, u"Umgangsformen"_qs); }},
        {"German reliability not ticked", QRegularExpression(u"Zuverlässigkeit|zuverlässig"_qs),
         [](const Case &, const Bewerbungsdaten &r) { return ticked(r, u"Zuverlaessigkeit"_qs); }},
        // The age sentence speaks of flexibility in its own words.
        {"flexibility not ticked", QRegularExpression(u"(?<!Einsatzbereitschaft, )Flexibilität|flexibel"_qs),
         [](const Case &, const Bewerbungsdaten &r) { return ticked(r, u"Flexibilitaet"_qs); }},
        {"German commitment not ticked", QRegularExpression(u"Engagement|engagiert"_qs),
         [](const Case &, const Bewerbungsdaten &r) { return ticked(r, u"Engagement"_qs); }},
        {"German responsibility not ticked", QRegularExpression(u"Eigenverantwortung|eigenverantwortlich"_qs),
         [](const Case &, const Bewerbungsdaten &r) { return ticked(r, u"Eigenverantwortung"_qs); }},
        // A pupil seeks a place to learn.
        {"career goal in a pupil's letter", QRegularExpression(u"career goal|your customers"_qs),
         [](const Case &c, const Bewerbungsdaten &) { return !c.pupil(); }},
    };
    return list;
}

// What the answers ticked is written (German letters, where the qualities have their paragraph).
const QList<std::pair<QString, QRegularExpression>> &qualityWords()
{
    static const QList<std::pair<QString, QRegularExpression>> words = {
        {u"Geschick"_qs, QRegularExpression(u"Umgang mit Menschen|mit Menschen umgehen|Mit Menschen|mit Menschen umgegangen"_qs)},
        {u"Verhandlung"_qs, QRegularExpression(u"Umgang mit Menschen|mit Menschen umgehen|Mit Menschen|mit Menschen umgegangen"_qs)},
        {u"Durchsetzung"_qs, QRegularExpression(u"Durchsetzungsvermögen|durchsetzen|durchgesetzt"_qs)},
        {u"Auftreten"_qs, QRegularExpression(u"Auftreten"_qs)},
        {u"Umgangsformen"_qs, QRegularExpression(u"Umgangsformen"_qs)},
        {u"Zuverlaessigkeit"_qs, QRegularExpression(u"Zuverlässigkeit|zuverlässig"_qs)},
        {u"Flexibilitaet"_qs, QRegularExpression(u"Flexibilität|flexibel"_qs)},
        {u"Engagement"_qs, QRegularExpression(u"Engagement|engagiert"_qs)},
        {u"Eigenverantwortung"_qs, QRegularExpression(u"Eigenverantwortung|eigenverantwortlich"_qs)},
    };
    return words;
}

// Wordings a native reader corrects wherever they stand.
const QList<std::pair<const char *, QRegularExpression>> &wrongWordings()
{
    static const QList<std::pair<const char *, QRegularExpression>> list = {
        {"licence classes as one class", QRegularExpression(u"der Klasse [^ .;]+,"_qs)},
        {"knowledge of leading without article", QRegularExpression(u"hinsichtlich leitender"_qs)},
        {"the applicant adjusts the salary", QRegularExpression(u"Gehalt fair anzupassen"_qs)},
        {"\"schwer fallen\"", QRegularExpression(u"schwer fallen"_qs)},
        {"\"Sprachenkenntnisse\"", QRegularExpression(u"Sprachenkenntnisse"_qs)},
        {"\"solide kann\"", QRegularExpression(u"solide kann"_qs)},
        {"\"short-term\"", QRegularExpression(u"short-term"_qs)},
        {"calendar week without its preposition", QRegularExpression(u"(?<!der |ab |in |bis )\\bKW ?\\d"_qs)},
        {"a day the notice ends read as a period",
         QRegularExpression(u"Kündigungsfrist,? (von|die) (ab |zum |in der |am |KW|\\d{1,2}\\.)"_qs)},
        {"\"Basis\" without its article", QRegularExpression(u"ist (immer )?(erforderliche )?Basis"_qs)},
        {"age as a bare number", QRegularExpression(u"Mein Alter von"_qs)},
        {"\"fehlende Qualifikation\"", QRegularExpression(u"fehlende Qualifikation"_qs)},
        {"each apprenticeship its own words", QRegularExpression(u"Ausbildung als [^.]* und meine Ausbildung als"_qs)},
        {"a region called a field", QRegularExpression(u"specialized in the field of"_qs)},
        {"\"MUSS\" in capitals", QRegularExpression(u"\\bMUSS\\b"_qs)},
        {"a date \"of\" a source that has no issues",
         QRegularExpression(u"advertised (on|through) [^.]* of \\d"_qs)},
        {"three clauses chained with \"und\"",
         QRegularExpression(u"(bringe ich (immer |gerne )?ein|übernehme ich gerne|bin ich gewohnt) und [^.]* und "_qs)},
        {"the English challenge of \"fields of activities and issues\"", QRegularExpression(u"activities and issues"_qs)},
        {"\"Mrs.\"", QRegularExpression(u"\\bMrs\\."_qs)},
        // An English reader counts no weeks: a start is the week's date.
        {"a calendar week in English", QRegularExpression(u"\\bcalendar week\\b"_qs)},
        {"an agreement wished for as a time", QRegularExpression(u"Es wäre schön, wenn ich [^.]* nach (Absprache|Vereinbarung)"_qs)},
        {"a future arrangement in the present", QRegularExpression(u"\\bI am glad to agree\\b"_qs)},
        {"the stilted \"in the occupation of\"", QRegularExpression(u"in the occupation of"_qs)},
        {"a degree \"at\" its university, \"experience and practice\"",
         QRegularExpression(u"my degree in [^.]* at the |experience and practice"_qs)},
        {"a list of nouns and gerunds", QRegularExpression(u"assuming responsibility|being reliable"_qs)},
        {"customers for any employer", QRegularExpression(u"you and your customers"_qs)},
        // One has or brings a skill; one does not "present" it.
        {"a skill \"presented\"", QRegularExpression(u"\\bI present\\b"_qs)},
        // The German "Dann" after a question is "If so".
        {"\"Then\" after a question", QRegularExpression(u"\\? Then I\\b"_qs)},
        {"the blunt unsolicited opening", QRegularExpression(u"well-known firm and surely always need good workers"_qs)},
        // A careful writer puts a comma between two main clauses joined by "and".
        {"no comma between two main clauses", QRegularExpression(u"\\b(interesting|for me) and I am sure\\b"_qs)},
        // Small numbers are words in running text.
        {"a small number as digits", QRegularExpression(u"\\b([1-9]|1[0-2]) (days?|weeks?|months?|years?)\\b"_qs)},
        // Available from that week on, not only during it.
        {"a calendar week as the only week", QRegularExpression(u"\\bin der KW ?\\d"_qs)},
        {"\"vorgestellt\" without its complement", QRegularExpression(u"schon immer vorgestellt"_qs)},
        {"\"schon immer\" with the present", QRegularExpression(u"schon immer Spaß macht\\b"_qs)},
        {"\"diese Tätigkeitsart\" pointing to no job", QRegularExpression(u"diese Tätigkeitsart"_qs)},
        // Every applicant typed a title: the opening names the job, so that a later "diese
        // Tätigkeit" has it to point back to.
        {"an opening that names no job though one was typed",
         QRegularExpression(u"geeigneter Arbeitsplatz|geeignete Position|Anstellung (bei Ihnen|in Ihrem Hause) geweckt|"
                            u"eine solche (verantwortungsvolle )?(Tätigkeit|Führungsfunktion)"_qs)},
        {"a new sphere already \"found\", and an aim never named",
         QRegularExpression(u"gefunden habe, und würde|für dieses Ziel einsetzen"_qs)},
        // "Ab Anfang Mai stehe ich zur Verfügung": available from then on, not only then.
        {"a start in \"zur Verfügung stehen\" without \"ab\"",
         QRegularExpression(u"stehe Ihnen (Anfang|Mitte|Ende|im|in der) [^.]*zur Verfügung"_qs)},
        {"\"oder besser\" for \"oder sogar\"", QRegularExpression(u"oder besser übertreffen"_qs)},
        {"a past participle with present tasks", QRegularExpression(u"erledigten Hauptaufgaben umfassen"_qs)},
        {"requirements quoted as \"Punkte\"", QRegularExpression(u"Die Punkte „"_qs)},
        {"a language mastered as the reason to learn more", QRegularExpression(u"zumal ich [^.]* fließend beherrsche"_qs)},
        // A pupil's wish is the trade the opening named, not the internship told since.
        {"\"diese berufliche Tätigkeit\" after an internship", QRegularExpression(u"diese berufliche Tätigkeit"_qs)},
        {"\"Wirkungskreis, bei dem\"", QRegularExpression(u"Wirkungskreis suche, bei dem"_qs)},
        {"a plural verb after \"Eine meiner\"", QRegularExpression(u"Eine meiner \\p{L}+ sind"_qs)},
        {"straight quotes", QRegularExpression(u"(^|[\\s(])['\"][^'\"\\n]{1,60}['\"](?=[\\s.,;:!?)]|$)"_qs)},
        // "Über ... würde ich mich freuen und stehe ...": the subject of the second clause is
        // left out after an inverted first one.
        {"subject left out after an inverted clause",
         QRegularExpression(u"(^|[.!?] |\\n)(?!Ich )[^,;.!?]*\\b\\p{L}+ ich\\b[^,;.!?]* und "
                            u"(stehe|hoffe|freue|bin|habe|setze|wende|würde|möchte|kann|werde|bringe|verfüge|sehe|lege)\\b"_qs)},
    };
    return list;
}

// Words that follow "zum" and name a point in time.
bool dateAfterZum(const QString &rest)
{
    static const QRegularExpression date(u"^(\\d{1,2}\\.|nächst|frühestmöglich|gewünschten|Monatsende|Quartalsende|"
                                         u"Jahresende|Halbjahresende|Monatsletzten|Schuljahresende|Kennenlernen)"_qs);
    return date.match(rest).hasMatch();
}

// How often each check that needs its sentence in the letter found one to read.
using Exercised = QHash<QString, int>;

// The faults a careful reader finds; empty when none.
QStringList faults(const Case &c, const QString &plain, const Bewerbungsdaten &r, Exercised &exercised)
{
    if (plain.isEmpty())
        return {QStringLiteral("no letter")};
    QStringList found;
    const auto around = [](const QString &text, qsizetype at, qsizetype length) -> QString {
        const qsizetype from = std::max<qsizetype>(0, at - 50);
        return u"…"_qs + text.mid(from, at - from + length + 50).replace(u'\n', u'¶') + u"…"_qs;
    };
    static const QRegularExpression translatedSpan(u"EN\\[[^\\]]*\\]"_qs);
    QString untranslated = plain;
    untranslated.replace(translatedSpan, QStringLiteral("§"));
    const QString marked = withUserTextsMarked(untranslated, r);

    for (const Claim &claim : claims()) {
        if (claim.given(c, r))
            continue;
        if (const auto m = claim.words.match(marked); m.hasMatch())
            found << QString::fromLatin1(claim.what) + u": "_qs + around(marked, m.capturedStart(), m.capturedLength());
    }
    const bool german = c.language == Language::German;
    if (german && !c.pupil() && c.length() == 0) {
        for (const auto &[tag, words] : qualityWords()) {
            if (ticked(r, tag) && !words.match(marked).hasMatch())
                found << u"ticked quality not written: "_qs + tag;
        }
    }
    for (const auto &[what, words] : wrongWordings()) {
        if (const auto m = words.match(marked); m.hasMatch())
            found << QString::fromLatin1(what) + u": "_qs + around(marked, m.capturedStart(), m.capturedLength());
    }
    if (german) {
        static const QRegularExpression zum(u"\\bzum ([^ ]+)"_qs);
        for (auto it = zum.globalMatch(marked); it.hasNext();) {
            const auto m = it.next();
            // "Weiterbildung zum Bilanzbuchhalter": a role, no date.
            const QString before = marked.left(m.capturedStart());
            if (!dateAfterZum(m.captured(1)) && !m.captured(1).startsWith(u'§') && !before.endsWith(u"Weiterbildung "_qs)
                && !before.endsWith(u"habe ich mich "_qs))
                found << u"\"zum\" before no date: "_qs + around(marked, m.capturedStart(), m.capturedLength());
        }
    } else {
        static const QRegularExpression word(u"\\p{L}+"_qs);
        for (auto it = word.globalMatch(marked); it.hasNext();) {
            const auto m = it.next();
            if (isGermanWordOfTheProgram(m.captured())) {
                found << u"German word \""_qs + m.captured() + u"\" in an English letter: "_qs
                             + around(marked, m.capturedStart(), m.capturedLength());
                break;
            }
        }
    }

    // No phrase of three words or more twice within a sentence and the next.
    const QStringList sentences = bodySentences(marked);
    static const QRegularExpression letters(u"[\\p{L}§]+"_qs);
    QList<QStringList> words;
    for (const QString &sentence : sentences) {
        QStringList list;
        for (auto it = letters.globalMatch(sentence); it.hasNext();)
            list << it.next().captured().toLower();
        words << list;
    }
    for (qsizetype i = 0; i < sentences.size(); ++i) {
        const QStringList both = words.at(i) + (i + 1 < words.size() ? words.at(i + 1) : QStringList());
        QHash<QString, int> seen;
        for (qsizetype w = 0; w + 2 < both.size(); ++w) {
            const QString three = both.mid(w, 3).join(u' ');
            if (three.contains(u'§'))
                continue;
            if (seen[three]++ == 1) {
                const QString next = i + 1 < sentences.size() ? sentences.at(i + 1) : QString();
                found << u"\""_qs + three + u"\" twice: "_qs + sentences.at(i) + u" "_qs + next;
                break;
            }
        }
    }

    // The genders an advert addresses belong to its title in the subject line, not to the
    // sentences of the letter.
    // Where a sentence names the position ("um die Stelle als …", "Ausbildungsstelle als …"), the
    // mark stays with the title: without it "Verwaltungsfachangestellte" names a man by the
    // feminine form.
    static const QRegularExpression tag(u"\\(((m|w|d|f|x)(/(m|w|d|f|x)){1,2}|all genders)\\)"_qs,
                                        QRegularExpression::CaseInsensitiveOption);
    // Where an English letter names the position applied for, the title keeps the advert's mark
    // ("the position of Steuerfachangestellte (m/w/d)").
    static const QRegularExpression positionNamed(u"(position|occupation) of [^.]*\\("_qs);
    const QString advertTitle = jobTitles().at(c.pick[Title]).trimmed();
    const QString ownTitle = QString(advertTitle).remove(tag).trimmed();
    const QRegularExpression position(u"(Stelle|stelle|platz) als "_qs + QRegularExpression::escape(advertTitle));
    for (const QString &sentence : bodySentences(plain)) {
        const bool markLeft = german ? tag.match(QString(sentence).remove(position)).hasMatch()
                                     : tag.match(sentence).hasMatch() && !positionNamed.match(sentence).hasMatch();
        if (markLeft) {
            found << u"gender tag in a sentence: "_qs + sentence;
            break;
        }
    }

    const QString flat = plain.simplified();
    if (german && ownTitle != advertTitle) {
        const QRegularExpression unmarked(u"(Stelle|stelle|platz) als "_qs + QRegularExpression::escape(ownTitle) + u"(?! \\()"_qs);
        if (const auto m = unmarked.match(flat); m.hasMatch())
            found << u"the position without the advert's mark: "_qs + around(flat, m.capturedStart(), m.capturedLength());
    }
    // A pupil's two reasons in a row each opened with "Da".
    const QStringList said = c.pupil() ? bodySentences(plain) : QStringList();
    for (qsizetype i = 0; i + 1 < said.size(); ++i) {
        if (said.at(i).startsWith(u"Da "_qs) && said.at(i + 1).startsWith(u"Da "_qs)) {
            found << u"two sentences in a row opened with \"Da\": "_qs + said.at(i) + u" "_qs + said.at(i + 1);
            break;
        }
    }
    // The newspaper where the advert stood, declined after its article; English names it as it is.
    const bool newspaperNamed = c.offer();
    const QString &advertDate = advertDates().at(c.pick[AdvertDate]);
    if (newspaperNamed && german) {
        ++exercised[u"newspaper"_qs];
        if (!flat.contains(c.newspaper().place))
            found << u"newspaper not declined: \""_qs + c.newspaper().place + u"\" missing in "_qs
                         + flat.mid(flat.indexOf(u"Sehr geehrte"_qs), 400);
        // A newspaper's date is its issue's; any other source's is the advert's.
        if (!advertDate.isEmpty()) {
            const QRegularExpression advertDated(u"\\b(Anzeige|Annonce|Stellenanzeige|Zeitungsanzeige) vom "_qs
                                                 + QRegularExpression::escape(advertDate) + u" "_qs);
            if (c.newspaper().issues ? !flat.contains(c.newspaper().place + u" vom "_qs + advertDate)
                                     : (flat.contains(c.newspaper().place + u" vom"_qs) || !advertDated.match(flat).hasMatch()))
                found << u"the advert's date with its source: "_qs + flat.mid(flat.indexOf(u"Sehr geehrte"_qs), 200);
        }
    } else if (newspaperNamed && c.newspaper().issues) {
        // "advertised in Die Welt", "in the Süddeutsche Zeitung": the name's own article takes no "the".
        const QString &name = c.newspaper().name;
        const bool ownArticle = name.startsWith(u"Die "_qs) || name.startsWith(u"Der "_qs);
        if (!flat.contains((ownArticle ? u"advertised in "_qs : u"advertised in the "_qs) + name))
            found << u"newspaper named wrong in English: "_qs + name + u" in "_qs + flat.mid(flat.indexOf(u"Dear"_qs), 300);
    }
    // A region or field after "ist"/"war" with its article.
    static const QRegularExpression described(u"(Einsatzgebiet|Tätigkeitsfeld|aktiv bin,|aktiv war,) (ist|war) "_qs);
    for (auto it = described.globalMatch(flat); it.hasNext();) {
        const auto m = it.next();
        const QString rest = flat.mid(m.capturedEnd());
        ++exercised[u"region"_qs];
        if (!rest.startsWith(c.region().second + u".") && !rest.startsWith(c.field().second + u"."))
            found << u"region or field without its article: "_qs + around(flat, m.capturedStart(), m.capturedLength());
    }
    // Every typed value in a frame built to hold it.
    if (german) {
        // The employer with its article and preposition, a pupil's internship's too.
        if (flat.contains(c.employer().typed)) {
            ++exercised[u"employer"_qs];
            // A name that holds a comma closes it where the sentence goes on.
            const QRegularExpression open(QRegularExpression::escape(c.employer().written) + u" [a-zäöü]"_qs);
            if (!flat.contains(c.employer().written) || (c.employer().typed.contains(u',') && open.match(flat).hasMatch()))
                found << u"employer without its article: \""_qs + c.employer().written + u"\" missing in "_qs
                             + around(flat, flat.indexOf(c.employer().typed), c.employer().typed.size());
        }
        // A course by its title, after a colon, never as a field; a course that qualifies for a
        // role by the role, never as a course's title.
        const QString &course = c.course().typed;
        const QString &role = c.course().written;
        if ((role.endsWith(u" erworben"_qs) || role.endsWith(u" absolviert"_qs)) && flat.contains(course)) {
            // A licence is acquired ("den Staplerschein erworben"); a role written for both
            // genders is named by its title ("„Praxisanleiter/in (300 Std.)“ absolviert").
            ++exercised[u"course"_qs];
            if (!flat.contains(role))
                found << u"a licence or a role of both genders as a course's topic: \""_qs + role + u"\" expected in "_qs
                             + around(flat, flat.indexOf(course), course.size());
        } else if (role.startsWith(u"ein"_qs) && flat.contains(course)) {
            // A course that names its kind: "Ich habe einen Barista-Kurs besucht", "mit einem …".
            ++exercised[u"course"_qs];
            const QString dative = role.startsWith(u"eine "_qs) ? QString(u"einer"_qs + role.mid(4))
                                                               : QString(u"einem"_qs + role.mid(role.indexOf(u' ')));
            if (!flat.contains(role + u" besucht"_qs) && !flat.contains(u"mit "_qs + dative))
                found << u"a course that names its kind after a colon: \""_qs + role + u"\" expected in "_qs
                             + around(flat, flat.indexOf(course), course.size());
        } else if (!role.isEmpty() && (flat.contains(course) || flat.contains(role))) {
            ++exercised[u"course"_qs];
            if (!flat.contains(u"Weiterbildung "_qs + role) && !flat.contains(u"habe ich mich "_qs + role))
                found << u"a role as a course's title: \""_qs + role + u"\" expected in "_qs
                             + around(flat, flat.indexOf(course), course.size());
        } else if (flat.contains(course)) {
            ++exercised[u"course"_qs];
            if (!flat.contains(u": "_qs + course) || flat.contains(u"Gebiet "_qs + course)
                || flat.contains(u"Gebieten "_qs + course))
                found << u"course title put as a field: "_qs + around(flat, flat.indexOf(course), course.size());
        }
        // The tasks with their article, or after a colon.
        static const QRegularExpression tasks(u"Hauptaufgaben umfass(en|ten) "_qs);
        if (const auto m = tasks.match(flat); m.hasMatch()) {
            ++exercised[u"task"_qs];
            const QString rest = flat.mid(m.capturedEnd());
            const QString expected =
                c.task().written.isEmpty() ? QString(u"Folgendes: "_qs + c.task().typed) : c.task().written;
            if (!rest.startsWith(expected))
                found << u"task without its article: \""_qs + expected + u"\" expected in "_qs
                             + around(flat, m.capturedStart(), m.capturedLength());
        }
        // The study subject in the genitive, or named as the subject.
        if (flat.contains(u"Studium"_qs) && flat.contains(c.study().typed)) {
            ++exercised[u"study"_qs];
            const QString expected = c.study().written.isEmpty() ? QString(u"das Studium im Fach "_qs + c.study().typed)
                                                                 : QString(u"das Studium "_qs + c.study().written);
            if (!flat.contains(expected))
                found << u"study subject not in the genitive: \""_qs + expected + u"\" missing in "_qs
                             + around(flat, flat.indexOf(c.study().typed), c.study().typed.size());
        }
        // The knowledge in the dative, each item with its article.
        for (const QString &sentence : bodySentences(plain)) {
            if (!sentence.contains(u"Kenntnisse"_qs) || !sentence.contains(c.knowledge().typed))
                continue;
            ++exercised[u"knowledge"_qs];
            if (!sentence.contains(c.knowledge().written))
                found << u"knowledge not in the dative: \""_qs + c.knowledge().written + u"\" missing in "_qs + sentence;
        }
        // The sector as its kind of word needs it after "gearbeitet": a noun that names it with
        // its article, an abbreviation joined to "Branche".
        const auto &[sector, inSector] = sectors().at(c.pick[Task] % sectors().size());
        static const QRegularExpression worked(u"bereits (.+?) gearbeitet"_qs);
        if (const auto m = worked.match(flat); m.hasMatch() && m.captured(1).contains(sector)) {
            ++exercised[u"sector"_qs];
            if (m.captured(1) != inSector)
                found << u"the sector in the wrong frame: \""_qs + inSector + u"\" expected, not \""_qs + m.captured(1) + u"\""_qs;
        }
        // A field keyword after "auf dem Gebiet" takes its article in the genitive.
        if (const auto &[keyword, field] = keywords().at(c.pick[Knowledge] % keywords().size());
            field && flat.contains(u"Gebiet "_qs + keyword))
            found << u"a field without its article after \"Gebiet\": "_qs + around(flat, flat.indexOf(keyword), keyword.size());
        // A licence one brings is counted: "was Sie fordern: einen Staplerschein".
        for (const QString &licence : {u"Staplerschein"_qs}) {
            if (flat.contains(u": "_qs + licence))
                found << u"a licence without its article: "_qs + around(flat, flat.indexOf(licence), licence.size());
        }
        // An unsolicited letter's "diese" points back to the position its opening named.
        if (!c.offer()) {
            static const QRegularExpression pointsBack(
                u"für diese (verantwortungsvolle )?Tätigkeit geeignet|für diese Stelle|zugunsten dieser Arbeitsstelle|"
                u"[Uu]m diese (Tätigkeit|Führungsfunktion) erfolgreich"_qs);
            if (const auto m = pointsBack.match(flat);
                m.hasMatch() && !flat.left(m.capturedStart()).contains(u"als "_qs + JobTitle::own(advertTitle)))
                found << u"\"diese\" after an opening that named no job: "_qs + around(flat, m.capturedStart(), m.capturedLength());
        }
        // A leading claim's example is a leading job, or none follows with "So".
        static const QRegularExpression leadingExample(u"leitender Funktion (habe ich mir angeeignet|bringe ich mit)\\. "
                                                       u"So war ich bereits als (?!Leiter)"_qs);
        if (const auto m = leadingExample.match(flat); m.hasMatch())
            found << u"a leading claim with a job that led nothing: "_qs + around(flat, m.capturedStart(), m.capturedLength() + 40);
        // "diese Führungsfunktion" points back to the post the letter applies for, which must lead.
        static const QRegularExpression leadingTitle(u"Leiter|Leitung|Manager|Head of|Geschäftsführ|Direktor|Chef"_qs);
        static const QRegularExpression leadingBack(u"diese Führungsfunktion|dieser Leitungsfunktion"_qs);
        if (const auto m = leadingBack.match(flat);
            m.hasMatch() && !ownTitle.isEmpty() && !leadingTitle.match(ownTitle).hasMatch())
            found << u"a leading function pointed back to for a post that leads nothing: "_qs
                         + around(flat, m.capturedStart(), m.capturedLength());
        // A trade is trained for: "Ausbildung zum Bürokaufmann".
        static const QRegularExpression trainedAs(u"Ausbildung(en)? als (Bürokaufmann|Industriekaufmann|Kaufmann)"_qs);
        if (const auto m = trainedAs.match(flat); m.hasMatch())
            found << u"\"Ausbildung als\" for a trade: "_qs + around(flat, m.capturedStart(), m.capturedLength());
        // The subject names the position where the title is written for every gender.
        static const QRegularExpression subjectAs(u"^Bewerbung als ([^\\n]*)$"_qs, QRegularExpression::MultilineOption);
        static const QRegularExpression everyGender(u"[/*]|\\((m|w|d|f)/"_qs);
        if (const auto m = subjectAs.match(plain); m.hasMatch() && everyGender.match(m.captured(1)).hasMatch())
            found << u"the applicant named in the subject by a title for every gender: "_qs + m.captured();
        static const QRegularExpression articleAfterIn(u"(Kenntnisse in|hinsichtlich) (die|das|den) "_qs);
        if (const auto m = articleAfterIn.match(flat); m.hasMatch())
            found << u"an article in the wrong case: "_qs + around(flat, m.capturedStart(), m.capturedLength());
        static const QRegularExpression sectorAsName(u"(?<![-\\p{L}])Branche [a-zäöü]"_qs);
        if (const auto m = sectorAsName.match(flat); m.hasMatch())
            found << u"a sector's adjective after \"Branche\": "_qs + around(flat, m.capturedStart(), m.capturedLength());
        // "Schulbildung" only where school is the highest education: the CV holds an
        // apprenticeship. A pupil speaks of his schooling, not of a qualification.
        if (!c.pupil() && flat.contains(u"Schulbildung"_qs))
            found << u"\"Schulbildung\" after an apprenticeship: "_qs + around(flat, flat.indexOf(u"Schulbildung"_qs), 12);
        if (c.pupil() && flat.contains(u"meiner Qualifikation"_qs))
            found << u"a pupil's qualification: "_qs + around(flat, flat.indexOf(u"meiner Qualifikation"_qs), 20);
        // A pupil has no notice to give.
        if (c.pupil() && flat.contains(u"Kündigung"_qs))
            found << u"a pupil's notice: "_qs + around(flat, flat.indexOf(u"Kündigung"_qs), 10);
        // An applicant free at once starts at once.
        if (c.pick[StartRoute] == 3 && flat.contains(u"nächsten Termin"_qs))
            found << u"a later date for one free at once: "_qs + around(flat, flat.indexOf(u"nächsten Termin"_qs), 15);
        // After the salutation's comma the body goes on in lower case, but for a noun or "Sie".
        static const QRegularExpression afterSalutation(
            u"^(Sehr geehrte[^\\n]*|Guten Tag[^\\n]*),\\s*\\n\\s*(\\p{L}+)"_qs, QRegularExpression::MultilineOption);
        if (const auto m = afterSalutation.match(plain); m.hasMatch()) {
            static const QStringList lower = {u"In"_qs, u"Bieten"_qs, u"Brauchen"_qs, u"Mit"_qs, u"Da"_qs, u"Als"_qs,
                                              u"Über"_qs, u"Auf"_qs, u"Hiermit"_qs, u"Gerne"_qs, u"Nach"_qs, u"Seit"_qs,
                                              u"Bei"_qs, u"Durch"_qs, u"Wie"_qs, u"Ich"_qs, u"Die"_qs, u"Der"_qs, u"Das"_qs};
            if (lower.contains(m.captured(2)))
                found << u"capital after the salutation: "_qs + m.captured(2);
        }
        // A title of both genders is the advert's: the applicant does not apply as both.
        static const QRegularExpression asBoth(u"\\bmich\\b[^.!?]*? als \\S+[/*]\\S*"_qs);
        for (auto it = asBoth.globalMatch(flat); it.hasNext();) {
            const auto m = it.next();
            const QString before = flat.mid(m.capturedStart(), m.capturedLength());
            if (!before.contains(u"Stelle als"_qs) && !before.contains(u"stelle als"_qs) && !before.contains(u"platz als"_qs))
                found << u"the applicant as both genders: "_qs + before;
        }
        // Nor as the advert's title for every gender ("Steuerfachangestellte (m/w/d)"), which
        // may not be his own form: he applies for the position.
        static const QRegularExpression mark(u"\\s*\\(([mwdf](/[mwdf]){1,2}|all genders)\\)"_qs);
        const QString &typedTitle = jobTitles().at(c.pick[Title]);
        if (typedTitle.contains(mark)) {
            const QString title = QString(typedTitle).remove(mark).trimmed();
            const QRegularExpression asAdvertsTitle(u"\\bmich\\b[^.!?]*? als "_qs + QRegularExpression::escape(title) + u"\\b"_qs);
            for (auto it = asAdvertsTitle.globalMatch(flat); it.hasNext();) {
                const QString said = it.next().captured();
                if (!said.contains(u"Stelle als"_qs) && !said.contains(u"stelle als"_qs) && !said.contains(u"platz als"_qs))
                    found << u"the applicant as the advert's title: "_qs + said;
            }
        }
    }
    if (c.language == Language::EnglishUntranslated) {
        // The tasks are the tasks typed, not the field of work: one German entry, whose own "und"
        // stays German, without the German article typed before it.
        static const QRegularExpression tasks(u"My main tasks include(d)? "_qs);
        // Tasks that are no noun ("Kunden beraten") stand after a colon, as in German.
        static const QRegularExpression typedArticle(u"^(die|der|das) "_qs, QRegularExpression::CaseInsensitiveOption);
        const QString typedTasks = (c.task().written.isEmpty() ? u"the following: "_qs : QString())
                                   + QString(c.task().typed).remove(typedArticle).trimmed();
        if (const auto m = tasks.match(flat); m.hasMatch() && !flat.mid(m.capturedEnd()).startsWith(typedTasks))
            found << u"English tasks that are not the tasks typed: "_qs + around(flat, m.capturedStart(), 60);
        // A region that takes its article in German takes "the" in English ("the Altstadt", "the
        // Saarland"); a name without one stands bare ("Bayern").
        static const QRegularExpression area(u"My area of operation (is|was) ([^.]*)\\."_qs);
        if (const auto m = area.match(flat); m.hasMatch()) {
            const QString &german = c.region().second;
            const QString expected = german == c.region().first ? german : u"the "_qs + c.region().first;
            if (m.captured(2) != expected)
                found << u"an English region without its article: "_qs + m.captured() + u" (\""_qs + expected + u"\")"_qs;
        }
        // The notice board is no name: "on the notice board (Schwarzes Brett)".
        if (flat.contains(u"the Schwarzes Brett"_qs))
            found << u"a common German noun as a name: "_qs + around(flat, flat.indexOf(u"the Schwarzes Brett"_qs), 20);
        // A pupil's schooling; a graduate's education, not only his training.
        if (c.pupil() && flat.contains(u"Based on my qualifications"_qs))
            found << u"a pupil's qualifications"_qs;
        if (c.pupil() && flat.contains(u"giving notice"_qs))
            found << u"a pupil's notice in English"_qs;
        if (!c.pupil() && c.background() == Graduate && flat.contains(u"Based on my vocational training"_qs))
            found << u"a graduate's vocational training"_qs;
    }
    // The opening names the job the letter applies for: an advertised internship, and in English
    // an unsolicited position too, where no subject line names it.
    if (!ownTitle.isEmpty() && ((c.kind == Kind::Internship && c.offer()) || (!german && !c.offer() && !c.pupil()))) {
        static const QRegularExpression salutationLine(u"^(Sehr geehrte|Guten Tag|Dear)[^\n]*\n"_qs,
                                                       QRegularExpression::MultilineOption);
        if (const auto m = salutationLine.match(plain); m.hasMatch()) {
            const QString body = plain.mid(m.capturedEnd()).trimmed();
            const QString opening = body.left(body.indexOf(u"\n\n"_qs)).simplified();
            if (!opening.contains(ownTitle))
                found << u"an opening that names no job: "_qs + opening.left(160);
        }
    }
    if (!german) {
        // The closing looks forward once, and a pupil's internship or apprenticeship is no
        // "employment opportunity".
        static const QRegularExpression lookForward(u"look(ing)? forward"_qs);
        if (flat.count(lookForward) > 1)
            found << u"\"look forward\" twice: "_qs + around(flat, flat.indexOf(lookForward), 40);
        if (c.pupil() && flat.contains(u"employment opportunity"_qs))
            found << u"a pupil's place called an employment opportunity"_qs;
        // One convention in one letter: the American "Ms." and "Sincerely" with no British
        // "I should be grateful".
        if (flat.contains(u"I should be grateful"_qs) && flat.contains(u"Sincerely"_qs))
            found << u"British and American in one letter: \"I should be grateful\" … \"Sincerely\""_qs;
        // A pupil applies for an apprenticeship or an internship, and an unsolicited letter names
        // no position that "this" could point back to.
        static const QRegularExpression placeWord(u"\\b(this|such a) position\\b"_qs);
        if (c.pupil() && flat.contains(placeWord))
            found << u"a pupil's place called a position: "_qs + around(flat, flat.indexOf(placeWord), 40);
        static const QRegularExpression thisJob(u"\\bthis (position|job)\\b"_qs);
        if (!c.offer() && flat.contains(thisJob))
            found << u"an unsolicited letter's \"this\" pointing to no job: "_qs + around(flat, flat.indexOf(thisJob), 40);
        // Free at once is "immediately"; "at short notice" is "kurzfristig".
        if (c.pick[StartRoute] == 3 && flat.contains(u"at short notice"_qs))
            found << u"\"sofort\" as \"at short notice\""_qs;
        // A start typed as an event is the applicant's date: it stays in the letter.
        if (c.start() == u"nach den Abschlussprüfungen"_qs && c.pick[StartRoute] != 3
            && !flat.contains(u"after my final examinations"_qs))
            found << u"a start typed as an event lost: "_qs + around(flat, flat.indexOf(u"start"_qs), 60);
        // Two trainings rated important: the key strengths name both, with a plural verb.
        static const QRegularExpression training(
            u"The key strengths? that I possess for success in [^.]* (is|are) my training ([^.]*)\\."_qs);
        if (const auto m = training.match(flat); m.hasMatch() && c.pick[Apprenticeships] == 1
            && (m.captured(1) != u"are"_qs || !m.captured(2).contains(u"Industriekaufmann"_qs)
                || !m.captured(2).contains(u"Bürokaufmann"_qs)))
            found << u"one of two trainings named: "_qs + m.captured();
        // Still employed, the job told in the past tense is placed before the present one.
        if (flat.contains(u"currently employed"_qs) && flat.contains(u"Previously I worked"_qs))
            found << u"an employed applicant's job told as his past: "_qs
                         + around(flat, flat.indexOf(u"Previously I worked"_qs), 40);
        // The applicant does not name himself with a title written for every gender: an
        // advert's title whose base may be feminine, or both forms.
        const QString &typedTitle = jobTitles().at(c.pick[Title]);
        static const QRegularExpression mark(u"\\s*\\(([mwdf](/[mwdf]){1,2}|all genders)\\)"_qs);
        const QString title = QString(typedTitle).remove(mark).trimmed();
        if ((typedTitle.contains(mark) || title.contains(u'/') || title.contains(u'*'))
            && flat.contains(QRegularExpression(u"\\bas an? "_qs + QRegularExpression::escape(title) + u"(?![\\p{L}/*])"_qs)))
            found << u"the applicant as a title for every gender: "_qs
                         + around(flat, flat.indexOf(u" as a"_qs), 40 + title.size());
        // An employer typed as a body and its unit reads as one name, and one typed with its
        // German preposition keeps none.
        const QString &employer = c.employer().typed;
        if (employer.contains(u','))
            for (const QString &said : QStringList{u" at "_qs + employer, u" at the "_qs + employer}) {
                if (flat.contains(said + u"."_qs) || flat.contains(said + u","_qs))
                    found << u"a body and its unit as one name: "_qs + around(flat, flat.indexOf(said), said.size());
            }
        static const QRegularExpression germanPreposition(u"\\bat (the )?(bei|beim|im|am)\\b"_qs);
        if (const auto m = germanPreposition.match(flat); m.hasMatch())
            found << u"a German preposition after \"at\": "_qs + around(flat, m.capturedStart(), m.capturedLength());
    }
    // One connective once in a letter: "Darüber hinaus …", "Darüber hinaus …" reads as a list.
    for (const QString &connective : {u"Darüber hinaus"_qs, u"Außerdem"_qs, u"Zudem"_qs}) {
        if (german && flat.count(connective) > 1)
            found << u"\""_qs + connective + u"\" more than once: "_qs + around(flat, flat.lastIndexOf(connective), connective.size());
    }
    if (flat.contains(u"liegt bei "_qs))
        ++exercised[u"amount"_qs];
    static const QRegularExpression genders(u"\\s*\\(([mwdf](/[mwdf]){1,2}|all genders)\\)"_qs);
    if (flat.contains(u" als "_qs + QString(jobTitles().at(c.pick[Title])).remove(genders).trimmed()))
        ++exercised[u"title"_qs];
    // An internship's role that only says "Praktikant" adds nothing after "Praktikum" (the role
    // is typed, so the text as read, not the marked one).
    static const QRegularExpression asIntern(u"Praktik(um|a) als Praktikant"_qs);
    if (const auto m = asIntern.match(flat); m.hasMatch())
        found << u"an internship \"als Praktikant\": "_qs + around(flat, m.capturedStart(), m.capturedLength());
    // A keyword that names no field stands in no field's frame.
    if (const auto &[keyword, field] = keywords().at(c.pick[Knowledge] % keywords().size());
        !field && (flat.contains(u"Gebiet "_qs + keyword) || flat.contains(u"Gebieten "_qs + keyword)))
        found << u"a keyword put as a field: "_qs + around(flat, flat.indexOf(keyword), keyword.size());
    // A source that has no issues was seen on a day, not "of" it.
    static const QRegularExpression ofDate(u"advertised [^.]* of \\d"_qs);
    if (!german && c.offer() && !c.newspaper().issues && ofDate.match(flat).hasMatch())
        found << u"an English date \"of\" a source that has no issues: "_qs
                     + around(flat, flat.indexOf(u"advertised"_qs), 80);
    // A typed amount that ends in an abbreviation keeps one full stop.
    static const QRegularExpression doubled(u"(?<![.])\\.\\.(?![.])"_qs);
    if (const auto m = doubled.match(flat); m.hasMatch())
        found << u"a doubled full stop: "_qs + around(flat, m.capturedStart(), m.capturedLength());
    // English dates name their month: "14-12-2026" and "28/11/2026" read differently in Britain
    // and America.
    if (!german) {
        static const QRegularExpression numeric(u"\\b\\d{1,2}[-/.]\\d{1,2}[-/.]\\d{2,4}\\b"_qs);
        if (const auto m = numeric.match(marked); m.hasMatch())
            found << u"numeric date in an English letter: "_qs + around(marked, m.capturedStart(), m.capturedLength());
    }
    return found;
}

// KD_LETTERS_OUT names a folder that takes the first KD_LETTERS_PER_ROW letters (default 12)
// of each German and untranslated English row as the recipient reads them, one file a letter,
// and their answers in index.tsv: letters for a reader who has not seen the program.
void keepForReading(const Case &c, const QString &plain)
{
    static const QString folder = qEnvironmentVariable("KD_LETTERS_OUT");
    if (folder.isEmpty() || c.language == Language::EnglishTranslated)
        return;
    static const int perRow = qEnvironmentVariableIsSet("KD_LETTERS_PER_ROW") ? qEnvironmentVariableIntValue("KD_LETTERS_PER_ROW") : 12;
    static QHash<int, int> kept;
    const int row = int(c.kind) * 3 + int(c.language);
    if (kept[row] >= perRow)
        return;
    ++kept[row];
    static int number = 0;
    QDir().mkpath(folder);
    const QString prefix = qEnvironmentVariable("KD_LETTERS_PREFIX");
    const QString name = u"%1%2.txt"_qs.arg(prefix).arg(++number, 3, 10, QLatin1Char('0'));
    QFile file(folder + u"/"_qs + name);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(plain.toUtf8());
    QFile index(folder + u"/index.tsv"_qs);
    const bool fresh = !index.exists();
    if (!index.open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    if (fresh)
        index.write("file\tkind\tlanguage\tapplicant\tsituation\tjob title\tsource\temployer\tcourse\ttask\tstudy subject\t"
                    "knowledge\tsalary\tregion\tfield\tstart\n");
    static const char *const backgrounds[] = {"graduate", "with a rated internship", "trained"};
    const char *situation = c.pick[StartRoute] == 3 ? "unemployed, free at once"
                            : c.pick[StartRoute] == 2 ? (c.pupil() ? "at school" : "employed, job change")
                                                      : "free from a date";
    const QStringList cells = {name,
                               QString::fromLatin1(kindName(c.kind)),
                               QString::fromLatin1(languageName(c.language)),
                               c.pupil() ? u"pupil"_qs : QString::fromLatin1(backgrounds[c.background()]),
                               QString::fromLatin1(situation),
                               jobTitles().at(c.pick[Title]),
                               c.offer() ? c.newspaper().name : QString(),
                               c.employer().typed,
                               c.course().typed,
                               c.task().typed,
                               c.background() == Graduate && !c.pupil() ? c.study().typed : QString(),
                               c.knowledge().typed,
                               c.amount(),
                               c.region().first,
                               c.field().first,
                               c.pick[StartRoute] == 3 ? u"sofort"_qs : c.start()};
    index.write((cells.join(u'\t') + u"\n"_qs).toUtf8());
}

} // namespace

// Every kind of letter in German and in English, with and without translation, in every style of
// its sections, over answers that tick one quality or all, name a leading position or deny one,
// start and give notice in every form, hold a licence of several classes, one or two
// apprenticeships, and name the newspaper, region, field and job title as applicants type them:
// read as a native reader reads it.
class TestLetterReading : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyLetterReadsRight_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("language");
        for (int kind = 0; kind < 5; ++kind) {
            for (int language = 0; language < 3; ++language)
                QTest::addRow("%s, %s", kindName(Kind(kind)), languageName(Language(language))) << kind << language;
        }
    }

    void everyLetterReadsRight()
    {
        QFETCH(int, kind);
        QFETCH(int, language);
        Letter l(Language(language) == Language::EnglishTranslated);
        QHash<QString, int> shown;
        QStringList failures;
        Exercised exercised;
        // Every value of every dimension at least once; which values meet in one letter the
        // seed decides: a fixed one, printed, which KD_TEST_SEED replaces to try others.
        const quint32 seed = qEnvironmentVariableIsSet("KD_TEST_SEED") ? quint32(qEnvironmentVariableIntValue("KD_TEST_SEED"))
                                                                       : 20261217u;
        qInfo("KD_TEST_SEED=%u", seed);
        QRandomGenerator random(seed + quint32(kind * 3 + language));
        std::array<int, Dimensions> offset{};
        for (int d = 0; d < Dimensions; ++d)
            offset[d] = random.bounded(kValues[d]);
        const int letters = 2 * *std::max_element(std::begin(kValues), std::end(kValues));
        for (int i = 0; i < letters; ++i) {
            Case c{Kind(kind), Language(language), {}};
            for (int d = 0; d < Dimensions; ++d)
                c.pick[d] = (i + offset[d]) % kValues[d];
            apply(c, l);
            const QString plain = l.plainText();
            keepForReading(c, plain);
            for (const QString &fault : faults(c, plain, l.state.record, exercised)) {
                const QString what = fault.section(u':', 0, 0);
                if (shown[what]++ < 1)
                    failures << c.name() + u": "_qs + fault;
            }
        }
        for (const QString &failure : std::as_const(failures))
            qWarning().noquote() << failure;
        // The checks that need their sentence found it: German letters to an offer name the
        // newspaper; adults' German letters describe the position.
        if (Language(language) == Language::German && Kind(kind) == Kind::Offer) {
            QVERIFY(exercised.value(u"newspaper"_qs) == letters);
            // Every kind of value that a letter's sentence takes was read in its sentence.
            static const QMap<ValueFrames::Kind, QString> checks = {
                {ValueFrames::Kind::JobTitle, u"title"_qs},        {ValueFrames::Kind::Employer, u"employer"_qs},
                {ValueFrames::Kind::CourseTitle, u"course"_qs},    {ValueFrames::Kind::Task, u"task"_qs},
                {ValueFrames::Kind::AdvertSource, u"newspaper"_qs}, {ValueFrames::Kind::StudySubject, u"study"_qs},
                {ValueFrames::Kind::RegionOrField, u"region"_qs},  {ValueFrames::Kind::KnowledgeItem, u"knowledge"_qs},
                {ValueFrames::Kind::AmountOrDate, u"amount"_qs}};
            for (const ValueFrames::Frame &frame : ValueFrames::inventory()) {
                if (qstrcmp(frame.document, "letter") == 0)
                    QVERIFY2(exercised.value(checks.value(frame.kind)) > 0, frame.sentence);
            }
        }
        QVERIFY2(failures.isEmpty(), "the letters above read wrong");
    }
};

QTEST_MAIN(TestLetterReading)
#include "tst_letterreading.moc"
