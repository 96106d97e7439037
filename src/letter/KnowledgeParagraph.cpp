#include "letter/KnowledgeParagraph.h"

#include "letter/LetterFields.h"
#include "letter/LetterRun.h"

#include <QStringList>

#include <algorithm>

namespace kd {

namespace {

bool marked(const Bewerbungsdaten &r, int n)
{
    return r.*LetterFields::WerdegangWeiterbildung[n - 1] == u"j";
}

const QString &course(const Bewerbungsdaten &r, int n)
{
    return r.*LetterFields::Weiterbildung[n - 1];
}

// Table 1: the additional-knowledge sentence K. Family B's wordings are mended ("Erwähnt sei meine
// Kenntnisse" and its double blank, "Meine Kenntnisse" without "in").
QString additionalKnowledge(const Bewerbungsdaten &r, bool anyMarked)
{
    const QString &K1 = r.SonstigeKenntnis1;
    int highest = 0;
    for (int n = 1; n <= 4; ++n) {
        if (!(r.*LetterFields::SonstigeKenntnis[n - 1]).isEmpty())
            highest = n;
    }
    if (highest == 0 || r.VarianteKenntnisse < 0 || r.VarianteKenntnisse > 2)
        return {};
    // "K1", "K1 sowie K2", "K1, K2 sowie K3", "K1, K2, K3 sowie K4"; lower entries as they are.
    QString list = K1;
    for (int n = 2; n <= highest; ++n)
        list += (n == highest ? QStringLiteral(" sowie ") : QStringLiteral(", ")) + r.*LetterFields::SonstigeKenntnis[n - 1];

    const bool familyA = r.FlagSonstigekenntnisse1 == 1 && !K1.isEmpty() && anyMarked;
    if (familyA) {
        switch (r.VarianteKenntnisse) {
        case 0:
            return u" Darüber hinaus besitze ich Kenntnisse in " + list + u".";
        case 1:
            return u" Erwähnen möchte ich meine Kenntnisse in " + list + u".";
        default:
            return u" Nicht zu vergessen sind meine Kenntnisse in " + list + u".";
        }
    }
    if (anyMarked)
        return {};
    const bool one = highest == 1;
    switch (r.VarianteKenntnisse) {
    case 0:
        return one ? QString(u"Besondere Kenntnisse besitze ich hinsichtlich " + list + u".")
                   : QString(u"Besondere Kenntnisse besitze ich in " + list + u".");
    case 1:
        return one ? QString(u"Erwähnt seien meine Kenntnisse hinsichtlich " + list + u".")
                   : QString(u"Erwähnt seien meine Kenntnisse in " + list + u".");
    default:
        return u"Meine Kenntnisse in " + list + u" könnten von Vorteil sein.";
    }
}

} // namespace

bool KnowledgeParagraph::EDV_Kenntnisse_Abfrage(const QString &text)
{
    static const char16_t *const words[] = {u"EDV", u"edv", u"WORD", u"Excel", u"Exel", u"Office", u"Computer",
                                            u"Datenverarbeitung"};
    for (const char16_t *word : words) {
        if (text.contains(QString::fromUtf16(word), Qt::CaseSensitive))
            return true;
    }
    return false;
}

void KnowledgeParagraph::updateEdvFlag(const Bewerbungsdaten &r, int &flag)
{
    QStringList fields;
    for (int n = 1; n <= 4; ++n)
        fields << r.*LetterFields::SonstigeKenntnis[n - 1];
    for (int n = 1; n <= 10; ++n)
        fields << course(r, n);
    if (std::all_of(fields.cbegin(), fields.cend(), [](const QString &f) { return f.isEmpty(); }))
        flag = 0;
    if (flag == 1)
        return;
    for (const QString &field : std::as_const(fields)) {
        if (!field.isEmpty() && EDV_Kenntnisse_Abfrage(field)) {
            flag = 1;
            return;
        }
    }
}

QString KnowledgeParagraph::text(const Bewerbungsdaten &r, const LetterGeneratorState &s, int edv)
{
    int markedCount = 0;
    int markedSlot = 0;
    for (int n = 1; n <= 10; ++n) {
        if (marked(r, n)) {
            ++markedCount;
            markedSlot = n;
        }
    }
    const QString K = additionalKnowledge(r, markedCount > 0);

    // The course pieces: "A, " for the lowest, "sowie C" for the highest, "B, " between.
    QString pieces;
    for (int n = 1; n <= 10; ++n) {
        if (!marked(r, n) || course(r, n).isEmpty())
            continue;
        bool lowerMarked = false;
        bool higherMarked = false;
        bool higherListed = false;
        for (int m = 1; m <= 10; ++m) {
            if (m < n && marked(r, m))
                lowerMarked = true;
            if (m > n && marked(r, m)) {
                higherMarked = true;
                if (!course(r, m).isEmpty())
                    higherListed = true;
            }
        }
        if (!lowerMarked)
            pieces += course(r, n) + u", ";
        else if (!higherMarked)
            pieces += u"sowie " + course(r, n);
        else if (higherListed)
            pieces += course(r, n) + u", ";
    }

    QString text;
    switch (r.VarianteKenntnisse) {
    case 0:
        text = u"Weiterbildungskurse habe ich auf den Gebieten " + pieces + u" besucht." + K;
        break;
    case 1:
        text = u"Da ich Weiterbildung für sehr wichtig erachte, habe ich folgende Kurse besucht: " + pieces + u"." + K;
        break;
    case 2:
        text = u"Folgende Weiterbildungskurse habe ich besucht: " + pieces + u"." + K;
        break;
    default:
        break;
    }
    const qsizetype comma = text.indexOf(u", sowie");
    if (comma >= 0)
        text.remove(comma, 1);

    if (markedCount == 1) {
        const QString &title = course(r, markedSlot);
        switch (r.VarianteKenntnisse) {
        case 0:
            text = u"Einen Weiterbildungskurs habe ich auf dem Gebiet " + title + u" besucht. " + K;
            break;
        case 1:
            text = u"Weitergebildet habe ich mich auf dem Gebiet " + title + u". " + K;
            break;
        case 2:
            text = u"Auf dem Gebiet " + title + u" habe ich mich weitergebildet. " + K;
            break;
        default:
            break;
        }
    }
    if (markedCount == 0)
        text = K;

    const bool pupil = s.SchuelerversionFlag == 1;
    if (r.BerufsArt == 0 || r.BerufsArt == 2) {
        if (r.FlagWeiterbildung1 == 0 || r.Weiterbildung1.isEmpty())
            text = K;
        if (!pupil && edv == 1)
            text += u" Moderne Arbeitsmethoden zur Steigerung der Effizienz halte ich für unerlässlich.";
    }
    if (r.BerufsArt == 3 && edv == 1)
        text += u" Moderne Arbeitsmethoden als Management-Tool und zur Steigerung der Mitarbeiter-Effizienz halte ich für "
                u"unerlässlich.";
    return text;
}

bool KnowledgeParagraph::written(const Bewerbungsdaten &r)
{
    return (!r.SonstigeKenntnis1.isEmpty() && r.FlagSonstigekenntnisse1 == 1)
           || (!r.Weiterbildung1.isEmpty() && r.FlagWeiterbildung1 == 1);
}

void KnowledgeParagraph::KenntnisseSub(LetterRun &run)
{
    if (run.english())
        return;
    const bool page = run.pageShows(LetterWizardPage::AssiKenntnisse);
    run.previewP2();
    run.highlight(page);
    updateEdvFlag(run.r, run.kept.EDVKenntnisseErkanntFlag);
    const QString AusgabeText = text(run.r, run.s, run.kept.EDVKenntnisseErkanntFlag);
    run.previewP2();
    run.highlight(page);
    run.highlight(page && run.s.SichtbareRahmen.WeiterbildungFrame);
    if (!written(run.r))
        return;
    run.par();
    run.drucken(AusgabeText);
    run.par();
}

} // namespace kd
