/*
 * Tests the wording of the work-experience paragraph in an application letter and the job ratings
 * it is built from. The table-driven tests turn a compact string of jobs into a record, pass it to
 * compose or propagateRatings with a separate copy of its ratings, and compare the result with
 * full German sentences or a rating list. The hint test keeps one LetterMemory across several
 * calls, because each call is judged against what the one before left there. The generator test
 * drives the same logic through the window's OK and checks what reaches the record, the
 * application state and the prompts.
 */
#include "letter/LetterFields.h"
#include "letter/LetterJobOrder.h"
#include "letter/WorkExperienceParagraph.h"

#include "LetterFixture.h"

#include <QTest>

using namespace kd;
using namespace letterfixtures;
using Situation = WorkExperienceParagraph::Situation;

// Lets Situation travel through QVariant, which is how a data table stores its cells. The macro
// has to stand at global scope, outside the unnamed namespace below.
Q_DECLARE_METATYPE(WorkExperienceParagraph::Situation)

namespace {

// Job slots from "title/employer/rating" entries separated by ";", slot 1 first; every entry
// fills its slot.
Bewerbungsdaten jobs(const QString &slots)
{
    // An entry's position decides its slot: "Koch/A/j;Kellner/B/" puts Koch, rated "j", in slot 1
    // and Kellner, unrated, in slot 2. Everything not named in the string keeps the record's
    // defaults, which several tests rely on.
    Bewerbungsdaten r;
    const QStringList entries = slots.split(u';');
    // The index goes straight into the member-pointer tables, so a string must not hold more
    // entries than there are job slots; ratings reads ten. An empty string still splits into one
    // empty entry and would flag slot 1 as filled.
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const QStringList parts = entries.at(i).split(u'/');
        r.*LetterFields::FlagStelle[i] = 1;
        // value() yields an empty string for a missing part, so a shortened entry gives empty
        // fields instead of an out-of-range access.
        r.*LetterFields::Taetigkeit[i] = parts.value(0);
        r.*LetterFields::Stelle[i] = parts.value(1);
        r.*LetterFields::WerdegangTaetigkeit[i] = parts.value(2);
    }
    return r;
}

// Copies the ratings out of the record, index 0 for slot 1. The callers pass this list beside the
// record, so a test can change or inspect ratings without touching the record's own fields.
std::array<QString, 10> ratings(const Bewerbungsdaten &r)
{
    std::array<QString, 10> list;
    for (int i = 0; i < 10; ++i)
        list[i] = r.*LetterFields::WerdegangTaetigkeit[i];
    return list;
}

// Start of the main sentence for variant 0 outside the management wording. It stops before the
// verb because the situations continue it differently, with "habe ich mir angeeignet" or "habe ich
// bei meiner ...".
const QString kOrdinary = u"Ausreichende Berufserfahrung und Praxis auf diesem Gebiet"_qs;

} // namespace

