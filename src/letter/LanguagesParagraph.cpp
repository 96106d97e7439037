#include "letter/LanguagesParagraph.h"

#include "letter/LetterRun.h"

#include <QStringList>

namespace kd {

namespace {

// " A", " A und B", " A, B und C".
QString list(const QStringList &names)
{
    QString text;
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (i == 0)
            text += u" ";
        else if (i == names.size() - 1)
            text += u" und ";
        else
            text += u", ";
        text += names.at(i);
    }
    return text;
}

} // namespace

QString LanguagesParagraph::text(const Bewerbungsdaten &r, const LetterGeneratorState &s)
{
    const QString *names[4] = {&r.Sprache1, &r.Sprache2, &r.Sprache3, &r.Sprache4};
    const QString *levels[4] = {&r.WerdegangSprache1, &r.WerdegangSprache2, &r.WerdegangSprache3, &r.WerdegangSprache4};
    QStringList fluent;
    QStringList good;
    QStringList basic;
    bool englishFluent = false;
    for (int i = 0; i < 4; ++i) {
        if (*levels[i] == u"f") {
            fluent << *names[i];
            if (*names[i] == u"Englisch" || *names[i] == u"englisch")
                englishFluent = true;
        } else if (*levels[i] == u"g") {
            good << *names[i];
        } else if (*levels[i] == u"k") {
            basic << *names[i];
        }
    }
    const qsizetype F = fluent.size();
    const qsizetype G = good.size();
    const qsizetype K = basic.size();
    const QString Fl = list(fluent);
    const QString Gl = list(good);
    const QString Kl = list(basic);

    // A sentence claims only what the answers give: the level of each language. "fließend" is the
    // level chosen, not "in Wort und Schrift"; no answer tells of dealings with partners or
    // people abroad, nor of a stay there.
    QString text;
    if (s.SchuelerversionFlag == 1) {
        if (F > 1 || G > 1 || englishFluent)
            text = u"Ich spreche" + Fl + u" fließend.";
        if ((englishFluent || F > 1) && G == 0)
            text = u"Ich spreche" + Fl + u" fließend.";
        if ((englishFluent || G > 1) && F == 0)
            text = u"Ich spreche" + Gl + u" gut.";
    }

    const int VS = r.VarianteSprache;
    if (VS < 0 || VS > 4)
        return text;
    QString X;
    if (F > 0 && G > 0)
        X = u" Außerdem habe ich gute Kenntnisse in" + Gl + u".";
    if (F > 0 && G > 0 && K > 0)
        X = u" Außerdem habe ich gute Kenntnisse in" + Gl + u" und Grundkenntnisse in" + Kl + u".";
    if (F > 0 && G == 0 && K > 0)
        X = u" Außerdem habe ich Grundkenntnisse in" + Kl + u".";

    // The sentences of rules r1 to r4 by variant; the library's doubled "besitze" in variant 1
    // and the double blank in variant 2 are mended, and its dealings with partners abroad give
    // way to the languages themselves.
    const bool r1 = F > 1 && englishFluent;
    const bool r2 = F > 1 || englishFluent;
    const bool r3 = F > 0 && !englishFluent;
    const bool r4 = F == 0 && G > 0;
    QString main;
    switch (VS) {
    case 0:
        if (r1 || r2)
            main = u"Ich beherrsche" + Fl + u" fließend.";
        if (r3)
            main = u"Ich spreche" + Fl + u" fließend.";
        if (r4)
            main = u"Gute Sprachkenntnisse besitze ich in" + Gl + u".";
        break;
    case 1:
        if (r1)
            main = u"Ich besitze hervorragende Sprachkenntnisse und beherrsche" + Fl + u" fließend.";
        if (r2)
            main = u"Ich besitze hervorragende Sprachkenntnisse, da ich" + Fl + u" fließend beherrsche.";
        if (r3)
            main = u"Ich besitze sehr gute Sprachkenntnisse, da ich" + Fl + u" fließend beherrsche.";
        if (r4)
            main = u"Ich besitze gute Sprachkenntnisse in" + Gl + u".";
        break;
    case 2:
        if (r1 || r2)
            main = u"Zu meinen Stärken zählen meine Sprachkenntnisse: Ich beherrsche" + Fl + u" fließend.";
        if (r3)
            main = u"Zu meinen Stärken gehören meine Sprachkenntnisse, denn ich spreche" + Fl + u" fließend.";
        if (r4)
            main = u"Ich verfüge über solide Kenntnisse in" + Gl + u".";
        break;
    case 3:
        // The library's openness to a stay abroad becomes the wish to build on the languages; a
        // language mastered is no reason to learn more ("zumal"), so the two stand side by side.
        if (r1 || r2)
            main = u"Ich beherrsche" + Fl + u" bereits fließend, und meine Sprachkenntnisse baue ich gerne weiter aus.";
        if (r3)
            main = u"Ich beherrsche" + Fl + u" fließend und möchte diese Kenntnisse gerne weiter ausbauen.";
        if (r4)
            main = u"Meine guten Sprachkenntnisse in" + Gl + u" baue ich gerne weiter aus.";
        break;
    default:
        if (r1 || r2)
            main = u"Es macht mir Spaß, meine Fremdsprachenkenntnisse zu pflegen, und ich beherrsche" + Fl + u" fließend.";
        if (r3)
            main = u"Fremdsprachen machen mir Spaß und ich beherrsche" + Fl + u" fließend.";
        if (r4)
            main = u"Fremdsprachen machen mir Spaß und ich besitze gute Sprachkenntnisse in" + Gl + u".";
        break;
    }
    if (!main.isEmpty())
        text = LetterRun::joined({main, X});
    return text;
}

bool LanguagesParagraph::write(LetterRun &run)
{
    if (run.english())
        return false;
    run.previewP2();
    run.highlight(run.pageShows(LetterWizardPage::AssiFremdsprachen));
    const QString AusgabeText = text(run.r, run.s);
    if (!AusgabeText.isEmpty()) {
        run.par();
        run.drucken(AusgabeText);
        run.par();
    }
    if (run.stopsAt(u"S5010"))
        return true;
    run.previewP3();
    return false;
}

} // namespace kd
