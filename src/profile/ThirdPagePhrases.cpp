/*
 * Supplies the third page's fixed German and English wording and turns typed language names into
 * English. Headings and language names come from tables, while levels and motivation paragraphs
 * are chosen by conditions. The functions keep no state between calls apart from one compiled
 * pattern, so their results depend on the arguments alone. Where several reasons are ticked, the
 * order of the tests decides which paragraph is returned, so that order is part of the behaviour.
 */
#include "profile/ThirdPagePhrases.h"

#include <QRegularExpression>

namespace kd::ThirdPagePhrases {

namespace {

// Copies a zero-terminated UTF-16 literal into a QString, so the tables can hold plain constexpr
// pointers and a string is built just for the entry chosen.
QString s(const char16_t *text)
{
    return QString::fromUtf16(text);
}

} // namespace

QString heading(List list, bool plural, bool english)
{
    struct Row
    {
        const char16_t *deSingular;
        const char16_t *dePlural;
        const char16_t *enSingular;
        const char16_t *enPlural;
    };
    // The rows stand in the order of the List enumeration, whose value is the index: Internships
    // is 2 and takes the third row. A value added to or moved in List needs the same change here,
    // or later lists get a neighbour's heading.
    static constexpr Row kRows[] = {
        {u"> Mein Abschluss:", u"> Meine Abschlüsse:", u"> Vocational qualification:", u"> Vocational qualifications:"},
        {u"> Hier habe ich mich weitergebildet:", u"> Wichtige Weiterbildungsmaßnahmen:", u"> Advanced training:",
         u"> Advanced training:"},
        {u"> Dieses Praktikum habe ich absolviert:", u"> Diese Praktika habe ich absolviert:",
         u">  Completed internship and placement:", u">  Completed internships and placements:"},
        {u"> Meine Branchenerfahrung:", u"> Folgende Branchenerfahrungen kann ich einbringen:", u"", u""},
        {u"> In diesem Bereich war ich bereits tätig:", u"> In diesen Bereichen war ich bereits tätig:", u"", u""},
        {u"> Meine bisherige Haupttätigkeit:", u"> In folgenden Aufgabenbereichen war ich bereits tätig:", u"", u""},
        {u"Fremdsprachen-Kenntnis", u"Fremdsprachen-Kenntnisse", u"Language skill", u"Language skills:"},
        {u"EDV-Kenntnis", u"EDV-Kenntnisse", u"Computer literacy", u"Computer literacy"},
        {u"Das sehe ich als meine Stärke", u"Das sehe ich als meine Stärken", u"Personal strength",
         u"Personal strengths"},
        {u"Was ich in meiner Freizeit am liebsten mache", u"Was ich in meiner Freizeit mache", u"", u""},
    };
    const Row &row = kRows[int(list)];
    // An empty English entry is returned as it stands, without falling back to German; Sectors,
    // Functions, Responsibilities and FreeTime have none.
    if (english)
        return s(plural ? row.enPlural : row.enSingular);
    return s(plural ? row.dePlural : row.deSingular);
}

// The codes are compared exactly, so a capital "F" counts as unknown. Each word brings its leading
// blank and brackets and can be put straight behind a name: "Englisch" with "f" reads "Englisch
// (fließend)".
QString languageLevel(const QString &level, bool english)
{
    if (level == u"f")
        return english ? s(u" (fluent)") : s(u" (fließend)");
    if (level == u"g")
        return english ? s(u" (good)") : s(u" (gut)");
    if (level == u"k")
        return english ? s(u" (basic)") : s(u" (Grundkenntnisse)");
    return {};
}

// Only "f" is worded differently for IT skills; "g", "k" and unknown codes go through
// languageLevel. A changed word for those two levels therefore shows in both lists.
QString itLevel(const QString &level, bool english)
{
    if (level == u"f")
        return english ? s(u" (very good)") : s(u" (sehr gut)");
    return languageLevel(level, english);
}

QString englishLanguageName(const QString &typed)
{
    struct Name
    {
        const char16_t *german;
        const char16_t *english;
    };
    // Keys must be lower case and a single run of letters, because they are compared with one
    // lower-cased word at a time; a key with a blank or hyphen would never match. The English side
    // may have several words, as "native language" does.
    static constexpr Name kNames[] = {
        {u"englisch", u"English"},         {u"deutsch", u"German"},          {u"französisch", u"French"},
        {u"spanisch", u"Spanish"},         {u"italienisch", u"Italian"},     {u"portugiesisch", u"Portuguese"},
        {u"niederländisch", u"Dutch"},     {u"holländisch", u"Dutch"},       {u"flämisch", u"Flemish"},
        {u"dänisch", u"Danish"},           {u"schwedisch", u"Swedish"},      {u"norwegisch", u"Norwegian"},
        {u"finnisch", u"Finnish"},         {u"isländisch", u"Icelandic"},    {u"polnisch", u"Polish"},
        {u"tschechisch", u"Czech"},        {u"slowakisch", u"Slovak"},       {u"ungarisch", u"Hungarian"},
        {u"rumänisch", u"Romanian"},       {u"bulgarisch", u"Bulgarian"},    {u"kroatisch", u"Croatian"},
        {u"serbisch", u"Serbian"},         {u"bosnisch", u"Bosnian"},        {u"slowenisch", u"Slovenian"},
        {u"albanisch", u"Albanian"},       {u"griechisch", u"Greek"},        {u"türkisch", u"Turkish"},
        {u"russisch", u"Russian"},         {u"ukrainisch", u"Ukrainian"},    {u"weißrussisch", u"Belarusian"},
        {u"litauisch", u"Lithuanian"},     {u"lettisch", u"Latvian"},        {u"estnisch", u"Estonian"},
        {u"arabisch", u"Arabic"},          {u"hebräisch", u"Hebrew"},        {u"persisch", u"Persian"},
        {u"farsi", u"Farsi"},              {u"kurdisch", u"Kurdish"},        {u"armenisch", u"Armenian"},
        {u"georgisch", u"Georgian"},       {u"chinesisch", u"Chinese"},      {u"mandarin", u"Mandarin"},
        {u"kantonesisch", u"Cantonese"},   {u"japanisch", u"Japanese"},      {u"koreanisch", u"Korean"},
        {u"vietnamesisch", u"Vietnamese"}, {u"thailändisch", u"Thai"},       {u"indonesisch", u"Indonesian"},
        {u"hindi", u"Hindi"},              {u"urdu", u"Urdu"},               {u"bengalisch", u"Bengali"},
        {u"tamilisch", u"Tamil"},          {u"suaheli", u"Swahili"},         {u"swahili", u"Swahili"},
        {u"latein", u"Latin"},             {u"altgriechisch", u"Ancient Greek"}, {u"gebärdensprache", u"sign language"},
        {u"muttersprache", u"native language"}, {u"muttersprachlich", u"native"}, {u"verhandlungssicher", u"business fluent"},
        {u"fließend", u"fluent"},          {u"grundkenntnisse", u"basic knowledge"}, {u"und", u"and"},
    };
    // Word by word, so that "Deutsch (Muttersprache)" and "Business-Englisch" keep their marks.
    static const QRegularExpression word(QStringLiteral("\\p{L}+"));
    QString text;
    // Position in the typed text up to which everything has been copied. For "Deutsch
    // (Muttersprache)" it moves to 7 after "German", the gap " (" is copied, "native language"
    // follows, it moves to 22, and the closing bracket is left for the return.
    qsizetype at = 0;
    for (auto it = word.globalMatch(typed); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        text += typed.mid(at, m.capturedStart() - at);
        // Starts as the word itself, so a word without a table entry keeps its spelling and
        // capitals. "Business-Englisch" keeps "Business" and the hyphen and becomes
        // "Business-English".
        QString english = m.captured();
        const QString lower = english.toLower();
        for (const Name &name : kNames) {
            // The whole word has to match: "altgriechisch" finds its own entry and is not caught
            // by "griechisch".
            if (lower == QStringView(name.german)) {
                english = s(name.english);
                break;
            }
        }
        text += english;
        at = m.capturedEnd();
    }
    // Adds what follows the last word. With no word at all the position is still 0, and the typed
    // text comes back unchanged.
    return text + typed.mid(at);
}

QString firstJob(bool english)
{
    if (english)
        return s(u"This is my first position after my training. Working in your organisation would be the best possible start "
                 u"to my professional life for me. I would be glad to demonstrate my motivation to you.");
    return s(u"Dies ist meine erste Stelle nach meiner Ausbildung. In der Mitarbeit in Ihrem Haus sehe ich für "
             u"mich den bestmöglichen Einstieg ins Berufsleben. Ich würde mich freuen, wenn ich meine hohe "
             u"Motivation bei Ihnen unter Beweis stellen darf.");
}

// The two flags give four combinations but three paragraphs, since both together read the same as
// the own resignation alone. The German and English branches test in the same order and must stay
// in step.
QString unemployed(bool betriebsbedingt, bool eigeneKuendigung, bool english)
{
    // The last matching row wins.
    if (english) {
        // Returns at once, so with both flags set the redundancy test below is not reached;
        // swapping the two would change that case.
        if (eigeneKuendigung)
            return s(u"Having resigned from my last position, I am currently unfortunately without work. The reasons are "
                     u"personal, and I will be glad to explain them to you in person. I look forward to a new challenge and "
                     u"see excellent prospects for myself in working for your organisation. I would be glad to demonstrate my "
                     u"motivation to you.");
        if (betriebsbedingt)
            return s(u"As my position was made redundant, I am currently unfortunately without work and look forward to a new "
                     u"challenge. I see excellent prospects in working for your organisation. I would be glad to demonstrate my "
                     u"motivation to you.");
        // Reached with neither flag set: the paragraph then names no cause for the unemployment.
        return s(u"I am currently without work and look forward to a new challenge. I see excellent prospects in working for "
                 u"your organisation. I can assure you that I will demonstrate my strong motivation to you.");
    }
    if (eigeneKuendigung)
        return s(u"Auf Grund meiner eigenen Kündigung bin ich zurzeit leider arbeitslos. Die Gründe liegen im "
                 u"persönlichen Bereich, die ich Ihnen gerne persönlich erläutern werde. Ich freue mich auf eine "
                 u"neue Herausforderung und sehe in einer Mitarbeit in Ihrem Haus eine hervorragende Perspektive. "
                 u"Gerne werde ich meine hohe Motivation bei Ihnen unter Beweis stellen.");
    if (betriebsbedingt)
        return s(u"Auf Grund einer betriebsbedingten Kündigung bin ich zurzeit leider arbeitslos und freue mich auf "
                 u"eine neue Herausforderung. In der Mitarbeit in Ihrem Haus sehe ich eine hervorragende "
                 u"Perspektive. Gerne stelle ich meine hohe Motivation bei Ihnen unter Beweis.");
    return s(u"Ich bin zurzeit arbeitslos und freue mich auf eine neue Herausforderung. In der Mitarbeit in Ihrem "
             u"Haus sehe ich eine hervorragende Perspektive. Ich kann Ihnen versichern, dass ich meine hohe "
             u"Motivation bei Ihnen unter Beweis stellen werde.");
}

QString jobChange(bool I, bool E, bool A, bool english)
{
    if (english) {
        // The post the applicant holds is named once as "current post" and the tasks as "present
        // tasks": no word of the opening sentence comes back in the next.
        const QString commonEn = s(u"Although I carry out my present tasks successfully and enjoy a good working "
                                   u"environment, I would like to seize this opportunity. I look forward to a new challenge "
                                   u"and see excellent prospects for myself in working for your organisation. I would be "
                                   u"glad to demonstrate my motivation.");
        // Stays empty when no reason is ticked, which leaves the page without a job-change
        // paragraph.
        QString text;
        if (I)
            text = s(u"The position would give me the range of tasks I am looking for, which my current post offers only "
                     u"in part. ")
                   + commonEn;
        if (E)
            text = s(u"The position would give me opportunities to develop that my current post has not given me. ")
                   + commonEn;
        if (I && E)
            text = s(u"The position would give me not only the ideal range of tasks but also opportunities to develop "
                     u"personally. ")
                   + commonEn;
        if (A)
            text = s(u"The position would give me the career step I am looking for, which my current post cannot "
                     u"offer. ")
                   + commonEn;
        // With all three ticked this text is set too, and the next test then replaces it.
        if (A && I)
            text = s(u"The position would give me not only the career step I am looking for but also the ideal range "
                     u"of tasks, neither of which my current post can offer. ")
                   + commonEn;
        if (A && I && E)
            text = s(u"The position would give me not only the career step I am looking for, with excellent prospects, "
                     u"but also the ideal range of tasks, neither of which my current post can offer. ")
                   + commonEn;
        return text;
    }
    // The rows are tested in this order and the last matching one wins; A with E but without I
    // therefore gives the paragraph of A alone.
    const QString common = s(u"Obwohl ich die jetzige Aufgabe mit Erfolg erfülle und das Umfeld durchaus positiv "
                             u"ist, möchte ich diese Chance ergreifen. Ich freue mich auf eine neue "
                             u"Herausforderung und sehe in einer Mitarbeit in Ihrem Haus eine hervorragende "
                             u"Perspektive. Gerne stelle ich meine hohe Motivation unter Beweis.");
    QString text;
    // This paragraph and the one for E alone are written out in full with slightly different
    // wording, so a change to the common text does not reach them. The combinations and A alone do
    // use it.
    if (I)
        text = s(u"Die angebotene Stelle bietet für mich den gewünschten Aufgabenbereich. In der jetzigen Stelle war "
                 u"dies leider nur teilweise geboten. Obwohl ich die Aufgaben mit Erfolg erfülle und das Umfeld "
                 u"durchaus positiv ist, möchte ich diese Möglichkeit ergreifen. Ich freue mich auf eine "
                 u"neue Herausforderung und sehe in der Mitarbeit in Ihrem Haus eine hervorragende "
                 u"Perspektive. Gerne stelle ich meine hohe Motivation unter Beweis.");
    if (E)
        text = s(u"Die angebotene Stelle bietet für mich Entwicklungsmöglichkeiten, die ich in der bisherigen "
                 u"Tätigkeit leider nicht hatte. Obwohl ich die jetzige Aufgabe mit Erfolg erfülle und das Umfeld "
                 u"durchaus positiv ist, möchte ich diese Chance ergreifen. Ich freue mich auf eine neue "
                 u"Herausforderung und sehe in der Mitarbeit in Ihrem Haus eine hervorragende "
                 u"Perspektive. Gerne stelle ich meine hohe Motivation unter Beweis.");
    if (I && E)
        text = s(u"Die angebotene Stelle bietet für mich nicht nur das ideale Aufgabenfeld, sondern auch persönliche "
                 u"Entwicklungsmöglichkeiten. ")
               + common;
    // With A and E ticked but not I, this replaces the paragraph of E, and neither test below
    // matches.
    if (A)
        text = s(u"Die angebotene Stelle bietet mir den gewünschten Aufstieg. Diese Perspektive hat sich mir in meiner "
                 u"bisherigen Tätigkeit leider nicht geboten. ")
               + common;
    if (A && I)
        text = s(u"Die angebotene Stelle bietet mir nicht nur den gewünschten Aufstieg, sondern auch das ideale "
                 u"Aufgabenfeld. Diese Perspektive hat sich mir in meiner bisherigen Tätigkeit leider nicht geboten. ")
               + common;
    // Must remain the last test, because I, E and A together also satisfy every condition above.
    if (A && I && E)
        text = s(u"Die angebotene Stelle bietet für mich nicht nur den gewünschten Aufstieg mit hervorragenden "
                 u"Perspektiven, sondern auch das ideale Aufgabenfeld. Diese Voraussetzungen haben sich mir in meiner "
                 u"bisherigen Tätigkeit leider nicht geboten. ")
               + common;
    return text;
}

} // namespace kd::ThirdPagePhrases
