#include "cv/WorkExperienceSection.h"

#include "cv/CvRun.h"

namespace kd {

namespace {

using Text = QString Bewerbungsdaten::*;
using Int = qint16 Bewerbungsdaten::*;
using B = Bewerbungsdaten;

#define KD_JOBS(pre, post)                                                                                         \
    {&B::pre##1##post,  &B::pre##2##post,  &B::pre##3##post,  &B::pre##4##post,  &B::pre##5##post,               \
     &B::pre##6##post,  &B::pre##7##post,  &B::pre##8##post,  &B::pre##9##post,  &B::pre##10##post,              \
     &B::pre##11##post, &B::pre##12##post, &B::pre##13##post, &B::pre##14##post, &B::pre##15##post,              \
     &B::pre##16##post, &B::pre##17##post, &B::pre##18##post, &B::pre##19##post, &B::pre##20##post}

constexpr Int kFlagStelle[20] = KD_JOBS(FlagStelle, );
constexpr Text kTaetigkeit[20] = KD_JOBS(Taetigkeit, );
constexpr Text kStelle[20] = KD_JOBS(Stelle, );
constexpr Text kArbeitsort[20] = KD_JOBS(Arbeitsort, );
constexpr Text kBvon[20] = KD_JOBS(Bvon, );
constexpr Text kBbis[20] = KD_JOBS(Bbis, );
constexpr Text kSchwerpunkt1[20] = KD_JOBS(Schwerpunkt1Stelle, );
constexpr Text kSchwerpunkt2[20] = KD_JOBS(Schwerpunkt2Stelle, );
constexpr Text kSchwerpunkt3[20] = KD_JOBS(Schwerpunkt3Stelle, );
constexpr Int kArbeitslos[20] = KD_JOBS(Arbeitslos, Flag);
constexpr Int kElternZeit[20] = KD_JOBS(ElternZeit, Flag);
constexpr Text kArbeitslosVon[20] = KD_JOBS(ArbeitslosVon, );
constexpr Text kArbeitslosBis[20] = KD_JOBS(ArbeitslosBis, );

#undef KD_JOBS

// The first key-point block of each slot; the three key points follow in steps of 10.
constexpr int kFirstBlock[20] = {20, 60, 90, 130, 170, 210, 250, 290, 330, 370,
                                 410, 450, 490, 530, 570, 610, 650, 690, 730, 770};

const QString kPar = QStringLiteral("\\par ");
const QString kTab = QStringLiteral("\\tab ");

// A key point that reads as the number zero counts as not filled.
bool keyPointFilled(const QString &text)
{
    if (text.isEmpty())
        return false;
    // A number starts with a digit, a sign or a point: most key points start with a letter and
    // need no conversion.
    const QStringView trimmed = QStringView(text).trimmed();
    if (!trimmed.isEmpty() && !trimmed.front().isDigit() && !QStringView(u"+-.").contains(trimmed.front()))
        return true;
    bool number = false;
    const double value = trimmed.toDouble(&number);
    return !(number && value == 0.0);
}

struct Jobs
{
    const CvRun &run;
    const Bewerbungsdaten &r = run.r;

    // Slot 21 does not exist: it holds nothing.
    int flag(int n) const { return n <= 20 ? r.*kFlagStelle[n - 1] : 0; }
    bool holdsJob(int n) const { return n <= 20 && flag(n) == 1 && !(r.*kTaetigkeit[n - 1]).isEmpty(); }
    bool hasGap(int n) const { return r.*kArbeitslos[n - 1] == 1 || r.*kElternZeit[n - 1] == 1; }
    bool highlighted(int n) const
    {
        return run.pageShows(WizardPage::AssiBeruf) && run.s.AktuelleStelleNr == n;
    }

    int breaksBeforeJob(int n) const
    {
        const bool chrono = run.order() == 0;
        const bool normal = run.s.KurztextFlag == 0;
        if (n == 1) {
            if (chrono)
                return normal && holdsJob(2) ? 1 : 0;
            return holdsJob(2) ? (normal ? 2 : 1) : 0;
        }
        if (n == 20) {
            if (chrono)
                return holdsJob(20) ? 1 : 0;
            // The gap period after job 20 stands above it and ends without a break: without
            // one here the job would run on in the gap's line.
            return hasGap(20) && holdsJob(20) ? (normal ? 2 : 1) : 0;
        }
        if (chrono)
            return holdsJob(n) ? (normal ? 2 : 1) : 0;
        if (normal)
            return (flag(n + 1) == 1 ? 1 : 0) + (holdsJob(n) ? 1 : 0);
        return holdsJob(n + 1) ? 1 : 0;
    }
};

QString anchor(const char16_t *prefix, int n)
{
    return QString::fromUtf16(prefix) + QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0'));
}

bool writeJob(CvRun &run, const Jobs &jobs, int n)
{
    const Bewerbungsdaten &r = run.r;
    const int i = n - 1;
    const bool en = run.english();
    if (run.s.VorschauFlag == 1)
        run.write(QStringLiteral("\\plain\\f3\\fs22 "));
    const bool h = jobs.highlighted(n);
    if (h)
        run.write(QStringLiteral("\\plain\\f3\\fs22\\cf0 "));
    const int breaks = jobs.breaksBeforeJob(n);
    if (n == 1 && breaks == 2)
        run.write(QStringLiteral("\\par\\par "));
    else
        for (int b = 0; b < breaks; ++b)
            run.write(kPar);

    const QString points[3] = {r.*kSchwerpunkt1[i], r.*kSchwerpunkt2[i], r.*kSchwerpunkt3[i]};
    const bool pointsFollow = keyPointFilled(points[0]) || keyPointFilled(points[1]) || keyPointFilled(points[2]);

    const QString &title = r.*kTaetigkeit[i];
    if (jobs.holdsJob(n) && title != u" ") {
        const RtfSegment job =
            RtfSegment()
                .code(h ? QStringLiteral("\\cf0 ") + run.FettschriftCode : run.FettschriftCode)
                .text(title)
                .code(h ? QStringLiteral("\\plain\\f2\\fs22\\cf0 ") : QStringLiteral("\\plain\\f2\\fs22 "))
                .text(run.atPlace(r.*kStelle[i], r.*kArbeitsort[i]));
        // The job's heading lines stay together, and with the first line of its activities.
        const bool wraps = run.writer.paragraphs(job) > 1;
        if (wraps || pointsFollow)
            run.out.keepFromHere();
        run.drucken(RtfSegment().text(CvRun::period(r.*kBvon[i], r.*kBbis[i])));
        run.write(kTab);
        run.writer.drucken(job, pointsFollow ? LineWriter::Keep::RunsOn : LineWriter::Keep::EndsBeforeLastLine);
    }

    if (pointsFollow) {
        run.write(kTab);
        const bool plural = keyPointFilled(points[1]);
        const QString label = en ? (plural ? QStringLiteral("Main activities: ") : QStringLiteral("Main activity: "))
                                 : (plural ? QStringLiteral("Aufgabenschwerpunkte: ") : QStringLiteral("Aufgabenschwerpunkt: "));
        // The label keeps with the first activity below it ("\\keepn" before the label's text,
        // where every reader takes it), which is set as before.
        run.write(QStringLiteral("\\par\\keepn\\tab "));
        run.drucken(RtfSegment().text(label));
    }
    bool first = true;
    for (int k = 1; k <= 3; ++k) {
        if (!keyPointFilled(points[k - 1]))
            continue;
        QString text = QStringLiteral("- ") + points[k - 1];
        // "Do not translate" keeps the user's own wording, also over an earlier translation.
        if (en && run.s.TaetigkeitenNichtUebersetzenFlag == 0)
            text = run.translated(text, keyPointBlock(n, k));
        const RtfSegment line = RtfSegment().text(text);
        // An activity that wraps keeps its lines together.
        const QString keep = run.writer.paragraphs(line) > 1 ? QStringLiteral("\\keepn") : QString();
        run.write(first ? QString(u"\\par" + run.out.paragraphReset() + keep + u"\\tab ") : u"\\par" + keep + u"\\tab ");
        first = false;
        run.writer.drucken(line, LineWriter::Keep::EndsBeforeLastLine);
    }
    return run.stopsAt(anchor(u"L51", n));
}

bool writeGap(CvRun &run, const Jobs &jobs, int n)
{
    const Bewerbungsdaten &r = run.r;
    const int i = n - 1;
    if (!jobs.hasGap(n))
        return false;
    const bool chrono = run.order() == 0;
    if (!chrono && jobs.highlighted(n))
        run.write(QStringLiteral("\\plain\\f3\\fs22\\cf0 "));

    // Shaded headings in the newest-first orders: the break is left out where no later job follows.
    bool omit = !chrono && run.LebenslaufMitSchattierungFlag == 1 && jobs.flag(n + 1) == 0;
    if (n > 4 && run.s.VorschauFlag != 0)
        omit = false;
    if (n == 20)
        omit = false;
    if (!omit && (n != 1 || jobs.holdsJob(1)))
        run.write(kPar);
    if (run.s.KurztextFlag == 0)
        run.write(kPar);

    run.drucken(RtfSegment().text(CvRun::period(r.*kArbeitslosVon[i], r.*kArbeitslosBis[i])));
    run.write(kTab);
    const bool en = run.english();
    if (r.*kArbeitslos[i] == 1)
        run.write(en ? QStringLiteral("Unemployed") : QStringLiteral("Arbeit suchend"));
    if (r.*kElternZeit[i] == 1)
        run.write(en ? QStringLiteral("Parental leave") : QStringLiteral("Elternzeit: Erziehung meines Kindes"));
    if (n != 20 && run.LebenslaufMitSchattierungFlag == 1 && jobs.flag(n + 1) == 0)
        run.write(kPar);
    return run.stopsAt(anchor(u"LA51", n));
}

} // namespace

int keyPointBlock(int n, int k)
{
    return kFirstBlock[n - 1] + 10 * (k - 1);
}

bool writeWorkExperienceSection(CvRun &run)
{
    const Jobs jobs{run};
    const bool present = jobs.holdsJob(1) || jobs.hasGap(1);
    if (present)
        run.write(kPar);
    run.write(QStringLiteral("\\cf1 "));
    if (jobs.holdsJob(1))
        run.headingRule();
    if (present) {
        run.write(kPar);
        run.write(QStringLiteral("\\plain\\f2\\fs22\\b\\i\\cbpat3 "));
    }
    if (run.order() == 0 && jobs.highlighted(1))
        run.write(QStringLiteral("\\plain\\f3\\fs22\\ul\\b\\i\\cf0 "));
    if (present)
        run.write(run.english() ? QStringLiteral("Work experience:") : QStringLiteral("Berufstätigkeit"));
    run.write(QStringLiteral("\\par\\pard\\tx3500 "));
    if (present)
        run.write(QStringLiteral("\\plain\\f2\\fs22 "));

    if (run.order() == 0) {
        for (int n = 1; n <= 20; ++n)
            if (writeJob(run, jobs, n) || writeGap(run, jobs, n))
                return true;
    } else {
        for (int n = 20; n >= 1; --n)
            if (writeGap(run, jobs, n) || writeJob(run, jobs, n))
                return true;
    }
    return false;
}

} // namespace kd
