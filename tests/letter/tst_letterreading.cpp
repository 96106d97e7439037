#include "frame/startup/SampleApplication.h"
#include "letter/LetterWizardFields.h"
#include "record/FieldTable.h"

#include "GermanWords.h"
#include "LetterFixture.h"
#include "PreviewStandIn.h"

#include <QHash>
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

// Job titles as adverts print them: feminine, masculine, with the genders addressed, English.
const QStringList &jobTitles()
{
    static const QStringList titles = {
        u"Key Account Manager (m/w/d)"_qs,  u"Friseurin"_qs,           u"Lagerist (w/m/d)"_qs,
        u"Steuerfachangestellte (m/w/d)"_qs, u"Head of Finance (m/f/d)"_qs, u"Bürokauffrau"_qs,
        u"Industriemechaniker"_qs,          u"Pflegefachkraft (m/w/d)"_qs, u"Software Engineer"_qs,
        u"Kaufmännischer Angestellter"_qs,  u"Sales Manager (all genders)"_qs, u"Assistenz der Geschäftsführung (w/m/d)"_qs,
        u"Erzieher*in"_qs,                  u"Koch/Köchin"_qs,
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
};

const QList<Newspaper> &newspapers()
{
    static const QList<Newspaper> list = {
        {u"Süddeutsche Zeitung"_qs, u"der"_qs, u"in der Süddeutschen Zeitung"_qs},
        {u"Frankfurter Allgemeine Zeitung"_qs, u"der"_qs, u"in der Frankfurter Allgemeinen Zeitung"_qs},
        {u"Die Welt"_qs, u"der"_qs, u"in der Welt"_qs},
        {u"Der Tagesspiegel"_qs, u"dem"_qs, u"im Tagesspiegel"_qs},
        {u"Neue Westfälische"_qs, u"der"_qs, u"in der Neuen Westfälischen"_qs},
        {u"Kölner Stadt-Anzeiger"_qs, u"dem"_qs, u"im Kölner Stadt-Anzeiger"_qs},
        {u"Freie Presse"_qs, u"der"_qs, u"in der Freien Presse"_qs},
        {u"Hamburger Abendblatt"_qs, u"dem"_qs, u"im Hamburger Abendblatt"_qs},
        {u"Westdeutsche Allgemeine Zeitung"_qs, u"der"_qs, u"in der Westdeutschen Allgemeinen Zeitung"_qs},
        {u"Sächsische Zeitung"_qs, u"der"_qs, u"in der Sächsischen Zeitung"_qs},
        {u"Rheinische Post"_qs, u"der"_qs, u"in der Rheinischen Post"_qs},
        {u"Die Zeit"_qs, u"der"_qs, u"in der Zeit"_qs},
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
    };
    return list;
}

// Regions and fields of work as typed, and as they stand after "Mein Einsatzgebiet ist".
const QList<std::pair<QString, QString>> &regionsAndFields()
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
    Dimensions
};
const int kValues[Dimensions] = {6,  11, int(startForms().size()), 4, 4, int(jobTitles().size()), 2, 2, 3, 5,
                                 int(newspapers().size()), int(regionsAndFields().size()), int(noticeForms().size()), 2, 3, 3, 3};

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
    QString start() const { return startForms().at(pick[Start]); }
    int styleOf(int section) const { return (style() + section) % 6; }
    bool pupil() const { return kind == Kind::Apprenticeship || kind == Kind::Internship; }
    bool leading() const { return kind == Kind::Management && pick[Leading] != 2; }
    int length() const { return pick[Length] == 4 ? 1 : 0; }
    bool offer() const { return kind == Kind::Offer || ((pupil() || kind == Kind::Management) && pick[Offer] == 0); }
    const Newspaper &newspaper() const { return newspapers().at(pick[Paper]); }
    const std::pair<QString, QString> &region() const { return regionsAndFields().at(pick[Region]); }
    const std::pair<QString, QString> &field() const
    {
        return regionsAndFields().at((pick[Region] + regionsAndFields().size() / 2) % regionsAndFields().size());
    }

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
    static const QStringList advertDates = {u"28.11.2026"_qs, u"3.12.2026"_qs, QString()};
    static const QStringList ages = {QString(), u"53"_qs, u"58"_qs};
    QStringList answers = {
        u"Firmenname=Nordwerk GmbH"_qs, u"Ansprech=j"_qs, u"Geschlecht=Frau"_qs, u"Anrede=Meier"_qs,
        u"StellenAngebotZ=j"_qs, u"Zeitung="_qs + c.newspaper().name, u"Artikel="_qs + c.newspaper().article,
        u"Anzeigendatum="_qs + advertDates.at(c.pick[AdvertDate]),
        u"Branche=Logistik"_qs, u"FirmaFachwissen1=Kommissionierung"_qs, u"Eignung=j"_qs, u"Gehaltsvorstellung=j"_qs, u"Gehalt=45.000 EUR"_qs, u"Vertraulich=j"_qs, u"Grund=1"_qs,
        u"WerdegangAusbildung1=j"_qs, u"FlagWerdegangTaetigkeit=1"_qs,
        u"Einleitungssatz1="_qs, u"Einleitungssatz2="_qs, u"Einleitungssatz="_qs,
        u"Bereich="_qs + c.region().first, u"Gebiet="_qs + c.field().first, u"Aufgabe=Angebotsvergleiche"_qs,
        u"FirmaForderung1=Teamarbeit"_qs, u"FirmaForderung2=Sorgfalt"_qs, u"Alter="_qs + ages.at(c.pick[Age]),
    };
    // The first job, the most recent one or none rated important.
    if (c.pick[Rated] < 2)
        answers << (c.pick[Rated] == 0 ? u"WerdegangTaetigkeit1=j"_qs : u"WerdegangTaetigkeit5=j"_qs);
    // One apprenticeship (the CV's) or a second one.
    if (c.pick[Apprenticeships] == 1)
        answers << u"AusbildungBezeichnung2=Bürokaufmann"_qs << u"Ausbildungsstelle2=Stadtwerke Kassel"_qs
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
        {"practice still to gain after leading", QRegularExpression(u"durch die Praxis ergänzen"_qs),
         [](const Case &c, const Bewerbungsdaten &) { return !c.leading(); }},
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
        {"\"Mrs.\"", QRegularExpression(u"\\bMrs\\."_qs)},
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
            if (!dateAfterZum(m.captured(1)) && !m.captured(1).startsWith(u'§'))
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
    static const QRegularExpression tag(u"\\(((m|w|d|f|x)(/(m|w|d|f|x)){1,2}|all genders)\\)"_qs,
                                        QRegularExpression::CaseInsensitiveOption);
    for (const QString &sentence : bodySentences(plain)) {
        if (tag.match(sentence).hasMatch()) {
            found << u"gender tag in a sentence: "_qs + sentence;
            break;
        }
    }

    const QString flat = plain.simplified();
    // The newspaper where the advert stood, declined after its article; English names it as it is.
    const bool newspaperNamed = c.offer();
    if (newspaperNamed && german) {
        ++exercised[u"newspaper"_qs];
        if (!flat.contains(c.newspaper().place))
            found << u"newspaper not declined: \""_qs + c.newspaper().place + u"\" missing in "_qs
                         + flat.mid(flat.indexOf(u"Sehr geehrte"_qs), 400);
    } else if (newspaperNamed) {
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
    // English dates name their month: "14-12-2026" and "28/11/2026" read differently in Britain
    // and America.
    if (!german) {
        static const QRegularExpression numeric(u"\\b\\d{1,2}[-/.]\\d{1,2}[-/.]\\d{2,4}\\b"_qs);
        if (const auto m = numeric.match(marked); m.hasMatch())
            found << u"numeric date in an English letter: "_qs + around(marked, m.capturedStart(), m.capturedLength());
    }
    return found;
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
            QVERIFY(exercised.value(u"region"_qs) > 0);
        }
        QVERIFY2(failures.isEmpty(), "the letters above read wrong");
    }
};

QTEST_MAIN(TestLetterReading)
#include "tst_letterreading.moc"
