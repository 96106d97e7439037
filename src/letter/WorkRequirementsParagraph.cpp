#include "letter/WorkRequirementsParagraph.h"

#include "letter/LetterRun.h"

namespace kd {

namespace {

// An adjective is written in lower case; an empty field counts as a noun phrase.
bool small(const QString &value)
{
    return !value.isEmpty() && value == value.toLower();
}

} // namespace

QString WorkRequirementsParagraph::text(const Bewerbungsdaten &r)
{
    const QString &F1 = r.FirmaForderung1;
    const QString &F2 = r.FirmaForderung2;
    const QString &F3 = r.FirmaForderung3;
    const bool k1 = small(F1);
    const bool k2 = small(F2);
    const bool k3 = small(F3);
    const QString sure = QStringLiteral(" sind für mich selbstverständlich.");
    QString sentences[3]; // for F1, F2, F3 given

    if (!k1 && !k2 && !k3) {
        sentences[0] = u"Der Punkt '" + F1 + u"' ist für mich selbstverständlich.";
        sentences[1] = u"Die Punkte '" + F1 + u"' und '" + F2 + u"'" + sure;
        sentences[2] = u"Die Punkte '" + F1 + u"', '" + F2 + u"' und '" + F3 + u"'" + sure;
    } else if (!k1 && !k2 && k3) {
        sentences[1] = u"Die Punkte '" + F1 + u"' und '" + F2 + u"'" + sure;
        sentences[2] = u"Ich bin " + F3 + u" und die Punkte '" + F1 + u"' und '" + F2 + u"'" + sure;
    } else if (!k1 && k2 && k3) {
        sentences[0] = u"Der Punkt '" + F1 + u"' ist für mich selbstverständlich.";
        sentences[1] = u"Ich bin " + F2 + u" und der Punkt '" + F1 + u"'" + sure;
        sentences[2] = u"Ich bin " + F2 + u" und " + F3 + u" und der Punkt '" + F1 + u"'" + sure;
    } else if (!k1 && k2 && !k3) {
        sentences[0] = u"Der Punkt '" + F1 + u"' ist für mich selbstverständlich.";
        sentences[1] = u"Ich bin " + F2 + u" und der Punkt '" + F1 + u"'" + sure;
        sentences[2] = u"Ich bin " + F2 + u" und die Punkte '" + F1 + u"' und '" + F3 + u"'" + sure;
    } else if (k1 && k2 && k3) {
        sentences[0] = u"Ich bin " + F1 + u".";
        sentences[1] = u"Ich bin " + F1 + u" und " + F2 + u".";
        sentences[2] = u"Ich bin " + F1 + u", " + F2 + u" und " + F3 + u".";
    } else if (k1 && !k2 && !k3) {
        sentences[0] = u"Ich bin " + F1 + u".";
        sentences[1] = u"Ich bin " + F1 + u" und der Punkt '" + F2 + u"'" + sure;
        sentences[2] = u"Ich bin " + F1 + u" und die Punkte '" + F2 + u"' und '" + F3 + u"'" + sure;
    } else if (k1 && k2 && !k3) {
        // The library's stray quote after F2 is dropped.
        sentences[0] = u"Ich bin " + F1 + u".";
        sentences[1] = u"Ich bin " + F1 + u" und " + F2 + u".";
        sentences[2] = u"Ich bin " + F1 + u" und " + F2 + u" und der Punkt '" + F3 + u"'" + sure;
    } else {
        // "derPunkt" of the library is mended.
        sentences[0] = u"Ich bin " + F1 + u".";
        sentences[1] = u"Ich bin " + F1 + u" und der Punkt '" + F2 + u"'" + sure;
        sentences[2] = u"Ich bin " + F1 + u" und " + F2 + u" und der Punkt '" + F3 + u"'" + sure;
    }

    QString text;
    const QString *fields[3] = {&F1, &F2, &F3};
    for (int i = 0; i < 3; ++i) {
        if (!fields[i]->isEmpty() && !sentences[i].isEmpty())
            text = sentences[i];
    }
    if (!r.ForderungFreieFormulierung.isEmpty())
        text = text.isEmpty() ? QString(r.ForderungFreieFormulierung + u".")
                              : QString(text + u" " + r.ForderungFreieFormulierung + u".");
    return text;
}

bool WorkRequirementsParagraph::write(LetterRun &run)
{
    const Bewerbungsdaten &r = run.r;
    if (run.english() || (r.FirmaForderung1.isEmpty() && r.FirmaForderung2.isEmpty() && r.FirmaForderung3.isEmpty()))
        return false;
    const bool shows = run.preview() && run.s.SchreibenAssiOffenFlag == 1
                       && run.s.SichtbareSeite == LetterWizardPage::StellenprofilPicture;
    run.previewP3();
    run.highlight(shows);
    const QString AusgabeText = text(r);
    if (!AusgabeText.isEmpty()) {
        run.par();
        run.highlight(shows);
        run.drucken(AusgabeText);
        run.par();
    }
    if (run.stopsAt(u"SP1500"))
        return true;
    run.previewP3();
    return false;
}

} // namespace kd
