#include "letter/JobTitle.h"

#include <QStringList>

#include <initializer_list>
#include <optional>

namespace kd {

namespace {

enum class Gender { Unknown, Masculine, Feminine };

bool endsWithAny(const QString &word, std::initializer_list<const char16_t *> endings)
{
    for (const char16_t *ending : endings) {
        if (word.endsWith(QStringView(ending)))
            return true;
    }
    return false;
}

bool isAnyOf(const QString &word, std::initializer_list<const char16_t *> words)
{
    for (const char16_t *w : words) {
        if (word == QStringView(w))
            return true;
    }
    return false;
}

// A word after which the head noun has been named: a preposition, an article of a genitive or
// dative attribute, a conjunction, the "(m/w/d)" mark.
bool endsHeadRange(const QString &word)
{
    const QString lower = word.toLower();
    return word.startsWith(u'(') || word == u"-" || word == u"–" || word == u"&"
           || isAnyOf(lower, {u"für", u"fuer", u"im", u"in", u"der", u"des", u"die", u"den", u"dem", u"bei", u"mit", u"und",
                              u"oder", u"an", u"am", u"zur", u"zum", u"vom", u"von", u"aus", u"auf", u"of", u"for",
                              u"and", u"in", u"at"});
}

// A word in front of the head noun that describes it: an adjective ("Kaufmännischer",
// "Medizinische", "Leitender", "Gelernter", "staatlich anerkannter") or "Senior" and "Junior".
// German nouns are written with a capital, so a word in lower case is never the head.
bool modifier(const QString &word)
{
    if (word.isEmpty() || word.at(0).isLower())
        return true;
    const QString lower = word.toLower();
    if (isAnyOf(lower, {u"senior", u"junior", u"erfahrene", u"erfahrener", u"freie", u"freier", u"neue", u"neuer",
                        u"junge", u"junger"}))
        return true;
    QString stem = lower;
    for (const char16_t *ending : {u"er", u"es", u"en", u"e"}) {
        if (stem.endsWith(QStringView(ending))) {
            stem.chop(qsizetype(std::char_traits<char16_t>::length(ending)));
            break;
        }
    }
    if (stem.startsWith(u"ge") && stem.endsWith(u't') && stem.size() > 4)
        return true;
    return endsWithAny(stem, {u"isch", u"lich", u"ig", u"iert", u"ell", u"al", u"iv", u"bar", u"sam", u"haft", u"end",
                              u"los"});
}

// The head noun's gender and its accusative after "einen"/"eine".
struct Head
{
    Gender gender = Gender::Unknown;
    QString accusative;
};

Head head(const QString &word)
{
    const QString h = word.toLower();
    // Feminine heads, also those that do not end in -in or -frau.
    if (endsWithAny(h, {u"frau", u"kraft", u"schwester", u"mutter", u"euse", u"dame", u"amme", u"person", u"ung", u"enz",
                        u"angestellte", u"beauftragte", u"vorgesetzte", u"bevollmächtigte", u"ende", u"hostess",
                        u"stewardess"})
        || (h.endsWith(u"hilfe") && !h.endsWith(u"gehilfe")) || (h.endsWith(u"in") && h != u"admin"))
        return {Gender::Feminine, word};
    // Adjectives used as nouns: "Angestellter" becomes "Angestellten".
    if (endsWithAny(h, {u"angestellter", u"beauftragter", u"vorgesetzter", u"bevollmächtigter", u"beamter", u"ender"}))
        return {Gender::Masculine, word.chopped(1) + u"n"};
    // Weak masculine nouns take -n or -en: "Pädagogen", "Gesellen", "Lageristen", "Assistenten".
    if (endsWithAny(h, {u"oge", u"geselle", u"experte", u"bote", u"kollege", u"lotse", u"gehilfe", u"laie", u"beamte"}))
        return {Gender::Masculine, word + u"n"};
    const bool englishAnt = endsWithAny(h, {u"consultant", u"accountant", u"assistant", u"attendant", u"servant"});
    if (!englishAnt && !h.endsWith(u"rat")
        && endsWithAny(h, {u"ist", u"ent", u"ant", u"and", u"at", u"ot", u"graf", u"graph", u"nom", u"ekt", u"mensch"}))
        return {Gender::Masculine, word + u"en"};
    // Strong masculine nouns stay as they are.
    if (englishAnt || h.endsWith(u"rat")
        || endsWithAny(h, {u"er", u"mann", u"eur", u"ör", u"or", u"ar", u"är", u"ling", u"ier", u"ee", u"arzt", u"koch",
                           u"wirt", u"chef", u"steward", u"iv"}))
        return {Gender::Masculine, word};
    return {};
}

// One form of the title ("Koch", "Kauffrau für Büromanagement") in the accusative, without its
// article; none when its gender cannot be told.
struct Form
{
    Gender gender = Gender::Unknown;
    QString accusative;
};

Form form(const QString &text)
{
    QStringList words = text.split(u' ', Qt::SkipEmptyParts);
    qsizetype end = 0;
    while (end < words.size() && !endsHeadRange(words.at(end)))
        ++end;
    if (end == 0)
        return {};
    qsizetype at = -1;
    for (qsizetype i = 0; i < end && at < 0; ++i) {
        if (!modifier(words.at(i)))
            at = i;
    }
    // Only describing words: the last of them is the noun ("Auszubildender").
    if (at < 0)
        at = end - 1;
    if (!words.at(at).at(0).isLetter())
        return {};
    const Head h = head(words.at(at));
    if (h.gender == Gender::Unknown)
        return {};
    words[at] = h.accusative;
    // The describing words of a masculine noun take the accusative's ending:
    // "einen Kaufmännischen Angestellten", "einen staatlich anerkannten Erzieher".
    if (h.gender == Gender::Masculine) {
        for (qsizetype i = 0; i < at; ++i) {
            if (words.at(i).endsWith(u"er") && modifier(words.at(i)))
                words[i] = words.at(i).chopped(2) + u"en";
        }
    }
    return {h.gender, words.join(u' ')};
}

// The forms of a title ("Koch/Köchin"); a slash inside brackets ("(m/w/d)") parts nothing.
QStringList forms(const QString &title)
{
    QStringList parts;
    int depth = 0;
    qsizetype from = 0;
    for (qsizetype i = 0; i < title.size(); ++i) {
        if (title.at(i) == u'(')
            ++depth;
        else if (title.at(i) == u')' && depth > 0)
            --depth;
        else if (title.at(i) == u'/' && depth == 0) {
            parts << title.mid(from, i - from);
            from = i + 1;
        }
    }
    return parts << title.mid(from);
}

} // namespace

QString JobTitle::sought(const QString &title, const QString &adjective)
{
    const QString typed = title.trimmed();
    const QString neutral = adjective.isEmpty() ? QStringLiteral("Verstärkung") : QString(adjective + u"e Verstärkung");
    if (typed.isEmpty())
        return neutral;
    // "Koch/Köchin": each form with its own article, written again only where the gender
    // changes. A form that is no word of its own ("Verkäufer/in", "Kaufmann/-frau") leaves the
    // gender open.
    QString text;
    Gender previous = Gender::Unknown;
    const QStringList parts = forms(typed);
    for (const QString &part : parts) {
        const QString p = part.trimmed();
        const bool ownWord = !p.isEmpty() && (parts.size() == 1 || p.at(0).isUpper());
        const Form f = ownWord ? form(p) : Form();
        if (f.gender == Gender::Unknown)
            return neutral + u" als " + typed;
        if (!text.isEmpty())
            text += u'/';
        if (f.gender != previous) {
            const bool masculine = f.gender == Gender::Masculine;
            text += masculine ? QStringLiteral("einen ") : QStringLiteral("eine ");
            if (!adjective.isEmpty())
                text += adjective + (masculine ? QStringLiteral("en ") : QStringLiteral("e "));
        }
        text += f.accusative;
        previous = f.gender;
    }
    return text;
}

} // namespace kd
