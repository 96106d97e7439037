#include "profile/ThirdPagePhrases.h"

namespace kd::ThirdPagePhrases {

namespace {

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
    if (english)
        return s(plural ? row.enPlural : row.enSingular);
    return s(plural ? row.dePlural : row.deSingular);
}

QString languageLevel(const QString &level, bool english)
{
    if (level == u"f")
        return english ? s(u" (fluent)") : s(u" (fließend)");
    if (level == u"g")
        return english ? s(u" (workable)") : s(u" (gut)");
    if (level == u"k")
        return english ? s(u" (basic)") : s(u" (Grundkenntnisse)");
    return {};
}

QString itLevel(const QString &level, bool english)
{
    if (level == u"f")
        return english ? s(u" (very good)") : s(u" (sehr gut)");
    return languageLevel(level, english);
}

QString firstJob()
{
    return s(u"Dies ist meine erste Stelle nach meiner Ausbildung. In der Mitarbeit in Ihrer Firma sehe ich für "
             u"mich den bestmöglichen Einstieg ins Berufsleben. Ich würde mich freuen, wenn ich meine hohe "
             u"Motivation bei Ihnen unter Beweis stellen darf.");
}

QString unemployed(bool betriebsbedingt, bool eigeneKuendigung)
{
    // The last matching row wins.
    if (eigeneKuendigung)
        return s(u"Auf Grund meiner eigenen Kündigung bin ich zurzeit leider arbeitslos. Die Gründe liegen im "
                 u"persönlichen Bereich, die ich Ihnen gerne persönlich erläutern werde. Ich freue mich auf eine "
                 u"neue Herausforderung und sehe für eine Mitarbeit in Ihrer Firma eine hervorragende Perspektive "
                 u"für mich. Gerne werde ich meine hohe Motivation bei Ihnen unter Beweis stellen.");
    if (betriebsbedingt)
        return s(u"Auf Grund einer betriebsbedingten Kündigung bin ich zurzeit leider arbeitslos und freue mich auf "
                 u"eine neue Herausforderung. In der Mitarbeit in Ihrer Firma sehe ich eine hervorragende "
                 u"Perspektive. Gerne stelle ich meine hohe Motivation bei Ihnen unter Beweis.");
    return s(u"Ich bin zurzeit arbeitslos und freue mich auf eine neue Herausforderung. In der Mitarbeit in Ihrer "
             u"Firma sehe ich eine hervorragende Perspektive. Ich kann Ihnen versichern, dass ich meine hohe "
             u"Motivation bei Ihnen unter Beweis stellen werde.");
}

QString jobChange(bool I, bool E, bool A)
{
    // The rows are tested in this order and the last matching one wins; A with E but without I
    // therefore gives the paragraph of A alone.
    const QString common = s(u"Obwohl ich die jetzige Aufgabe mit Erfolg erfülle und das Umfeld durchaus positiv "
                             u"ist, möchte ich diese gebotene Chance ergreifen. Ich freue mich auf eine neue "
                             u"Herausforderung und sehe für eine Mitarbeit in Ihrer Firma eine hervorragende "
                             u"Perspektive für mich. Gerne stelle ich meine hohe Motivation unter Beweis.");
    QString text;
    if (I)
        text = s(u"Die angebotene Stelle bietet für mich den gewünschten Aufgabenbereich. In der jetzigen Stelle war "
                 u"dies leider nur teilweise geboten. Obwohl ich die Aufgaben mit Erfolg erfülle und das Umfeld "
                 u"durchaus positiv ist, möchte ich diese gebotene Möglichkeit ergreifen. Ich freue mich auf eine "
                 u"neue Herausforderung und sehe in der Mitarbeit in Ihrer Firma eine hervorragende Perspektive für "
                 u"mich. Gerne stelle ich meine hohe Motivation unter Beweis.");
    if (E)
        text = s(u"Die angebotene Stelle bietet für mich Entwicklungsmöglichkeiten, die ich in der bisherigen "
                 u"Tätigkeit leider nicht hatte. Obwohl ich die jetzige Aufgabe mit Erfolg erfülle und das Umfeld "
                 u"durchaus positiv ist, möchte ich diese gebotene Chance ergreifen. Ich freue mich auf eine neue "
                 u"Herausforderung und sehe in der Mitarbeit in Ihrer Firma eine hervorragende Perspektive für "
                 u"mich. Gerne stelle ich meine hohe Motivation unter Beweis.");
    if (I && E)
        text = s(u"Die angebotene Stelle bietet für mich nicht nur das ideale Aufgabenfeld, sondern auch persönliche "
                 u"Entwicklungsmöglichkeiten. ")
               + common;
    if (A)
        text = s(u"Die angebotene Stelle bietet für mich der gewünschte Aufstieg. Diese Perspektive hat sich bei der "
                 u"bisherigen Tätigkeit leider nicht geboten. ")
               + common;
    if (A && I)
        text = s(u"Die angebotene Stelle bietet für mich nicht nur den gewünschte Aufstieg, sondern auch das ideale "
                 u"Aufgabenfeld. Diese Perspektive hat sich bei der bisherigen Tätigkeit leider nicht geboten. ")
               + common;
    if (A && I && E)
        text = s(u"Die angebotene Stelle bietet für mich nicht nur den gewünschten Aufstieg mit hervorragenden "
                 u"Perspektiven, sondern auch das ideale Aufgabenfeld. Diese Voraussetzungen hat sich bei der "
                 u"bisherigen Tätigkeit leider nicht geboten. ")
               + common;
    return text;
}

} // namespace kd::ThirdPagePhrases
