/*
 * Runs the CV generator without its window and compares the RTF it writes, the passes it hands to
 * the preview pane and the caret it asks for with known results. A preview with the wizard open
 * makes two passes: the first may stop behind the item being edited and so gives the caret
 * position, the second is the complete CV that is shown. A final run needs beginFinalOutput with
 * path and header before KlassischMit. The generator works on the caller's record and state by
 * reference, so tests edit these between runs, and a preview run resets VorschauFlag, which has to
 * be set again before the next one.
 */
#include "cv/DruckenLeben.h"
#include "cv/PersonalDataSection.h"
#include "record/RtfCharacters.h"
#include "richtext/RtfOutput.h"
#include "cv/ThirdPageWriter.h"
#include "record/AtomicFile.h"
#include "record/DataFileReader.h"

#include "FixedWidthMeasurer.h"
#include "PreviewStandIn.h"
#include "TestSupport.h"

#include <QFile>
#include <QList>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <utility>

using namespace kd;

namespace {

// Gives every caller a record of its own, so a test can edit fields without touching the data of
// another test.
Bewerbungsdaten fixture(const QString &name)
{
    Bewerbungsdaten r;
    DataFileReader::readFile(test::dataPath(u"cv/"_qs + name), r);
    return r;
}

// The state most tests start from: a preview in the default language. The date is a constant text
// because it is printed in the CV's closing line, and the expected files would otherwise change
// with the day.
CvGeneratorState previewState()
{
    CvGeneratorState s;
    s.VorschauFlag = 1;
    s.DatumText = u"14. Dezember 2026"_qs;
    return s;
}

// The final text as the output window's OK will start it: its own header, then the CV.
const QString kFinalHeader = QStringLiteral(
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1031{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}"
    "{\\colortbl;\\red149\\green195\\blue223 ;\\red0\\green0\\blue0;\\red254\\green255\\blue255 ;}"
    "\\deflang1031\\pard\\tx3500\\plain\\f0\\fs22\\b\\paperh16840\\paperw11907"
    "\\margl1417\\margr1417\\margt1417\\margb1134 ");

// A file that is missing or unreadable comes back as empty bytes, so it shows up as a difference
// in the comparison that follows.
QByteArray readFile(const QString &path)
{
    return AtomicFile::read(path, test::AnyFileBytes).value_or(QByteArray());
}

// A preview with the wizard loaded: two passes through the stand-in pane.
struct WizardPreview
{
    // Takes copies of record and state, then builds the generator on the copies. A test therefore
    // changes preview.r and preview.s to influence a later run; changes to the variables it passed
    // in have no effect.
    explicit WizardPreview(const Bewerbungsdaten &record, CvGeneratorState state = previewState())
        : r(record)
        , s(state)
        , generator(r, s, measurer)
    {
        s.LebenAssiOffenFlag = 1;
        generator.setPreviewFile(dir.filePath(u"TXTLeben.tmp"_qs));
        generator.setPreviewTarget(&pane);
    }
    bool run(const QString &anchor, const QString &word)
    {
        // A finished run has set this flag back to 0, so it must be set for each run, or the
        // second call on the same object would not be a preview.
        s.VorschauFlag = 1;
        return generator.KlassischMit(anchor, word).has_value();
    }
    // value() instead of at(): when the generator was stopped before the first pass the list is
    // empty, and the result is an empty text, not an assertion.
    QString firstPass() const { return RtfCharacters::decode(pane.passes.value(0)); }
    QString secondPass() const { return RtfCharacters::decode(pane.passes.value(1)); }

    QTemporaryDir dir;
    Bewerbungsdaten r;
    CvGeneratorState s;
    FixedWidthMeasurer measurer;
    PreviewStandIn pane;
    // Has to stay the last member: it is constructed from r, s and measurer, which must exist by
    // then, and it is destroyed before them and before the pane it points to.
    DruckenLeben generator;
};

// Replaces the profile page by one marker that can be found and counted in the output. The content
// switch lets a test make the generator believe that there is nothing to write.
class ThirdPageStandIn : public ThirdPageWriter
{
public:
    void klassisch(RtfOutput &out, const QString &, const QString &) override { out.write(u"THIRD PAGE"_qs); }
    bool hasContent() override { return content; }
    bool content = true;
};

// The last paragraph mark and the brace that closes the document. A first pass that stopped early
// ends with it too, so even the shortened text is complete RTF.
const QString kEnd = QStringLiteral("\\par \r\n}\r\n");

} // namespace

