#include "letter/KnowledgeParagraph.h"

#include "letter/LetterFields.h"
#include "letter/LetterRun.h"
#include "record/ValueFrames.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace kd {

namespace {

// A role written for both genders: "Praxisanleiter/in", "Erzieher*in", "Kaufmann/-frau", "Koch/Köchin".
bool bothForms(const QString &title)
{
    static const QRegularExpression forms(QStringLiteral("(?:/-?|\\*|:|_)in\\b|\\(in\\)|\\p{Ll}In\\b|\\p{L}/-?\\p{L}*(?:in|frau)\\b"));
    return forms.match(title).hasMatch();
}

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
    // Each item in the dative ("in SAP, im Umgang mit Patienten sowie in Scannersystemen"); items
    // that take no article share one "in" ("in Englisch, Excel sowie SAP"): "K1", "K1 sowie
    // K2", "K1, K2 sowie K3", "K1, K2, K3 sowie K4".
    QStringList phrases;
    for (const QString &entry : std::as_const(entries))
        phrases << ValueFrames::knowledgeIn(entry);
    const bool bare = std::all_of(entries.cbegin(), entries.cend(), [](const QString &entry) {
        return ValueFrames::knowledgeIn(entry) == u"in " + entry.simplified();
    });
    const QString list = bare ? QString(u"in " + LetterRun::listed(entries, u" sowie ")) : LetterRun::listed(phrases, u" sowie ");

    const bool familyA = r.FlagSonstigekenntnisse1 == 1 && coursesNamed;
    if (familyA) {
        switch (r.VarianteKenntnisse) {
        case 0:
            return u"Zudem besitze ich Kenntnisse " + ValueFrames::withFullStop(list);
        case 1:
            return u"Erwähnen möchte ich meine Kenntnisse " + ValueFrames::withFullStop(list);
        default:
            return u"Nicht zu vergessen sind meine Kenntnisse " + ValueFrames::withFullStop(list);
        }
    }
    if (coursesNamed)
        return {};
    // "hinsichtlich" would take the genitive, which a typed item rarely carries.
    switch (r.VarianteKenntnisse) {
    case 0:
        // Not "besitze ich in": the languages' sentence after it may say so.
        return u"Besondere Kenntnisse habe ich mir " + list + u" angeeignet.";
    case 1:
        return u"Erwähnt seien meine Kenntnisse " + ValueFrames::withFullStop(list);
    default:
        return u"Meine Kenntnisse " + list + u" könnten von Vorteil sein.";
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
    // A course that qualifies for a role is named by it ("Weiterbildung zum Bilanzbuchhalter
    // (IHK)"); a course named by its topic by its title.
    QStringList listedCourses;
    for (const QString &title : std::as_const(courses)) {
        const QString qualification = ValueFrames::courseQualification(title);
        listedCourses << (qualification.isEmpty() ? title : QString(u"Weiterbildung " + qualification));
    }
    const QString pieces = LetterRun::listed(listedCourses, u" sowie ");
    // The knowledge goes on from the courses ("Darüber hinaus ...") or stands alone.
    const QString K = additionalKnowledge(r, !courses.isEmpty());

    // The course sentence by variant, for several courses and for one, around the list.
    struct Sentence
    {
        const char16_t *before;
    };
    // A course is named by its title, which is no field ("auf dem Gebiet Hygienebeauftragte"):
    // every variant lists the titles after a colon. One course that qualifies for a role is
    // said with the role: "Einen Weiterbildungskurs habe ich besucht: Bilanzbuchhalter (IHK)"
    // would name a person as the course.
    static const Sentence several[3] = {
        {u"Weiterbildungskurse habe ich besucht: "},
        {u"Da ich Weiterbildung für sehr wichtig erachte, habe ich folgende Kurse besucht: "},
        {u"Folgende Weiterbildungskurse habe ich besucht: "},
    };
    static const Sentence one[3] = {
        {u"Einen Weiterbildungskurs habe ich besucht: "},
        {u"Da ich Weiterbildung für sehr wichtig erachte, habe ich folgenden Kurs besucht: "},
        {u"Weitergebildet habe ich mich mit diesem Kurs: "},
    };
    const int variant = r.VarianteKenntnisse;
    QString text;
    if (!courses.isEmpty() && variant >= 0 && variant <= 2) {
        const Sentence &sentence = courses.size() > 1 ? several[variant] : one[variant];
        QString said = QString::fromUtf16(sentence.before) + ValueFrames::withFullStop(pieces);
        if (const QString role = ValueFrames::courseQualification(courses.first()); courses.size() == 1 && !role.isEmpty()) {
            static const char16_t *const qualified[3][2] = {
                {u"Ich habe eine Weiterbildung ", u" absolviert."},
                {u"Da ich Weiterbildung für sehr wichtig erachte, habe ich mich ", u" weitergebildet."},
                {u"Weitergebildet habe ich mich ", u"."},
            };
            const QString end = QString::fromUtf16(qualified[variant][1]);
            said = QString::fromUtf16(qualified[variant][0]) + (end == u"." ? ValueFrames::withFullStop(role) : QString(role + end));
        } else if (const QString licence = ValueFrames::certificate(courses.first(), true); courses.size() == 1 && !licence.isEmpty()) {
            // A licence is acquired, not attended: "Ich habe den Staplerschein erworben."
            said = variant == 1 ? QString(u"Da ich Weiterbildung für sehr wichtig erachte, habe ich " + licence + u" erworben.")
                                : QString(u"Ich habe " + licence + u" erworben.");
        } else if (bothForms(courses.first()) && courses.size() == 1) {
            // A role written for both genders ("Praxisanleiter/in (300 Std.)") is no topic and may
            // not be the applicant's own form: the course is named by its title.
            const QString titled = u"„" + courses.first() + u"“";
            said = variant == 1 ? QString(u"Da ich Weiterbildung für sehr wichtig erachte, habe ich den Lehrgang " + titled + u" absolviert.")
                                : QString(u"Ich habe die Weiterbildung " + titled + u" absolviert.");
        } else if (const QString kind = ValueFrames::courseOfItsKind(courses.first()); courses.size() == 1 && !kind.isEmpty()) {
            // "Ich habe einen Barista-Kurs besucht", not "Einen Weiterbildungskurs …: Barista-Kurs".
            const QString dative = kind.startsWith(u"eine ") ? QString(u"einer" + kind.mid(4)) : QString(u"einem" + kind.mid(kind.indexOf(u' ')));
            said = variant == 0   ? QString(u"Ich habe " + kind + u" besucht.")
                   : variant == 1 ? QString(u"Da ich Weiterbildung für sehr wichtig erachte, habe ich " + kind + u" besucht.")
                                  : QString(u"Weitergebildet habe ich mich mit " + ValueFrames::withFullStop(dative));
        }
        text = LetterRun::joined({said, K});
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
