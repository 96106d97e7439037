/*
 * Checks the German paragraph about courses and extra knowledge in a letter of application at
 * three levels. Tables of rows pin the computer-word search and the paragraph's sentences, one
 * test follows the computer-skills flag through successive changes to one record, and the last
 * generates whole letters and searches their text. The first levels call KnowledgeParagraph
 * directly on a record that knowledge() builds from a compact row description; the last goes
 * through the fixture's window. Because the flag is passed in separately from the record, a test
 * must call updateEdvFlag itself when it wants the flag to follow the fields.
 */
#include "letter/KnowledgeParagraph.h"
#include "letter/LetterFields.h"

#include "LetterFixture.h"

#include <QTest>

using namespace kd;
using namespace letterfixtures;

namespace {

// Courses "slot=title" marked for the letter, separated by ";"; knowledge entries K1..K4.
Bewerbungsdaten knowledge(const QString &courses, const QStringList &entries, int variant, int kind = 0)
{
    // Each part of courses must begin with a slot number from 1 up, since the number less one
    // indexes the member-pointer tables unchecked. "1=Erste-Hilfe;5=B" fills indexes 0 and 4.
    Bewerbungsdaten r;
    r.VarianteKenntnisse = qint16(variant);
    r.BerufsArt = qint16(kind);
    for (const QString &course : courses.split(u';', Qt::SkipEmptyParts)) {
        const int slot = course.section(u'=', 0, 0).toInt();
        // Section 1 runs to the end of the part, so a title may itself contain "=". For "3=" it is
        // empty, yet the slot still gets its "j" below, which gives a marked course without a
        // title.
        r.*LetterFields::Weiterbildung[slot - 1] = course.section(u'=', 1);
        r.*LetterFields::WerdegangWeiterbildung[slot - 1] = u"j"_qs;
    }
    r.FlagWeiterbildung1 = 1;
    // Must come after the loop, so that a first course named in the row is kept. The filled-in
    // title gets no "j": with "3=Buchhaltung" the first course exists, but the paragraph names
    // Buchhaltung alone.
    if (r.Weiterbildung1.isEmpty())
        r.Weiterbildung1 = u"Erste-Hilfe"_qs; // the CV's first course, not marked for the letter
    for (qsizetype i = 0; i < entries.size(); ++i)
        r.*LetterFields::SonstigeKenntnis[i] = entries.at(i);
    // value(0) yields an empty string for an empty list, where at(0) would assert. An empty first
    // entry also leaves the flag at 0, even if later entries are filled.
    r.FlagSonstigekenntnisse1 = entries.value(0).isEmpty() ? 0 : 1;
    return r;
}

} // namespace

