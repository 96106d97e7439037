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

    // A sentence claims only what the answers give: "fließend" is the level chosen, not "in Wort und
    // Schrift"; dealings with partners abroad are what the applicant could do, not what he has done;
    // no answer tells of a stay abroad.
    QString text;
    if (s.SchuelerversionFlag == 1) {
        const QString talk = QStringLiteral("Gespräche mit Leuten aus anderen Ländern bereiten mir keine Probleme, da ich");
        if (F > 1 || G > 1 || englishFluent)
            text = talk + Fl + u" fließend spreche.";
        if ((englishFluent || F > 1) && G == 0)
            text = talk + Fl + u" fließend spreche.";
        if ((englishFluent || G > 1) && F == 0)
            text = talk + Gl + u" gut sprechen kann.";
    }

    const int VS = r.VarianteSprache;
    if (VS < 0 || VS > 4)
        return text;
    QString X;
    if (F > 0 && G > 0)
        X = u" Darüber hinaus habe ich gute Kenntnisse in" + Gl + u".";
    if (F > 0 && G > 0 && K > 0)
        X = u" Darüber hinaus habe ich gute Kenntnisse in" + Gl + u" und Grundkenntnisse in" + Kl + u".";
    if (F > 0 && G == 0 && K > 0)
        X = u" Darüber hinaus habe ich Grundkenntnisse in" + Kl + u".";

    // The sentences of rules r1 to r4 by variant; the library's doubled "besitze" in variant 1
    // and the double blank in variant 2 are mended.
    const bool r1 = F > 1 && englishFluent;
    const bool r2 = F > 1 || englishFluent;
    const bool r3 = F > 0 && !englishFluent;
    const bool r4 = F == 0 && G > 0;
    QString main;
    switch (VS) {
    case 0:
        if (r1)
            main = u"Verhandlungen mit ausländischen Geschäftspartnern würden mir keinerlei Schwierigkeiten bereiten, da ich" + Fl
                   + u" fließend beherrsche.";
        if (r2)
            main = u"Gespräche mit ausländischen Geschäftspartnern würden mir keinerlei Schwierigkeiten bereiten, da ich" + Fl
                   + u" fließend beherrsche.";
        if (r3)
            main = u"Korrespondenz mit ausländischen Geschäftspartnern würde mir keine Schwierigkeiten bereiten, da ich" + Fl
                   + u" fließend beherrsche.";
        if (r4)
            main = u"Korrespondenz mit ausländischen Gesprächspartnern ist möglich, da ich gute Sprachkenntnisse in" + Gl
                   + u" besitze.";
        break;
    case 1:
        if (r1)
            main = u"Ich besitze hervorragende Sprachkenntnisse und beherrsche" + Fl + u" fließend.";
        if (r2)
            main = u"Ich besitze hervorragende Sprachenkenntnisse, da ich" + Fl + u" fließend beherrsche.";
        if (r3)
            main = u"Ich besitze sehr gute Sprachenkenntnisse, da ich" + Fl + u" fließend beherrsche.";
        if (r4)
            main = u"Ich besitze gute Sprachkenntnisse in" + Gl + u".";
        break;
    case 2:
        if (r1 || r2)
            main = u"Da ich" + Fl + u" fließend beherrsche, zählt der Kontakt zu ausländischen Gesprächspartnern zu meinen Stärken.";
        if (r3)
            main = u"Da ich" + Fl + u" fließend spreche, ist der Kontakt zu ausländischen Gesprächspartnern eine meiner Stärken.";
        if (r4)
            main = u"Da ich" + Gl + u" solide kann, sind auch Kontakte zu ausländischen Gesprächspartnern möglich.";
        break;
    case 3:
        // The library's openness to a stay abroad becomes the wish to build on the languages.
        if (r1 || r2)
            main = u"Meine Sprachkenntnisse baue ich gerne weiter aus, zumal ich" + Fl + u" bereits fließend beherrsche.";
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
            main = u"Es würde mir keine Schwierigkeiten bereiten, mit ausländischen Gesprächspartnern zu sprechen, da ich gute "
                   u"Sprachkenntnisse in"
                   + Gl + u" besitze.";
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
