#include "record/GermanNoun.h"

#include "record/WordLists.h"

#include <QStringList>

namespace kd {

namespace {

using WordLists::endsWithAny;
using WordLists::isAnyOf;

QString nounArticle(const QString &noun)
{
    const QString h = noun.toLower();
    // Regions named with their article, though "-land" names otherwise take none.
    if (isAnyOf(h, {u"saarland", u"rheinland", u"sauerland", u"emsland", u"münsterland", u"vogtland", u"umland",
                    u"ausland", u"inland", u"hinterland", u"allgäu", u"elsass", u"siegerland", u"oberland"}))
        return QStringLiteral("das");
    if (isAnyOf(h, {u"schweiz", u"pfalz", u"oberpfalz", u"eifel", u"lausitz", u"uckermark", u"wetterau", u"altmark",
                    u"prignitz", u"rhön", u"ortenau"}))
        return QStringLiteral("die");
    if (isAnyOf(h, {u"innenstadt", u"altstadt", u"vorstadt", u"nordstadt", u"südstadt", u"weststadt",
                    u"oststadt", u"kreisstadt", u"hauptstadt"}))
        return QStringLiteral("die");
    if (isAnyOf(h, {u"harz", u"niederrhein", u"oberrhein", u"mittelrhein", u"hunsrück", u"taunus", u"spessart",
                    u"westerwald", u"odenwald", u"schwarzwald", u"kraichgau", u"breisgau", u"rheingau"}))
        return QStringLiteral("der");
    // Countries, states and towns take none.
    if (endsWithAny(h, {u"land", u"en", u"burg", u"berg", u"furt", u"heim", u"hausen", u"dorf", u"stadt", u"ia", u"a"})
        && !endsWithAny(h, {u"wesen", u"zentren"}))
        return {};
    if (endsWithAny(h, {u"ung", u"heit", u"keit", u"schaft", u"tät", u"ion", u"ik", u"ie", u"ei", u"enz", u"anz", u"ur",
                        u"region", u"pflege", u"branche", u"halle", u"küche", u"kasse", u"schule", u"klinik", u"zone",
                        u"abteilung", u"buchhaltung", u"hilfe", u"logistik", u"technik", u"wirtschaft", u"industrie",
                        u"gastronomie", u"praxis", u"filiale", u"zentrale", u"kanzlei", u"apotheke", u"bank",
                        u"verwaltung", u"entwicklung", u"akquise", u"assistenz", u"werkstatt", u"arbeit", u"medizin", u"kunst"})
        || h == u"it")
        return QStringLiteral("die");
    if (endsWithAny(h, {u"gebiet", u"wesen", u"ing", u"ment", u"werk", u"lager", u"büro", u"amt", u"haus",
                        u"labor", u"team", u"center", u"geschäft", u"recht", u"personal", u"feld", u"handwerk", u"office",
                        u"business", u"zentrum", u"museum"}))
        return QStringLiteral("das");
    if (endsWithAny(h, {u"raum", u"kreis", u"bezirk", u"vertrieb", u"kauf", u"service", u"support", u"bereich", u"sektor",
                        u"markt", u"handel", u"dienst", u"betrieb", u"bau", u"export", u"import", u"wald", u"verkehr",
                        u"versand", u"zoll", u"ismus", u"ort", u"transport", u"sales", u"park", u"empfang", u"gang",
                        u"schutz", u"dienst"}))
        return QStringLiteral("der");
    // Most nouns in "-e" are feminine ("Kantine", "Montage", "Pflege"); the rivers' regions take none.
    if (h.endsWith(u'e') && !isAnyOf(h, {u"lippe", u"halle"}) && !h.endsWith(u"see"))
        return QStringLiteral("die");
    return {};
}

// An adjective before the noun ("Technischer", "Kaufmännische", "Öffentliches"), with the length of
// its ending.
qsizetype adjectiveEnding(const QString &word)
{
    const QString lower = word.toLower();
    for (const char16_t *ending : {u"er", u"es", u"e"}) {
        const QString e = QString::fromUtf16(ending);
        if (lower.endsWith(e) && endsWithAny(lower.chopped(e.size()), {u"sch", u"lich"}))
            return e.size();
    }
    return 0;
}

// One noun phrase without "und" between nouns: its head is the first word whose article can be
// told ("Landkreis Erding", "Region Hannover", "Vertrieb im Außendienst"); the first half of a
// pair ("Lohn- und Gehaltsabrechnung") goes with it.
QString withOwnArticle(const QString &phrase)
{
    QStringList words = phrase.split(u' ', Qt::SkipEmptyParts);
    if (words.isEmpty())
        return phrase;
    if (isAnyOf(words.first().toLower(), {u"der", u"die", u"das", u"den", u"dem", u"des", u"ein", u"eine", u"mein", u"meine",
                                          u"unser", u"unsere"}))
        return phrase;
    QString found;
    qsizetype head = -1;
    for (qsizetype i = 0; i < words.size() && head < 0; ++i) {
        const QString &word = words.at(i);
        const bool pair = i > 0 && words.at(i - 1).endsWith(u'-') && isAnyOf(word, {u"und", u"oder"});
        if (word.at(0).isLower() && !pair)
            break;
        if (pair || word.endsWith(u'-') || adjectiveEnding(word) > 0)
            continue;
        // A country's or state's compound ("Rheinland-Pfalz") takes none.
        if (word.toLower() == u"rheinland-pfalz")
            break;
        found = nounArticle(word.section(u'-', -1));
        if (!found.isEmpty())
            head = i;
    }
    if (head < 0)
        return phrase;
    // A strong adjective before the head ("Technischer Vertrieb", "Öffentliches Recht") takes the
    // weak ending after the article.
    for (qsizetype i = 0; i < head; ++i) {
        if (adjectiveEnding(words.at(i)) == 2)
            words[i].chop(1);
    }
    return found + u" " + words.join(u' ');
}

} // namespace

QString GermanNoun::article(const QString &noun)
{
    return nounArticle(noun);
}

QString GermanNoun::withArticle(const QString &phrase)
{
    const QString typed = phrase.trimmed().simplified();
    if (typed.isEmpty() || typed.at(0).isLower())
        return typed;
    // "Vertrieb und Marketing": each noun its own article, so that the genders need not agree;
    // "Lohn- und Gehaltsabrechnung" is one.
    QStringList parts;
    for (const QString &part : typed.split(QStringLiteral(" und "))) {
        if (!parts.isEmpty() && parts.last().endsWith(u'-'))
            parts.last() += u" und " + part;
        else
            parts << part;
    }
    for (QString &part : parts)
        part = withOwnArticle(part);
    return parts.join(QStringLiteral(" und "));
}

} // namespace kd
