#include "letter/JobTitle.h"

#include "record/WordLists.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace kd {

namespace {

enum class Gender { Unknown, Masculine, Feminine, Neuter };

using WordLists::endsWithAny;
using WordLists::isAnyOf;

// A word after which the head noun has been named: a preposition, an article of a genitive or
// dative attribute, a conjunction, the "(m/w/d)" mark.
bool endsHeadRange(const QString &word)
{
    const QString lower = word.toLower();
    return word.startsWith(u'(') || word == u"-" || word == u"–" || word == u"&" || word == u"|"
           || isAnyOf(lower, {u"für", u"fuer", u"im", u"in", u"der", u"des", u"die", u"den", u"dem", u"bei", u"mit", u"und",
                              u"oder", u"an", u"am", u"zur", u"zum", u"vom", u"von", u"aus", u"auf", u"of", u"for",
                              u"and", u"at", u"with", u"to"});
}

// "IT", "SAP", "DACH", "B2B", "FI/CO": spoken letter by letter, never the head.
bool abbreviation(const QString &word)
{
    if (word.size() < 2 || !word.at(0).isLetter() || !word.at(1).isLetter())
        return false;
    for (const QChar c : word) {
        if (!(c.isDigit() || (c.isLetter() && c.isUpper()) || c == u'/' || c == u'&' || c == u'-'))
            return false;
    }
    return true;
}

// English heads of titles such as "Content Manager" or "Management Assistant": masculine in German
// and never declined ("einen Management Assistant"). Spelt as English words, so "Assistent" and
// "Spezialist" keep their German declension.
bool englishHead(const QString &lower)
{
    return endsWithAny(lower, {u"manager", u"consultant", u"assistant", u"accountant", u"attendant", u"engineer",
                               u"developer", u"specialist", u"scientist", u"designer", u"officer", u"architect",
                               u"owner", u"administrator", u"coordinator", u"executive", u"representative", u"director",
                               u"associate", u"advisor", u"adviser", u"recruiter", u"planner", u"buyer", u"writer",
                               u"editor", u"tester", u"trainer", u"coach", u"operator", u"technician", u"lead",
                               u"head", u"partner", u"controller", u"master", u"clerk", u"supervisor", u"auditor",
                               u"programmer", u"marketer", u"strategist", u"receptionist", u"creator", u"researcher",
                               u"worker", u"driver", u"member", u"leader"});
}

// A word in front of the head noun that describes it: an adjective ("Kaufmännischer",
// "Medizinische", "Leitender", "Gelernter", "staatlich anerkannter", "Technical"), "Senior" and
// "Junior", or the first part of "Gesundheits- und Krankenpfleger". German nouns are written with
// a capital, so a word in lower case is never the head.
bool modifier(const QString &word)
{
    if (word.isEmpty() || word.at(0).isLower() || word.endsWith(u'-'))
        return true;
    const QString lower = word.toLower();
    if (isAnyOf(lower, {u"senior", u"junior", u"erfahrene", u"erfahrener", u"freie", u"freier", u"neue", u"neuer",
                        u"junge", u"junger", u"stellvertretende", u"stellvertretender"}))
        return true;
    if (englishHead(lower))
        return false;
    QString stem = lower;
    bool declined = false;
    for (const char16_t *ending : {u"er", u"es", u"en", u"e"}) {
        if (stem.endsWith(QStringView(ending))) {
            stem.chop(qsizetype(std::char_traits<char16_t>::length(ending)));
            declined = true;
            break;
        }
    }
    // A participle: "Gelernter", "Geprüfte".
    if (declined && stem.startsWith(u"ge") && stem.endsWith(u't') && stem.size() > 4)
        return true;
    return endsWithAny(stem, {u"isch", u"lich", u"ig", u"iert", u"ell", u"al", u"iv", u"bar", u"sam", u"haft", u"end",
                              u"los"});
}

// An English word in front of the head ("Junior", "Senior", "Financial", "Digital"): it makes the
// title an English compound, so "Junior Analyst" stays as typed. A German adjective there is
// declined ("Technischer"); one ending in -al or -ic without an ending is English.
bool englishAttribute(const QString &word)
{
    const QString lower = word.toLower();
    if (lower == u"junior" || lower == u"senior")
        return true;
    return word.size() > 3 && word.at(0).isUpper() && word.at(1).isLower() && endsWithAny(lower, {u"al", u"ic"});
}

// A word written in capitals throughout ("LAGERIST") takes its ending in capitals too.
QString withEnding(const QString &word, qsizetype chop, const QString &ending)
{
    const bool capitals = word == word.toUpper() && word != word.toLower();
    return word.chopped(chop) + (capitals ? ending.toUpper() : ending);
}

// English words that German also knows, declined as German words when they stand alone
// ("einen Analysten", "einen Generalisten") and left as typed in an English compound
// ("einen Business Analyst").
bool englishInCompound(const QString &lower)
{
    return endsWithAny(lower, {u"analyst", u"generalist", u"expert", u"agent"});
}

// "Verkäufer*in", "Erzieher:in", "ErzieherIn": both genders in one word, no article fits.
bool bothGenders(const QString &word)
{
    return word.contains(u'*') || word.contains(u':') || word.contains(u'_')
           || (word.endsWith(u"In") && word.size() > 3 && word.at(word.size() - 3).isLower());
}

// The head noun's gender and its accusative after "einen"/"eine"/"ein".
struct Head
{
    Gender gender = Gender::Unknown;
    QString accusative;
};

Head head(const QString &word, bool compound)
{
    const QString h = word.toLower();
    if (bothGenders(word))
        return {};
    if (englishHead(h) || (compound && englishInCompound(h)))
        return {Gender::Masculine, word};
    if (endsWithAny(h, {u"mitglied", u"talent"}))
        return {Gender::Neuter, word};
    // Feminine heads, also those that do not end in -in or -frau.
    if (endsWithAny(h, {u"frau", u"kraft", u"schwester", u"mutter", u"euse", u"dame", u"amme", u"person", u"ung", u"enz",
                        u"angestellte", u"beauftragte", u"vorgesetzte", u"bevollmächtigte", u"ende", u"hostess",
                        u"stewardess", u"aushilfe"})
        || (h.endsWith(u"hilfe") && !h.endsWith(u"gehilfe")) || (h.endsWith(u"in") && h != u"admin"))
        return {Gender::Feminine, word};
    // Adjectives used as nouns: "Angestellter" becomes "Angestellten".
    if (endsWithAny(h, {u"angestellter", u"beauftragter", u"vorgesetzter", u"bevollmächtigter", u"beamter", u"ender"}))
        return {Gender::Masculine, withEnding(word, 1, QStringLiteral("n"))};
    // Weak masculine nouns take -n or -en: "Pädagogen", "Gesellen", "Lageristen", "Assistenten",
    // "Therapeuten", "Chirurgen". Only persons: "Management", "Content" and "Projekt" are none.
    if (endsWithAny(h, {u"oge", u"päde", u"geselle", u"experte", u"bote", u"kollege", u"lotse", u"gehilfe", u"laie",
                        u"beamte"}))
        return {Gender::Masculine, withEnding(word, 0, QStringLiteral("n"))};
    const bool weak =
        endsWithAny(h, {u"assistent", u"student", u"referent", u"dozent", u"absolvent", u"präsident", u"produzent",
                        u"agent", u"konsulent", u"korrespondent", u"interessent", u"dirigent", u"rezensent", u"regent",
                        u"disponent",
                        u"ist", u"yst", u"ant", u"and", u"at", u"ot", u"graf", u"graph", u"nom", u"architekt", u"mensch",
                        u"eut", u"chirurg", u"dramaturg"})
        && !endsWithAny(h, {u"rat", u"restaurant", u"ment"});
    if (weak)
        return {Gender::Masculine, withEnding(word, 0, QStringLiteral("en"))};
    // Strong masculine nouns stay as they are.
    if (endsWithAny(h, {u"rat", u"er", u"mann", u"eur", u"ör", u"or", u"ar", u"är", u"ling", u"ier", u"ee", u"arzt", u"koch",
                        u"wirt", u"chef", u"steward", u"iv", u"anwalt", u"azubi"}))
        return {Gender::Masculine, word};
    return {};
}

// One form of the title ("Koch", "Kauffrau für Büromanagement", "Content Manager") in the
// accusative, without its article; none when its gender cannot be told.
struct Form
{
    Gender gender = Gender::Unknown;
    QString accusative;
};

Form form(const QString &text)
{
    QStringList words = text.split(u' ', Qt::SkipEmptyParts);
    // The words that name the job, up to its attributes: "Gesundheits- und Krankenpfleger" is one.
    qsizetype end = 0;
    while (end < words.size()) {
        const QString lower = words.at(end).toLower();
        const bool joined = end > 0 && words.at(end - 1).endsWith(u'-') && (lower == u"und" || lower == u"oder");
        if (!joined && endsHeadRange(words.at(end)))
            break;
        ++end;
    }
    // The nouns among them; a trailing abbreviation ("Consultant SAP") names no person.
    QList<qsizetype> nouns;
    for (qsizetype i = 0; i < end; ++i) {
        const QString lower = words.at(i).toLower();
        if (!modifier(words.at(i)) && lower != u"und" && lower != u"oder")
            nouns << i;
    }
    while (nouns.size() > 1 && abbreviation(words.at(nouns.last())))
        nouns.removeLast();
    for (const qsizetype i : std::as_const(nouns)) {
        if (bothGenders(words.at(i)))
            return {};
    }
    qsizetype at = -1;
    if (nouns.isEmpty()) {
        // Only describing words: the last of them is the noun ("Auszubildender").
        at = end - 1;
    } else {
        // German puts the head first and its field after it ("Fachinformatiker
        // Systemintegration", "Leiter Vertrieb"); a title made as in English ends with it
        // ("Content Manager", "Marketing Assistent", "SAP Berater"). Such a compound is
        // recognised by its English head, or by a first word that names no person.
        const bool compound = nouns.size() > 1;
        const qsizetype last = nouns.last();
        const QString lastLower = words.at(last).toLower();
        if (compound && (englishHead(lastLower) || englishInCompound(lastLower)))
            at = last;
        else if (compound && head(words.at(nouns.first()), compound).gender == Gender::Unknown
                 && head(words.at(last), compound).gender != Gender::Unknown)
            at = last;
        else
            at = nouns.first();
    }
    if (at < 0 || !words.at(at).at(0).isLetter())
        return {};
    const bool english = std::any_of(words.cbegin(), words.cbegin() + at, englishAttribute);
    const Head h = head(words.at(at), nouns.size() > 1 || english);
    if (h.gender == Gender::Unknown)
        return {};
    words[at] = h.accusative;
    // The describing words of a masculine noun take the accusative's ending:
    // "einen Kaufmännischen Angestellten", "einen staatlich anerkannten Erzieher"; those of a
    // neuter noun likewise: "ein erfahrenes Mitglied".
    if (h.gender == Gender::Masculine || h.gender == Gender::Neuter) {
        const QString ending = h.gender == Gender::Masculine ? QStringLiteral("en") : QStringLiteral("es");
        for (qsizetype i = 0; i < at; ++i) {
            const bool conjunction = words.at(i).compare(u"oder", Qt::CaseInsensitive) == 0;
            if (!conjunction && words.at(i).endsWith(u"er", Qt::CaseInsensitive) && modifier(words.at(i)))
                words[i] = withEnding(words.at(i), 2, ending);
        }
    }
    return {h.gender, words.join(u' ')};
}

// One form of a title and what joins it to the one before: "/" or " oder ".
struct Part
{
    QString joint;
    QString text;
};

// The forms of a title ("Koch/Köchin", "Koch oder Köchin"); a slash inside brackets ("(m/w/d)")
// or between two abbreviations ("UX/UI Designer") parts nothing, nor does "oder" after the job's
// field ("Mitarbeiter für Einkauf oder Vertrieb") or before a word that names no person of its
// own ("Gesundheits- oder Krankenpfleger", "Koch oder ähnliches").
QList<Part> forms(const QString &title)
{
    QList<Part> parts;
    int depth = 0;
    qsizetype from = 0;
    QString joint;
    for (qsizetype i = 0; i < title.size(); ++i) {
        if (title.at(i) == u'(')
            ++depth;
        else if (title.at(i) == u')' && depth > 0)
            --depth;
        else if (title.at(i) == u'/' && depth == 0 && !abbreviation(title.mid(from, i - from).section(u' ', -1))) {
            parts.append({joint, title.mid(from, i - from)});
            joint = QStringLiteral("/");
            from = i + 1;
        }
    }
    parts.append({joint, title.mid(from)});

    QList<Part> split;
    for (const Part &part : std::as_const(parts)) {
        const QStringList words = part.text.split(u' ');
        qsizetype start = 0;
        QString partJoint = part.joint;
        for (qsizetype i = 1; i + 1 < words.size(); ++i) {
            const QString lower = words.at(i).toLower();
            if (lower != u"oder" && lower != u"bzw.") {
                if (endsHeadRange(words.at(i)))
                    break;
                continue;
            }
            if (words.at(i - 1).endsWith(u'-') || words.at(i + 1).isEmpty() || !words.at(i + 1).at(0).isUpper())
                break;
            split.append({partJoint, words.mid(start, i - start).join(u' ')});
            partJoint = u" " + words.at(i) + u" ";
            start = i + 1;
        }
        split.append({partJoint, words.mid(start).join(u' ')});
    }
    return split;
}

} // namespace

