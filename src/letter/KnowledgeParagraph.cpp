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
// Kenntnisse" and its double blank, "Meine Kenntnisse" without "in"). An entry left empty between
// two others is left out of the list, which would otherwise read "Excel,  sowie Lexware".
QString additionalKnowledge(const Bewerbungsdaten &r, bool coursesNamed)
{
    QStringList entries;
    for (int n = 1; n <= 4; ++n) {
        const QString entry = (r.*LetterFields::SonstigeKenntnis[n - 1]).trimmed();
        if (!entry.isEmpty())
            entries << entry;
    }
    if (entries.isEmpty() || r.VarianteKenntnisse < 0 || r.VarianteKenntnisse > 2)
        return {};
    // "K1", "K1 sowie K2", "K1, K2 sowie K3", "K1, K2, K3 sowie K4".
    const QString list = LetterRun::listed(entries, u" sowie ");

    const bool familyA = r.FlagSonstigekenntnisse1 == 1 && coursesNamed;
    if (familyA) {
        switch (r.VarianteKenntnisse) {
        case 0:
            return u"Darüber hinaus besitze ich Kenntnisse in " + list + u".";
        case 1:
            return u"Erwähnen möchte ich meine Kenntnisse in " + list + u".";
        default:
            return u"Nicht zu vergessen sind meine Kenntnisse in " + list + u".";
        }
    }
    if (coursesNamed)
        return {};
    const bool one = entries.size() == 1;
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
    // The courses marked with a title, in slot order: "A", "A sowie B", "A, B sowie C". A
    // marked slot without a title is left out, and the number of the sentence follows the list.
    QStringList courses;
    for (int n = 1; n <= 10; ++n) {
        if (marked(r, n) && !course(r, n).trimmed().isEmpty())
            courses << course(r, n).trimmed();
    }
    // Kinds 0 and 2 name the courses only when the first course slot is filled.
    if ((r.BerufsArt == 0 || r.BerufsArt == 2) && (r.FlagWeiterbildung1 == 0 || r.Weiterbildung1.isEmpty()))
        courses.clear();
    const QString pieces = LetterRun::listed(courses, u" sowie ");
    // The knowledge goes on from the courses ("Darüber hinaus ...") or stands alone.
    const QString K = additionalKnowledge(r, !courses.isEmpty());

    // The course sentence by variant, for several courses and for one, around the list.
    struct Sentence
    {
        const char16_t *before;
        const char16_t *after;
    };
    static const Sentence several[3] = {
        {u"Weiterbildungskurse habe ich auf den Gebieten ", u" besucht."},
        {u"Da ich Weiterbildung für sehr wichtig erachte, habe ich folgende Kurse besucht: ", u"."},
        {u"Folgende Weiterbildungskurse habe ich besucht: ", u"."},
    };
    static const Sentence one[3] = {
        {u"Einen Weiterbildungskurs habe ich auf dem Gebiet ", u" besucht."},
        {u"Weitergebildet habe ich mich auf dem Gebiet ", u"."},
        {u"Auf dem Gebiet ", u" habe ich mich weitergebildet."},
    };
    const int variant = r.VarianteKenntnisse;
    QString text;
    if (!courses.isEmpty() && variant >= 0 && variant <= 2) {
        const Sentence &sentence = courses.size() > 1 ? several[variant] : one[variant];
        text = LetterRun::joined({QString::fromUtf16(sentence.before) + pieces + QString::fromUtf16(sentence.after), K});
    }
    if (courses.isEmpty())
        text = K;

    const bool pupil = s.SchuelerversionFlag == 1;
    if (r.BerufsArt == 0 || r.BerufsArt == 2) {
        if (!pupil && edv == 1)
            text = LetterRun::joined({text, QStringLiteral("Moderne Arbeitsmethoden zur Steigerung der Effizienz halte ich für unerlässlich.")});
    }
    if (r.BerufsArt == 3 && edv == 1)
        text = LetterRun::joined({text, QStringLiteral("Moderne Arbeitsmethoden als Management-Tool und zur Steigerung der Mitarbeiter-Effizienz "
                                            "halte ich für unerlässlich.")});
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
