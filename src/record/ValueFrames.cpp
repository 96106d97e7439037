#include "record/ValueFrames.h"

#include "record/GermanNoun.h"
#include "record/WordLists.h"

#include <QRegularExpression>
#include <QStringList>

#include <optional>
#include <string_view>
#include <vector>

using namespace Qt::StringLiterals;

namespace kd {

namespace {

using WordLists::endsWithAny;
using WordLists::isAnyOf;

enum class Gender { Masculine, Feminine, Neuter, Plural, Unknown };
enum class Case { Nominative, Accusative, Dative, Genitive };
// How one works at a place: "in der Klinik", "bei der Stadtverwaltung", "an der Schule", "auf
// StepStone".
enum class Preposition { In, Bei, An, Auf };

struct Head
{
    Gender gender;
    Preposition preposition;
};

// The head nouns of employers and of the places an advert was seen, by the end of the word (a
// compound's last part decides). The more specific ending first.
std::optional<Head> employerHead(const QString &word)
{
    const QString w = word.toLower();
    // Towns end in "-stadt", "-hafen", "-heim" as often as employers do: only the word itself.
    if (w == u"stadt")
        return Head{Gender::Feminine, Preposition::Bei};
    if (w == u"hafen")
        return Head{Gender::Masculine, Preposition::In};
    if (w.size() < 2)
        return std::nullopt;
    struct Entry
    {
        const char16_t *ending;
        Gender gender;
        Preposition preposition;
    };
    static const Entry entries[] = {
        // Plural names.
        {u"stadtwerke", Gender::Plural, Preposition::Bei},
        {u"werkstätten", Gender::Plural, Preposition::In},
        {u"kliniken", Gender::Plural, Preposition::In},
        {u"betriebe", Gender::Plural, Preposition::Bei},
        // Neuter.
        {u"krankenhaus", Gender::Neuter, Preposition::In},
        {u"klinikum", Gender::Neuter, Preposition::In},
        {u"hospital", Gender::Neuter, Preposition::In},
        {u"pflegeheim", Gender::Neuter, Preposition::In},
        {u"altenheim", Gender::Neuter, Preposition::In},
        {u"seniorenheim", Gender::Neuter, Preposition::In},
        {u"kinderheim", Gender::Neuter, Preposition::In},
        {u"wohnheim", Gender::Neuter, Preposition::In},
        {u"altersheim", Gender::Neuter, Preposition::In},
        {u"tierheim", Gender::Neuter, Preposition::In},
        {u"hospiz", Gender::Neuter, Preposition::In},
        {u"drk", Gender::Neuter, Preposition::Bei},
        {u"thw", Gender::Neuter, Preposition::Bei},
        {u"hotel", Gender::Neuter, Preposition::In},
        {u"restaurant", Gender::Neuter, Preposition::In},
        {u"rathaus", Gender::Neuter, Preposition::In},
        {u"haus", Gender::Neuter, Preposition::In},
        {u"büro", Gender::Neuter, Preposition::In},
        {u"labor", Gender::Neuter, Preposition::In},
        {u"zentrum", Gender::Neuter, Preposition::In},
        {u"jobcenter", Gender::Neuter, Preposition::Bei},
        {u"center", Gender::Neuter, Preposition::In},
        {u"café", Gender::Neuter, Preposition::In},
        {u"cafe", Gender::Neuter, Preposition::In},
        {u"studio", Gender::Neuter, Preposition::In},
        {u"museum", Gender::Neuter, Preposition::In},
        {u"theater", Gender::Neuter, Preposition::An},
        {u"stift", Gender::Neuter, Preposition::In},
        {u"geschäft", Gender::Neuter, Preposition::In},
        {u"lager", Gender::Neuter, Preposition::In},
        {u"werk", Gender::Neuter, Preposition::In},
        {u"gymnasium", Gender::Neuter, Preposition::An},
        {u"institut", Gender::Neuter, Preposition::An},
        {u"gericht", Gender::Neuter, Preposition::An},
        {u"kolleg", Gender::Neuter, Preposition::An},
        {u"brett", Gender::Neuter, Preposition::An},
        {u"amt", Gender::Neuter, Preposition::Bei},
        {u"kreuz", Gender::Neuter, Preposition::Bei},
        {u"unternehmen", Gender::Neuter, Preposition::Bei},
        {u"ministerium", Gender::Neuter, Preposition::Bei},
        {u"biz", Gender::Neuter, Preposition::In},
        {u"portal", Gender::Neuter, Preposition::Auf},
        {u"internet", Gender::Neuter, Preposition::In},
        {u"radio", Gender::Neuter, Preposition::In},
        {u"fernsehen", Gender::Neuter, Preposition::In},
        {u"netzwerk", Gender::Neuter, Preposition::In},
        // Feminine.
        {u"klinik", Gender::Feminine, Preposition::In},
        {u"praxis", Gender::Feminine, Preposition::In},
        {u"hochschule", Gender::Feminine, Preposition::An},
        {u"fahrschule", Gender::Feminine, Preposition::Bei},
        {u"tanzschule", Gender::Feminine, Preposition::In},
        {u"schule", Gender::Feminine, Preposition::An},
        {u"universität", Gender::Feminine, Preposition::An},
        {u"akademie", Gender::Feminine, Preposition::An},
        {u"apotheke", Gender::Feminine, Preposition::In},
        {u"kanzlei", Gender::Feminine, Preposition::In},
        {u"polizei", Gender::Feminine, Preposition::Bei},
        {u"ei", Gender::Feminine, Preposition::In},
        {u"pizzeria", Gender::Feminine, Preposition::In},
        {u"residenz", Gender::Feminine, Preposition::In},
        {u"beratung", Gender::Feminine, Preposition::In},
        {u"tagespflege", Gender::Feminine, Preposition::In},
        {u"regierung", Gender::Feminine, Preposition::Bei},
        {u"aok", Gender::Feminine, Preposition::Bei},
        {u"awo", Gender::Feminine, Preposition::Bei},
        {u"ihk", Gender::Feminine, Preposition::Bei},
        {u"vhs", Gender::Feminine, Preposition::An},
        {u"kita", Gender::Feminine, Preposition::In},
        {u"stätte", Gender::Feminine, Preposition::In},
        {u"einrichtung", Gender::Feminine, Preposition::In},
        {u"werkstatt", Gender::Feminine, Preposition::In},
        {u"filiale", Gender::Feminine, Preposition::In},
        {u"kantine", Gender::Feminine, Preposition::In},
        {u"küche", Gender::Feminine, Preposition::In},
        {u"pension", Gender::Feminine, Preposition::In},
        {u"tankstelle", Gender::Feminine, Preposition::An},
        {u"stelle", Gender::Feminine, Preposition::Bei},
        {u"handlung", Gender::Feminine, Preposition::In},
        {u"wohngruppe", Gender::Feminine, Preposition::In},
        {u"boutique", Gender::Feminine, Preposition::In},
        {u"börse", Gender::Feminine, Preposition::In},
        {u"station", Gender::Feminine, Preposition::Bei},
        {u"verwaltung", Gender::Feminine, Preposition::Bei},
        {u"gemeinde", Gender::Feminine, Preposition::Bei},
        {u"hansestadt", Gender::Feminine, Preposition::Bei},
        {u"landeshauptstadt", Gender::Feminine, Preposition::Bei},
        {u"universitätsstadt", Gender::Feminine, Preposition::Bei},
        {u"sparkasse", Gender::Feminine, Preposition::Bei},
        {u"kasse", Gender::Feminine, Preposition::Bei},
        {u"bank", Gender::Feminine, Preposition::Bei},
        {u"versicherung", Gender::Feminine, Preposition::Bei},
        {u"bundeswehr", Gender::Feminine, Preposition::Bei},
        {u"feuerwehr", Gender::Feminine, Preposition::Bei},
        {u"bahn", Gender::Feminine, Preposition::Bei},
        {u"post", Gender::Feminine, Preposition::Bei},
        {u"telekom", Gender::Feminine, Preposition::Bei},
        {u"agentur", Gender::Feminine, Preposition::Bei},
        {u"diakonie", Gender::Feminine, Preposition::Bei},
        {u"caritas", Gender::Feminine, Preposition::Bei},
        {u"hilfe", Gender::Feminine, Preposition::Bei},
        {u"wohlfahrt", Gender::Feminine, Preposition::Bei},
        {u"tafel", Gender::Feminine, Preposition::Bei},
        {u"stiftung", Gender::Feminine, Preposition::Bei},
        {u"genossenschaft", Gender::Feminine, Preposition::Bei},
        {u"gesellschaft", Gender::Feminine, Preposition::Bei},
        {u"firma", Gender::Feminine, Preposition::Bei},
        {u"behörde", Gender::Feminine, Preposition::Bei},
        {u"kammer", Gender::Feminine, Preposition::Bei},
        {u"innung", Gender::Feminine, Preposition::Bei},
        {u"spedition", Gender::Feminine, Preposition::Bei},
        {u"kirche", Gender::Feminine, Preposition::Bei},
        {u"messe", Gender::Feminine, Preposition::Auf},
        {u"webseite", Gender::Feminine, Preposition::Auf},
        {u"website", Gender::Feminine, Preposition::Auf},
        {u"homepage", Gender::Feminine, Preposition::Auf},
        {u"seite", Gender::Feminine, Preposition::Auf},
        {u"plattform", Gender::Feminine, Preposition::Auf},
        {u"zeitung", Gender::Feminine, Preposition::In},
        // Masculine.
        {u"dienst", Gender::Masculine, Preposition::Bei},
        {u"verband", Gender::Masculine, Preposition::Bei},
        {u"verein", Gender::Masculine, Preposition::Bei},
        {u"landkreis", Gender::Masculine, Preposition::Bei},
        {u"kreis", Gender::Masculine, Preposition::Bei},
        {u"betrieb", Gender::Masculine, Preposition::In},
        {u"konzern", Gender::Masculine, Preposition::Bei},
        {u"verlag", Gender::Masculine, Preposition::In},
        {u"träger", Gender::Masculine, Preposition::Bei},
        {u"markt", Gender::Masculine, Preposition::In},
        {u"kindergarten", Gender::Masculine, Preposition::In},
        {u"salon", Gender::Masculine, Preposition::In},
        {u"laden", Gender::Masculine, Preposition::In},
        {u"gasthof", Gender::Masculine, Preposition::In},
        {u"bauernhof", Gender::Masculine, Preposition::Auf},
        {u"flughafen", Gender::Masculine, Preposition::An},
        {u"seehafen", Gender::Masculine, Preposition::In},
        {u"service", Gender::Masculine, Preposition::Bei},
        {u"tüv", Gender::Masculine, Preposition::Bei},
        {u"adac", Gender::Masculine, Preposition::Bei},
        {u"bahnhof", Gender::Masculine, Preposition::An},
        {u"zoo", Gender::Masculine, Preposition::In},
        {u"handel", Gender::Masculine, Preposition::In},
        {u"aushang", Gender::Masculine, Preposition::In},
        {u"newsletter", Gender::Masculine, Preposition::In},
    };
    // Asked for every word of every employer at every keystroke: the endings' lengths are
    // measured once, and each is compared from its last letter on.
    struct Ending
    {
        std::u16string_view text;
        Head head;
    };
    static const std::vector<Ending> endings = [] {
        std::vector<Ending> list;
        for (const Entry &e : entries)
            list.push_back({std::u16string_view(e.ending), Head{e.gender, e.preposition}});
        return list;
    }();
    const std::u16string_view word16(reinterpret_cast<const char16_t *>(w.utf16()), size_t(w.size()));
    for (const Ending &e : endings) {
        if (word16.size() >= e.text.size() && word16.back() == e.text.back()
            && word16.substr(word16.size() - e.text.size()) == e.text)
            return e.head;
    }
    return std::nullopt;
}

// The job portals and networks an advert is seen on.
bool isPortal(const QString &name)
{
    const QString n = name.toLower();
    static const char16_t *const portals[] = {u"stepstone", u"indeed", u"monster", u"xing", u"linkedin", u"kleinanzeigen",
                                              u"meinestadt", u"jobware", u"stellenanzeigen.de", u"azubiyo", u"ausbildung.de",
                                              u"facebook", u"instagram", u"glassdoor", u"kimeta", u"jobs.de", u"absolventa",
                                              u"staufenbiel", u"gehalt.de", u"tiktok", u"joblift", u"yourfirm"};
    for (const char16_t *p : portals) {
        if (n.contains(QStringView(p)))
            return true;
    }
    static const QRegularExpression address(QStringLiteral("\\.(de|com|net|org|eu|at|ch|io)\\b"));
    return address.match(n).hasMatch();
}

// The adjectives before a noun ("Evangelisches", "Deutsche", "Soziale", "moderne"), with the
// length of the ending they carry as typed.
qsizetype adjectiveEnding(const QString &word)
{
    const QString w = word.toLower();
    if (w.size() < 4 || !w.at(0).isLetter())
        return 0;
    for (const char16_t *ending : {u"em", u"en", u"er", u"es", u"e"}) {
        if (!w.endsWith(QStringView(ending)))
            continue;
        const QString stem = w.chopped(qsizetype(QStringView(ending).size()));
        if (endsWithAny(stem, {u"isch", u"lich", u"ig", u"al", u"ant", u"ent", u"end", u"iv", u"ell", u"är", u"bar", u"sam",
                               u"haft", u"ös"})
            || isAnyOf(stem, {u"neu", u"frei", u"rot", u"schwarz", u"weiß", u"grün", u"blau", u"gelb", u"groß", u"klein",
                              u"alt", u"jung", u"modern", u"privat", u"mobil", u"angewandt", u"allgemein", u"vereinigt",
                              u"deutsch", u"evangelisch", u"katholisch", u"städtisch", u"öffentlich", u"digital", u"erst",
                              u"heilig", u"lieb", u"gut", u"schön", u"nord", u"süd", u"ost", u"west", u"hoch", u"tief",
                              u"früh", u"spät", u"sozial", u"bildend", u"kaufmännisch", u"technisch", u"medizinisch",
                              u"ambulant", u"stationär", u"häuslich", u"europäisch", u"international", u"regional",
                              u"kommunal", u"fachlich", u"praktisch", u"agil", u"elektronisch", u"schriftlich"}))
            return qsizetype(QStringView(ending).size());
    }
    return 0;
}

// The adjective declined: weak after an article (nominative singular "-e", every other form
// "-en" but the feminine and neuter accusative), strong without one.
QString declinedAdjective(const QString &word, Gender gender, Case c, bool article)
{
    const qsizetype ending = adjectiveEnding(word);
    if (ending == 0)
        return word;
    const QString stem = word.chopped(ending);
    QString e;
    if (article) {
        if (gender == Gender::Plural)
            e = QStringLiteral("en");
        else if (c == Case::Nominative || (c == Case::Accusative && gender != Gender::Masculine))
            e = QStringLiteral("e");
        else
            e = QStringLiteral("en");
    } else {
        switch (c) {
        case Case::Nominative:
            e = gender == Gender::Masculine ? QStringLiteral("er")
                : gender == Gender::Neuter  ? QStringLiteral("es")
                                            : QStringLiteral("e");
            break;
        case Case::Accusative:
            e = gender == Gender::Masculine ? QStringLiteral("en")
                : gender == Gender::Neuter  ? QStringLiteral("es")
                                            : QStringLiteral("e");
            break;
        case Case::Dative:
            e = gender == Gender::Feminine ? QStringLiteral("er")
                : gender == Gender::Plural ? QStringLiteral("en")
                                           : QStringLiteral("em");
            break;
        case Case::Genitive:
            e = gender == Gender::Feminine || gender == Gender::Plural ? QStringLiteral("er") : QStringLiteral("en");
            break;
        }
    }
    return stem + e;
}

QString definiteArticle(Gender gender, Case c)
{
    switch (c) {
    case Case::Nominative:
        return gender == Gender::Masculine ? QStringLiteral("der")
               : gender == Gender::Neuter  ? QStringLiteral("das")
                                           : QStringLiteral("die");
    case Case::Accusative:
        return gender == Gender::Masculine ? QStringLiteral("den")
               : gender == Gender::Neuter  ? QStringLiteral("das")
                                           : QStringLiteral("die");
    case Case::Dative:
        return gender == Gender::Feminine ? QStringLiteral("der")
               : gender == Gender::Plural ? QStringLiteral("den")
                                          : QStringLiteral("dem");
    case Case::Genitive:
        return gender == Gender::Feminine || gender == Gender::Plural ? QStringLiteral("der") : QStringLiteral("des");
    }
    return {};
}

// The plurals applicants type for things they know and do.
bool pluralNoun(const QString &word)
{
    const QString w = word.toLower();
    return endsWithAny(w, {u"systeme", u"programme", u"geräte", u"maschinen", u"anlagen", u"prozesse", u"abläufe",
                           u"methoden", u"techniken", u"verfahren", u"werkzeuge", u"instrumente", u"produkte", u"dienste",
                           u"fahrzeuge", u"stoffe", u"netze", u"normen", u"vorschriften", u"gesetze", u"verträge",
                           u"konzepte", u"modelle", u"formate", u"tools", u"sprachen", u"daten", u"medien", u"kenntnisse",
                           u"grundlagen", u"telefonate", u"gespräche", u"aufträge", u"termine", u"rechnungen", u"kunden",
                           u"patienten", u"fahrten", u"touren", u"arbeiten", u"aufgaben", u"kontakte", u"mails", u"besuche",
                           u"reparaturen", u"lieferungen", u"einsätze", u"gäste", u"anfragen", u"pläne", u"berichte",
                           u"bilanzen", u"güter", u"waren", u"mittel", u"räume", u"bereiche", u"märkte", u"plattformen",
                           u"sensoren", u"steuerungen", u"roboter", u"bestellungen", u"schulungen", u"prüfungen",
                           u"messungen", u"analysen", u"projekte", u"kampagnen", u"veranstaltungen", u"bewohner",
                           u"senioren", u"kinder", u"mitarbeiter", u"mitarbeitenden", u"lieferanten", u"stapler",
                           u"kassen", u"kassensysteme", u"apps", u"datenbanken", u"netzwerke", u"server", u"scanner",
                           u"wissenschaften", u"gespräche", u"abschlüsse", u"ionen", u"ungen", u"heiten", u"keiten",
                           u"schaften", u"täten"});
}

// The noun's ending in the case: the genitive of a masculine or neuter ("des Maschinenbaus",
// "des Lehramts"), the dative of a plural ("Scannersystemen").
QString declinedNoun(const QString &noun, Gender gender, Case c)
{
    const QString w = noun.toLower();
    if (c == Case::Genitive && (gender == Gender::Masculine || gender == Gender::Neuter)) {
        if (endsWithAny(w, {u"s", u"ß", u"x", u"z", u"us"}))
            return noun;
        return noun + u"s";
    }
    if (c == Case::Dative && gender == Gender::Plural) {
        if (endsWithAny(w, {u"n", u"s"}))
            return noun;
        return noun + u"n";
    }
    return noun;
}

Gender genderOf(const QString &article)
{
    if (article == u"der")
        return Gender::Masculine;
    if (article == u"die")
        return Gender::Feminine;
    if (article == u"das")
        return Gender::Neuter;
    return Gender::Unknown;
}

bool isTypedArticle(const QString &word)
{
    return isAnyOf(word.toLower(), {u"der", u"die", u"das", u"den", u"dem", u"des"});
}

// The legal form a company's name ends in, and the gender of the company it names.
std::optional<Gender> legalForm(const QString &name)
{
    static const QRegularExpression association(QStringLiteral("\\be\\.\\s?V\\.?$|\\beV$"));
    static const QRegularExpression company(
        QStringLiteral("\\b(g?GmbH|mbH|AG|KG|KGaA|OHG|oHG|UG|SE|GbR|Ltd\\.?|Inc\\.?|PartG|PartGmbB|eG)(\\s*\\(haftungsbeschränkt\\))?$"));
    static const QRegularExpression merchant(QStringLiteral("\\be\\.\\s?K(fm|ffr)?\\.?$"));
    const QString n = name.trimmed();
    if (association.match(n).hasMatch())
        return Gender::Masculine;
    if (company.match(n).hasMatch())
        return Gender::Feminine;
    if (merchant.match(n).hasMatch())
        return Gender::Unknown;
    return std::nullopt;
}

// A noun phrase split into its words, with the head found: typed article, adjectives, head, and
// what follows it unchanged.
struct NounPhrase
{
    QStringList words;
    QString typedArticle;
    qsizetype head = -1;
    Gender gender = Gender::Unknown;
    Preposition preposition = Preposition::Bei;
};

// The words that open a phrase's own part: a name's words up to a lower-case word, a comma, a
// bracket or "&".
qsizetype ownPartEnd(const QStringList &words, qsizetype from)
{
    qsizetype end = from;
    while (end < words.size()) {
        const QString &w = words.at(end);
        if (w.isEmpty() || (w.at(0).isLower() && !(end == from && adjectiveEnding(w) > 0)) || w.startsWith(u'(') || w == u"&")
            break;
        if (w.endsWith(u',')) {
            ++end;
            break;
        }
        ++end;
    }
    return end;
}

// The head of an employer's or a place's name: the first word of its own part that the lexicon
// knows (a town's name after it, "Sparkasse Neumarkt", is no second head).
NounPhrase placePhrase(const QString &name)
{
    NounPhrase p;
    p.words = name.simplified().split(u' ', Qt::SkipEmptyParts);
    qsizetype from = 0;
    if (!p.words.isEmpty() && isTypedArticle(p.words.first()) && p.words.size() > 1) {
        p.typedArticle = p.words.first().toLower();
        from = 1;
    }
    const qsizetype end = ownPartEnd(p.words, from);
    for (qsizetype i = from; i < end; ++i) {
        QString word = p.words.at(i);
        word.remove(u',');
        const QString last = word.section(u'-', -1);
        const auto head = employerHead(last.isEmpty() ? word : last);
        if (!head)
            continue;
        p.head = i;
        p.gender = head->gender;
        p.preposition = head->preposition;
        break;
    }
    // A typed article tells the gender, whatever the lexicon says.
    if (!p.typedArticle.isEmpty()) {
        const Gender typed = genderOf(p.typedArticle);
        if (typed != Gender::Unknown && !(typed == Gender::Feminine && p.gender == Gender::Plural))
            p.gender = typed;
    }
    return p;
}

// The phrase in the case with its definite article: adjectives before the head declined, the
// head with its ending, what follows unchanged.
QString declined(NounPhrase p, Case c)
{
    const qsizetype from = p.typedArticle.isEmpty() ? 0 : 1;
    for (qsizetype i = from; i < p.head; ++i)
        p.words[i] = declinedAdjective(p.words.at(i), p.gender, c, true);
    if (p.head >= 0 && p.head < p.words.size() && !p.words.at(p.head).endsWith(u','))
        p.words[p.head] = declinedNoun(p.words.at(p.head), p.gender, c);
    return definiteArticle(p.gender, c) + u" " + p.words.mid(from).join(u' ');
}

QString withPreposition(Preposition preposition, const QString &dativePhrase)
{
    static const char16_t *const names[] = {u"in", u"bei", u"an", u"auf"};
    const QString word = QString::fromUtf16(names[int(preposition)]);
    if (dativePhrase.startsWith(u"dem ")) {
        const QString rest = dativePhrase.mid(4);
        switch (preposition) {
        case Preposition::In:
            return u"im " + rest;
        case Preposition::Bei:
            return u"beim " + rest;
        case Preposition::An:
            return u"am " + rest;
        case Preposition::Auf:
            return u"auf dem " + rest;
        }
    }
    return word + u" " + dativePhrase;
}

// One noun phrase of a field, a task or an item of knowledge: optional typed article,
// adjectives (capital or not), a head whose gender the endings tell, what follows unchanged.
std::optional<NounPhrase> commonPhrase(const QString &typed)
{
    NounPhrase p;
    p.words = typed.simplified().split(u' ', Qt::SkipEmptyParts);
    if (p.words.isEmpty())
        return std::nullopt;
    qsizetype i = 0;
    if (isTypedArticle(p.words.first()) && p.words.size() > 1) {
        p.typedArticle = p.words.first().toLower();
        i = 1;
    }
    // A phrase that ends in a verb ("Kunden beraten", "Bestellungen bearbeiten") is no noun
    // phrase.
    const QString &lastWord = p.words.last();
    if (lastWord.at(0).isLower() && (lastWord.endsWith(u'n') || lastWord.endsWith(u't')) && p.words.size() > 1
        && adjectiveEnding(lastWord) == 0)
        return std::nullopt;
    while (i < p.words.size() && adjectiveEnding(p.words.at(i)) > 0 && i + 1 < p.words.size())
        ++i;
    // "Lohn- und Gehaltsabrechnung": the pair's last noun is the head.
    while (i + 2 < p.words.size() && p.words.at(i).endsWith(u'-') && isAnyOf(p.words.at(i + 1), {u"und", u"oder"}))
        i += 2;
    const QString head = p.words.at(i);
    if (!head.at(0).isUpper())
        return std::nullopt;
    const QString last = head.section(u'-', -1).isEmpty() ? head : head.section(u'-', -1);
    p.head = i;
    if (pluralNoun(last)) {
        p.gender = Gender::Plural;
    } else {
        p.gender = genderOf(GermanNoun::article(last));
        // Regions and towns take none; a typed article still tells it.
        if (p.gender == Gender::Unknown && !p.typedArticle.isEmpty())
            p.gender = genderOf(p.typedArticle);
    }
    if (p.typedArticle == u"die" && p.gender == Gender::Plural)
        return p;
    if (!p.typedArticle.isEmpty() && genderOf(p.typedArticle) != Gender::Unknown)
        p.gender = genderOf(p.typedArticle);
    if (p.gender == Gender::Unknown)
        return std::nullopt;
    return p;
}

// A list as typed: "A, B und C", "A sowie B"; the first half of a pair ("Lohn- und
// Gehaltsabrechnung") stays with its noun.
QStringList listItems(const QString &typed)
{
    static const QRegularExpression joints(QStringLiteral(",\\s*|\\s+und\\s+|\\s+sowie\\s+|\\s*;\\s*"));
    QStringList items;
    qsizetype at = 0;
    auto it = joints.globalMatch(typed);
    while (it.hasNext()) {
        const auto m = it.next();
        const QString before = typed.mid(at, m.capturedStart() - at).trimmed();
        if (before.endsWith(u'-'))
            continue;
        items << before;
        at = m.capturedEnd();
    }
    items << typed.mid(at).trimmed();
    items.removeIf([](const QString &item) { return item.isEmpty(); });
    return items;
}

QString joinedList(const QStringList &items)
{
    if (items.size() < 2)
        return items.join(QString());
    return items.mid(0, items.size() - 1).join(QStringLiteral(", ")) + u" und " + items.last();
}

// A person a course qualifies for, told by the end of the title's head noun: its gender and its
// dative after "zum"/"zur" ("Bilanzbuchhalter", "Hygienebeauftragter" → "Hygienebeauftragten",
// "Wundexperte" → "Wundexperten", "Betreuungskraft").
struct PersonNoun
{
    Gender gender;
    QString dative;
};

std::optional<PersonNoun> personNoun(const QString &word)
{
    const QString w = word.toLower();
    if (w.size() < 4)
        return std::nullopt;
    // Nouns from adjectives: "-beauftragter", "-sachverständige".
    for (const char16_t *stem : {u"beauftragt", u"sachverständig", u"bevollmächtigt", u"angestellt"}) {
        const QString s = QString::fromUtf16(stem);
        if (w.endsWith(s + u"er"))
            return PersonNoun{Gender::Masculine, word.chopped(1) + u"n"};
        if (w.endsWith(s + u"e"))
            return PersonNoun{Gender::Feminine, word + u"n"};
    }
    // "-kraft", "-fachfrau", "-kauffrau": feminine nouns of every applicant.
    if (endsWithAny(w, {u"kraft", u"frau"}))
        return PersonNoun{Gender::Feminine, word};
    if (endsWithAny(w, {u"fachmann", u"kaufmann"}))
        return PersonNoun{Gender::Masculine, word};
    // Nouns declined weakly: "zum Wundexperten", "zum Pädagogen", "zum Assistenten".
    static const char16_t *const weak[] = {u"experte", u"pädagoge", u"assistent", u"referent", u"therapeut", u"spezialist",
                                           u"psychologe", u"logopäde"};
    // Nouns whose dative is the nominative: "zum Bilanzbuchhalter", "zum Fachwirt", "zum Mediator".
    static const char16_t *const strong[] = {
        u"berater", u"fachwirt", u"betriebswirt", u"buchhalter", u"meister", u"techniker", u"mediator", u"begleiter",
        u"leiter", u"helfer", u"fahrer", u"ausbilder", u"betreuer", u"trainer", u"coach", u"master", u"manager",
        u"moderator", u"auditor", u"koordinator", u"prüfer", u"gutachter", u"planer", u"dolmetscher", u"übersetzer",
        u"ingenieur", u"administrator", u"entwickler", u"programmierer", u"designer", u"kaufmann", u"fachkaufmann",
        u"sanitäter", u"disponent", u"operator", u"schweißer", u"kontrolleur", u"sekretär", u"kosmetiker", u"erzieher",
        u"pfleger", u"wirt"};
    for (const char16_t *noun : weak) {
        const QString n = QString::fromUtf16(noun);
        if (w.endsWith(n))
            return PersonNoun{Gender::Masculine, word + (n.endsWith(u'e') ? u"n" : u"en")};
        if (w.endsWith((n.endsWith(u'e') ? n.chopped(1) : n) + u"in"))
            return PersonNoun{Gender::Feminine, word};
    }
    for (const char16_t *noun : strong) {
        const QString n = QString::fromUtf16(noun);
        if (w.endsWith(n))
            return PersonNoun{Gender::Masculine, word};
        if (w.endsWith(n + u"in"))
            return PersonNoun{Gender::Feminine, word};
    }
    return std::nullopt;
}

} // namespace

const QList<ValueFrames::Frame> &ValueFrames::inventory()
{
    static const QList<Frame> list = {
        {"letter", "opening: the job applied for", Kind::JobTitle, "Für die dort ausgeschriebene Stelle als …"},
        {"letter", "opening: the job the employer seeks", Kind::JobTitle, "dass Sie einen …/eine … suchen"},
        {"letter", "opening: a newspaper", Kind::AdvertSource, "Ihre Annonce in der …/im …"},
        {"letter", "opening: another source", Kind::AdvertSource, "Ihre Anzeige vom … bei der …/am …/auf …"},
        {"letter", "English opening: the source", Kind::AdvertSource, "advertised in the …/at the …/on the …/on …/through the …"},
        {"letter", "English opening: the job applied for", Kind::JobTitle,
         "a position as a … | the position of … (m/w/d) | a position/an apprenticeship/an internship as … (m/w/d)"},
        {"letter", "English key strengths: the tasks", Kind::Task,
         "My main tasks include … (one German noun entry, no German article) | … the following: …"},
        {"letter", "English key strengths: the region", Kind::RegionOrField, "My area of operation is the …/…"},
        {"letter", "experience: the job and its employer", Kind::Employer, "als … im …/beim …/bei der Firma …"},
        {"letter", "experience: the position's field", Kind::RegionOrField, "Mein Tätigkeitsfeld ist der/die/das …"},
        {"letter", "experience: the tasks", Kind::Task, "Meine Hauptaufgaben umfassen den/die/das … | … Folgendes: …"},
        {"letter", "experience: the region", Kind::RegionOrField, "Mein Einsatzgebiet ist der/die/das …"},
        {"letter", "education: the apprenticeship", Kind::JobTitle, "meine Ausbildung als …"},
        {"letter", "education: the study subject", Kind::StudySubject, "das Studium des …/der … | im Fach …"},
        {"letter", "pupils' internships", Kind::Employer, "in meinem Praktikum im …/beim …/bei der Firma …"},
        {"letter", "requirement: the sector", Kind::RegionOrField, "in der Branche …"},
        {"letter", "requirement: the advert's keywords", Kind::KnowledgeItem, "auf dem Gebiet … | Folgendes bringe ich mit: …"},
        {"letter", "courses", Kind::CourseTitle, "… habe ich besucht: … | eine Weiterbildung zum …/zur … absolviert"},
        {"letter", "English key strengths: the job and its employer", Kind::Employer,
         "as a … at the …/at …/in the … | at the <unit> of the <body>"},
        {"letter", "other knowledge", Kind::KnowledgeItem,
         "Kenntnisse in …/im …/in der …/im Umgang mit …/in der Führung von …"},
        {"letter", "salary", Kind::AmountOrDate,
         "Meine Gehaltsvorstellung liegt bei …/bei mindestens …/zwischen … und … | Ich strebe eine Vergütung nach … an"},
        {"letter", "start of work", Kind::AmountOrDate, "könnte ich zum …/im …/ab <Monat> <Jahr>/in der KW … beginnen"},
        {"letter", "English start of work", Kind::AmountOrDate,
         "I could start work on …/in … | I am available from … | once my notice period ends on …"},
        {"cv", "a job and its employer", Kind::Employer, "… im …/beim …/bei der Firma … in … (no town the name holds)"},
        {"cv", "an apprenticeship and its employer", Kind::Employer, "Ausbildung als … im …/beim … in … | Abschluss: …"},
        {"cv", "an internship and its place", Kind::Employer, "… im …/beim …/bei der Firma … in …"},
        {"cv", "a pupil's internship", Kind::Employer, "Praktikum \"…\" im …/beim …"},
        {"cv", "a study and its university", Kind::StudySubject, "Studium des …/der … an der …/am … | Studium im Fach …"},
        {"cv", "a period", Kind::AmountOrDate, "… - … | … (one month or year)"},
        {"third page", "a language and its level (English)", Kind::KnowledgeItem, "English (good)"},
        {"third page", "the own reason", Kind::AmountOrDate, "…"},
    };
    return list;
}

namespace {

// A place typed with its preposition ("bei Siemens", "im Klinikum Lippe") takes no second one.
bool typedWithPreposition(const QString &typed)
{
    return isAnyOf(typed.section(u' ', 0, 0), {u"bei", u"beim", u"im", u"in", u"am", u"an", u"auf"});
}

} // namespace

QString ValueFrames::atEmployer(const QString &name, bool goesOn)
{
    const QString typed = name.simplified();
    if (typed.isEmpty())
        return {};
    if (goesOn && typed.contains(u',') && !typed.endsWith(u','))
        return atEmployer(typed) + u",";
    if (typedWithPreposition(typed))
        return typed;
    const NounPhrase p = placePhrase(typed);
    const std::optional<Gender> form = legalForm(typed);
    // A company's legal form names what the name is ("bei der Nordwerk GmbH", "bei der
    // Deutschen Bahn AG"); an association's name keeps the gender of its head noun.
    if (form && *form == Gender::Feminine) {
        NounPhrase q = p;
        q.gender = *form;
        q.typedArticle.clear();
        // The adjectives that open the name are declined ("bei der Vereinigten Wohnstätten GmbH").
        q.head = 0;
        while (q.head < q.words.size() && adjectiveEnding(q.words.at(q.head)) > 0 && q.words.at(q.head).at(0).isUpper())
            ++q.head;
        return withPreposition(Preposition::Bei, declined(q, Case::Dative));
    }
    if (p.head >= 0 || !p.typedArticle.isEmpty()) {
        NounPhrase q = p;
        if (q.gender == Gender::Unknown)
            return u"bei " + typed;
        if (q.head < 0)
            q.head = q.words.size();
        return withPreposition(p.head >= 0 ? p.preposition : Preposition::Bei, declined(q, Case::Dative));
    }
    if (form) {
        if (*form == Gender::Unknown)
            return u"bei " + typed;
        NounPhrase q = p;
        q.gender = *form;
        q.head = 0;
        while (q.head < q.words.size() && adjectiveEnding(q.words.at(q.head)) > 0 && q.words.at(q.head).at(0).isUpper())
            ++q.head;
        return withPreposition(Preposition::Bei, declined(q, Case::Dative));
    }
    // An abbreviation stands for itself ("bei IKEA", "bei BMW").
    if (!typed.contains(u' ') && typed.size() > 1 && typed == typed.toUpper())
        return u"bei " + typed;
    return u"bei der Firma " + typed;
}

QString ValueFrames::atUniversity(const QString &name)
{
    const QString typed = name.simplified();
    if (typed.isEmpty() || typedWithPreposition(typed))
        return typed;
    NounPhrase p = placePhrase(typed);
    if ((p.head < 0 && p.typedArticle.isEmpty()) || p.gender == Gender::Unknown)
        return u"an der " + typed;
    if (p.head < 0)
        p.head = p.words.size();
    return withPreposition(Preposition::An, declined(p, Case::Dative));
}

QString ValueFrames::englishAtEmployer(const QString &name)
{
    QString typed = name.simplified();
    // A German preposition typed with the name ("bei Siemens", "beim Landratsamt Würzburg") is
    // the English "at"'s own place.
    static const QRegularExpression preposition(QStringLiteral("^(bei|beim|im|am|in|an|auf)\\s+(?=\\S)"),
                                                QRegularExpression::CaseInsensitiveOption);
    typed.remove(preposition);
    if (typed.isEmpty())
        return {};
    // "Kreis Gütersloh, Gesundheitsamt": a body and its unit, which is named first and belongs
    // to it ("at the Gesundheitsamt of the Kreis Gütersloh"). A part after the comma that opens
    // with no noun of its kind (a town: "Siemens AG, München") stands where it was typed.
    if (const qsizetype comma = typed.indexOf(u','); comma > 0 && !legalForm(typed)) {
        const QString body = typed.left(comma).trimmed();
        const QString unit = typed.mid(comma + 1).trimmed();
        if (!body.isEmpty() && !unit.isEmpty() && !unit.contains(u',') && placePhrase(unit).head >= 0) {
            const QString of = englishAtEmployer(body);
            return englishAtEmployer(unit) + u" of " + of.mid(of.indexOf(u' ') + 1);
        }
    }
    const NounPhrase p = placePhrase(typed);
    // "Die Tafel Bielefeld": the article typed with it is English "the".
    if (!legalForm(typed) && p.head < 0 && !p.typedArticle.isEmpty())
        return u"at the " + p.words.mid(1).join(u' ');
    // "Firma" is a company's name's own word in German only.
    if (legalForm(typed) || p.head < 0 || p.words.at(p.head).compare(u"Firma", Qt::CaseInsensitive) == 0)
        return u"at " + typed;
    // The head opens the name, after its adjectives and the article typed with it.
    const qsizetype from = p.typedArticle.isEmpty() ? 0 : 1;
    for (qsizetype i = from; i < p.head; ++i) {
        if (adjectiveEnding(p.words.at(i)) == 0)
            return u"at " + typed;
    }
    const QString bare = p.words.mid(from).join(u' ');
    if (p.words.at(p.head).compare(u"Bundeswehr", Qt::CaseInsensitive) == 0)
        return u"in the " + bare;
    return u"at the " + bare;
}

QString ValueFrames::advertPlace(const QString &name)
{
    const QString typed = name.simplified();
    if (typed.isEmpty())
        return {};
    const NounPhrase p = placePhrase(typed);
    if (p.head >= 0) {
        const QString head = p.words.at(p.head).toLower();
        if (endsWithAny(head, {u"zeitung", u"blatt", u"post"}))
            return {};
        return withPreposition(p.preposition, declined(p, Case::Dative));
    }
    if (isPortal(typed))
        return u"auf " + typed;
    return {};
}

QString ValueFrames::englishAdvertPreposition(const QString &name)
{
    const QString typed = name.simplified();
    const NounPhrase p = placePhrase(typed);
    if (p.head < 0)
        return isPortal(typed) ? QStringLiteral(" on ") : QStringLiteral(" in the ");
    QString head = p.words.at(p.head).toLower();
    head.remove(u',');
    if (endsWithAny(head, {u"zeitung", u"blatt", u"post"}))
        return QStringLiteral(" in the ");
    if (endsWithAny(head, {u"jobcenter", u"agentur", u"kammer", u"amt", u"ihk", u"vermittlung"}))
        return QStringLiteral(" through the ");
    if (endsWithAny(head, {u"messe", u"ausstellung", u"zentrum", u"center", u"büro", u"stelle", u"tag", u"tage", u"forum",
                           u"schule", u"universität", u"hochschule", u"biz"}))
        return QStringLiteral(" at the ");
    if (endsWithAny(head, {u"börse", u"portal", u"homepage", u"website", u"webseite", u"internetseite", u"seite", u"plattform",
                           u"brett", u"app", u"internet"}))
        return QStringLiteral(" on the ");
    if (p.preposition == Preposition::Bei)
        return QStringLiteral(" through the ");
    if (p.preposition == Preposition::An || p.preposition == Preposition::Auf)
        return QStringLiteral(" on the ");
    return QStringLiteral(" in the ");
}

QString ValueFrames::knowledgeIn(const QString &item)
{
    const QString typed = item.simplified();
    // Rules and products are known about, not "in": "Kenntnisse über Hygienevorschriften",
    // "über Medizinprodukte".
    if (!typed.contains(u' ')
        && endsWithAny(typed.toLower(), {u"vorschriften", u"richtlinien", u"normen", u"standards", u"produkte", u"gesetze",
                                         u"verordnungen", u"regeln", u"bestimmungen", u"leitlinien"}))
        return u"über " + typed;
    const auto p = commonPhrase(typed);
    if (!p)
        return u"in " + typed;
    // One knows a device by handling it ("im Umgang mit Kommissioniergeräten", "mit dem
    // Gabelstapler") and talks by leading them ("in der Führung von Verkaufsgesprächen"); no one
    // has knowledge "in" either.
    const QString head = p->head >= 0 && p->head < p->words.size() ? p->words.at(p->head).toLower() : QString();
    const bool device = endsWithAny(head, {u"gerät", u"geräte", u"maschine", u"maschinen", u"stapler", u"fahrzeug",
                                           u"fahrzeuge", u"werkzeug", u"werkzeuge", u"kasse", u"kassen"});
    const bool talks = p->gender == Gender::Plural && endsWithAny(head, {u"gespräche", u"verhandlungen"});
    const QString in = device ? QStringLiteral("im Umgang mit ") : talks ? QStringLiteral("in der Führung von ") : QStringLiteral("in ");
    // A plural without an article stands without one ("in Scannersystemen"); a singular noun
    // takes its article ("im Umgang mit Patienten", "in der Buchhaltung").
    if (p->gender == Gender::Plural && p->typedArticle.isEmpty()) {
        QStringList words = p->words;
        for (qsizetype i = 0; i < p->head; ++i)
            words[i] = declinedAdjective(words.at(i), Gender::Plural, Case::Dative, false);
        words[p->head] = declinedNoun(words.at(p->head), Gender::Plural, Case::Dative);
        return in + words.join(u' ');
    }
    if (device)
        return in + declined(*p, Case::Dative);
    return withPreposition(Preposition::In, declined(*p, Case::Dative));
}

QString ValueFrames::tasksObject(const QString &typed)
{
    QStringList objects;
    for (const QString &item : listItems(typed.simplified())) {
        const auto p = commonPhrase(item);
        if (!p)
            return {};
        objects << declined(*p, Case::Accusative);
    }
    return joinedList(objects);
}

QString ValueFrames::englishTasks(const QString &typed)
{
    // One entry in the applicant's German: its own "und" stays; a German article that opens one
    // of its items has no place in the English sentence.
    static const QRegularExpression article(QStringLiteral("(^|,\\s*|\\s(?:und|sowie)\\s+)(?:[Dd]ie|[Dd]er|[Dd]as|[Dd]en)\\s+(?=\\p{Lu})"));
    return typed.simplified().replace(article, QStringLiteral("\\1"));
}

QString ValueFrames::studyGenitive(const QString &subject)
{
    const QString typed = subject.simplified();
    // "BWL", "VWL": the "-lehre" they shorten.
    if (typed.size() >= 2 && typed.size() <= 4 && typed == typed.toUpper() && typed.endsWith(u'L'))
        return u"der " + typed;
    QStringList parts;
    for (const QString &item : listItems(typed)) {
        const auto p = commonPhrase(item);
        // A name of more nouns than one ("Business Administration") has no grammar to tell.
        if (!p || (p->head + 1 < p->words.size() && p->words.at(p->head + 1).at(0).isUpper()))
            return {};
        parts << declined(*p, Case::Genitive);
    }
    return joinedList(parts);
}

bool ValueFrames::namesAField(const QString &keyword)
{
    const QString k = keyword.toLower().simplified();
    return !endsWithAny(k, {u"erfahrung", u"erfahrungen", u"kenntnis", u"kenntnisse", u"schein", u"führerschein", u"fähigkeit",
                            u"bereitschaft", u"vermögen", u"sicherheit", u"stärke", u"qualifikation", u"nachweis", u"zertifikat",
                            u"abschluss", u"ausbildung", u"studium", u"denken", u"kompetenz", u"kompetenzen", u"geschick",
                            u"belastbarkeit", u"zuverlässigkeit", u"sorgfalt", u"affinität", u"begeisterung", u"freude",
                            u"lizenz", u"berechtigung", u"prüfung", u"fahrerlaubnis", u"grundkenntnisse", u"praxis"})
           && !k.contains(u"kenntnisse") && !k.contains(u"erfahrung");
}

ValueFrames::Salary ValueFrames::salary(const QString &typed)
{
    const QString text = typed.simplified();
    static const QRegularExpression currency(u"€|\\bT?EUR\\b|\\bEuro\\b"_s, QRegularExpression::CaseInsensitiveOption);
    // A collective agreement, a pay group or the word "Tarif" without an amount of money.
    static const QRegularExpression payScale(
        u"tarif|\\bTV[öo]?D\\b|\\bTV-?[A-ZÄÖÜ]|\\bAVR\\b|\\bBAT\\b|Entgeltgruppe|Besoldung|Eingruppierung|"
        u"^(?:EG|E|P|S|A)\\s?\\d{1,2}[a-z]?$"_s,
        QRegularExpression::CaseInsensitiveOption);
    if (text.isEmpty())
        return {};
    // A pay scale may name its amount after it ("TVöD E8 (ca. 3.200 EUR)"); an amount may name
    // its scale after it ("45.000 EUR nach Tarif").
    static const QRegularExpression amountFirst(u"^(?:ca\\.|circa|etwa|ungefähr|rund|ab|mind\\.|mindestens)?\\s*\\d"_s,
                                                QRegularExpression::CaseInsensitiveOption);
    const bool scaleFirst = !amountFirst.match(text).hasMatch();
    if (payScale.match(text).hasMatch() && (scaleFirst || !currency.match(text).hasMatch())) {
        static const QRegularExpression bare(u"^(tarif|tariflich|tarifgebunden|laut tarif|lt\\. tarif|gemäß tarif)$"_s,
                                             QRegularExpression::CaseInsensitiveOption);
        if (bare.match(text).hasMatch())
            return {Salary::Kind::PayScale, QStringLiteral("nach Tarif")};
        if (text.startsWith(u"nach ", Qt::CaseInsensitive))
            return {Salary::Kind::PayScale, u"nach " + text.mid(5)};
        return {Salary::Kind::PayScale, u"nach " + text};
    }
    static const QRegularExpression lowest(u"^(?:ab|mind\\.|mindestens|min\\.|minimum|nicht unter|wenigstens)\\s*(?=\\d)"_s,
                                           QRegularExpression::CaseInsensitiveOption);
    if (const QRegularExpressionMatch m = lowest.match(text); m.hasMatch())
        return {Salary::Kind::Minimum, u"bei mindestens " + text.mid(m.capturedEnd())};
    static const QRegularExpression range(
        u"^(\\d[\\d.,]*(?:\\s*(?:€|T€|TEUR|EUR|Euro))?)\\s*(?:bis|-|–)\\s*(\\d.*)$"_s);
    if (const QRegularExpressionMatch m = range.match(text); m.hasMatch())
        return {Salary::Kind::Range, u"zwischen " + m.captured(1) + u" und " + m.captured(2)};
    return {Salary::Kind::Amount, u"bei " + text};
}

QString ValueFrames::courseQualification(const QString &title)
{
    const QString typed = title.simplified();
    // "Weiterbildung zur Praxisanleiterin", "Lehrgang zum Fachwirt": the qualification as typed.
    static const QRegularExpression named(
        QStringLiteral("^(?:Weiterbildung|Fortbildung|Ausbildung|Zusatzausbildung|Qualifizierung|Qualifikation|Lehrgang|"
                       "Kurs|Zertifizierung|Schulung|Umschulung)\\s+(zu[mr]\\s+\\S.*)$"),
        QRegularExpression::CaseInsensitiveOption);
    if (const auto m = named.match(typed); m.hasMatch())
        return m.captured(1);
    // The head is a noun of the name's opening words, before what names the field or the
    // authority ("für", "im", "nach § 43b", "(IHK)"). A title of both genders ("Praxisanleiter/in") fits neither "zum" nor
    // "zur" and keeps its title frame.
    const QStringList words = typed.split(u' ', Qt::SkipEmptyParts);
    qsizetype end = 0;
    while (end < words.size()) {
        const QString &w = words.at(end);
        // "Gesundheits- und Krankenpflegerin": the joined first part belongs to the head.
        if (w.endsWith(u'-') && end + 2 < words.size() && (words.at(end + 1) == u"und" || words.at(end + 1) == u"oder")) {
            end += 2;
            continue;
        }
        const bool describing = w.at(0).isLower() && (adjectiveEnding(w) > 0 || w.startsWith(u"geprüft"));
        if ((!w.at(0).isUpper() && !describing) || w.startsWith(u'(') || w.contains(u'/') || w.contains(u'*') || w.contains(u':'))
            break;
        ++end;
    }
    if (end < words.size() && (words.at(end).contains(u'/') || words.at(end).contains(u'*') || words.at(end).contains(u':')))
        return {};
    // The field may follow the head ("Techniker Maschinenbau", "Wundexperte ICW"): the last
    // person noun of the opening words is the head.
    qsizetype head = end - 1;
    std::optional<PersonNoun> person;
    for (; head >= 0 && !person; --head)
        person = personNoun(words.at(head));
    if (!person)
        return {};
    ++head;
    // The words before the head describe it ("Geprüfter", "Staatlich geprüfte", "Zertifizierter"):
    // adjectives take the dative's ending after the article in "zum"/"zur"; a name part before
    // the head ("Scrum Master") stays as typed.
    QStringList out = words;
    for (qsizetype i = 0; i < head; ++i) {
        if (out.at(i).endsWith(u'-') || out.at(i) == u"und" || out.at(i) == u"oder")
            continue;
        const QString lower = out.at(i).toLower();
        const bool participle = (lower.startsWith(u"ge") || endsWithAny(lower, {u"ierte", u"ierter"}))
                                && endsWithAny(lower, {u"te", u"ter"});
        if (participle || adjectiveEnding(out.at(i)) > 0) {
            QString stem = out.at(i);
            stem.chop(stem.endsWith(u'e') ? 1 : 2);
            out[i] = stem + u"en";
        }
    }
    out[head] = person->dative;
    return (person->gender == Gender::Feminine ? QStringLiteral("zur ") : QStringLiteral("zum ")) + out.join(u' ');
}

QString ValueFrames::courseOfItsKind(const QString &title)
{
    // The head is the last word of the name's opening words ("Kinaesthetics Grundkurs",
    // "Hygieneschulung nach IfSG"); it names the kind of course.
    const QString typed = title.simplified();
    const QStringList words = typed.split(u' ', Qt::SkipEmptyParts);
    qsizetype end = 0;
    while (end < words.size() && words.at(end).at(0).isUpper() && !words.at(end).startsWith(u'('))
        ++end;
    if (end == 0)
        return {};
    const QString head = words.at(end - 1).toLower();
    if (endsWithAny(head, {u"kurs", u"lehrgang", u"workshop"}))
        return u"einen " + typed;
    if (endsWithAny(head, {u"schulung", u"unterweisung"}))
        return u"eine " + typed;
    if (endsWithAny(head, {u"training", u"seminar", u"coaching"}))
        return u"ein " + typed;
    return {};
}

QString ValueFrames::certificate(const QString &title, bool definite)
{
    // The head is the last of the name's opening words, before what names its authority or kind
    // ("Schweißerschein MAG" aside, where the last word names the process: the first noun then).
    const QString typed = title.simplified();
    const QStringList words = typed.split(u' ', Qt::SkipEmptyParts);
    for (const QString &word : words) {
        if (!word.at(0).isUpper() || word.startsWith(u'('))
            break;
        const QString w = word.toLower();
        if (endsWithAny(w, {u"schein", u"nachweis", u"ausweis", u"pass"}))
            return (definite ? u"den " : u"einen ") + typed;
        if (endsWithAny(w, {u"zertifikat", u"diplom", u"patent"}))
            return (definite ? u"das " : u"ein ") + typed;
        if (endsWithAny(w, {u"lizenz", u"berechtigung", u"fahrerlaubnis"}))
            return (definite ? u"die " : u"eine ") + typed;
    }
    return {};
}

QString ValueFrames::withFullStop(const QString &text)
{
    if (text.endsWith(u'.') || text.endsWith(u'!') || text.endsWith(u'?'))
        return text;
    return text + u".";
}

} // namespace kd
