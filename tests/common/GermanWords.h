/*
 * Tells whether a single word marks a text as German, by a fixed list or by its letters. The list
 * is matched against the whole word, so the caller splits the text and strips punctuation first:
 * "und," is not found, "Und" is.
 */
#pragma once

#include <QRegularExpression>
#include <QSet>
#include <QString>

// Words of the program's German phrases, month names and periods among them, and any word with
// an umlaut or "ß": an English letter shows none of them outside the applicant's own texts.
inline bool isGermanWordOfTheProgram(const QString &word)
{
    using namespace Qt::StringLiterals;
    // Entries must be in lower case, because only the word asked about is lowered. April, August,
    // September and November are not listed, being spelt the same in English; "März" is caught by
    // its umlaut.
    static const QSet<QString> words = {
        u"und"_s,        u"ich"_s,         u"mich"_s,      u"mir"_s,        u"meine"_s,     u"meiner"_s,     u"meines"_s,
        u"meinen"_s,     u"ihnen"_s,       u"ihre"_s,      u"ihrer"_s,      u"der"_s,       u"die"_s,        u"das"_s,
        u"dem"_s,        u"für"_s,         u"bei"_s,       u"bin"_s,        u"habe"_s,      u"grund"_s,      u"sehr"_s,
        u"geehrte"_s,    u"geehrter"_s,    u"damen"_s,     u"herren"_s,     u"herrn"_s,     u"frau"_s,       u"guten"_s,
        u"lebenslauf"_s, u"anlagen"_s,     u"freundlichen"_s, u"heute"_s,   u"telefon"_s,   u"bewerbung"_s,  u"stelle"_s,
        u"vom"_s,        u"zum"_s,         u"nicht"_s,     u"sowie"_s,      u"bereits"_s,   u"tätigkeit"_s,  u"qualifikation"_s,
        u"ausbildung"_s, u"studiums"_s,    u"werdeganges"_s, u"branche"_s,  u"sofort"_s,    u"monate"_s,     u"monaten"_s,
        u"monat"_s,      u"wochen"_s,      u"woche"_s,     u"januar"_s,     u"februar"_s,   u"mai"_s,        u"juni"_s,
        u"juli"_s,       u"oktober"_s,     u"dezember"_s,  u"vier"_s,       u"drei"_s,      u"einen"_s,      u"einem"_s,
        u"monatsende"_s, u"nach"_s,        u"vereinbarung"_s, u"ab"_s,      u"im"_s,        u"kw"_s,
        u"kalenderwoche"_s, u"sommer"_s,   u"herbst"_s,    u"frühjahr"_s,   u"zusage"_s,    u"kurzfristig"_s, u"absprache"_s,
        u"klasse"_s,     u"klassen"_s,     u"praktikum"_s,
    };
    // Searched in the word as given, not lowered, hence both cases; one such letter anywhere is
    // enough, as in "Köln".
    static const QRegularExpression umlaut(u"[äöüßÄÖÜ]"_s);
    return words.contains(word.toLower()) || word.contains(umlaut);
}