// The work-experience paragraph: the seven situations with their leads and bodies, the position
// description, the earlier-jobs sentence and the rating propagation. The expected sentences are
// written out from the paragraph's tables, with the library's spelling mended where noted.
class TestWorkExperience : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test pairs this table with sentences() by the _data suffix and runs that function once
    // for each row.
    void sentences_data()
    {
        // Each row must supply its values in the order of these columns and with exactly their
        // types. That is why concatenated sentences are wrapped in QString(...): with
        // QStringBuilder in use, + does not yield a QString.
        QTest::addColumn<QString>("slots");
        QTest::addColumn<QString>("jetzige");
        QTest::addColumn<int>("variant");
        QTest::addColumn<int>("kind");
        // In the rows below, 1 means a leading position was held, 2 that none was held, and 0 that
        // the question is unanswered. It is varied only together with kind 3, the management
        // wording.
        QTest::addColumn<int>("leitend");
        QTest::addColumn<Situation>("situation");
        QTest::addColumn<QString>("main");
        QTest::addColumn<QString>("earlier");

        // Filled slots alone are not enough: without a single "j" there is no situation and no
        // text, even for someone still employed.
        QTest::newRow("nothing rated") << u"Koch/A/;Kellner/B/"_qs << u"j"_qs << 0 << 0 << 0 << Situation::None << QString()
                                       << QString();
        // The rated job is not the latest one, so the sentence looks back with "So war ich
        // bereits", although jetzige is "j".
        QTest::newRow("S1 an earlier job") << u"Koch/A/j;Kellner/B/"_qs << u"j"_qs << 0 << 0 << 0 << Situation::S1
                                           << QString(kOrdinary + u" habe ich mir angeeignet. So war ich bereits als Koch bei der Firma A tätig.")
                                           << QString();
        // Here the latest job is itself rated, and jetzige decides between present and past: "j"
        // gives S2 with "Heute bin ich", "n" gives S3 with "Zuletzt war ich" in the next row.
        QTest::newRow("S2 still employed") << u"Koch/A/j"_qs << u"j"_qs << 0 << 0 << 0 << Situation::S2
                                           << QString(kOrdinary + u" habe ich mir angeeignet. Heute bin ich als Koch bei der Firma A tätig.")
                                           << QString();
        QTest::newRow("S3 no longer employed")
            << u"Koch/A/j"_qs << u"n"_qs << 0 << 0 << 0 << Situation::S3
            << QString(kOrdinary + u" habe ich mir angeeignet. Zuletzt war ich als Koch bei der Firma A tätig.") << QString();
        // Two neighbouring rated slots with the same title are merged into one statement. The
        // title is named once, and the employer comes from the higher slot, here B.
        QTest::newRow("S4 twice the same job, employed")
            << u"Koch/A/j;Koch/B/j"_qs << u"j"_qs << 0 << 0 << 0 << Situation::S4
            << QString(kOrdinary + u" habe ich bei meiner heutigen und der vorletzten Tätigkeit als Koch erworben. Heute bin ich bei der Firma B tätig.")
            << QString();
        // "meinen letzten" of the library is mended.
        QTest::newRow("S5 twice the same job")
            << u"Koch/A/j;Koch/B/j"_qs << u"n"_qs << 0 << 0 << 0 << Situation::S5
            << QString(kOrdinary + u" habe ich bei meiner letzten und vorletzten Tätigkeit als Koch erworben. Zuletzt war ich bei der Firma B tätig.")
            << QString();
        // With a run of three the wording changes from "vorletzten" to "früheren", and the
        // employer is again that of the highest slot.
        QTest::newRow("S6 three times, employed")
            << u"Koch/A/j;Koch/B/j;Koch/C/j"_qs << u"j"_qs << 0 << 0 << 0 << Situation::S6
            << QString(kOrdinary + u" habe ich bei meiner heutigen und früheren Tätigkeit als Koch erworben. Heute bin ich bei der Firma C tätig.")
            << QString();
        QTest::newRow("S7 three times")
            << u"Koch/A/j;Koch/B/j;Koch/C/j"_qs << u"n"_qs << 0 << 0 << 0 << Situation::S7
            << QString(kOrdinary + u" habe ich bei meiner letzten und früheren Tätigkeit als Koch erworben. Zuletzt war ich bei der Firma C tätig.")
            << QString();

        // The run of two Koch slots at the end goes into the main sentence; the rated Lehrling
        // slot before it is left for the earlier-jobs sentence.
        QTest::newRow("U1 variant 0")
            << u"Lehrling/X/j;Koch/A/j;Koch/B/j"_qs << u"j"_qs << 0 << 0 << 0 << Situation::S4
            << QString(kOrdinary + u" habe ich bei meiner heutigen und der vorletzten Tätigkeit als Koch erworben. Heute bin ich bei der Firma B tätig.")
            << u" Früher war ich bereits als Lehrling tätig."_qs;
        // Earlier jobs are listed from the highest slot down: Geselle from slot 3, Lehrling from
        // slot 2, Aushilfe from slot 1, with commas and a final "und". The variant changes both
        // the lead and the wording of this sentence.
        QTest::newRow("U2 variant 1, three earlier jobs")
            << u"Aushilfe/W/j;Lehrling/X/j;Geselle/Y/j;Meister/M/j"_qs << u"n"_qs << 1 << 0 << 0 << Situation::S3
            << u"Die erforderliche Berufserfahrung und Praxis auf diesem Gebiet habe ich mir angeeignet. Zuletzt war ich als Meister bei der Firma M tätig."_qs
            << u" Bereits früher war ich als Geselle, als Lehrling und als Aushilfe tätig."_qs;
        // Slots 1 and 4 are both Koch but not neighbours, so no run forms and the situation is S2.
        // In the earlier list the repeated title comes first, ahead of slot order: Koch from slot
        // 1, then Aushilfe from slot 3 and Lehrling from slot 2.
        QTest::newRow("U3 variant 2")
            << u"Koch/A/j;Lehrling/B/j;Aushilfe/C/j;Koch/D/j"_qs << u"j"_qs << 2 << 0 << 0 << Situation::S2
            << u"Solide Berufserfahrung und Praxis auf diesem Gebiet habe ich mir angeeignet. Heute bin ich als Koch bei der Firma D tätig."_qs
            << u" Bei meinen früheren Beschäftigungen war ich tätig als Koch, als Aushilfe und als Lehrling."_qs;
        QTest::newRow("U4 variant 0")
            << u"Koch/A/j;Lehrling/B/j;Koch/C/j"_qs << u"j"_qs << 0 << 0 << 0 << Situation::S2
            << QString(kOrdinary + u" habe ich mir angeeignet. Heute bin ich als Koch bei der Firma C tätig.")
            << u" Früher war ich bereits als Koch und als Lehrling tätig."_qs;
        // The library writes a blank too many after "ich" here; the list brings its own.
        QTest::newRow("U1 variant 1") << u"Lehrling/X/j;Koch/A/j;Koch/B/j"_qs << u"j"_qs << 1 << 0 << 0 << Situation::S4
                                      << u"Die erforderliche Berufserfahrung und Praxis auf diesem Gebiet habe ich bei meiner heutigen und der vorletzten Tätigkeit als Koch erworben. Heute bin ich bei der Firma B tätig."_qs
                                      << u" Bereits früher war ich als Lehrling beschäftigt."_qs;
        // Koch in slot 2 carries no rating and is therefore missing from the list, while Aushilfe
        // from slots 1 and 3 appears a single time.
        QTest::newRow("same title twice, not neighbours: listed once")
            << u"Aushilfe/A/j;Koch/B/;Aushilfe/C/j;Meister/D/j"_qs << u"n"_qs << 0 << 0 << 0 << Situation::S3
            << QString(kOrdinary + u" habe ich mir angeeignet. Zuletzt war ich als Meister bei der Firma D tätig.")
            << u" Früher war ich bereits als Aushilfe tätig."_qs;
        // The situation is still determined as S2; only the texts stay empty, including the one
        // for the rated Lehrling job.
        QTest::newRow("variant 4: no sentences") << u"Lehrling/X/j;Koch/A/j"_qs << u"j"_qs << 4 << 0 << 0 << Situation::S2
                                                 << QString() << QString();

        // Management with and without a leading position ("Funktione" and "erforderlichefachliche"
        // mended; the "habe ich mir." leads get their verb). Without a leading position the lead
        // claims no knowledge of leading: "Nein" to "Waren Sie bereits in leitender Funktion tätig?".
        QTest::newRow("management, no leading position, S1")
            << u"Leiter/A/j;Kellner/B/"_qs << u"j"_qs << 0 << 3 << 2 << Situation::S1
            << u"Ausreichende fachliche Berufspraxis habe ich mir angeeignet. So war ich bereits als Leiter bei der Firma A tätig."_qs
            << QString();
        // "bringe ich mit": the education sentence before it may already say "vorweisen".
        QTest::newRow("management, no leading position, S2")
            << u"Leiter/A/j"_qs << u"j"_qs << 0 << 3 << 2 << Situation::S2
            << u"Ausreichende fachliche Berufspraxis bringe ich mit. Heute bin ich als Leiter bei der Firma A tätig."_qs
            << QString();
        // The variant also selects the lead within the management wording, while the part from
        // "habe ich bei meiner" on is the same as in the ordinary S7 row.
        QTest::newRow("management, no leading position, S7, variant 1")
            << u"Koch/A/j;Koch/B/j;Koch/C/j"_qs << u"n"_qs << 1 << 3 << 2 << Situation::S7
            << u"Die erforderliche fachliche Berufspraxis habe ich bei meiner letzten und früheren Tätigkeit als Koch erworben. Zuletzt war ich bei der Firma C tätig."_qs
            << QString();
        QTest::newRow("management, leading position, S1")
            << u"Leiter/A/j;Kellner/B/"_qs << u"j"_qs << 0 << 3 << 1 << Situation::S1
            << u"Ausreichende Berufserfahrung auf diesem Gebiet und Erfahrung in leitender Funktion habe ich mir angeeignet. So war ich bereits als Leiter bei der Firma A tätig."_qs
            << QString();
        QTest::newRow("management, leading position, S2")
            << u"Leiter/A/j"_qs << u"j"_qs << 0 << 3 << 1 << Situation::S2
            << u"Ausreichende Berufserfahrung auf diesem Gebiet und Erfahrung in leitender Funktion bringe ich mit. Heute bin ich als Leiter bei der Firma A tätig."_qs
            << QString();
        // Kind 3 alone does not select the management wording: with leitend 0 the expected text is
        // the same as for an ordinary occupation.
        QTest::newRow("management, leading position unanswered: ordinary set")
            << u"Leiter/A/j"_qs << u"j"_qs << 0 << 3 << 0 << Situation::S2
            << QString(kOrdinary + u" habe ich mir angeeignet. Heute bin ich als Leiter bei der Firma A tätig.") << QString();
    }

    void sentences()
    {
        QFETCH(QString, slots);
        QFETCH(QString, jetzige);
        QFETCH(int, variant);
        QFETCH(int, kind);
        QFETCH(int, leitend);
        Bewerbungsdaten r = jobs(slots);
        r.JetzigeStelle = jetzige;
        r.VarianteStellen = qint16(variant);
        r.BerufsArt = qint16(kind);
        r.LeitendTaetigFlag = qint16(leitend);
        r.VarianteStellenbeschreibung = 3; // no description
        // A fresh memory for each row keeps ratings remembered from one row from influencing the
        // next.
        LetterMemory kept;
        const WorkExperienceParagraph::Text text = WorkExperienceParagraph::compose(r, ratings(r), kept);
        // The situation is compared first. A failing QTEST leaves the function, so a wrongly
        // chosen case is reported as such and not as a difference in a long sentence.
        QTEST(text.situation, "situation");
        QTEST(text.main, "main");
        QTEST(text.earlier, "earlier");
    }

    // The position description follows the main sentence, present or past, each piece only when
    // its field is given.
    void description_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<QString>("jetzige");
        QTest::addColumn<QString>("aufgabe");
        QTest::addColumn<QString>("expected");
        // The expected pieces begin with a blank because they are appended directly to the main
        // sentence.
        QTest::newRow("0 present") << 0 << u"j"_qs << u"Kochen"_qs
                                   << u" Mein Tätigkeitsfeld ist die Küche. Meine Hauptaufgaben umfassen Folgendes: Kochen. Mein Einsatzgebiet ist die Kantine."_qs;
        // The empty aufgabe removes the whole "Hauptaufgaben" sentence, not just its content, and
        // the neighbouring sentences close up with one blank.
        QTest::newRow("0 past, no tasks") << 0 << u"n"_qs << QString()
                                          << u" Mein Tätigkeitsfeld war die Küche. Mein Einsatzgebiet war die Kantine."_qs;
        // "indem" of the library is mended.
        QTest::newRow("1 past") << 1 << u"n"_qs << u"Kochen"_qs
                                << u" Ein Tätigkeitsfeld, in dem ich früher aktiv war, ist die Küche. Die von mir erledigten Hauptaufgaben umfassten Folgendes: Kochen. Mein wichtigstes Einsatzgebiet war die Kantine."_qs;
        QTest::newRow("1 present") << 1 << u"j"_qs << QString()
                                   << u" Das Tätigkeitsfeld, in dem ich zurzeit aktiv bin, ist die Küche. Mein wichtigstes Einsatzgebiet ist die Kantine."_qs;
        // The library's present area lacks the colon its other pieces have.
        QTest::newRow("2 present") << 2 << u"j"_qs << u"Kochen"_qs
                                   << u" Mein heutiges Tätigkeitsfeld: Küche. Meine Hauptaufgaben: Kochen. Mein aktuelles Einsatzgebiet: Kantine."_qs;
        // This variant has no verbs, so the tense shows only in the adjectives: "heutiges" becomes
        // "früheres", "aktuelles" is dropped, and the tasks piece reads the same in both.
        QTest::newRow("2 past") << 2 << u"n"_qs << u"Kochen"_qs
                                << u" Mein früheres Tätigkeitsfeld: Küche. Meine Hauptaufgaben: Kochen. Mein Einsatzgebiet: Kantine."_qs;
        // Variant 3 suppresses the description even though all three fields are filled, which is
        // why sentences() uses it to test the main sentence alone.
        QTest::newRow("3: none") << 3 << u"j"_qs << u"Kochen"_qs << QString();
    }

    void description()
    {
        QFETCH(int, variant);
        QFETCH(QString, jetzige);
        QFETCH(QString, aufgabe);
        QFETCH(QString, expected);
        // One rated job leads to S2 or S3, depending on jetzige. The sentence variant and the
        // occupation kind are left at their defaults, for which the ordinary lead is expected.
        Bewerbungsdaten r = jobs(u"Koch/A/j"_qs);
        r.JetzigeStelle = jetzige;
        r.VarianteStellenbeschreibung = qint16(variant);
        r.Gebiet = u"Küche"_qs;
        r.Aufgabe = aufgabe;
        r.Bereich = u"Kantine"_qs;
        LetterMemory kept;
        const QString main = WorkExperienceParagraph::compose(r, ratings(r), kept).main;
        // The main text holds lead and description together, so the lead has to be rebuilt here in
        // the matching tense before the two can be compared as one string.
        const QString lead = kOrdinary + (jetzige == u"j" ? u" habe ich mir angeeignet. Heute bin ich als Koch bei der Firma A tätig."_qs
                                                          : u" habe ich mir angeeignet. Zuletzt war ich als Koch bei der Firma A tätig."_qs);
        QCOMPARE(main, QString(lead + expected));
    }

    // A "j" goes to the neighbour with the same title: downwards through a whole run, upwards by
    // one slot per call.
    void propagation_data()
    {
        // The expected columns list the ratings of the filled slots joined by commas, slot 1
        // first: ",,j,j" means that slots 3 and 4 are rated and 1 and 2 are not.
        QTest::addColumn<QString>("slots");
        QTest::addColumn<QString>("afterOne");
        QTest::addColumn<QString>("afterTwo");
        QTest::newRow("only the higher rated") << u"Koch/A/;Maler/B/;Monteur/C/;Monteur/D/j"_qs << u",,j,j"_qs << u",,j,j"_qs;
        QTest::newRow("only the lower rated") << u"Koch/A/;Maler/B/;Monteur/C/j;Monteur/D/"_qs << u",,j,j"_qs << u",,j,j"_qs;
        // The upward case needs two calls: the "j" of slot 2 reaches slot 3 in the first and slot
        // 4 in the second. In the next row one call carries it from slot 4 down to slot 2, where
        // the different title in slot 1 stops it.
        QTest::newRow("three equal, the lowest rated")
            << u"Koch/A/;Monteur/B/j;Monteur/C/;Monteur/D/"_qs << u",j,j,"_qs << u",j,j,j"_qs;
        QTest::newRow("three equal, the highest rated")
            << u"Koch/A/;Monteur/B/;Monteur/C/;Monteur/D/j"_qs << u",j,j,j"_qs << u",j,j,j"_qs;
        QTest::newRow("different titles") << u"Koch/A/j;Maler/B/"_qs << u"j,"_qs << u"j,"_qs;
    }

    void propagation()
    {
        QFETCH(QString, slots);
        // The record supplies the titles and stays constant; propagateRatings changes the separate
        // list in place.
        const Bewerbungsdaten r = jobs(slots);
        std::array<QString, 10> list = ratings(r);
        // Captures by reference, so each call shows the list as it is at that moment. The number
        // of separators plus one gives the number of filled slots, which keeps the unused ones out
        // of the result.
        auto shown = [&] {
            QStringList first;
            for (qsizetype i = 0; i < slots.count(u';') + 1; ++i)
                first << list[size_t(i)];
            return first.join(u',');
        };
        WorkExperienceParagraph::propagateRatings(r, list);
        QTEST(shown(), "afterOne");
        // Continues with the list the first call left, so the rows whose two columns are equal
        // also show that a finished list no longer changes.
        WorkExperienceParagraph::propagateRatings(r, list);
        QTEST(shown(), "afterTwo");
    }

    // The hint comes when the last important job moves to another slot with another title, and
    // the kept values follow every call.
    void changedRatingHint()
    {
        // Eight filled slots with only slot 5 rated, so that the last important job and the last
        // job differ.
        Bewerbungsdaten r = jobs(u"A/a/;B/b/;C/c/;D/d/;Geselle/e/j;F/f/;Meister/g/;H/h/"_qs);
        LetterMemory kept;
        WorkExperienceParagraph::compose(r, ratings(r), kept);
        QCOMPARE(kept.LetzteWichtigeTaetigkeit, u"Geselle"_qs);
        QCOMPARE(kept.LetzteWichtigeTaetigkeitNr, 5);
        // The employer is taken from the last filled slot, 8, not from the rated slot 5, whose
        // employer is "e".
        QCOMPARE(kept.LetzterArbeitgeber, u"h"_qs);
        QVERIFY(!kept.BewertungGeaendertHinweis); // nothing was rated before

        // The last rated slot moves from 5 to 7 and its title from Geselle to Meister; both
        // differ, so the hint is due.
        r.WerdegangTaetigkeit7 = u"j"_qs;
        WorkExperienceParagraph::compose(r, ratings(r), kept);
        QVERIFY(kept.BewertungGeaendertHinweis);
        QCOMPARE(kept.LetzteWichtigeTaetigkeitNr, 7);

        // Another slot with the same title: no hint.
        kept.BewertungGeaendertHinweis = false;
        // Slot 8 gets the title of slot 7 before it is rated, so the number moves on while the
        // title stays the same.
        r.Taetigkeit8 = u"Meister"_qs;
        r.WerdegangTaetigkeit8 = u"j"_qs;
        WorkExperienceParagraph::compose(r, ratings(r), kept);
        QVERIFY(!kept.BewertungGeaendertHinweis);

        // No job rated: the title empties, the slot number stays.
        for (int i = 0; i < 10; ++i)
            r.*LetterFields::WerdegangTaetigkeit[i] = QString();
        WorkExperienceParagraph::compose(r, ratings(r), kept);
        QVERIFY(kept.LetzteWichtigeTaetigkeit.isEmpty());
        // The 8 comes from the call before, which updated the number although it raised no hint.
        QCOMPARE(kept.LetzteWichtigeTaetigkeitNr, 8);
        QVERIFY(!kept.BewertungGeaendertHinweis);
    }

    // Through the generator: the propagated rating reaches the record and marks the application
    // as changed; the hint is shown once, after the run.
    void generatorKeepsRatingsAndShowsTheHint()
    {
        Window w;
        // A reference, so the edits below reach the very record that OK() works on.
        Bewerbungsdaten &r = w.state.record;
        const Bewerbungsdaten jobRecord = jobs(u"Monteur/A/;Monteur/B/j"_qs);
        LetterJobOrder::Slots::of(jobRecord).writeTo(r);
        // Sets the starting point explicitly: slot 2 is rated, slot 1 with the same title is not.
        r.WerdegangTaetigkeit2 = u"j"_qs;
        // Cleared so that the -1 checked after the run can only come from the run itself.
        w.state.app.file.DatenGeaendertFlag = 0;
        QVERIFY(w.window.OK());
        // Slot 1 received its "j" from slot 2. Unlike in the tests above, the result is read from
        // the record and not from a separate list.
        QCOMPARE(r.WerdegangTaetigkeit1, u"j"_qs);
        QCOMPARE(w.state.app.file.DatenGeaendertFlag, qint16(-1));
        QCOMPARE(w.state.app.LetzteWichtigeTaetigkeit, u"Monteur"_qs);
        QVERIFY(w.prompts.isEmpty());

        // A new last job with another title moves the last important job from Monteur to Meister,
        // the condition for the hint. The flag is set by hand here, as jobs() does for its slots.
        r.Taetigkeit3 = u"Meister"_qs;
        r.Stelle3 = u"C"_qs;
        r.FlagStelle3 = 1;
        r.WerdegangTaetigkeit3 = u"j"_qs;
        QVERIFY(w.window.OK());
        QCOMPARE(w.prompts.size(), 1);
        QVERIFY(w.prompts.first().text.startsWith(u"Hinweis: Sie haben eine frühere Bewertung geändert."_qs));
        // A further run without any change must not add a prompt, so the count stays at one.
        QVERIFY(w.window.OK());
        QCOMPARE(w.prompts.size(), 1);
    }
};

// Starts the tests with a QCoreApplication only, without a GUI application. The include after it
// brings in the moc output, needed here because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestWorkExperience)
#include "tst_workexperience.moc"