// The knowledge paragraph's phrase tables and the computer-skills check. The expected sentences
// are written out from the tables, with the library's spelling mended where noted.
class TestKnowledgeParagraph : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test pairs this slot with computerWords by the "_data" suffix and runs the test once per
    // row; renaming one without the other separates them.
    void computerWords_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("hit");
        // The search finds parts of words but minds the case, and the accepted spellings differ by
        // word: "EDV" and "edv" hit while "Edv" does not, "Excel" hits but "excel" does not.
        QTest::newRow("EDV inside a word") << u"EDV-Kurs"_qs << true;
        QTest::newRow("edv") << u"Grundkurs edv"_qs << true;
        QTest::newRow("Edv") << u"Edv"_qs << false;
        QTest::newRow("MS Word") << u"MS Word"_qs << false;
        QTest::newRow("MS WORD") << u"MS WORD"_qs << true;
        QTest::newRow("Excel") << u"Excel für Einsteiger"_qs << true;
        QTest::newRow("Exel") << u"Exel"_qs << true;
        QTest::newRow("excel") << u"excel"_qs << false;
        QTest::newRow("Office") << u"Office-Paket"_qs << true;
        QTest::newRow("OFFICE") << u"OFFICE"_qs << false;
        QTest::newRow("Computerführerschein") << u"Computerführerschein"_qs << true;
        QTest::newRow("Datenverarbeitung") << u"Elektronische Datenverarbeitung"_qs << true;
        QTest::newRow("nothing") << u"Staplerschein"_qs << false;
    }

    void computerWords()
    {
        QFETCH(QString, text);
        // QTEST compares the result with the "hit" column of the current row, so that column is
        // not fetched above.
        QTEST(KnowledgeParagraph::EDV_Kenntnisse_Abfrage(text), "hit");
    }

    // The variant picks the wording. After a course sentence the knowledge follows with "Zudem"
    // (0), "Erwähnen möchte ich" (1) or "Nicht zu vergessen" (2); without one it stands in a
    // family B sentence of its own.
    void text_data()
    {
        QTest::addColumn<QString>("courses");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<int>("variant");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("expected");

        const QStringList none;
        const QStringList four = {u"Englisch"_qs, u"Excel"_qs, u"Access"_qs, u"SAP"_qs};
        // Unused slots between the courses leave no gap: slots 1, 2, 5 and 8 read as one list in
        // slot order, with commas and "sowie" before the last.
        QTest::newRow("courses 2, 5, 8, variant 0") << u"1=Erste-Hilfe;2=A;5=B;8=C"_qs << none << 0 << 0
                                                     << u"Weiterbildungskurse habe ich besucht: Erste-Hilfe, A, B sowie C."_qs;
        QTest::newRow("two courses, variant 1") << u"1=Erste-Hilfe;3=Buchhaltung"_qs << none << 1 << 0
                                                << u"Da ich Weiterbildung für sehr wichtig erachte, habe ich folgende Kurse besucht: Erste-Hilfe sowie Buchhaltung."_qs;
        QTest::newRow("two courses and K, variant 2") << u"1=Erste-Hilfe;3=Buchhaltung"_qs << QStringList{u"Englisch"_qs} << 2 << 0
                                                      << u"Folgende Weiterbildungskurse habe ich besucht: Erste-Hilfe sowie Buchhaltung. Nicht zu vergessen sind meine Kenntnisse in Englisch."_qs;
        // section() cuts off the part before the first ";", so the row really passes
        // "4=Buchhaltung". Erste-Hilfe then comes in only as the unmarked first course, and the
        // sentence takes the singular form.
        QTest::newRow("one course 4, variant 2, with K")
            << u"1=Erste-Hilfe;4=Buchhaltung"_qs.section(u';', 1) << QStringList{u"Englisch"_qs, u"Französisch"_qs} << 2 << 1
            << u"Weitergebildet habe ich mich mit diesem Kurs: Buchhaltung. Nicht zu vergessen sind meine Kenntnisse in Englisch sowie Französisch."_qs;
        QTest::newRow("one course, variant 0") << u"1=Erste-Hilfe"_qs << none << 0 << 0
                                               << u"Einen Weiterbildungskurs habe ich besucht: Erste-Hilfe."_qs;
        QTest::newRow("one course, variant 1, family A K")
            << u"1=Erste-Hilfe"_qs << QStringList{u"Englisch"_qs, u"Französisch"_qs} << 1 << 0
            << u"Da ich Weiterbildung für sehr wichtig erachte, habe ich folgenden Kurs besucht: Erste-Hilfe. Erwähnen möchte ich meine Kenntnisse in Englisch sowie Französisch."_qs;
        QTest::newRow("family A, four entries, variant 0")
            << u"1=Erste-Hilfe;2=Buchhaltung"_qs << four << 0 << 0
            << u"Weiterbildungskurse habe ich besucht: Erste-Hilfe sowie Buchhaltung. Zudem besitze ich Kenntnisse in Englisch, Excel, Access sowie SAP."_qs;
        QTest::newRow("family B, one entry, variant 0") << QString() << QStringList{u"Englisch"_qs} << 0 << 0
                                                        << u"Besondere Kenntnisse habe ich mir in Englisch angeeignet."_qs;
        QTest::newRow("family B, three entries, variant 0") << QString() << four.mid(0, 3) << 0 << 0
                                                            << u"Besondere Kenntnisse habe ich mir in Englisch, Excel sowie Access angeeignet."_qs;
        // "Erwähnt sei meine" and the double blank of the library are mended.
        QTest::newRow("family B, one entry, variant 1") << QString() << QStringList{u"Englisch"_qs} << 1 << 0
                                                        << u"Erwähnt seien meine Kenntnisse in Englisch."_qs;
        QTest::newRow("family B, two entries, variant 1") << QString() << four.mid(0, 2) << 1 << 0
                                                          << u"Erwähnt seien meine Kenntnisse in Englisch sowie Excel."_qs;
        QTest::newRow("family B, two entries, variant 2") << QString() << four.mid(0, 2) << 2 << 0
                                                          << u"Meine Kenntnisse in Englisch sowie Excel könnten von Vorteil sein."_qs;
        // "Meine Kenntnisse" without "in" is mended.
        QTest::newRow("family B, four entries, variant 2") << QString() << four << 2 << 0
                                                           << u"Meine Kenntnisse in Englisch, Excel, Access sowie SAP könnten von Vorteil sein."_qs;
        // An entry left empty between two others leaves no hole; a marked course without a title
        // is no course.
        QTest::newRow("an empty entry is left out") << QString() << QStringList{u"Excel"_qs, QString(), u"Access"_qs} << 0 << 1
                                                    << u"Besondere Kenntnisse habe ich mir in Excel sowie Access angeeignet."_qs;
        // Singular and plural go by the courses that have a title: two are marked here, one is
        // named.
        QTest::newRow("a marked course without title") << u"1=Erste-Hilfe;3="_qs << none << 0 << 0
                                                       << u"Einen Weiterbildungskurs habe ich besucht: Erste-Hilfe."_qs;
        // Courses and entries are all present, so the empty result comes from the variant alone.
        QTest::newRow("variant 3: nothing") << u"1=Erste-Hilfe;2=Buchhaltung"_qs << four << 3 << 1 << QString();
        // Kinds 0 and 2 drop the course sentence when the CV's first course is missing; the
        // knowledge then stands alone, not "Darüber hinaus".
        QTest::newRow("kind 2, first course missing") << u"3=Buchhaltung;5=Steuern"_qs << QStringList{u"Englisch"_qs} << 0 << 2
                                                      << u"Besondere Kenntnisse habe ich mir in Englisch angeeignet."_qs;
        // Same courses and entry as the row above, but kind 1 keeps the course sentence, and the
        // knowledge therefore follows it with "Zudem".
        QTest::newRow("kind 1 keeps it") << u"3=Buchhaltung;5=Steuern"_qs << QStringList{u"Englisch"_qs} << 0 << 1
                                         << u"Weiterbildungskurse habe ich besucht: Buchhaltung sowie Steuern. Zudem besitze ich Kenntnisse in Englisch."_qs;
    }

    void text()
    {
        QFETCH(QString, courses);
        QFETCH(QStringList, entries);
        QFETCH(int, variant);
        QFETCH(int, kind);
        Bewerbungsdaten r = knowledge(courses, entries, variant, kind);
        // The row tag matters here: a tag starting with "kind" removes the first course that
        // knowledge() has just filled in. A renamed row would keep Erste-Hilfe as its first course
        // and no longer test the missing one.
        if (QByteArray(QTest::currentDataTag()).startsWith("kind"))
            r.Weiterbildung1.clear();
        // The flag is passed as 0, so rows listing Excel expect no computer-skills sentence;
        // text() goes by the flag it is given, not by the entries.
        QTEST(KnowledgeParagraph::text(r, LetterGeneratorState(), 0), "expected");
    }

    // The computer-skills sentence by kind, and the flag that sticks until all fourteen fields
    // are empty.
    void computerSkillsSentence()
    {
        const QString modern = u" Moderne Arbeitsmethoden zur Steigerung der Effizienz halte ich für unerlässlich."_qs;
        // "EDV-Grundkurs" holds the only computer word; "Englisch" is there to keep one field
        // filled once the course is removed below.
        Bewerbungsdaten r = knowledge(u"1=EDV-Grundkurs"_qs, {u"Englisch"_qs}, 0, 0);
        int flag = 0;
        KnowledgeParagraph::updateEdvFlag(r, flag);
        QCOMPARE(flag, 1);
        const LetterGeneratorState adult;
        QVERIFY(KnowledgeParagraph::text(r, adult, flag).endsWith(modern));
        r.BerufsArt = 3;
        QVERIFY(KnowledgeParagraph::text(r, adult, flag)
                    .endsWith(u" Moderne Arbeitsmethoden als Management-Tool und zur Steigerung der Mitarbeiter-Effizienz halte ich für unerlässlich."_qs));
        // The flag is still 1 here, so the kind alone suppresses the sentence.
        r.BerufsArt = 1;
        QVERIFY(!KnowledgeParagraph::text(r, adult, flag).contains(u"Moderne"_qs));
        LetterGeneratorState pupil;
        pupil.SchuelerversionFlag = 1;
        // Back to kind 0, which showed the sentence for the adult above; its absence now can only
        // come from the pupil setting.
        r.BerufsArt = 0;
        QVERIFY(!KnowledgeParagraph::text(r, pupil, flag).contains(u"Moderne"_qs));

        // The course goes, the entry stays: the flag stays.
        r.Weiterbildung1.clear();
        r.WerdegangWeiterbildung1.clear();
        // No computer word is left in the record, only "Englisch", so a flag worked out afresh
        // would be 0. It stays 1, and the next check shows the sentence still following the
        // knowledge.
        KnowledgeParagraph::updateEdvFlag(r, flag);
        QCOMPARE(flag, 1);
        QCOMPARE(KnowledgeParagraph::text(r, adult, flag), QString(u"Besondere Kenntnisse habe ich mir in Englisch angeeignet." + modern));
        // All fourteen empty: back to 0.
        r.SonstigeKenntnis1.clear();
        // FlagSonstigekenntnisse1 and FlagWeiterbildung1 are still 1 at this point; the reset goes
        // by the emptied texts, not by these marks.
        KnowledgeParagraph::updateEdvFlag(r, flag);
        QCOMPARE(flag, 0);
    }

    // The paragraph stands in the letter only with a first knowledge entry or a first course, in
    // German letters; its text comes between two paragraph marks.
    void inTheLetter()
    {
        Window w;
        // A reference into the window's state, so later changes to r reach the next OK() without
        // being handed over.
        Bewerbungsdaten &r = w.state.record;
        r.Weiterbildung3 = u"Buchhaltung"_qs;
        r.WerdegangWeiterbildung3 = u"j"_qs;
        QVERIFY(w.window.OK());
        QVERIFY(!w.finalText().contains(u"Buchhaltung"_qs)); // neither first entry nor first course

        // Filling the first entry admits the whole paragraph, including the third course that was
        // held back before.
        r.SonstigeKenntnis1 = u"Excel"_qs;
        r.FlagSonstigekenntnisse1 = 1;
        r.VarianteKenntnisse = 1;
        // Kind 1 has no computer-skills sentence, so the text ends with "Excel." directly before
        // the closing paragraph mark.
        r.BerufsArt = 1;
        QVERIFY(w.window.OK());
        QVERIFY2(w.finalText().contains(u"\\par \r\nDa ich Weiterbildung für sehr wichtig erachte, habe ich folgenden Kurs besucht: Buchhaltung. Erwähnen möchte ich meine Kenntnisse in Excel.\r\n\\par "_qs),
                 qPrintable(w.finalText()));
        // Finding "Excel" sets the flag in the state even though kind 1 prints no sentence for it.
        // The cast is needed because QCOMPARE wants both sides of one type.
        QCOMPARE(w.state.EDVKenntnisseErkanntFlag, qint16(1));

        // The record stays as it was, so the paragraph can vanish only because of the output
        // language.
        w.state.app.outputLanguage.AusgabeSprache = u"EN"_qs;
        QVERIFY(w.window.OK());
        QVERIFY(!w.finalText().contains(u"Buchhaltung"_qs));
    }
};

// Runs on a QCoreApplication, so the tests cannot create widgets. The moc include after it is
// required because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestKnowledgeParagraph)
#include "tst_knowledgeparagraph.moc"