namespace {

// The advert's mark of the genders it addresses: "(m/w/d)", "(all genders)", " m/w/d".
const QRegularExpression &gendersMark()
{
    static const QRegularExpression mark(
        QStringLiteral("\\s*[(\\[]\\s*(?:[mwdfxi]\\s*[/|,*]\\s*){1,3}[mwdfxi]\\s*[)\\]]|\\s*\\(\\s*(?:all genders|alle "
                       "Geschlechter|gn\\*?|genderneutral)\\s*\\)|\\s+(?:[mwdfxi]/){1,3}[mwdfxi](?![\\p{L}/])"),
        QRegularExpression::CaseInsensitiveOption);
    return mark;
}

} // namespace

QString JobTitle::own(const QString &title)
{
    QString text = title;
    text.remove(gendersMark());
    return text.trimmed();
}

QString JobTitle::advertised(const QString &title)
{
    const QRegularExpressionMatch m = gendersMark().match(title);
    if (!m.hasMatch())
        return title.trimmed();
    return own(title) + u" " + m.captured().trimmed();
}

bool JobTitle::forEveryGender(const QString &title)
{
    if (gendersMark().match(title).hasMatch())
        return true;
    // "Koch/Köchin", "Verkäufer/in", "Erzieher*in", "Erzieher:in", "Kaufmann (in)", "ErzieherIn".
    static const QRegularExpression bothForms(QStringLiteral("[/*:_]|\\(in\\)|\\p{Ll}In\\b|Innen\\b"));
    return own(title).contains(bothForms);
}

