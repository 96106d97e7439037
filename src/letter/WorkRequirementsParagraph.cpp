#include "letter/WorkRequirementsParagraph.h"

#include "letter/LetterRun.h"
#include "record/TextRoutines.h"

#include <QStringList>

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
    // The adjectives the applicant is ("Ich bin flexibel und belastbar") and the points that go
    // without saying, named as typed ("Teamarbeit und Sorgfalt sind …"), with the verb of their
    // number. Empty fields are left out.
    QStringList adjectives;
    QStringList points;
    for (const QString *field : {&r.FirmaForderung1, &r.FirmaForderung2, &r.FirmaForderung3}) {
        const QString value = field->trimmed();
        if (value.isEmpty())
            continue;
        if (small(value))
            adjectives << value;
        else
            points << value;
    }
    QString pointsSentence;
    if (points.size() == 1)
        pointsSentence = points.first() + u" ist für mich selbstverständlich.";
    else if (points.size() > 1)
        pointsSentence = LetterRun::listed(points) + u" sind für mich selbstverständlich.";

    QString text;
    if (!adjectives.isEmpty())
        text = u"Ich bin " + LetterRun::listed(adjectives) + (pointsSentence.isEmpty() ? QStringLiteral(".") : QString(u"; " + pointsSentence));
    else if (!pointsSentence.isEmpty())
        text = pointsSentence.at(0).toUpper() + pointsSentence.mid(1);

    return LetterRun::joined({text, TextRoutines::ownSentence(r.ForderungFreieFormulierung)});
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
