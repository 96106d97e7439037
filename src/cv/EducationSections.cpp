/*
 * Writes the school, training and studies sections of the CV as RTF, each from a fixed number of
 * record slots. The three writers follow one course: heading, then the slots in CV order, each
 * with separators, period, tab and description, and a further line for the qualification if the
 * entry was completed. Behind these lines they ask the run whether the pass ends at the slot's
 * anchor. A result of true means that it does, and the caller then writes no further section.
 * Output, formatting options and the slot being edited all come in through the run.
 */
#include "cv/EducationSections.h"

#include "cv/CvRun.h"
#include "cv/SectionHeading.h"
#include "record/ValueFrames.h"

#include <QRegularExpression>

#include <utility>

namespace kd {

namespace {

using Text = QString Bewerbungsdaten::*;
using Int = qint16 Bewerbungsdaten::*;
using B = Bewerbungsdaten;

// Pastes the slot number onto a field name to build a table of member pointers. The index is the
// slot number minus one, so `r.*kSchule[2]` reads `Schule3`.
#define KD_SLOTS2(f) {&B::f##1, &B::f##2}
#define KD_SLOTS4(f) {&B::f##1, &B::f##2, &B::f##3, &B::f##4}
#define KD_SLOTS8(f) {&B::f##1, &B::f##2, &B::f##3, &B::f##4, &B::f##5, &B::f##6, &B::f##7, &B::f##8}

constexpr Int kFlagschule[8] = KD_SLOTS8(Flagschule);
constexpr Text kSchule[8] = KD_SLOTS8(Schule);
constexpr Text kOrtSchule[8] = KD_SLOTS8(OrtSchule);
constexpr Text kSvon[8] = KD_SLOTS8(Svon);
constexpr Text kSbis[8] = KD_SLOTS8(Sbis);
constexpr Text kAbschluss[8] = KD_SLOTS8(Abschluss);
constexpr Text kBezeichnung[8] = KD_SLOTS8(Bezeichnung);

// Spelled out because the record's names alternate between `Flagausbildung` and `FlagAusbildung`,
// which the pasting macros cannot produce.
constexpr Int kFlagausbildung[4] = {&B::Flagausbildung1, &B::FlagAusbildung2, &B::Flagausbildung3, &B::FlagAusbildung4};
constexpr Int kFlagPraktikum[4] = KD_SLOTS4(FlagPraktikum);
constexpr Text kAusbildungBezeichnung[4] = KD_SLOTS4(AusbildungBezeichnung);
constexpr Text kAusbildungsstelle[4] = KD_SLOTS4(Ausbildungsstelle);
constexpr Text kAusbildungsort[4] = KD_SLOTS4(Ausbildungsort);
constexpr Text kAvon[4] = KD_SLOTS4(Avon);
constexpr Text kAbis[4] = KD_SLOTS4(Abis);
constexpr Text kAusbildungAbschluss[4] = KD_SLOTS4(AusbildungAbschluss);

constexpr Int kFlagstudium[2] = KD_SLOTS2(Flagstudium);
constexpr Text kStudium[2] = KD_SLOTS2(Studium);
constexpr Text kUni[2] = KD_SLOTS2(Uni);
constexpr Text kStOrt[2] = KD_SLOTS2(StOrt);
constexpr Text kStvon[2] = KD_SLOTS2(Stvon);
constexpr Text kStbis[2] = KD_SLOTS2(Stbis);
constexpr Text kStudAbschluss[2] = KD_SLOTS2(StudAbschluss);
constexpr Text kStudiumAbschluss[2] = KD_SLOTS2(StudiumAbschluss);

#undef KD_SLOTS2
#undef KD_SLOTS4
#undef KD_SLOTS8

const QString kPar = QStringLiteral("\\par ");
const QString kTab = QStringLiteral("\\tab ");
// `\plain` resets the character formatting, so these codes also end bold, underline or colour set
// before them. `\fs22` counts half-points and means 11 pt. The blank at the end closes the control
// word and is not printed.
const QString kPlainF2 = QStringLiteral("\\plain\\f2\\fs22 ");
const QString kPlainF3 = QStringLiteral("\\plain\\f3\\fs22 ");
const QString kCf0 = QStringLiteral("\\cf0 ");

// Selects the rule for slot 1 in separatorCount; the later slots follow the same rules in all
// three sections.
enum class Section { School, Training, Studies };

// The "\par " pieces in front of slot n (1-based) of a section with N slots. They end the
// previous line and, in the normal layout, leave one blank line between entries.
int separatorCount(Section section, int n, int N, const CvRun &run, const auto &filled, const auto &flagged)
{
    // KurztextFlag 0 is the layout with blank lines, -1 the compact one. Each condition below adds
    // 0 or 1, so the count is the number of conditions met.
    const bool k0 = run.s.KurztextFlag == 0;
    const bool k1 = run.s.KurztextFlag == -1;
    const bool c0 = run.order() == 0;
    int count = 0;
    // First slot, middle slots, last slot; every branch reads only slots 1 to N, so a slot
    // number outside them cannot index past the section's arrays.
    if (n <= 1) {
        // Newest first, slot 1 is written last and has to end the line of the entry above it.
        // Training and studies therefore look at slot 2's flag; school looks only at slot 1. With
        // both studies filled in the normal layout, slot 2 gives 1 and slot 1 gives 1 + 1 = 2.
        switch (section) {
        case Section::School:
            count += !c0 && filled(1);
            break;
        case Section::Training:
            count += !c0 && flagged(2) && !run.r.AusbildungBezeichnung1.isEmpty();
            break;
        case Section::Studies:
            count += !c0 && run.r.Flagstudium2 == 1 && filled(1);
            break;
        }
        // In chronological order this is the only piece slot 1 can get, as no entry stands above
        // it.
        count += k0 && filled(1);
    } else if (n < N) {
        // Chronologically, a filled middle slot gets 2 pieces in the normal layout and 1 in the
        // compact one; an empty slot gets none.
        count += k0 && c0 && filled(n);
        // Newest first, the entry above is slot n + 1, and its line is ended here even when slot n
        // is empty. With school slots 4 and 2 filled and slot 3 unflagged, slots 3 and 2 give 1
        // each in the normal layout, which still leaves one blank line between the entries.
        count += k0 && !c0 && flagged(n + 1);
        count += k1 && c0 && filled(n);
        count += k1 && !c0 && filled(n + 1);
        count += k0 && filled(n);
    } else {
        // Chronologically the last slot counts like a middle one. Newest first it opens the
        // section, so only the single piece of the normal layout remains.
        count += k0 && c0 && filled(N);
        count += k1 && c0 && filled(N);
        count += k0 && filled(N);
    }
    return count;
}

// Slot numbers in the order of the CV: oldest first when chronological, else newest first.
QList<int> slotOrder(const CvRun &run, int N)
{
    // For N = 4 this gives 1, 2, 3, 4 or 4, 3, 2, 1. Empty slots stay in the list, because their
    // separators and anchors are still evaluated.
    QList<int> slots;
    for (int i = 1; i <= N; ++i)
        slots << (run.order() == 0 ? i : N + 1 - i);
    return slots;
}

void writeSeparators(CvRun &run, int count)
{
    for (int i = 0; i < count; ++i)
        run.write(kPar);
}

// A section's heading is written as soon as any of its slots holds an entry.
bool anyFilled(int N, const auto &filled)
{
    for (int n = 1; n <= N; ++n)
        if (filled(n))
            return true;
    return false;
}

QString anchor(const char16_t *prefix, int n, const char16_t *suffix)
{
    // Callers pass the slot number minus one: school slot 3 with suffix `10` makes `L2210`.
    return QString::fromUtf16(prefix) + QString::number(n) + QString::fromUtf16(suffix);
}

// The words before the subject of a study and the subject, declined: "Studium des " +
// "Maschinenbaus", "Studium der " + "Sozialen Arbeit"; a subject whose grammar cannot be told
// "Studium im Fach " + "Jura". English "Study of " + the subject.
std::pair<QString, QString> studyOf(const QString &subject, bool english)
{
    // A subject typed with its study ("Studium der Informatik", "BWL-Studium") stands as typed.
    if (subject.contains(u"studium", Qt::CaseInsensitive))
        return {QString(), subject};
    // Tested after the check above, so a subject typed with its study stands as typed in an
    // English CV too.
    if (english)
        return {QStringLiteral("Study of "), subject};
    const QString genitive = ValueFrames::studyGenitive(subject);
    // In `des Maschinenbaus` the first blank is at 3, so 4 characters go to the lead and the rest
    // is the subject. Splitting at the first blank only keeps `Sozialen Arbeit` together. Without
    // a blank there is no article to split off, and the subject stays undeclined.
    const qsizetype blank = genitive.indexOf(u' ');
    if (blank < 0)
        return {QStringLiteral("Studium im Fach "), subject};
    return {u"Studium " + genitive.first(blank + 1), genitive.mid(blank + 1)};
}

// The words before a training's trade and the trade itself: "Ausbildung als " + "Bäcker"; a trade
// typed with its training ("Ausbildung zur Bürokauffrau", "Lehre als Koch") stands as typed, and
// its qualification is the trade alone.
struct Trade
{
    // Empty when the typed text already names the training.
    QString lead;
    QString name;
    QString qualification;
};

Trade tradeOf(const QString &typed, bool english)
{
    // The whitespace required at the end keeps `Lehrer` and `Ausbildungsleiter` from matching.
    // `Lehre als Koch` matches in its first 10 characters, which leaves `Koch` as the
    // qualification.
    static const QRegularExpression training(QStringLiteral("^(?:berufsausbildung|ausbildung|lehre)(?:\\s+(?:zum|zur|als))?\\s+"),
                                             QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = training.match(typed);
    if (m.hasMatch())
        return {QString(), typed, typed.mid(m.capturedEnd())};
    return {english ? QStringLiteral("Training as ") : QStringLiteral("Ausbildung als "), typed, typed};
}

} // namespace

bool writeSchoolSection(CvRun &run)
{
    const Bewerbungsdaten &r = run.r;
    const bool en = run.english();
    auto flagged = [&](int n) { return r.*kFlagschule[n - 1] == 1; };
    // An entry needs its flag and a name, so a name left in an unflagged slot is not printed. Slot
    // numbers start at 1; anything outside 1 to 8 would index past the tables.
    auto filled = [&](int n) { return flagged(n) && !(r.*kSchule[n - 1]).isEmpty(); };
    const QString &FC = run.FettschriftCode;

    SectionHeading heading;
    heading.title = en ? QStringLiteral("Education - school") : QStringLiteral("Schulbildung");
    heading.hasContent = anyFilled(8, filled);
    if (run.pageShows(WizardPage::AssiSchulbildung))
        heading.afterParagraph = QStringLiteral("\\plain\\f3\\fs22\\cf0 ");
    heading.write(run);

    for (const int n : slotOrder(run, 8)) {
        const int i = n - 1;
        writeSeparators(run, separatorCount(Section::School, n, 8, run, filled, flagged));
        // True only for the filled slot the wizard is showing; its text is then written with
        // `\cf0`.
        const bool h = run.pageShows(WizardPage::AssiSchulbildung) && run.s.AktuelleSchuleNr == n && filled(n);
        // A certificate belongs to its entry: without the entry there is no line.
        const bool certificate = filled(n) && r.*kAbschluss[i] == u"j";
        // Holds keepEntry's answer for lastLine below; it stays false when the entry itself is not
        // printed.
        bool kept = false;
        if (filled(n)) {
            // A single blank as the first school's name still counts as filled: heading,
            // separators and tab are written, but period and name are left out.
            const bool blankName = n == 1 && r.Schule1 == u" ";
            const QString &town = r.*kOrtSchule[i];
            const QString &name = r.*kSchule[i];
            // Built before the period is printed, because keepEntry needs the description first;
            // the same segment is printed after the tab.
            const RtfSegment school = RtfSegment().code(h ? kCf0 : QString()).text(name + CvRun::inTown(name, town));
            if (!blankName) {
                kept = run.keepEntry(school, certificate);
                run.drucken(RtfSegment()
                                .code(h ? QStringLiteral("\\plain\\f3\\fs22\\cf0 ") : QStringLiteral("\\plain\\f3\\fs22\\ "))
                                .text(CvRun::period(r.*kSvon[i], r.*kSbis[i])));
            }
            run.write(kTab);
            if (!blankName)
                run.writer.drucken(school, CvRun::valueKeep(certificate));
        }
        // Reached for empty slots too, so a pass can stop at a slot with nothing entered yet.
        // Suffix `10` lies behind the entry, `20` behind its certificate line.
        if (run.stopsAt(anchor(u"L2", n - 1, u"10")))
            return true;
        if (certificate) {
            RtfSegment cert;
            // Only slots 1 and 2 take the edited entry's colour code on this line. When not being
            // edited, they return to font 3 in a German CV, the later slots to font 2.
            const bool firstTwo = n <= 2;
            if (firstTwo && h)
                cert.code(kCf0);
            cert.text(en ? QStringLiteral("School leaving certificate: ") : QStringLiteral("Abschluss: "));
            cert.code(FC).text(r.*kBezeichnung[i]);
            if (!en && !(firstTwo && h))
                cert.code(firstTwo ? kPlainF3 : kPlainF2);
            run.lastLine(cert, kept);
        }
        // Slot 8 has no second anchor, so `L2720` is not tested.
        if (n < 8 && run.stopsAt(anchor(u"L2", n - 1, u"20")))
            return true;
    }
    return false;
}

bool writeTrainingSection(CvRun &run)
{
    const Bewerbungsdaten &r = run.r;
    const bool en = run.english();
    // Either flag switches a slot on, so trainings and internships share the four slots.
    auto flagged = [&](int n) { return r.*kFlagausbildung[n - 1] == 1 || r.*kFlagPraktikum[n - 1] == 1; };
    auto filled = [&](int n) { return flagged(n) && !(r.*kAusbildungBezeichnung[n - 1]).isEmpty(); };
    const QString &FC = run.FettschriftCode;

    SectionHeading heading;
    // A pupil's section is headed as internships, and slot 2's internship flag alone chooses the
    // plural.
    if (run.pupil() && en)
        heading.title = r.FlagPraktikum2 == 1 ? QStringLiteral("Internships") : QStringLiteral("Internship");
    else if (run.pupil())
        heading.title = r.FlagPraktikum2 == 1 ? QStringLiteral("Praktika:") : QStringLiteral("Praktikum:");
    else if (en)
        heading.title = QStringLiteral("Education - professional training");
    else
        heading.title = QStringLiteral("Berufsausbildung");
    heading.hasContent = anyFilled(4, filled);
    // Pupils' internships have no rule over their heading.
    heading.withRule = anyFilled(4, [&](int n) { return filled(n) && r.*kFlagausbildung[n - 1] == 1; });
    // DruckenLeben sets this flag to 1 for preview passes, so there this lead-in applies to the
    // final run only.
    if (run.LebenslaufMitSchattierungFlag == 0)
        heading.beforeShading = QStringLiteral("\\plain\\f2\\fs22\\ul\\b\\i ");
    heading.write(run);

    for (const int n : slotOrder(run, 4)) {
        const int i = n - 1;
        writeSeparators(run, separatorCount(Section::Training, n, 4, run, filled, flagged));
        // Beyond the visible page and slot, this also needs AssistentStatusLeben 4, a condition
        // the other two sections do not have.
        const bool h = run.pageShows(WizardPage::AssiAusbildung) && run.s.AktuelleAusbildungNr == n && filled(n)
                       && run.s.AssistentStatusLeben == 4;
        const Trade trade = tradeOf(r.*kAusbildungBezeichnung[i], en);
        const QString &name = trade.name;
        const QString &als = trade.lead;
        const QString place = run.atPlace(r.*kAusbildungsstelle[i], r.*kAusbildungsort[i]);
        const bool passed = filled(n) && r.*kAusbildungAbschluss[i] == u"j";
        bool kept = false;
        if (filled(n)) {
            const bool blankName = n == 1 && name == u" ";
            RtfSegment text;
            if (!blankName) {
                if (run.pupil()) {
                    text.text(CvRun::pupilsInternship(name, en) + place);
                } else if (r.*kAusbildungAbschluss[i] == u"j") {
                    // The trade gets no FettschriftCode here; the qualification line below carries
                    // it instead.
                    text.code(h ? kCf0 : kPlainF2).text(als + name + place);
                } else {
                    if (h)
                        text.code(kCf0);
                    else if (n <= 2)
                        text.code(kPlainF2);
                    // Only the trade takes FettschriftCode, and the `\plain` code before the place
                    // ends it. `Koch` gives `Ausbildung als ` in plain type, then `Koch` in bold
                    // unless bold is switched off.
                    text.text(als).code(FC).text(name);
                    text.code(h ? QStringLiteral("\\plain\\f2\\fs22\\cf0 ") : kPlainF2).text(place);
                }
                kept = run.keepEntry(text, passed);
                run.drucken(RtfSegment().code(h ? kCf0 : kPlainF2).text(CvRun::period(r.*kAvon[i], r.*kAbis[i])));
            }
            run.write(kTab);
            if (!blankName)
                run.writer.drucken(text, CvRun::valueKeep(passed));
        }
        if (run.stopsAt(anchor(u"L4", n - 1, u"10")))
            return true;
        // The completed training names its qualification as school and studies name theirs; the
        // line above has told the training already.
        if (passed) {
            // Uses the trade alone: an entry typed as `Ausbildung zur Bürokauffrau` gets
            // `Abschluss: Bürokauffrau` here.
            run.lastLine(RtfSegment()
                             .text(en ? QStringLiteral("Qualification: ") : QStringLiteral("Abschluss: "))
                             .code(FC)
                             .text(trade.qualification)
                             .code(kPlainF2),
                         kept);
        }
        // Unlike in the school section, the last slot has this second anchor as well.
        if (run.stopsAt(anchor(u"L4", n - 1, u"20")))
            return true;
    }
    return false;
}

bool writeStudiesSection(CvRun &run)
{
    const Bewerbungsdaten &r = run.r;
    const bool en = run.english();
    auto flagged = [&](int n) { return r.*kFlagstudium[n - 1] == 1; };
    auto filled = [&](int n) { return flagged(n) && !(r.*kStudium[n - 1]).isEmpty(); };
    const QString &FC = run.FettschriftCode;

    SectionHeading heading;
    heading.title = en ? QStringLiteral("Education - studies") : QStringLiteral("Studium");
    heading.hasContent = anyFilled(2, filled);
    if (run.pageShows(WizardPage::AssiStudium))
        heading.beforeTitle = QStringLiteral("\\plain\\f3\\fs22\\ul\\b\\i\\cf0 ");
    heading.write(run);

    for (const int n : slotOrder(run, 2)) {
        const int i = n - 1;
        writeSeparators(run, separatorCount(Section::Studies, n, 2, run, filled, flagged));
        // Needs no test for a filled slot, as it is read only inside the filled branch below.
        const bool h = run.pageShows(WizardPage::AssiStudium) && run.s.AktuellesStudiumNr == n;
        const bool certificate = filled(n) && r.*kStudAbschluss[i] == u"j";
        bool kept = false;
        if (filled(n)) {
            const bool blankName = n == 1 && r.Studium1 == u" ";
            RtfSegment text;
            if (!blankName) {
                const QString rest = run.atPlace(r.*kUni[i], r.*kStOrt[i], CvRun::Place::University);
                const auto [der, subject] = studyOf(r.*kStudium[i], en);
                if (h) {
                    text.code(kCf0).text(der).code(FC).text(subject).code(QStringLiteral("\\plain\\f3\\fs22\\cf0 ")).text(rest);
                } else {
                    // Ends the subject's bold before the university: slot 2 goes on in font 2,
                    // slot 1 in font 3.
                    const QString M = n == 2 ? kPlainF2 : en ? kPlainF3 : QStringLiteral("\\plain\\f3\\fs22\\ ");
                    text.code(kPlainF2).text(der).code(FC).text(subject).code(M).text(rest);
                }
                // Has to know whether a degree line follows, so the certificate is worked out
                // before the entry is written.
                kept = run.keepEntry(text, certificate);
                run.drucken(RtfSegment().code(h ? kCf0 : kPlainF2).text(CvRun::period(r.*kStvon[i], r.*kStbis[i])));
            }
            run.write(kTab);
            if (!blankName)
                run.writer.drucken(text, CvRun::valueKeep(certificate));
        }
        if (run.stopsAt(anchor(u"L3", n - 1, u"10")))
            return true;
        if (certificate) {
            // The degree's text comes from StudiumAbschluss; StudAbschluss only holds the `j` that
            // switches this line on.
            run.lastLine(RtfSegment()
                             .text(en ? QStringLiteral("Degree: ") : QStringLiteral("Abschluss: "))
                             .code(FC)
                             .text(r.*kStudiumAbschluss[i])
                             .code(kPlainF2),
                         kept);
        }
        if (run.stopsAt(anchor(u"L3", n - 1, u"20")))
            return true;
    }
    return false;
}

} // namespace kd