QString JobTitle::sought(const QString &title, const QString &adjective)
{
    // The employer's sentence ("dass Sie ... suchen") names the job, not the advert's mark of
    // the genders it addresses.
    const QString typed = own(title);
    const QString neutral = adjective.isEmpty() ? QStringLiteral("Verstärkung") : QString(adjective + u"e Verstärkung");
    if (typed.isEmpty())
        return neutral;
    // "Koch/Köchin": each form with its own article, written again only where the gender
    // changes. A form that is no word of its own ("Verkäufer/in", "Kaufmann/-frau") leaves the
    // gender open.
    QString text;
    Gender previous = Gender::Unknown;
    const QList<Part> parts = forms(typed);
    for (const Part &part : parts) {
        const QString p = part.text.trimmed();
        const bool ownWord = !p.isEmpty() && (parts.size() == 1 || p.at(0).isUpper());
        const Form f = ownWord ? form(p) : Form();
        if (f.gender == Gender::Unknown)
            return neutral + u" als " + typed;
        text += part.joint;
        if (f.gender != previous) {
            switch (f.gender) {
            case Gender::Masculine:
                text += QStringLiteral("einen ") + (adjective.isEmpty() ? QString() : QString(adjective + u"en "));
                break;
            case Gender::Feminine:
                text += QStringLiteral("eine ") + (adjective.isEmpty() ? QString() : QString(adjective + u"e "));
                break;
            default:
                text += QStringLiteral("ein ") + (adjective.isEmpty() ? QString() : QString(adjective + u"es "));
                break;
            }
        }
        text += f.accusative;
        previous = f.gender;
    }
    return text;
}

bool JobTitle::leads(const QString &title)
{
    static const QRegularExpression leading(
        QStringLiteral("(?<!beg)leiter|leitung|leitende|chef|direktor|geschäftsführ|vorstand|vorsitz|manager|head of|\\blead|"
                       "führungskraft|prokurist"),
        QRegularExpression::CaseInsensitiveOption);
    return leading.match(title).hasMatch();
}

} // namespace kd
