#include "letter/WorkExperienceParagraph.h"

#include "record/GermanNoun.h"
#include "record/ValueFrames.h"
#include "letter/JobTitle.h"
#include "letter/LetterFields.h"
#include "letter/LetterRun.h"

#include <QStringList>

#include <optional>

namespace kd {

namespace {

using Situation = WorkExperienceParagraph::Situation;

bool important(const std::array<QString, 10> &ratings, int n)
{
    return ratings[n - 1] == u"j";
}

const QString &title(const Bewerbungsdaten &r, int n)
{
    return r.*LetterFields::Taetigkeit[n - 1];
}

// The three wordings of the lead: up to S3, S4 to S6, and S7.
struct Lead
{
    QString s1;
    QString s2s3;
    QString s4s6;
    QString s7;
};

// Table 1. Misspellings of the phrase library are mended ("Funktione", "erforderlichefachliche");
// the leads that end in "habe ich mir." get their verb, and their S1 body stays "... tätig.".
std::optional<Lead> lead(const Bewerbungsdaten &r)
{
    if (r.VarianteStellen != 0 && r.VarianteStellen != 1 && r.VarianteStellen != 2)
        return std::nullopt;
    // Each style its own first word, so that a single job reads differently in each.
    static const char16_t *const prefixes[3] = {u"Ausreichende", u"Die erforderliche", u"Solide"};
    const QString prefix = QString::fromUtf16(prefixes[r.VarianteStellen]);
    // "bringe ich mit": the education sentence before may already say "vorweisen".
    if (r.BerufsArt == 3 && r.LeitendTaetigFlag == 2) {
        // The applicant answered that he never led: the library's "sowie Kenntnisse hinsichtlich
        // einer leitenden Funktion" would claim what the answer denies.
        const QString base = prefix + u" fachliche Berufspraxis";
        return Lead{base + u" habe ich mir angeeignet.", base + u" bringe ich mit.", base, base};
    }
    if (r.BerufsArt == 3 && r.LeitendTaetigFlag == 1) {
        const QString base = prefix + u" Berufserfahrung auf diesem Gebiet und Erfahrung in leitender Funktion";
        return Lead{base + u" habe ich mir angeeignet.", base + u" bringe ich mit.", base, base};
    }
    const QString base = prefix + u" Berufserfahrung und Praxis auf diesem Gebiet";
    return Lead{base + u" habe ich mir angeeignet.", base + u" habe ich mir angeeignet.", base, base};
}

// Table 3: the position description, present or past.
QString description(const Bewerbungsdaten &r, bool present)
{
    struct Row
    {
        const char16_t *fieldNow, *fieldPast, *tasksNow, *tasksPast, *areaNow, *areaPast;
    };
    static const Row rows[3] = {
        {u" Mein Tätigkeitsfeld ist ", u" Mein Tätigkeitsfeld war ", u" Meine Hauptaufgaben umfassen ",
         u" Meine Hauptaufgaben umfassten ", u" Mein Einsatzgebiet ist ", u" Mein Einsatzgebiet war "},
        {u" Das Tätigkeitsfeld, in dem ich zurzeit aktiv bin, ist ", u" Ein Tätigkeitsfeld, in dem ich früher aktiv war, ist ",
         u" Meine Hauptaufgaben umfassen ", u" Die von mir erledigten Hauptaufgaben umfassten ",
         u" Mein wichtigstes Einsatzgebiet ist ", u" Mein wichtigstes Einsatzgebiet war "},
        {u" Mein heutiges Tätigkeitsfeld: ", u" Mein früheres Tätigkeitsfeld: ", u" Meine Hauptaufgaben: ",
         u" Meine Hauptaufgaben: ", u" Mein aktuelles Einsatzgebiet: ", u" Mein Einsatzgebiet: "},
    };
    if (r.VarianteStellenbeschreibung < 0 || r.VarianteStellenbeschreibung > 2)
        return {};
    const Row &row = rows[r.VarianteStellenbeschreibung];
    // After "ist"/"war" the field and the region take their article ("Mein Einsatzgebiet ist der
    // Rhein-Neckar-Raum"); after a colon they stand as typed.
    const auto named = [&r](const QString &typed) {
        return r.VarianteStellenbeschreibung == 2 ? typed : GermanNoun::withArticle(typed);
    };
    QString text;
    if (!r.Gebiet.isEmpty())
        text += QString::fromUtf16(present ? row.fieldNow : row.fieldPast) + ValueFrames::withFullStop(named(r.Gebiet.trimmed()));
    // Tasks typed as nouns take their article ("umfassen die Leitung der Buchhaltung"); tasks
    // typed as verbs or of unknown grammar stand after a colon, which holds any wording.
    const QString tasks = r.Aufgabe.trimmed();
    if (!tasks.isEmpty()) {
        const QString object = r.VarianteStellenbeschreibung == 2 ? QString() : ValueFrames::tasksObject(tasks);
        if (r.VarianteStellenbeschreibung == 2)
            text += QString::fromUtf16(present ? row.tasksNow : row.tasksPast) + ValueFrames::withFullStop(tasks);
        else if (!object.isEmpty())
            text += QString::fromUtf16(present ? row.tasksNow : row.tasksPast) + ValueFrames::withFullStop(object);
        else
            text += QString::fromUtf16(present ? row.tasksNow : row.tasksPast) + u"Folgendes: " + ValueFrames::withFullStop(tasks);
    }
    if (!r.Bereich.isEmpty())
        text += QString::fromUtf16(present ? row.areaNow : row.areaPast) + ValueFrames::withFullStop(named(r.Bereich.trimmed()));
    return text;
}

} // namespace

void WorkExperienceParagraph::propagateRatings(const Bewerbungsdaten &r, std::array<QString, 10> &ratings)
{
    for (int n = 10; n >= 2; --n) {
        const bool same = title(r, n) == title(r, n - 1);
        if (important(ratings, n) && same)
            ratings[n - 2] = QStringLiteral("j");
        if (important(ratings, n - 1) && same)
            ratings[n - 1] = QStringLiteral("j");
    }
}

WorkExperienceParagraph::Text WorkExperienceParagraph::compose(const Bewerbungsdaten &r,
                                                               const std::array<QString, 10> &ratings,
                                                               LetterMemory &kept)
{
    // The last important job L with its employer E, the most recent job b, the count a.
    const QString previous = kept.LetzteWichtigeTaetigkeit;
    const int previousNr = kept.LetzteWichtigeTaetigkeitNr;
    QString L;
    QString E;
    QString b;
    int number = previousNr;
    int a = 0;
    kept.LetzterArbeitgeber.clear();
    for (int n = 1; n <= 10; ++n) {
        if (important(ratings, n)) {
            L = title(r, n);
            E = r.*LetterFields::Stelle[n - 1];
            number = n;
            ++a;
        }
        if (r.*LetterFields::FlagStelle[n - 1] == 1) {
            b = title(r, n);
            kept.LetzterArbeitgeber = r.*LetterFields::Stelle[n - 1];
        }
    }
    kept.LetzteWichtigeTaetigkeit = L;
    kept.LetzteWichtigeTaetigkeitArbeitgeber = E;
    kept.LetzteWichtigeTaetigkeitNr = number;
    if (!previous.isEmpty() && L != previous && number != previousNr)
        kept.BewertungGeaendertHinweis = true;

    // t: the title of the important job right below an important job titled L; R: how many
    // important jobs carry the title L.
    auto J = [&](int n) { return important(ratings, n) ? title(r, n) : QString(); };
    QString t;
    if (J(1) == L)
        t = QStringLiteral("keine");
    for (int n = 1; n <= 9; ++n) {
        if (important(ratings, n) && J(n + 1) == L)
            t = title(r, n);
    }
    int R = 0;
    for (int n = 1; n <= 10; ++n) {
        if (J(n) == L)
            ++R;
    }

    // The other important jobs, each title once (its highest slot), from the highest down.
    QStringList titles;
    for (int n = 10; n >= 1; --n) {
        if (important(ratings, n) && title(r, n) != L && !titles.contains(title(r, n)))
            titles << title(r, n);
    }
    QString list;
    for (qsizetype i = 0; i < titles.size(); ++i) {
        const QString &job = titles.at(i);
        if (i == 0)
            list += u" als " + job;
        else if (i == titles.size() - 1)
            list += u" und als " + job;
        else
            list += u", als " + job;
    }

    const bool current = r.JetzigeStelle == u"j";
    const bool present = L == b && current;
    Text text;
    if (L.isEmpty())
        text.situation = Situation::None;
    else if (L != b)
        text.situation = Situation::S1;
    else if (t != L)
        text.situation = current ? Situation::S2 : Situation::S3;
    else if (R <= 2)
        text.situation = current ? Situation::S4 : Situation::S5;
    else
        text.situation = current ? Situation::S6 : Situation::S7;

    const std::optional<Lead> leads = lead(r);
    const QString &A = kept.LetzterArbeitgeber;
    if (leads && text.situation != Situation::None) {
        QString head;
        QString body;
        switch (text.situation) {
        case Situation::S1: {
            // The example of a claim to have led is a post that led; where the important job led
            // nothing, the claim is left to the post that did, if the CV holds one.
            const bool ledElsewhere = r.BerufsArt == 3 && r.LeitendTaetigFlag == 1 && !JobTitle::leads(L);
            Bewerbungsdaten notLed = r;
            notLed.LeitendTaetigFlag = 2;
            head = ledElsewhere ? lead(notLed)->s1 : leads->s1;
            body = u" So war ich bereits als " + L + u" " + ValueFrames::atEmployer(E, true) + u" tätig";
            if (ledElsewhere && JobTitle::leads(b))
                body += (current ? u"; heute bin ich " : u"; zuletzt war ich ")
                        + (A == E ? QString(u"dort als " + b) : QString(u"als " + b + u" " + ValueFrames::atEmployer(A, true)))
                        + u" tätig";
            body += u'.';
            break;
        }
        case Situation::S2:
            head = leads->s2s3;
            body = u" Heute bin ich als " + L + u" " + ValueFrames::atEmployer(A, true) + u" tätig.";
            break;
        case Situation::S3:
            head = leads->s2s3;
            body = u" Zuletzt war ich als " + L + u" " + ValueFrames::atEmployer(A, true) + u" tätig.";
            break;
        case Situation::S4:
            head = leads->s4s6;
            body = u" habe ich bei meiner heutigen und der vorletzten Tätigkeit als " + L + u" erworben. Heute bin ich "
                   + ValueFrames::atEmployer(A, true) + u" tätig.";
            break;
        case Situation::S5:
            head = leads->s4s6;
            body = u" habe ich bei meiner letzten und vorletzten Tätigkeit als " + L + u" erworben. Zuletzt war ich "
                   + ValueFrames::atEmployer(A, true) + u" tätig.";
            break;
        case Situation::S6:
            head = leads->s4s6;
            body = u" habe ich bei meiner heutigen und früheren Tätigkeit als " + L + u" erworben. Heute bin ich "
                   + ValueFrames::atEmployer(A, true) + u" tätig.";
            break;
        case Situation::S7:
            head = leads->s7;
            body = u" habe ich bei meiner letzten und früheren Tätigkeit als " + L + u" erworben. Zuletzt war ich "
                   + ValueFrames::atEmployer(A, true) + u" tätig.";
            break;
        case Situation::None:
            break;
        }
        text.main = LetterRun::joined({head + body, description(r, present)});
    }

    // Table 4, only when the last important job is the most recent one; a later rule wins.
    if (L == b && r.VarianteStellen >= 0 && r.VarianteStellen <= 2) {
        enum { None, U1, U2, U3, U4 } rule = None;
        if (a - R > 0 && t == L && !L.isEmpty())
            rule = U1;
        if (a > 1 && t != L && !L.isEmpty())
            rule = U2;
        if (a - R > 1 && R > 1 && t != L)
            rule = U3;
        if (a - R == 1 && R > 1 && t != L)
            rule = U4;
        switch (r.VarianteStellen) {
        case 0:
            if (rule == U1 || rule == U2)
                text.earlier = u" Früher war ich bereits" + list + u" tätig.";
            else if (rule == U3)
                text.earlier = u" Früher war ich bereits als " + L + u"," + list + u" tätig.";
            else if (rule == U4)
                text.earlier = u" Früher war ich bereits als " + L + u" und" + list + u" tätig.";
            break;
        case 1:
            if (rule == U1)
                text.earlier = u" Bereits früher war ich" + list + u" beschäftigt.";
            else if (rule == U2)
                text.earlier = u" Bereits früher war ich" + list + u" tätig.";
            else if (rule == U3)
                text.earlier = u" Bereits früher war ich als " + L + u"," + list + u" beschäftigt.";
            else if (rule == U4)
                text.earlier = u" Bereits früher war ich als " + L + u" und" + list + u" beschäftigt.";
            break;
        default:
            if (rule == U1 || rule == U2)
                text.earlier = u" Bei meinen früheren Beschäftigungen war ich" + list + u" tätig.";
            else if (rule == U3)
                text.earlier = u" Bei meinen früheren Beschäftigungen war ich tätig als " + L + u"," + list + u".";
            else if (rule == U4)
                text.earlier = u" Bei meinen früheren Beschäftigungen war ich tätig als " + L + u" und" + list + u".";
            break;
        }
    }
    return text;
}

void WorkExperienceParagraph::TaetigkeitenSub(LetterRun &run)
{
    propagateRatings(run.r, run.kept.WerdegangTaetigkeit);
    const Text text = compose(run.r, run.kept.WerdegangTaetigkeit, run.kept);
    const LetterWizardFrames &frames = run.s.SichtbareRahmen;
    run.highlight(run.pageShows(LetterWizardPage::AssiWerdegang)
                  && (frames.StellenFrame || frames.StellenBeschreibungFrame));
    // The English letter names the job in its key strengths instead.
    if (!run.english())
        run.drucken(text.main);
    if (!text.earlier.isEmpty() && run.r.FlagWerdegangTaetigkeit == 1) {
        if (!run.english())
            run.drucken(text.earlier);
        run.previewP3();
        run.par();
    }
}

} // namespace kd
