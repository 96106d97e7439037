#include "letter/NewspaperName.h"

#include "record/WordLists.h"

#include <QStringList>

namespace kd {

namespace {

using WordLists::endsWithAny;
using WordLists::isAnyOf;

// An adjective of a name in the nominative ("Süddeutsche", "Freie", "Allgemeine", "Neueste",
// "Trierischer", "Neues"), with the length of its ending; 0 for a noun and for the names of
// places, whose "-er" never changes ("Frankfurter", "Kölner").
qsizetype adjectiveEnding(const QString &word)
{
    if (word.size() < 3 || !word.at(0).isUpper())
        return 0;
    const QString lower = word.toLower();
    // The stems that make adjectives, and the adjectives of names that have none of them.
    // A stem in "-ig" before "-er" is a town's ("Leipziger", "Braunschweiger").
    const auto adjectiveStem = [](const QString &stem, bool strong) {
        return endsWithAny(stem, {u"isch", u"lich"}) || (!strong && endsWithAny(stem, {u"sch", u"ig"}))
               || isAnyOf(stem, {u"neu", u"frei", u"allgemein", u"neuest", u"jung", u"alt", u"groß", u"gross", u"klein",
                                 u"erst", u"heutig", u"täglich", u"deutsch"});
    };
    if (lower.endsWith(u'e') && adjectiveStem(lower.chopped(1), false))
        return 1;
    if ((lower.endsWith(u"er") || lower.endsWith(u"es")) && adjectiveStem(lower.chopped(2), true))
        return 2;
    return 0;
}

// A noun of the weak declension that a name ends in ("Schwarzwälder Bote", "Der Patriot").
QString weakNoun(const QString &word)
{
    const QString lower = word.toLower();
    if (lower.endsWith(u"bote"))
        return word + u"n";
    if (lower.endsWith(u"patriot"))
        return word + u"en";
    return word;
}

QString capitalsLike(const QString &word, const QString &ending)
{
    return word == word.toUpper() && word != word.toLower() ? ending.toUpper() : ending;
}

// The name in the dative after a definite article: every adjective takes "-en"; the last word
// of the name takes its weak noun's ending. What follows a preposition or an article ("Agentur
// für Neue Medien") keeps its own case.
QString dative(const QString &name)
{
    QStringList words = name.split(u' ', Qt::SkipEmptyParts);
    qsizetype end = 0;
    while (end < words.size() && !words.at(end).at(0).isLower())
        ++end;
    for (qsizetype i = 0; i < end; ++i) {
        QString &word = words[i];
        // "Hessische/Niedersächsische Allgemeine": each half of a pair is declined.
        QStringList halves = word.split(u'/');
        for (QString &half : halves) {
            const qsizetype ending = adjectiveEnding(half);
            if (ending > 0)
                half = half.chopped(ending) + capitalsLike(half, QStringLiteral("en"));
        }
        word = halves.join(u'/');
    }
    if (end > 0)
        words[end - 1] = weakNoun(words.at(end - 1));
    return words.join(u' ');
}

// A name that is one ordinary word ("Zeit", "Welt", "Spiegel", "Glocke") reads as that word in
// running text ("in der Zeit vom 3.12." is a period of time): it stands in quotation marks.
QString marked(const QString &name)
{
    // Capitals set "ZEIT" apart already.
    if (name.contains(u' ') || name == name.toUpper())
        return name;
    if (!isAnyOf(name.toLower(), {u"zeit", u"welt", u"spiegel", u"glocke", u"harke", u"woche", u"post", u"presse", u"tat",
                                  u"stern", u"freitag", u"tag", u"wacht", u"heimat", u"stimme", u"nachrichten", u"zeitung",
                                  u"parlament"}))
        return name;
    return u"„" + name + u"“";
}

} // namespace

NewspaperName::Parts NewspaperName::ownArticle(const QString &name)
{
    const QString typed = name.trimmed();
    const QString first = typed.section(u' ', 0, 0);
    const QString rest = typed.section(u' ', 1).trimmed();
    if (isAnyOf(first.toLower(), {u"der", u"die", u"das"}) && !rest.isEmpty())
        return {first.toLower(), rest};
    return {{}, typed};
}

QString NewspaperName::in(const QString &article, const QString &name)
{
    const auto [own, bare] = ownArticle(name);
    // The name's own article tells its gender; "Die" is a feminine's or a plural's, which the
    // chosen "den" tells apart.
    QString dativeArticle = article.trimmed();
    if (own == u"der" || own == u"das")
        dativeArticle = QStringLiteral("dem");
    else if (own == u"die")
        dativeArticle = dativeArticle == u"den" ? QStringLiteral("den") : QStringLiteral("der");
    if (dativeArticle.isEmpty())
        return u"in " + name.trimmed();
    if (dativeArticle == u"dem")
        return u"im " + marked(dative(bare));
    return u"in " + dativeArticle + u" " + marked(dative(bare));
}

} // namespace kd
