#include "letter/ClosingParagraph.h"
#include "record/RtfCharacters.h"

#include "DocumentText.h"
#include "LetterFixture.h"
#include "TestSupport.h"

#include <QTest>

using namespace kd;
using namespace letterfixtures;

// The closing sentence, the greeting, the signature mark and the enclosures. The expected
// sentences are written out from the phrase tables, with the library's spelling mended where
// noted.
class TestClosingParagraph : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void closingSentence_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("VAb");
        QTest::addColumn<QString>("angebot");
        QTest::addColumn<int>("pupil"); // 0 adult, 1 pupil, 2 pupil's internship
        QTest::addColumn<int>("segment");
        QTest::addColumn<QString>("expected");
        // After the library's inverted "Über ... würde ich mich freuen" the second clause keeps its
        // subject ("und ich stehe", "und ich hoffe").
        const QString positive = u"Über eine positive Antwort würde ich mich freuen, und ich stehe zu einem persönlichen Gespräch jederzeit gerne zur Verfügung."_qs;
        QTest::newRow("komplett 0 offer") << 0 << 0 << u"j"_qs << 0 << 0
                                          << u"Die von Ihnen angebotene Stelle stellt für mich ein interessantes Arbeitsgebiet dar; deshalb würde ich gerne bei Ihnen mitarbeiten. Über eine Einladung zu einem persönlichen Gespräch würde ich mich freuen."_qs;
        QTest::newRow("komplett 1 offer") << 0 << 1 << u"j"_qs << 0 << 0
                                          << u"Da mir die angebotene Stelle sehr gefällt, würde ich gerne bei Ihnen mitarbeiten. Ich freue mich auf eine Einladung."_qs;
        // An unsolicited letter's second style has its own wording.
        QTest::newRow("komplett 0 unsolicited") << 0 << 0 << u"n"_qs << 0 << 0 << positive;
        QTest::newRow("komplett 1 unsolicited") << 0 << 1 << u"n"_qs << 0 << 0
                                                << u"Gerne würde ich bei Ihnen mitarbeiten. Über eine Einladung zu einem persönlichen Gespräch würde ich mich sehr freuen."_qs;
        QTest::newRow("mittel 1 unsolicited") << 1 << 1 << u"n"_qs << 0 << 0
                                              << u"Über eine Einladung zu einem persönlichen Gespräch würde ich mich freuen."_qs;
        // Not "in einem persönlichen Gespräch" in two sentences running.
        QTest::newRow("komplett 2 unsolicited") << 0 << 2 << u"n"_qs << 0 << 0
                                                << QString(positive + u" Gerne würde ich Sie dabei von meiner Eignung und hohen Motivation überzeugen.");
        // "Um mich besser kennenzulernen zu können, stehe ich" of the library has no subject for
        // its first clause.
        QTest::newRow("komplett 3") << 0 << 3 << u"n"_qs << 0 << 0
                                    << u"Damit Sie mich besser kennenlernen können, stehe ich jederzeit gerne zu einem persönlichen Gespräch zur Verfügung. Ich freue mich darauf."_qs;
        // The comma closes the clause "dass ...".
        QTest::newRow("komplett 4 unsolicited") << 0 << 4 << u"n"_qs << 0 << 0
                                                << u"Ich hoffe, dass meine Unterlagen Ihr Interesse wecken konnten, und freue mich, wenn ich mich im Rahmen eines persönlichen Gesprächs bei Ihnen vorstellen darf."_qs;
        QTest::newRow("mittel 0 offer") << 1 << 0 << u"j"_qs << 0 << 0
                                        << u"Da die von Ihnen angebotene Stelle für mich ein interessantes Arbeitsgebiet darstellt, freue ich mich auf eine Einladung."_qs;
        QTest::newRow("kurz 1 offer") << 2 << 1 << u"j"_qs << 0 << 0 << u"Da mir die angebotene Stelle sehr gefällt, freue ich mich auf Ihre Einladung."_qs;
        // "Ich freuen mich" of the library is mended.
        QTest::newRow("kurz 2 unsolicited") << 2 << 2 << u"n"_qs << 0 << 0 << u"Ich freue mich darauf, Ihnen meine Fähigkeiten beweisen zu dürfen."_qs;
        QTest::newRow("mittel 3 unsolicited") << 1 << 3 << u"n"_qs << 0 << 0 << u"Über einen Termin zum Kennenlernen würde ich mich freuen."_qs;
        QTest::newRow("mittel 4") << 1 << 4 << u"n"_qs << 0 << 0
                                  << u"Ich hoffe, dass meine Unterlagen Ihr Interesse wecken konnten, und freue mich darauf, mich bei Ihnen vorstellen zu dürfen."_qs;
        QTest::newRow("5: none") << 0 << 5 << u"j"_qs << 0 << 0 << QString();
        QTest::newRow("never answered: none") << 0 << 0 << QString() << 0 << 0 << QString();
        QTest::newRow("pupil") << 2 << 5 << u"j"_qs << 1 << 0
                               << u"Über eine Ausbildung in Ihrer Firma würde ich mich freuen, und ich hoffe, dass Sie mich zu einem Gespräch einladen."_qs;
        QTest::newRow("pupil, segment 3, unsolicited") << 0 << 0 << u"n"_qs << 1 << 3
                                                       << u"Es wäre schön, wenn noch Ausbildungsplätze in Ihrer Firma frei wären. Selbstverständlich stelle ich mich gerne persönlich bei Ihnen vor."_qs;
        // "Ausbildungsplatz": the start of work before says "Die Ausbildung bei Ihnen".
        QTest::newRow("pupil, segment 5") << 0 << 0 << u"j"_qs << 1 << 5
                                          << u"Über einen Ausbildungsplatz bei Ihnen würde ich mich freuen, und ich hoffe, dass ich mich vorstellen darf."_qs;
        // The library's "... hätten und würde mich" gets its subject.
        QTest::newRow("pupil, segment 1, unsolicited") << 0 << 0 << u"n"_qs << 1 << 1
                                                       << u"Es wäre schön, wenn Sie freie Ausbildungsplätze hätten, und ich würde mich gerne bei Ihnen vorstellen."_qs;
        QTest::newRow("internship") << 0 << 0 << u"j"_qs << 2 << 1
                                    << u"Über ein Praktikum in Ihrer Firma würde ich mich freuen, und ich hoffe, dass Sie mich zu einem Gespräch einladen."_qs;
        QTest::newRow("internship, unsolicited") << 0 << 0 << u"n"_qs << 2 << 1
                                                 << u"Es wäre schön, wenn Sie in Ihrer Firma eine Praktikantenstelle für mich hätten, und ich würde mich über eine Einladung zu einem Gespräch freuen."_qs;
    }

    void closingSentence()
    {
        QFETCH(int, length);
        QFETCH(int, VAb);
        QFETCH(QString, angebot);
        QFETCH(int, pupil);
        QFETCH(int, segment);
        Bewerbungsdaten r;
        r.VarianteAbschlusssatz = qint16(VAb);
        r.StellenAngebot = angebot;
        r.BerufsSegment = qint16(segment);
        LetterGeneratorState s;
        s.TextlaengeAnschreiben = length;
        s.SchuelerversionFlag = pupil > 0 ? 1 : 0;
        s.PraktikumFlag = pupil == 2 ? 1 : 0;
        QTEST(ClosingParagraph::closingSentence(r, s), "expected");
    }

    void greeting_data()
    {
        QTest::addColumn<int>("self");
        QTest::addColumn<int>("pupil");
        QTest::addColumn<int>("segment");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << 0 << 0 << 4 << QString() << u"Mit freundlichen Grüßen"_qs;
        QTest::newRow("self-confident") << 1 << 0 << 0 << QString() << u"Mit freundlichem Gruß"_qs;
        QTest::newRow("pupil") << 1 << 1 << 2 << QString() << u"Mit freundlichen Grüßen"_qs;
        QTest::newRow("pupil, segment 4") << 0 << 1 << 4 << QString() << u"Mit freundlichem Gruß"_qs;
        QTest::newRow("English") << 1 << 1 << 4 << u"EN"_qs << u"Sincerely, "_qs;
    }

    void greeting()
    {
        QFETCH(int, self);
        QFETCH(int, pupil);
        QFETCH(int, segment);
        QFETCH(QString, language);
        LetterGeneratorState s;
        s.TextvarianteSelbstsicher = self;
        s.SchuelerversionFlag = pupil;
        s.AusgabeSprache = language;
        QTEST(ClosingParagraph::greeting(s, segment), "expected");
    }

    // The enclosures under the rule, with the CV's anchor, always under their heading; the
    // signature mark under the greeting.
    void enclosures()
    {
        Window w;
        Bewerbungsdaten &r = w.state.record;
        r.DeckLebenslauf = u"j"_qs;
        r.Anlage1 = u"Zeugnisse"_qs;
        r.Anlage3 = u"Referenzen {3}"_qs;
        w.window.generatorState().UnterschriftVorhandenFlag = -1;
        QVERIFY(w.translatedOK());
        QString text = w.finalText();
        QVERIFY2(text.endsWith(u"_\r\n\\par \r\n\\plain\\f2\\fs22 \r\n\\deflang1031\\pard\\li1100\\fi-1100\\tx1100\\keepn \r\nAnlagen:\r\n\\ \r\n"
                               u"\\tab \r\n- Lebenslauf\r\n\\par \r\n\\tab \r\n- Zeugnisse\r\n\\par \r\n"
                               u"\\tab \r\n- Referenzen \\{3\\}\r\n\\par \r\n}\r\n"_qs),
                 qPrintable(text.right(400)));
        QVERIFY(!text.contains(ClosingParagraph::UnterschriftPlatzhalter())); // the letter's signature option is off
        const QString plain = test::ownEngineText(w.paths.tempDocument(Paths::TempDocument::AnschreibenTMP));
        QVERIFY2(plain.contains(u"Anlagen:"_qs) && plain.contains(u"- Referenzen {3}"_qs), qPrintable(plain));

        // Without the CV and the first enclosure the other lines keep their heading.
        r.DeckLebenslauf.clear();
        r.Anlage1.clear();
        QVERIFY(w.translatedOK());
        QVERIFY2(w.finalText().endsWith(u"\\plain\\f2\\fs22 \r\n\\deflang1031\\pard\\li1100\\fi-1100\\tx1100\\keepn \r\nAnlagen:\r\n\\ \r\n"
                                        u"\\tab \r\n- Referenzen \\{3\\}\r\n\\par \r\n}\r\n"_qs),
                 qPrintable(w.finalText().right(300)));
        // An enclosure of blanks is no enclosure.
        r.Anlage3 = u"  "_qs;
        QVERIFY(w.translatedOK());
        QVERIFY(!w.finalText().contains(u"Anlagen:"_qs));
    }

    void enclosuresOnTheCoverSheet()
    {
        Window w;
        Bewerbungsdaten &r = w.state.record;
        r.DeckLebenslauf = u"j"_qs;
        w.state.benutzerCfg.AnlagenAufDeckblattFlag = 1;
        w.state.UnterschriftVorhandenFlag = -1;
        w.state.UnterschriftAnschreibenAktivFlag = -1;
        QVERIFY(w.translatedOK());
        // The mark's line stays; without a readable picture it is empty in the final file.
        QVERIFY2(w.finalText().endsWith(u"Mit freundlichen Grüßen\r\n\\par \r\n\r\n}\r\n"_qs),
                 qPrintable(w.finalText().right(200)));
    }

    // English letters translate the applicant's enclosure lines (blocks 250 to 280) under
    // "Attachments:"; the CV's line is the program's own and has its English form.
    void englishEnclosures()
    {
        Window w;
        Bewerbungsdaten &r = w.state.record;
        r.DeckLebenslauf = u"J"_qs;
        r.Anlage4 = u"Arbeitsproben"_qs;
        w.state.app.outputLanguage.AusgabeSprache = u"EN"_qs;
        QVERIFY(w.translatedOK());
        QVERIFY2(w.finalText().endsWith(u"\\deflang1031\\pard\\li1700\\fi-1700\\tx1700\\keepn \r\nAttachments:\r\n\\ \r\n\\tab \r\n- Curriculum Vitae\r\n\\par \r\n"
                                        u"\\tab \r\nEN[- Arbeitsproben]\r\n\\par \r\n}\r\n"_qs),
                 qPrintable(w.finalText().right(300)));
        QVERIFY(!w.translator.page->sent.contains(u"- Lebenslauf"_qs));
    }

    // The preview has one paragraph less before the greeting and six less in the signature space.
    void previewIsShorter()
    {
        Window w;
        QVERIFY(w.translatedOK());
        const qsizetype finalMarks = w.finalText().count(u"\\par "_qs);
        QVERIFY(w.window.preview(QString(), QString()));
        const QString preview = RtfCharacters::decode(
            AtomicFile::read(w.paths.tempDocument(Paths::TempDocument::TXTSchreiben), test::AnyFileBytes).value_or(QByteArray()));
        QCOMPARE(preview.count(u"\\par "_qs), finalMarks - 7);
    }
};

QTEST_MAIN(TestClosingParagraph)
#include "tst_closingparagraph.moc"
