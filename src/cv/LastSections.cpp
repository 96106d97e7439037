#include "cv/LastSections.h"

#include "cv/CvRun.h"

namespace kd {

namespace {

using Text = QString Bewerbungsdaten::*;
using Int = qint16 Bewerbungsdaten::*;
using B = Bewerbungsdaten;

#define KD_SLOTS4(f) {&B::f##1, &B::f##2, &B::f##3, &B::f##4}

constexpr Int kFlagWeiterbildung[10] = {&B::FlagWeiterbildung1, &B::FlagWeiterbildung2, &B::FlagWeiterbildung3,
                                        &B::FlagWeiterbildung4, &B::FlagWeiterbildung5, &B::FlagWeiterbildung6,
                                        &B::FlagWeiterbildung7, &B::FlagWeiterbildung8, &B::FlagWeiterbildung9,
                                        &B::FlagWeiterbildung10};
constexpr Text kWeiterbildung[10] = {&B::Weiterbildung1, &B::Weiterbildung2, &B::Weiterbildung3, &B::Weiterbildung4,
                                     &B::Weiterbildung5, &B::Weiterbildung6, &B::Weiterbildung7, &B::Weiterbildung8,
                                     &B::Weiterbildung9, &B::Weiterbildung10};
constexpr Text kWeiterbildungVon[10] = {&B::Weiterbildungvon1, &B::Weiterbildungvon2, &B::Weiterbildungvon3,
                                        &B::Weiterbildungvon4, &B::WeiterbildungVon5, &B::Weiterbildungvon6,
                                        &B::Weiterbildungvon7, &B::Weiterbildungvon8, &B::Weiterbildungvon9,
                                        &B::WeiterbildungVon10};
constexpr Text kWeiterbildungBis[10] = {&B::Weiterbildungbis1, &B::Weiterbildungbis2, &B::Weiterbildungbis3,
                                        &B::Weiterbildungbis4, &B::WeiterbildungBis5, &B::Weiterbildungbis6,
                                        &B::Weiterbildungbis7, &B::Weiterbildungbis8, &B::Weiterbildungbis9,
                                        &B::WeiterbildungBis10};

constexpr Int kFlagBerufsPraktikum[4] = KD_SLOTS4(FlagBerufsPraktikum);
constexpr Int kFlagPraktikum[4] = KD_SLOTS4(FlagPraktikum);
constexpr Text kBezeichnung[4] = KD_SLOTS4(BerufsPraktikumBezeichnung);
constexpr Text kStelle[4] = KD_SLOTS4(BerufsPraktikumStelle);
constexpr Text kOrt[4] = KD_SLOTS4(BerufsPraktikumOrt);
constexpr Text kVon[4] = KD_SLOTS4(BerufsPraktikumVon);
constexpr Text kBis[4] = KD_SLOTS4(BerufsPraktikumBis);
constexpr Text kHobby[4] = KD_SLOTS4(Hobby);

#undef KD_SLOTS4

const QString kPar = QStringLiteral("\\par ");
const QString kTab = QStringLiteral("\\tab ");
const QString kCf1 = QStringLiteral("\\cf1 ");
const QString kParagraph = QStringLiteral("\\par\\pard\\tx3500 ");
const QString kPlainF2 = QStringLiteral("\\plain\\f2\\fs22 ");
const QString kPlainF3 = QStringLiteral("\\plain\\f3\\fs22 ");
const QString kPlainF3Cf0 = QStringLiteral("\\plain\\f3\\fs22\\cf0 ");
const QString kCf0 = QStringLiteral("\\cf0 ");
const QString kShading = QStringLiteral("\\plain\\f2\\fs22\\b\\i\\cbpat3");
const QString kHeadingHighlight = QStringLiteral("\\plain\\f3\\fs22\\ul\\b\\i\\cf0 ");

bool yes(const QString &answer)
{
    return answer == u"j" || answer == u"J";
}

bool no(const QString &answer)
{
    return answer == u"n" || answer == u"N";
}

QString anchor(char16_t family, int n)
{
    return QStringLiteral("L") + QChar(family) + QString::number(n - 1) + u"10";
}

void writePars(CvRun &run, bool first, bool second)
{
    if (first)
        run.write(kPar);
    if (second)
        run.write(kPar);
}

bool writeFurtherTraining(CvRun &run)
{
    const Bewerbungsdaten &r = run.r;
    auto filled = [&](int n) { return n <= 10 && r.*kFlagWeiterbildung[n - 1] == 1 && !(r.*kWeiterbildung[n - 1]).isEmpty(); };
    const bool E1 = filled(1);
    const bool live = run.pageShows(WizardPage::AssiWeiterbildung);
    const bool k0 = run.s.KurztextFlag == 0;

    if (E1)
        run.write(kPar);
    run.write(kCf1);
    if (E1) {
        run.headingRule();
        run.write(kPar);
        run.write(kShading);
        if (live)
            run.write(kHeadingHighlight);
        run.write(run.english() ? QStringLiteral("Education - further training") : QStringLiteral("Weiterbildung"));
        run.write(kParagraph);
        run.write(kPlainF2);
    }
    if (run.s.VorschauFlag == 1)
        run.write(kPlainF3);
    if (live && E1)
        run.write(kPlainF3Cf0);

    const bool chrono = run.order() == 0;
    for (int step = 1; step <= 10; ++step) {
        const int n = chrono ? step : 11 - step;
        const int i = n - 1;
        if (chrono) {
            writePars(run, n > 1 && filled(n), filled(n) && k0);
        } else if (n == 10) {
            writePars(run, filled(10), filled(10) && k0 && run.linesOrPlain());
        } else if (n == 9) {
            const bool shadedWithoutTen = !filled(10) && run.LebenslaufMitSchattierungFlag == 1;
            writePars(run, filled(9), filled(9) && k0 && !shadedWithoutTen);
        } else if (n >= 2) {
            writePars(run, filled(n + 1), filled(n) && k0);
        } else {
            writePars(run, filled(1) && filled(2), filled(1) && k0);
        }
        const bool h = live && run.s.AktuelleWeiterbildungNr == n && filled(n);
        if (filled(n)) {
            const QString &title = r.*kWeiterbildung[i];
            const bool blank = n == 1 && title == u" ";
            const RtfSegment value = RtfSegment().code(h ? kCf0 : QString()).text(title);
            if (!blank) {
                run.keepEntry(value, false);
                run.drucken(RtfSegment()
                                .code(h ? kPlainF3Cf0 : QStringLiteral("\\plain\\f3\\fs22\\ "))
                                .text(CvRun::period(r.*kWeiterbildungVon[i], r.*kWeiterbildungBis[i])));
            }
            run.write(kTab);
            if (!blank)
                run.writer.drucken(value, CvRun::valueKeep(false));
        }
        if (run.stopsAt(anchor(u'6', n)))
            return true;
    }
    return false;
}

bool writeInternships(CvRun &run)
{
    const Bewerbungsdaten &r = run.r;
    auto filled = [&](int n) { return n <= 4 && r.*kFlagBerufsPraktikum[n - 1] == 1 && !(r.*kBezeichnung[n - 1]).isEmpty(); };
    auto printed = [&](int n) {
        return (r.*kFlagBerufsPraktikum[n - 1] == 1 || r.*kFlagPraktikum[n - 1] == 1) && !(r.*kBezeichnung[n - 1]).isEmpty();
    };
    const bool I1 = printed(1);
    const bool F1 = filled(1);
    // The apprenticeship page also serves the apprenticeships; only the internship step marks.
    const bool live = run.pageShows(WizardPage::AssiAusbildung) && run.s.AssistentStatusLeben == 7;
    const bool k0 = run.s.KurztextFlag == 0;
    const bool en = run.english();

    if (I1)
        run.write(kPar);
    run.write(kCf1);
    if (F1)
        run.headingRule();
    if (r.FlagBerufsPraktikum1 == 1)
        run.write(kPar);
    if (F1) {
        if (run.LebenslaufMitSchattierungFlag == 0)
            run.write(QStringLiteral("\\plain\\f2\\fs22\\ul\\b\\i "));
        run.write(kShading + u' ');
    }
    if (live && r.FlagBerufsPraktikum1 != 0)
        run.write(kHeadingHighlight);
    if (I1) {
        // An internship is no training: the English heading says what the German says.
        const bool plural = r.FlagBerufsPraktikum1 == 1 && r.FlagBerufsPraktikum2 == 1;
        QString title;
        if (en)
            title = plural ? QStringLiteral("Internships") : QStringLiteral("Internship");
        else
            title = plural ? QStringLiteral("Praktika") : QStringLiteral("Praktikum");
        run.write(title);
        run.write(kParagraph);
        run.write(kPlainF2);
    }
    if (run.s.VorschauFlag == 1)
        run.write(kPlainF3);
    if (live)
        run.write(kPlainF3Cf0);

    const bool chrono = run.order() == 0;
    for (int step = 1; step <= 4; ++step) {
        const int n = chrono ? step : 5 - step;
        const int i = n - 1;
        if (chrono)
            writePars(run, n > 1 && filled(n), filled(n) && k0);
        else if (n == 4)
            writePars(run, false, filled(4) && k0);
        else if (n >= 2)
            writePars(run, filled(n + 1), filled(n) && k0);
        else
            writePars(run, filled(1) && filled(2), filled(1) && k0);

        const bool h = live && run.s.AktuelleAusbildungNr == n && filled(n);
        if (printed(n)) {
            const QString &name = r.*kBezeichnung[i];
            const bool blank = n == 1 && name == u" ";
            const QString place = run.atPlace(r.*kStelle[i], r.*kOrt[i]);
            RtfSegment title;
            if (run.pupil())
                title.text(CvRun::pupilsInternship(name, en) + place);
            else
                title.code(h ? kCf0 : QString()).text(name + place);
            if (!blank) {
                run.keepEntry(title, false);
                run.drucken(RtfSegment()
                                .code(h ? kCf0 : QStringLiteral("\\plain\\f3\\fs22\\ "))
                                .text(CvRun::period(r.*kVon[i], r.*kBis[i])));
            }
            run.write(kTab);
            if (!blank)
                run.writer.drucken(title, CvRun::valueKeep(false));
        }
        if (run.stopsAt(anchor(u'8', n)))
            return true;
    }
    return false;
}

void writeService(CvRun &run)
{
    const Bewerbungsdaten &r = run.r;
    const bool S = (yes(r.Wehrdienst) || yes(r.Ersatz)) && r.FlagWehrdienst == 1;
    const bool live = run.pageShows(WizardPage::AssiWehrdienst);
    const bool en = run.english();

    QString title;
    if (yes(r.Wehrdienst))
        title = en ? QStringLiteral("Military service") : QStringLiteral("Wehrdienst");
    if (yes(r.Ersatz))
        title = en ? QStringLiteral("Alternative military service") : QStringLiteral("Ersatzdienst:");

    if (S)
        run.write(kPar);
    run.write(kCf1);
    if (S) {
        run.headingRule();
        run.write(kPar);
        run.write(kShading);
        if (live)
            run.write(kHeadingHighlight);
        run.write(title);
    }
    run.write(kParagraph);
    if (S)
        run.write(kPlainF2);
    if (run.s.VorschauFlag == 1)
        run.write(kPlainF3);
    if (live)
        run.write(kPlainF3Cf0);
    if (!S)
        return;

    if (run.s.KurztextFlag == 0)
        run.write(kPar);
    if (run.s.VorschauFlag == 1)
        run.write(kPlainF3);
    if (live)
        run.write(kPlainF3Cf0);
    QString organisation = title;
    if (yes(r.Bundeswehr))
        organisation = en ? QStringLiteral("German armed forces (Bundeswehr)") : QStringLiteral("Bundeswehr");
    if (yes(r.Wehrdienst) && no(r.Bundeswehr))
        organisation = r.WehrOrganisation;
    if (no(r.Wehrdienst))
        organisation = r.Ersatzdienst;
    const RtfSegment value = RtfSegment().text(organisation);
    run.keepEntry(value, false);
    run.drucken(RtfSegment().text(CvRun::period(r.DienstVon, r.DienstBis)));
    run.write(kTab);
    run.writer.drucken(value, CvRun::valueKeep(false));
}

bool writeHobbies(CvRun &run)
{
    const Bewerbungsdaten &r = run.r;
    const bool H = !r.Hobby1.isEmpty() || !r.Hobby2.isEmpty() || !r.Hobby3.isEmpty() || !r.Hobby4.isEmpty();
    const bool live = run.pageShows(WizardPage::AssiFreizeit);
    const bool preview = run.s.VorschauFlag == 1;

    // The last section never stands alone on a page: the entry above it goes over with it, and
    // so the section above with it where that has one entry only.
    if (H)
        run.out.keepLastTextWithNext();
    if (H)
        run.write(kPar);
    run.write(kCf1);
    if (H) {
        run.headingRule();
        run.write(kPar);
        run.write(kShading);
        if (preview)
            run.write(QStringLiteral("\\plain\\f3\\fs22\\ul\\b\\i "));
        if (live)
            run.write(kHeadingHighlight);
        run.write(run.english() ? QStringLiteral("Hobbies and affiliations") : QStringLiteral("Hobbys und Interessen"));
    }
    run.write(kParagraph);
    if (H) {
        run.write(kPlainF2);
        if (run.s.KurztextFlag == 0)
            run.write(kPar);
        if (preview)
            run.write(kPlainF3);
        if (live)
            run.write(kPlainF3Cf0);
    }
    for (int i = 1; i <= 4; ++i) {
        const QString &hobby = r.*kHobby[i - 1];
        if (hobby.isEmpty())
            continue;
        // The hobbies keep together: no page holds the last of them alone.
        if (i >= 2) {
            run.out.keepLastParagraph();
            run.write(kPar);
        }
        QString text = QStringLiteral("   - ") + hobby;
        if (run.english())
            text = run.translated(text, 900 + 10 * (i - 1));
        const RtfSegment line = RtfSegment().text(text);
        run.keepEntry(line, false);
        run.writer.drucken(line, CvRun::valueKeep(false));
    }
    return run.stopsAt(u"L7010");
}

} // namespace

bool writeLastSections(CvRun &run)
{
    if (writeFurtherTraining(run) || writeInternships(run))
        return true;
    if (!run.pupil())
        writeService(run);
    return writeHobbies(run);
}

} // namespace kd