class TestCvGenerator : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each expected file was checked line by line against the generator's rules once.
    // KD_UPDATE_GOLDEN=1 rewrites them from the output (check them again before committing).
    void goldenFiles_data()
    {
        QTest::addColumn<QString>("fixtureName");
        QTest::addColumn<QString>("language"); // DE, EN, US
        // 0 is chronological, 1 newest first, 2 the European order; the number goes straight into
        // the record's LebenslaufChronologischFlag.
        QTest::addColumn<int>("order");
        QTest::addColumn<bool>("compact");
        QTest::addColumn<bool>("pupil");
        QTest::addColumn<bool>("finalRun");
        QTest::addColumn<QString>("golden");

        QTest::newRow("German, chronological") << u"lebenslauf.kvf"_qs << u"DE"_qs << 0 << false << false << false << u"de_chronologisch.rtf"_qs;
        QTest::newRow("German, reverse") << u"lebenslauf.kvf"_qs << u"DE"_qs << 1 << false << false << false << u"de_umgekehrt.rtf"_qs;
        QTest::newRow("German, European") << u"lebenslauf.kvf"_qs << u"DE"_qs << 2 << false << false << false << u"de_europaeisch.rtf"_qs;
        QTest::newRow("German, compact") << u"lebenslauf.kvf"_qs << u"DE"_qs << 0 << true << false << false << u"de_kurztext.rtf"_qs;
        // The one row with a final run: it switches shading and bold type off and separator lines
        // on, so it covers the header handed in from outside together with the line style.
        QTest::newRow("German, final, lines, not bold") << u"lebenslauf.kvf"_qs << u"DE"_qs << 0 << false << false << true << u"de_final_linien.rtf"_qs;
        QTest::newRow("English") << u"lebenslauf.kvf"_qs << u"EN"_qs << 2 << false << false << false << u"en_europaeisch.rtf"_qs;
        QTest::newRow("American English") << u"lebenslauf.kvf"_qs << u"US"_qs << 2 << false << false << false << u"us_europaeisch.rtf"_qs;
        QTest::newRow("pupil") << u"schueler.kvf"_qs << u"DE"_qs << 0 << false << true << false << u"schueler.rtf"_qs;
        QTest::newRow("pupil, compact") << u"schueler.kvf"_qs << u"DE"_qs << 0 << true << true << false << u"schueler_kurztext.rtf"_qs;
    }

    void goldenFiles()
    {
        QFETCH(QString, fixtureName);
        QFETCH(QString, language);
        QFETCH(int, order);
        QFETCH(bool, compact);
        QFETCH(bool, pupil);
        QFETCH(bool, finalRun);
        QFETCH(QString, golden);

        Bewerbungsdaten r = fixture(fixtureName);
        r.LebenslaufChronologischFlag = qint16(order);
        CvGeneratorState s = previewState();
        // German is the empty language text. American English is not a language of its own but EN
        // plus AmerikanischFlag = -1, so both have to be set for a US row.
        s.AusgabeSprache = language == u"DE" ? QString() : u"EN"_qs;
        s.AmerikanischFlag = language == u"US" ? -1 : 0;
        s.KurztextFlag = compact ? -1 : 0;
        s.SchuelerversionFlag = pupil ? 1 : 0;

        QTemporaryDir dir;
        FixedWidthMeasurer measurer;
        DruckenLeben generator(r, s, measurer);
        const QString path = dir.filePath(finalRun ? u"LebenslaufTMP.rtf"_qs : u"TXTLeben.tmp"_qs);
        if (finalRun) {
            // The generator already exists at this point; it sees these flags because it holds a
            // reference to s and reads them when KlassischMit runs.
            s.VorschauFlag = 0;
            s.OhneFettschriftFlag = -1;
            s.LebenslaufMitSchattierungFlag = 0;
            s.LebenslaufMitLinienFlag = 1;
            generator.beginFinalOutput(path, kFinalHeader);
            QVERIFY(generator.KlassischMit(u"0"_qs, u"0"_qs));
        } else {
            generator.setPreviewFile(path);
            // No section builder tests the anchor L9999, so the pass runs through to the end and
            // the file holds the whole CV.
            QVERIFY(generator.KlassischMit(u"L9999"_qs, QString()));
        }
        const QByteArray actual = readFile(path);
        const QString goldenPath = test::dataPath(u"cv/"_qs + golden);
        // With the variable set the expected file is written first and then compared with itself,
        // so such a run passes whatever the output is; it proves nothing about the generator.
        if (qEnvironmentVariableIntValue("KD_UPDATE_GOLDEN") == 1)
            QVERIFY(AtomicFile::write(goldenPath, actual));
        const QString diff = test::firstDifference(readFile(goldenPath), actual);
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
    }

    // The first pass stops right behind the anchor's item; codes no builder tests, and a data
    // file just opened, let it write the whole CV.
    void stopRule_data()
    {
        QTest::addColumn<QString>("fixtureName");
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("dateiOeffnen");
        QTest::addColumn<QString>("anchor");
        QTest::addColumn<QString>("lastPiece"); // empty: the whole CV

        const QString cv = u"lebenslauf.kvf"_qs;
        const QString de = u"DE"_qs;
        // The pieces are raw RTF as the generator writes them, with the font reset and both
        // trailing blanks, because the check compares the end of the first pass character by
        // character.
        const QString schoolCert = u"Abschluss: \\b Allgemeine Hochschulreife\\plain\\f3\\fs22  "_qs;
        const QString training2 = u"der Rechenzentrum GmbH in Essen "_qs;
        const QString studyCert = u"Abschluss: \\b Master of Science\\plain\\f2\\fs22  "_qs;
        QTest::newRow("L1001 name") << cv << de << 0 << u"L1001"_qs << u"Jörg \\{Jo\\} Muster "_qs;
        QTest::newRow("L1004 birth date") << cv << de << 0 << u"L1004"_qs << u"12.03.1985 "_qs;
        QTest::newRow("L1006 birthplace") << cv << de << 0 << u"L1006"_qs << u"Köln "_qs;
        QTest::newRow("L1003 address") << cv << de << 0 << u"L1003"_qs << u"40545 Düsseldorf, Kaiser-Wilhelm-Ring 12 "_qs;
        QTest::newRow("L1015 marital status") << cv << de << 0 << u"L1015"_qs << u"verheiratet, 2 Kinder "_qs;
        QTest::newRow("L1008 mother") << u"schueler.kvf"_qs << de << 0 << u"L1008"_qs << u"Ärztin "_qs;
        QTest::newRow("L2010 school 1") << cv << de << 0 << u"L2010"_qs << u"Grundschule Am Hasensprung in Köln "_qs;
        // School 1 has no certificate, so there is nothing to write for L2020 and the pass ends
        // with the school itself, exactly as for L2010.
        QTest::newRow("L2020 no certificate") << cv << de << 0 << u"L2020"_qs << u"Grundschule Am Hasensprung in Köln "_qs;
        QTest::newRow("L2110 school 2, wrapped") << cv << de << 0 << u"L2110"_qs << u"Düsseldorf-Oberkassel "_qs;
        QTest::newRow("L2120 certificate") << cv << de << 0 << u"L2120"_qs << schoolCert;
        // Slot 3 is empty. Its code still stops the pass, and since the slot adds no text the last
        // piece is what school 2 left behind: its certificate. The rows for schools 7 and 8 end
        // the same way.
        QTest::newRow("L2210 empty school") << cv << de << 0 << u"L2210"_qs << schoolCert;
        QTest::newRow("L2220 stale certificate") << cv << de << 0 << u"L2220"_qs << schoolCert;
        QTest::newRow("L2620 school 7") << cv << de << 0 << u"L2620"_qs << schoolCert;
        QTest::newRow("L2710 school 8") << cv << de << 0 << u"L2710"_qs << schoolCert;
        QTest::newRow("L4010 apprenticeship 1") << cv << de << 0 << u"L4010"_qs << u"Stahlwerk AG in Duisburg "_qs;
        QTest::newRow("L4020 completion") << cv << de << 0 << u"L4020"_qs << u"Abschluss: \\b Industriekaufmann\\plain\\f2\\fs22  "_qs;
        QTest::newRow("L4110 apprenticeship 2") << cv << de << 0 << u"L4110"_qs << training2;
        QTest::newRow("L4120 not completed") << cv << de << 0 << u"L4120"_qs << training2;
        QTest::newRow("L4210") << cv << de << 0 << u"L4210"_qs << training2;
        QTest::newRow("L4320") << cv << de << 0 << u"L4320"_qs << training2;
        // The item is too long for one line, so the piece holds the wrapped form: a paragraph
        // mark, the tab stop set again and a tab before the rest.
        QTest::newRow("L4010 pupil's internship") << u"schueler.kvf"_qs << de << 0 << u"L4010"_qs
                                                  << u"Praktikum \"Tischlerin\" bei der Firma Holz & Co. \r\n\\par \r\n"
                                                     u"\\pard\\tx3500 \r\n\\tab \r\nin Köln "_qs;
        QTest::newRow("L3010 study 1") << cv << de << 0 << u"L3010"_qs << u"Universität Duisburg-Essen in Essen "_qs;
        QTest::newRow("L3020 degree") << cv << de << 0 << u"L3020"_qs << studyCert;
        QTest::newRow("L3110 empty study") << cv << de << 0 << u"L3110"_qs << studyCert;
        QTest::newRow("L3120") << cv << de << 0 << u"L3120"_qs << studyCert;
        // The same code can stop behind another item in another language: L1015 ends at the
        // marital status in the German CV but at the nationality in the English one.
        QTest::newRow("English L1015 after nationality") << cv << u"EN"_qs << 0 << u"L1015"_qs << u"deutsch "_qs;
        QTest::newRow("American L1006 after telephone") << cv << u"US"_qs << 0 << u"L1006"_qs << u"0211 123456 or 0170 9876543 "_qs;
        // The American resume has no birth date, so the place that would test L1004 is not reached
        // and the first pass is as long as the second.
        QTest::newRow("American L1004 never stops") << cv << u"US"_qs << 0 << u"L1004"_qs << QString();
        QTest::newRow("L1000 not tested") << cv << de << 0 << u"L1000"_qs << QString();
        QTest::newRow("L2720 not tested") << cv << de << 0 << u"L2720"_qs << QString();
        QTest::newRow("L9999 not tested") << cv << de << 0 << u"L9999"_qs << QString();
        QTest::newRow("unknown code") << cv << de << 0 << u"L12345"_qs << QString();
        QTest::newRow("empty code") << cv << de << 0 << QString() << QString();
        QTest::newRow("data file just opened") << cv << de << 1 << u"L1001"_qs << QString();
    }

    void stopRule()
    {
        QFETCH(QString, fixtureName);
        QFETCH(QString, language);
        QFETCH(int, dateiOeffnen);
        QFETCH(QString, anchor);
        QFETCH(QString, lastPiece);

        Bewerbungsdaten r = fixture(fixtureName);
        CvGeneratorState s = previewState();
        s.AusgabeSprache = language == u"DE" ? QString() : u"EN"_qs;
        s.AmerikanischFlag = language == u"US" ? -1 : 0;
        s.SchuelerversionFlag = fixtureName == u"schueler.kvf" ? 1 : 0;
        s.DateiOeffnenFlag = dateiOeffnen;
        WizardPreview preview(r, s);
        QVERIFY(preview.run(anchor, QString()));
        // Exactly two passes reach the pane, whether or not the first one stopped early.
        QCOMPARE(preview.pane.passes.size(), 2);
        const QString first = preview.firstPass();
        if (lastPiece.isEmpty()) {
            // Without a stop both passes must be the same text; this is how the empty lastPiece is
            // checked.
            QCOMPARE(first, preview.secondPass());
        } else {
            // The line break in front makes sure that lastPiece is a whole item and not the tail
            // of a longer one; kEnd behind it shows that the stop still closes the document.
            QVERIFY2(first.endsWith(u"\r\n" + lastPiece + u"\r\n" + kEnd), qPrintable(first.right(300)));
            // Guards against an anchor that happens to be the last item: the stopped pass has to
            // be truly shorter than the full one.
            QVERIFY(first.size() < preview.secondPass().size());
        }
        // Pass counter and preview flag must both be back at 0, or the next run would start as if
        // it were in the middle of this one.
        QCOMPARE(preview.generator.VorschauDurchgang(), 0);
        QCOMPARE(preview.s.VorschauFlag, 0);
    }

    void caret_data()
    {
        QTest::addColumn<QString>("anchor");
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("order");
        QTest::addColumn<int>("dateiOeffnen");
        // Names the formula that caret() applies; offset is used by behindAnchor alone and is 0 in
        // the other rows.
        QTest::addColumn<QString>("rule"); // top, behindAnchor, behindWord, missingWord
        QTest::addColumn<int>("offset");

        QTest::newRow("word 0: top") << u"L3010"_qs << u"0"_qs << 0 << 0 << u"top"_qs << 0;
        // With an empty word the caret is the length of the first pass plus 200 in chronological
        // order, plus 100 in the other two. A first pass of 500 characters gives 700 here and 600
        // in the next row.
        QTest::newRow("empty word, chronological") << u"L1001"_qs << QString() << 0 << 0 << u"behindAnchor"_qs << 200;
        QTest::newRow("empty word, reverse") << u"L1001"_qs << QString() << 1 << 0 << u"behindAnchor"_qs << 100;
        QTest::newRow("empty word, European") << u"L1001"_qs << QString() << 2 << 0 << u"behindAnchor"_qs << 100;
        QTest::newRow("empty word, unknown code") << u"L9999"_qs << QString() << 0 << 0 << u"behindAnchor"_qs << 200;
        QTest::newRow("word found") << QString() << u"Schulbildung"_qs << 0 << 0 << u"behindWord"_qs << 0;
        QTest::newRow("word found, case matters") << QString() << u"Studium"_qs << 1 << 0 << u"behindWord"_qs << 0;
        QTest::newRow("word missing") << QString() << u"Praktikum:"_qs << 0 << 0 << u"missingWord"_qs << 0;
        // A data file just opened overrides anchor and word: the preview starts at the top,
        // although both rows name a place that exists.
        QTest::newRow("data file just opened, empty word") << u"L1001"_qs << QString() << 0 << 1 << u"top"_qs << 0;
        QTest::newRow("data file just opened, word") << QString() << u"Schulbildung"_qs << 0 << 1 << u"top"_qs << 0;
    }

    void caret()
    {
        QFETCH(QString, anchor);
        QFETCH(QString, word);
        QFETCH(int, order);
        QFETCH(int, dateiOeffnen);
        QFETCH(QString, rule);
        QFETCH(int, offset);

        Bewerbungsdaten r = fixture(u"lebenslauf.kvf"_qs);
        r.LebenslaufChronologischFlag = qint16(order);
        CvGeneratorState s = previewState();
        s.DateiOeffnenFlag = dateiOeffnen;
        WizardPreview preview(r, s);
        QVERIFY(preview.run(anchor, word));
        QCOMPARE(preview.pane.shown, 1);
        QCOMPARE(preview.pane.shownPath, preview.dir.filePath(u"TXTLeben.tmp"_qs));
        const QString first = PreviewStandIn::toPlainText(preview.pane.passes.value(0));
        // The pane is given a path, not a text; after the run that file holds the second pass,
        // which is the text the word is searched in.
        const QString complete = PreviewStandIn::toPlainText(readFile(preview.pane.shownPath));
        if (rule == u"top") {
            // Caret positions count from 1, so 1 is the very beginning of the text.
            QCOMPARE(preview.pane.shownCaret, 1);
        } else if (rule == u"behindAnchor") {
            if (anchor == u"L1001")
                QVERIFY(first.endsWith(u"Jörg {Jo} Muster \n"));
            // The length is taken from the plain text, not from the RTF, as the caret moves over
            // visible characters.
            QCOMPARE(preview.pane.shownCaret, int(first.size()) + offset);
        } else if (rule == u"behindWord") {
            // indexOf counts from 0 and the caret from 1. A missing word would give -1 + 1 = 0,
            // which the next line rejects. For Schulbildung, 12 letters, at index 300 the caret is
            // expected at 301 + 12 + 5 = 318.
            const int at = int(complete.indexOf(word)) + 1;
            QVERIFY(at > 1);
            QCOMPARE(complete.mid(at - 1, word.size() + 1), word + u'\n'); // the heading, not "Studium der"
            QCOMPARE(preview.pane.shownCaret, at + int(word.size()) + 5);
        } else {
            QVERIFY(!complete.contains(word));
            // A missing word counts as found one behind the end. With 1000 characters and the ten
            // of Praktikum: the caret is asked for at 1000 + 1 + 10 + 5 = 1016, beyond the text.
            QCOMPARE(preview.pane.shownCaret, int(complete.size()) + 1 + int(word.size()) + 5);
        }
    }

    void selStartSub_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("lebenAssiOffen");
        QTest::addColumn<int>("expected");

        // Results count from 1: Hobbys: stands at index 3, which gives 4.
        QTest::newRow("found") << u"Hobbys:"_qs << u"ab Hobbys: x"_qs << 1 << 4;
        QTest::newRow("first occurrence") << u"ab"_qs << u"xab ab"_qs << 1 << 2;
        QTest::newRow("case-sensitive") << u"hobbys:"_qs << u"Hobbys:"_qs << 1 << 8;
        // A word that does not occur gives the text's length plus 1, here 3 + 1 = 4, so it cannot
        // be told from the number alone whether the word was found. The case-sensitive row above
        // gets its 8 the same way, from 7 characters.
        QTest::newRow("missing: length + 1") << u"Praktikum:"_qs << u"abc"_qs << 1 << 4;
        QTest::newRow("Wehrdienst: falls back to Ersatzdienst:") << u"Wehrdienst:"_qs << u"abc Ersatzdienst: x"_qs << 1 << 5;
        // Ersatzdienst: comes first in the text, yet the answer is 15, the place of Wehrdienst:.
        // The replacement is looked for only after the word itself was not found.
        QTest::newRow("Wehrdienst: itself first") << u"Wehrdienst:"_qs << u"Ersatzdienst: Wehrdienst:"_qs << 1 << 15;
        QTest::newRow("neither service word") << u"Wehrdienst:"_qs << u"abc"_qs << 1 << 4;
        // 0 means that no search was made; a search gives at least 1.
        QTest::newRow("wizard not loaded") << u"abc"_qs << u"abc"_qs << 0 << 0;
    }

    void selStartSub()
    {
        QFETCH(QString, word);
        QFETCH(QString, text);
        QFETCH(int, lebenAssiOffen);
        QFETCH(int, expected);
        QCOMPARE(DruckenLeben::SelStartSub(word, text, lebenAssiOffen), expected);
    }

    // The generator keeps what one run broke into lines and declined for the next (two runs a
    // keystroke): after every edit, in every order and language, its CV is byte for byte what a
    // generator that never ran writes.
    void runAfterEditsWritesAsAFreshGenerator()
    {
        // The record gets a first job with all its parts, because most edits below change the
        // texts of that job and how they wrap.
        Bewerbungsdaten r = fixture(u"lebenslauf.kvf"_qs);
        r.FlagStelle1 = 1;
        r.Taetigkeit1 = u"Lagerist"_qs;
        r.Bvon1 = u"04/2010"_qs;
        r.Bbis1 = u"03/2015"_qs;
        r.Stelle1 = u"Spedition Nord"_qs;
        r.Arbeitsort1 = u"Bielefeld"_qs;
        r.Schwerpunkt1Stelle1 = u"Wareneingang"_qs;
        CvGeneratorState s = previewState();
        QTemporaryDir dir;
        FixedWidthMeasurer measurer;
        // This one generator lives through all the edits and may reuse what it kept from earlier
        // runs. It holds references to r and s, so each edit reaches it without a call.
        DruckenLeben kept(r, s, measurer);
        kept.setPreviewFile(dir.filePath(u"kept.tmp"_qs));
        // 66 characters six times make 396, enough to need several lines; the later edit keeps the
        // first 70, which is one full repetition and four letters of the next.
        const QString longActivity = u"Planung und Steuerung der Kommissionierung im Zweischichtbetrieb, "_qs.repeated(6);
        // The edits build on each other and are not undone: English stays on until the entry that
        // clears it, and compact stays on to the end. Their order is therefore part of the test,
        // and a new entry changes the state of all those behind it.
        const QList<std::pair<const char *, std::function<void()>>> edits = {
            {"as read", [] {}},
            {"the applicant's town typed on", [&] { r.Wohnort += u"n"_qs; }},
            {"the job's town changed", [&] { r.Arbeitsort1 = u"Gütersloh"_qs; }},
            {"an employer whose name the town ends", [&] { r.Stelle1 = u"Evangelisches Krankenhaus Gütersloh"_qs; }},
            {"a long activity with a line break", [&] { r.Schwerpunkt1Stelle1 = longActivity + u"\r\nInventur"_qs; }},
            {"the activity shorter", [&] { r.Schwerpunkt1Stelle1 = longActivity.first(70); }},
            {"the job's town gone", [&] { r.Arbeitsort1.clear(); }},
            {"English", [&] { s.AusgabeSprache = u"EN"_qs; }},
            {"German, newest first", [&] {
                 // Language and order change in one step, so nothing kept from the English or the
                 // chronological run may be used again.
                 s.AusgabeSprache.clear();
                 r.LebenslaufChronologischFlag = 1;
             }},
            {"compact", [&] { s.KurztextFlag = -1; }},
            {"the employer as first read", [&] { r.Stelle1 = u"Spedition Nord"_qs; }},
        };
        for (const auto &[name, edit] : edits) {
            // The edit runs before both generators, so they see the same record and state and any
            // difference can only come from what the older one has kept.
            edit();
            s.VorschauFlag = 1; // as every preview run sets it
            QVERIFY2(kept.KlassischMit(u"L9999"_qs, QString()), name);
            // The measurer is new as well, so the comparison shares no measuring state with the
            // kept generator.
            FixedWidthMeasurer freshMeasurer;
            DruckenLeben fresh(r, s, freshMeasurer);
            fresh.setPreviewFile(dir.filePath(u"fresh.tmp"_qs));
            // The kept generator's run has just cleared the flag in the state that both share.
            s.VorschauFlag = 1;
            QVERIFY2(fresh.KlassischMit(u"L9999"_qs, QString()), name);
            const QByteArray written = readFile(dir.filePath(u"kept.tmp"_qs));
            // Two equally empty or truncated files would compare equal; this makes sure that the
            // job was really written.
            QVERIFY2(written.contains(r.Taetigkeit1.toLatin1()), name);
            const QString diff = test::firstDifference(readFile(dir.filePath(u"fresh.tmp"_qs)), written);
            QVERIFY2(diff.isEmpty(), qPrintable(QString::fromLatin1(name) + u": "_qs + diff));
        }
    }

    void wehrdienstCaretFallsBackToErsatzdienst()
    {
        Bewerbungsdaten r = fixture(u"lebenslauf.kvf"_qs);
        r.Strasse = u"Ersatzdienst: 12"_qs; // puts the word into the generated text
        WizardPreview preview(r);
        QVERIFY(preview.run(QString(), u"Wehrdienst:"_qs));
        const QString complete = PreviewStandIn::toPlainText(readFile(preview.pane.shownPath));
        // The 11 is the length of Wehrdienst:, the word asked for, although the place found
        // belongs to Ersatzdienst:, which has 13 characters. Only the position is replaced, not
        // the length added to it.
        QCOMPARE(preview.pane.shownCaret, int(complete.indexOf(u"Ersatzdienst:")) + 1 + 11 + 5);
    }

    void previewKeepsTheDocumentsSeparationStyle()
    {
        const Bewerbungsdaten r = fixture(u"lebenslauf.kvf"_qs);
        CvGeneratorState s = previewState();
        // The document asks for lines without shading. The preview must not draw the lines, but it
        // must leave both flags as it found them, since the final document reads them later.
        s.LebenslaufMitSchattierungFlag = 0;
        s.LebenslaufMitLinienFlag = 1;
        WizardPreview preview(r, s);
        QVERIFY(preview.run(u"L1001"_qs, QString()));
        QVERIFY(!preview.secondPass().contains(u"\\plain\\f2\\fs22\\ul\\b\\i "));
        QCOMPARE(preview.s.LebenslaufMitSchattierungFlag, 0);
        QCOMPARE(preview.s.LebenslaufMitLinienFlag, 1);

        // The final run that follows still uses separator lines.
        preview.generator.beginFinalOutput(preview.dir.filePath(u"final.rtf"_qs), kFinalHeader);
        QVERIFY(preview.generator.KlassischMit(u"0"_qs, u"0"_qs));
        // Checks the generator's own text. The underlined line in front of the shaded heading is
        // the separator that the preview above had to leave out.
        QVERIFY(preview.generator.output().text().contains(u"\\plain\\f2\\fs22\\ul\\b\\i \r\n\\plain\\f2\\fs22\\b\\i\\cbpat3 "));

        // No style at all: shading.
        preview.s.LebenslaufMitLinienFlag = 0;
        QVERIFY(preview.run(u"L1001"_qs, QString()));
        QCOMPARE(preview.s.LebenslaufMitSchattierungFlag, 1);
    }

    void failedWriteIsReportedAndNotShown()
    {
        QTemporaryDir dir;
        const Bewerbungsdaten r = fixture(u"lebenslauf.kvf"_qs);
        CvGeneratorState s = previewState();
        s.LebenAssiOffenFlag = 1;
        FixedWidthMeasurer measurer;
        PreviewStandIn pane;
        DruckenLeben generator(r, s, measurer);
        generator.setPreviewTarget(&pane);
        // The folder fehlt is not created, so opening the file for writing fails on every platform
        // without any change to access rights.
        generator.setPreviewFile(dir.filePath(u"fehlt/TXTLeben.tmp"_qs));
        const GeneratorDone preview = generator.KlassischMit(u"L1001"_qs, QString());
        QVERIFY(!preview);
        QCOMPARE(preview.error().code, GeneratorError::Code::NotWritten);
        // The pane gets the same sentence that the caller can build from the returned error, and
        // exactly once.
        QCOMPARE(pane.failures, QStringList{generatorErrorText(preview.error())});
        QVERIFY2(pane.failures.first().startsWith(u"Die Datei \""_qs), qPrintable(pane.failures.first()));
        QCOMPARE(pane.shown, 0);
        // The flag is cleared on failure too, or the state would still say preview when the next
        // run starts.
        QCOMPARE(s.VorschauFlag, 0);

        // The final text is not handed on either.
        generator.beginFinalOutput(dir.filePath(u"fehlt/LebenslaufTMP.rtf"_qs), kFinalHeader);
        // For the final text the failure is checked through the returned error, so the caller has
        // to look at the result before it uses the file.
        const GeneratorDone final = generator.KlassischMit(u"0"_qs, u"0"_qs);
        QVERIFY(!final);
        QCOMPARE(final.error().code, GeneratorError::Code::NotWritten);
    }

    // A record whose CV is beyond what the reader lays out without a long wait: the wizard's
    // preview is refused with the reason, and neither written nor read; the final document of
    // the same record is written whole.
    void previewBeyondTheReadersBudgetIsRefused()
    {
        Bewerbungsdaten r = fixture(u"lebenslauf.kvf"_qs);
        // Four of the words fit on a line, so 100,000 of them make the 25,000 lines.
        r.Schule1 = u"Lagerhalle "_qs.repeated(100'000); // 25,000 lines under the value column
        WizardPreview preview(r);
        QVERIFY(!preview.run(u"L1001"_qs, QString()));
        QCOMPARE(preview.pane.shown, 0);
        QCOMPARE(preview.pane.failures.size(), 1);
        QVERIFY2(preview.pane.failures.first().contains(u"zu umfangreich"_qs), qPrintable(preview.pane.failures.first()));
        // The refusal comes before writing: no file may be left that could be taken for the
        // current preview.
        QVERIFY(!QFile::exists(preview.dir.filePath(u"TXTLeben.tmp"_qs)));

        const QString path = preview.dir.filePath(u"Lebenslauf.rtf"_qs);
        preview.generator.beginFinalOutput(path, kFinalHeader);
        QVERIFY(preview.generator.KlassischMit(u"0"_qs, u"0"_qs));
        // Counts in the raw bytes, so it shows two things at once: no word was lost, and no line
        // break was put inside one.
        QCOMPARE(readFile(path).count("Lagerhalle"), 100'000);
    }

    void userTextCannotBreakTheDocument()
    {
        Bewerbungsdaten r = fixture(u"lebenslauf.kvf"_qs);
        // Unescaped, these braces would close the document's groups early and the rest would be
        // read as control words.
        r.NName = u"Müller}}}{\\par\\b"_qs;
        r.Geburtsort = u"Łódź"_qs;
        r.Schule1 = u"Schule {{ mit \\ Backslash und sehr langem Namen, der umbrechen muss"_qs;
        r.StudiumAbschluss1 = u"Dipl.-Ing. \u2192 M.Sc. \U0001F600"_qs;
        WizardPreview preview(r);
        QVERIFY(preview.run(QString(), u"0"_qs));
        const QByteArray bytes = readFile(preview.pane.shownPath);
        const QString rtf = QString::fromLatin1(bytes); // ASCII: its other characters escaped

        // Counts the nesting of groups the way an RTF reader does. An escaped brace must not
        // count, so a backslash skips the character behind it.
        int depth = 0;
        for (qsizetype i = 0; i < rtf.size(); ++i) {
            if (rtf[i] == u'\\') {
                ++i; // an escaped character or the start of a control word
                continue;
            }
            if (rtf[i] != u'{' && rtf[i] != u'}')
                continue;
            depth += rtf[i] == u'{' ? 1 : -1;
            // only the document's own last brace closes the outermost group
            QVERIFY2(depth > 0 || i == rtf.size() - 3, qPrintable(rtf.mid(i - 40, 80)));
        }
        // The last brace sits three characters before the end, as CR and LF follow it, and the
        // depth must be back at 0 there.
        QCOMPARE(depth, 0);
        QVERIFY(rtf.contains(u"\\u321?\\'f3d\\u378?"));
        QVERIFY(rtf.contains(u"\\u-10179?\\u-8704?")); // a surrogate pair, unit by unit

        // Read back, the text has to be what the user typed, braces and backslashes included;
        // escaping alone would not show that nothing was dropped.
        const QString plain = PreviewStandIn::toPlainText(bytes);
        QVERIFY(plain.contains(u"Jörg {Jo} Müller}}}{\\par\\b \n"));
        QVERIFY(plain.contains(u"\tŁódź \n"));
        QVERIFY(plain.contains(u"Dipl.-Ing. \u2192 M.Sc. \U0001F600"));
    }

    void guardsWriteNothing_data()
    {
        // Either flag alone must stop the generator, so each row sets one and leaves the other at
        // 0.
        QTest::addColumn<int>("eingabeFormLaedt");
        QTest::addColumn<int>("erstellungAussetzen");
        QTest::addRow("wizard loading") << -1 << 0;
        QTest::addRow("generation suspended") << 0 << 1;
    }

    void guardsWriteNothing()
    {
        QFETCH(int, eingabeFormLaedt);
        QFETCH(int, erstellungAussetzen);
        const Bewerbungsdaten r = fixture(u"lebenslauf.kvf"_qs);
        CvGeneratorState s = previewState();
        s.AusgabeSprache = u"EN"_qs;
        s.EingabeFormLaedtFlag = eingabeFormLaedt;
        s.ErstellungAussetzenFlag = erstellungAussetzen;
        WizardPreview preview(r, s);
        // A suspended run counts as a success: it returns no error, although it writes no file and
        // hands the pane nothing.
        QVERIFY(preview.run(u"L1001"_qs, QString()));
        QVERIFY(!QFile::exists(preview.dir.filePath(u"TXTLeben.tmp"_qs)));
        QCOMPARE(preview.pane.passes.size(), 0);
        QCOMPARE(preview.pane.shown, 0);
        // The request is used up all the same; otherwise the flag would still stand when the guard
        // is lifted.
        QCOMPARE(preview.s.VorschauFlag, 0);
        QVERIFY(preview.r == r);
    }

    void highlighting_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("marked");   // must be in the preview
        QTest::addColumn<QString>("unmarked"); // must not

        const QString plainF3Cf0 = u"\\plain\\f3\\fs22\\cf0 "_qs;
        // The marks are recognised by the colour code \\cf0, which the generator writes only for
        // the page and slot being edited.
        QTest::newRow("personal data") << int(WizardPage::AssiPersoenlicheDaten) << 1 << 1
                                       << u"\\cbpat3\r\n\\plain\\f3\\fs22\\ul\\b\\i\\cf0 \r\nPersönliche Daten"_qs
                                       << QString();
        QTest::newRow("school 2") << int(WizardPage::AssiSchulbildung) << 2 << 2
                                  << u"\\plain\\f3\\fs22\\cf0 1995 - 2004 \r\n\\tab \r\n\\cf0 Städtisches"_qs
                                  << u"\\plain\\f3\\fs22\\cf0 1991"_qs;
        QTest::newRow("school 2 certificate") << int(WizardPage::AssiSchulbildung) << 2 << 2
                                              << u"\\cf0 Abschluss: \\b Allgemeine Hochschulreife "_qs << QString();
        QTest::newRow("empty school slot") << int(WizardPage::AssiSchulbildung) << 2 << 3
                                           << u"Schulbildung\r\n\\par\\pard\\tx3500 \r\n\\keepn \r\n\\plain\\f2\\fs22 \r\n\\plain\\f3\\fs22 \r\n\\plain\\f3\\fs22\\cf0 "_qs
                                           << u"\\cf0 Städtisches"_qs;
        // An apprenticeship that was not completed has its title in bold on the line itself. In
        // the next row the completed one stands plain there, as its title is printed in bold
        // behind Abschluss:.
        QTest::newRow("apprenticeship 2") << int(WizardPage::AssiAusbildung) << 4 << 2
                                          << u"\\cf0 2007 - 2009 \r\n\\tab \r\n\\cf0 Ausbildung als \\b Fachinformatiker\\plain\\f2\\fs22\\cf0  bei "_qs
                                          << u"\\cf0 2004"_qs;
        QTest::newRow("completed apprenticeship") << int(WizardPage::AssiAusbildung) << 4 << 1
                                                  << u"\\cf0 2004 - 2007 \r\n\\tab \r\n\\cf0 Ausbildung als Industriekaufmann bei "_qs
                                                  << QString();
        // Step 7 is on the same wizard page as step 4 but edits internships, so the page alone
        // must not decide what is marked.
        QTest::newRow("internship step shows no apprenticeship") << int(WizardPage::AssiAusbildung) << 7 << 2
                                                                 << QString() << u"\\cf0 2007"_qs;
        QTest::newRow("studies") << int(WizardPage::AssiStudium) << 3 << 1
                                 << u"\\cbpat3 \r\n\\plain\\f3\\fs22\\ul\\b\\i\\cf0 \r\nStudium\r\n"_qs
                                 << QString();
        QTest::newRow("study 1") << int(WizardPage::AssiStudium) << 3 << 1
                                 << u"\\cf0 2009 - 2014 \r\n\\tab \r\n\\cf0 Studium der \\b Informatik\\plain\\f3\\fs22\\cf0  an "_qs
                                 << QString();
        QTest::newRow("jobs page marks none of these") << int(WizardPage::AssiBeruf) << 5 << 1 << QString()
                                                       << u"\\cf0 1"_qs;
    }

    void highlighting()
    {
        QFETCH(int, page);
        QFETCH(int, step);
        QFETCH(int, slot);
        QFETCH(QString, marked);
        QFETCH(QString, unmarked);
        CvGeneratorState s = previewState();
        s.SichtbareSeite = WizardPage(page);
        s.AssistentStatusLeben = step;
        // All three slot numbers get the same value; the visible page decides which of them
        // counts. If the generator looked at the wrong one, another section would carry the mark.
        s.AktuelleSchuleNr = s.AktuelleAusbildungNr = s.AktuellesStudiumNr = slot;
        WizardPreview preview(fixture(u"lebenslauf.kvf"_qs), s);
        QVERIFY(preview.run(QString(), QString()));
        const QString text = preview.secondPass();
        if (!marked.isEmpty())
            QVERIFY2(text.contains(marked), qPrintable(marked));
        if (!unmarked.isEmpty())
            QVERIFY2(!text.contains(unmarked), qPrintable(unmarked));

        // Without the wizard nothing is marked.
        CvGeneratorState closed = s;
        // s itself was not touched by the run above, since WizardPreview works on a copy, so only
        // the open wizard is taken away here; page, step and slot stay as they were.
        closed.LebenAssiOffenFlag = 0;
        closed.VorschauFlag = 1;
        QTemporaryDir dir;
        FixedWidthMeasurer measurer;
        const Bewerbungsdaten r = fixture(u"lebenslauf.kvf"_qs);
        DruckenLeben generator(r, closed, measurer);
        generator.setPreviewFile(dir.filePath(u"TXTLeben.tmp"_qs));
        QVERIFY(generator.KlassischMit(QString(), QString()));
        // Looks at the generator's text directly, because no pane is connected in this part.
        QVERIFY(!generator.output().text().contains(u"\\cf0 "));
    }

    void personalDataLeftOutOnStepZeroWithoutAddress_data()
    {
        QTest::addColumn<int>("order");
        QTest::addColumn<QString>("firstSection");
        QTest::addColumn<QString>("start");
        // European order starts with the work experience, which without jobs has no heading.
        QTest::newRow("chronological") << 0 << u"Schulbildung"_qs << u"\\par \r\n\\cf1 \r\n"_qs;
        QTest::newRow("European") << 2 << u"Studium"_qs << u"\\cf1 \r\n\\par\\pard\\tx3500 \r\n"_qs;
    }

    void personalDataLeftOutOnStepZeroWithoutAddress()
    {
        QFETCH(int, order);
        QFETCH(QString, firstSection);
        QFETCH(QString, start);
        Bewerbungsdaten r = fixture(u"lebenslauf.kvf"_qs);
        r.LebenslaufChronologischFlag = qint16(order);
        // Name and all parts of the address have to be empty, and the wizard on step 0, before
        // title and personal data are left out together.
        r.NName.clear();
        r.Vorname.clear();
        r.Strasse.clear();
        r.Postleitzahl.clear();
        r.Wohnort.clear();
        CvGeneratorState s = previewState();
        s.AssistentStatusLeben = 0;
        WizardPreview preview(r, s);
        QVERIFY(preview.run(QString(), u"0"_qs));
        const QString text = preview.secondPass();
        QVERIFY(!text.contains(u"L E B E N S L A U F"));
        const QString header = DruckenLeben::previewHeader(u"arial"_qs);
        // The first section has to follow the header directly; an empty line left over from the
        // missing block would fail here.
        QVERIFY(text.startsWith(header + u"\r\n" + start));
        // Compares the place of this heading with that of the first shaded one: they are the same
        // when no other heading stands before it.
        QCOMPARE(text.indexOf(u"\\cbpat3 \r\n" + firstSection + u"\r\n"), text.indexOf(u"\\cbpat3 "));
        QVERIFY(!text.contains(u"Düsseldorf, 14.")); // no place for the closing line

        // On step 1 the title and the personal data are there.
        preview.s.AssistentStatusLeben = 1;
        // The record is still without name and address, so the step alone brings the block back.
        QVERIFY(preview.run(QString(), u"0"_qs));
        QVERIFY(RtfCharacters::decode(readFile(preview.pane.shownPath)).contains(u"L E B E N S L A U F"));
    }

    void thirdPageInFinalEnglishRun_data()
    {
        QTest::addColumn<int>("staerkenZuerst");
        QTest::addColumn<QString>("expected");
        // The profile stands between the personal data and the career, which then gets the heading
        // numbered 3). In the other row it comes last, directly before the document's end.
        QTest::newRow("strengths first")
            << -1 << u"0211 123456 or 0170 9876543 \r\n\\par \r\nNationality: \r\n\\tab \r\ndeutsch \r\n\\par \r\nTHIRD PAGE\r\n\\par \r\n"
                     u"\\keepn \r\n\\plain\\f3\\fs22\\b 3) Education and work experience\r\n\\plain\\f3\\fs22 \r\n\\cf1 \r\n"_qs;
        QTest::newRow("experience first") << 0 << u"\\cf1 \r\n\\par\\pard\\tx3500 \r\n\\par \r\nTHIRD PAGE\r\n\\par \r\n\\par \r\n}\r\n"_qs;
    }

    void thirdPageInFinalEnglishRun()
    {
        QFETCH(int, staerkenZuerst);
        QFETCH(QString, expected);
        Bewerbungsdaten r = fixture(u"lebenslauf.kvf"_qs);
        r.LebenslaufChronologischFlag = 2;
        // Not taken from previewState: this is a final run, and no date is set, so no closing line
        // stands between the profile and the end.
        CvGeneratorState s;
        s.AusgabeSprache = u"EN"_qs;
        s.StaerkenZuerstFlag = staerkenZuerst;
        QTemporaryDir dir;
        FixedWidthMeasurer measurer;
        ThirdPageStandIn thirdPage;
        DruckenLeben generator(r, s, measurer);
        generator.setThirdPageWriter(&thirdPage);
        generator.beginFinalOutput(dir.filePath(u"LebenslaufTMP.rtf"_qs), kFinalHeader);
        QVERIFY(generator.KlassischMit(u"0"_qs, u"0"_qs));
        const QString text = RtfCharacters::decode(readFile(dir.filePath(u"LebenslaufTMP.rtf"_qs)));
        QVERIFY2(text.contains(expected), qPrintable(text));
        // The two places for the profile exclude each other; it must not be written at both.
        QCOMPARE(text.count(u"THIRD PAGE"), 1);

        // A profile without entries is left out with its heading and its numbering.
        thirdPage.content = false;
        // A new final run on the same generator needs its output begun again; the second document
        // replaces the first under the same path.
        generator.beginFinalOutput(dir.filePath(u"LebenslaufTMP.rtf"_qs), kFinalHeader);
        QVERIFY(generator.KlassischMit(u"0"_qs, u"0"_qs));
        const QString without = RtfCharacters::decode(readFile(dir.filePath(u"LebenslaufTMP.rtf"_qs)));
        QVERIFY(!without.contains(u"THIRD PAGE"));
        QVERIFY(!without.contains(u"3) Education"));
    }

    // Every subset of the optional personal rows, in German, English and American English: a
    // row stands with its value or not at all, in its place, and the CV's place and date line
    // is there only with a date.
    void personalRowsOnlyWithAValue()
    {
        // One optional line of the personal data: where its value lives in the record, its label
        // in both languages and the value to enter. The order of the table is also the number of
        // the bit in subset.
        struct Row
        {
            QString Bewerbungsdaten::*field;
            const char16_t *german;
            const char16_t *english; // nullptr: not in the American resume
            const char16_t *value;
        };
        const Row rows[] = {
            {&Bewerbungsdaten::Geburtsdatum, u"Geburtstag:", u"Date of birth:", u"03.04.1995"},
            {&Bewerbungsdaten::Geburtsort, u"Geburtsort:", u"Place of birth:", u"Herford"},
            {&Bewerbungsdaten::TelefonNr, u"Telefon:", u"Telephone:", u"0521 998877"},
            {&Bewerbungsdaten::Staatsangeh, u"Staatsangehörigkeit:", u"Nationality:", u"deutsch"},
        };
        for (const QString &language : {u"DE"_qs, u"EN"_qs, u"US"_qs}) {
            // Each of the four low bits switches one row on, which makes 2 to the power of 4 = 16
            // cases. Subset 5 is binary 0101: birth date and nationality, without birthplace and
            // telephone.
            for (int subset = 0; subset < 16; ++subset) {
                Bewerbungsdaten r = fixture(u"lebenslauf.kvf"_qs);
                for (const Row &row : rows)
                    (r.*row.field).clear();
                // The telephone row prints both numbers, so a mobile number left in the fixture
                // would keep the row alive when TelefonNr is empty.
                r.Handynummer.clear();
                for (int i = 0; i < 4; ++i) {
                    if (subset & (1 << i))
                        r.*rows[i].field = QString::fromUtf16(rows[i].value);
                }
                CvGeneratorState s;
                s.AusgabeSprache = language == u"DE" ? QString() : u"EN"_qs;
                s.AmerikanischFlag = language == u"US" ? -1 : 0;
                // The date follows bit 0, the birth date's, so half of the cases have one and half
                // do not, without doubling the number of runs.
                s.DatumText = subset & 1 ? u"14. Dezember 2026"_qs : QString();
                QTemporaryDir dir;
                FixedWidthMeasurer measurer;
                DruckenLeben generator(r, s, measurer);
                generator.beginFinalOutput(dir.filePath(u"LebenslaufTMP.rtf"_qs), kFinalHeader);
                QVERIFY(generator.KlassischMit(u"0"_qs, u"0"_qs));
                const QString text = PreviewStandIn::toPlainText(readFile(dir.filePath(u"LebenslaufTMP.rtf"_qs)));
                const QString where = language + u" subset "_qs + QString::number(subset) + u"\n"_qs + text;
                const bool american = language == u"US";
                // The address is not optional here and serves as the starting point for the order
                // check.
                qsizetype previous = text.indexOf(language == u"DE" ? u"Adresse:"_qs : u"Address:"_qs);
                for (int i = 0; i < 4; ++i) {
                    const QString label = QString::fromUtf16(language == u"DE" ? rows[i].german : rows[i].english);
                    // The American resume shows row 2, the telephone, and none of the other three,
                    // even when they have a value. Subset 15 therefore gives one row there and
                    // four in German.
                    const bool shown = (subset & (1 << i)) && !(american && i != 2);
                    // The label has to begin a line and the value has to follow behind the tab; a
                    // value in the wrong row does not match.
                    const qsizetype at = text.indexOf(QRegularExpression(u"^"_qs + QRegularExpression::escape(label)
                                                                         + u" *\t"_qs + QString::fromUtf16(rows[i].value),
                                                                         QRegularExpression::MultilineOption));
                    // Label and value are checked separately, so a label that stands alone fails,
                    // and so does one that should not be there at all.
                    QVERIFY2(text.contains(label) == shown, qPrintable(label + u" in "_qs + where));
                    QVERIFY2((at >= 0) == shown, qPrintable(label + u" without its value in "_qs + where));
                    // Birth date and place stand above the address, telephone and nationality under it.
                    if (shown && i >= 2) {
                        QVERIFY2(at > previous, qPrintable(label + u" out of order in "_qs + where));
                        previous = at;
                    }
                }
                // Finds any line made of a label, a tab and nothing else, also for rows that are
                // not in the table.
                static const QRegularExpression bareLabel(u"^[^\t\n]+: *\t *$"_qs, QRegularExpression::MultilineOption);
                QVERIFY2(!bareLabel.match(text).hasMatch(), qPrintable(where));
                if (language == u"DE") {
                    // The last line that is not blank: with a date it must be town and date
                    // exactly, without one it must not even begin with the town.
                    const QString closing = text.trimmed().section(u'\n', -1).trimmed();
                    QVERIFY2(subset & 1 ? closing == r.Wohnort + u", 14. Dezember 2026" : !closing.startsWith(r.Wohnort),
                             qPrintable(where));
                }
            }
        }
    }

    void maritalStatus_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("kinder");
        QTest::addColumn<QString>("expected");
        // Without a status the children are not mentioned either; the result is empty and not just
        // the number.
        QTest::newRow("none") << QString() << u"2"_qs << QString();
        QTest::newRow("no children") << u"verheiratet"_qs << QString() << u"verheiratet"_qs;
        QTest::newRow("0 children") << u"verheiratet"_qs << u"0"_qs << u"verheiratet"_qs;
        // A plain number gets the matching noun: 1 gives Kind, 2 gives Kinder, and 0 is treated
        // like an empty field.
        QTest::newRow("1 child") << u"verheiratet"_qs << u"1"_qs << u"verheiratet, 1 Kind"_qs;
        QTest::newRow("2 children") << u"geschieden"_qs << u"2"_qs << u"geschieden, 2 Kinder"_qs;
        // A text that already has the noun is taken as typed. A bare word such as drei in a later
        // row gets Kinder added.
        QTest::newRow("\"2 Kinder\" typed") << u"verheiratet"_qs << u"2 Kinder"_qs << u"verheiratet, 2 Kinder"_qs;
        QTest::newRow("\"ein Kind\" typed") << u"verwitwet"_qs << u"ein Kind"_qs << u"verwitwet, ein Kind"_qs;
        QTest::newRow("word") << u"ledig"_qs << u"drei"_qs << u"ledig, drei Kinder"_qs;
        QTest::newRow("separated") << u"getrenntlebend"_qs << QString() << u"getrennt lebend"_qs;
        // The record has one field per status, so two can be set at once; here verwitwet has to
        // win over ledig.
        QTest::newRow("later status wins") << u"ledig,verwitwet"_qs << QString() << u"verwitwet"_qs;
    }

    void maritalStatus()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, kinder);
        QFETCH(QString, expected);
        Bewerbungsdaten r;
        r.Kinder = kinder;
        // Empty parts are skipped so that the row without a status sets no field; an empty text
        // would otherwise fall through to the last alternative and count as verwitwet.
        for (const QString &status : chosen.split(u',', Qt::SkipEmptyParts)) {
            QString *field = status == u"ledig"            ? &r.ledig
                             : status == u"getrenntlebend" ? &r.getrenntlebend
                             : status == u"geschieden"     ? &r.geschieden
                             : status == u"verheiratet"    ? &r.verheiratet
                                                           : &r.verwitwet;
            *field = u"j"_qs;
        }
        QCOMPARE(familienstandText(r), expected);
    }
};

QTEST_GUILESS_MAIN(TestCvGenerator)
#include "tst_cvgenerator.moc"
