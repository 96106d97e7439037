/*
 * Runs the cover-sheet generator on the shared applicant and checks the RTF it writes, partly
 * against golden files and partly by looking for exact fragments. Most tests change a few fields
 * of the applicant or the settings, pass both to finalRun and examine the Written it returns.
 * Fragments are compared with their line breaks and \par sequences, so a change in spacing counts
 * as a failure. The last test concerns the file name proposed for a record.
 */
#include "profile/DruckenDeck.h"
#include "record/AtomicFile.h"
#include "richtext/RtfOutput.h"

#include "CoverSheetFixture.h"
#include "FixedWidthMeasurer.h"
#include "TestSupport.h"

#include <QTemporaryDir>
#include <QTest>

using namespace kd;
using namespace coversheetfixtures;

namespace {

void compareGolden(const QByteArray &actual, const QString &golden)
{
    const QString path = test::dataPath(u"coversheet/"_qs + golden);
    // With the variable set to 1 the golden file is replaced first and then read back for the
    // comparison, so in that mode the test shows only that writing worked.
    if (qEnvironmentVariableIntValue("KD_UPDATE_GOLDEN") == 1)
        QVERIFY(AtomicFile::write(path, actual));
    const QString diff = test::firstDifference(AtomicFile::read(path, test::AnyFileBytes).value_or(QByteArray()), actual);
    // A failure ends this helper and not the calling test, so a test with several golden files
    // reports each one that differs; the message begins with the file's name.
    QVERIFY2(diff.isEmpty(), qPrintable(golden + u": " + diff));
}

// The result of one final run held in memory: the bytes of the three files and the two colours.
// The files themselves are gone once finalRun returns.
struct Written
{
    QByteArray design1;
    QByteArray design2;
    QByteArray design3;
    QString lines;
    QString shading;
};

// Does not fail the test by itself. On an error it prints a warning and leaves the colours empty,
// and a design that was not written is read as empty bytes, so the failure appears in the caller's
// checks.
Written finalRun(const Bewerbungsdaten &r, const CoverSheetSettings &s)
{
    // Deletes the files when the function ends, which is why the designs are read into Written
    // before returning.
    QTemporaryDir dir;
    FixedWidthMeasurer measurer;
    DruckenDeck generator(r, measurer);
    DruckenDeck::FinalFiles files{dir.filePath(u"1.rtf"_qs), dir.filePath(u"2.rtf"_qs), dir.filePath(u"3.rtf"_qs)};
    Written w;
    const Expected<DruckenDeck::Colours, GeneratorError> colours = generator.finalRun(files, s);
    if (colours) {
        w.lines = colours->lines;
        w.shading = colours->shading;
    } else {
        qWarning("%s", qPrintable(generatorErrorText(colours.error())));
    }
    w.design1 = AtomicFile::read(files.design1, test::AnyFileBytes).value_or(QByteArray());
    w.design2 = AtomicFile::read(files.design2, test::AnyFileBytes).value_or(QByteArray());
    w.design3 = AtomicFile::read(files.design3, test::AnyFileBytes).value_or(QByteArray());
    return w;
}

} // namespace

class TestCoverSheetGenerator : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // All three designs from one applicant, and the preview of design 1.
    void threeDesignsAndPreview()
    {
        const Written w = finalRun(applicant(), settings());
        // Without lines chosen, the line colour stays at its placeholder, 253/255/255, while the
        // shading takes the scheme's colour. FarbSchema counts from 0, so 1 selects the second
        // entry of schemes(), 149/195/223.
        QCOMPARE(w.lines, u"\\red253\\green255\\blue255 ;"_qs);
        QCOMPARE(w.shading, u"\\red149\\green195\\blue223 ;"_qs);
        compareGolden(w.design1, u"design1.rtf"_qs);
        compareGolden(w.design2, u"design2.rtf"_qs);
        compareGolden(w.design3, u"design3.rtf"_qs);

        QTemporaryDir dir;
        FixedWidthMeasurer measurer;
        const Bewerbungsdaten r = applicant();
        DruckenDeck generator(r, measurer);
        const QString path = dir.filePath(u"DeckblattTMP.rtf"_qs);
        QVERIFY(generator.preview(path, settings()));
        const QByteArray preview = AtomicFile::read(path, test::AnyFileBytes).value_or(QByteArray());
        compareGolden(preview, u"preview.rtf"_qs);
        // The preview never draws a rule.
        QVERIFY(!preview.contains("\\cf1 "));
    }

    // Pupils' internship: designs 1 and 2 ask for an internship without a job line, design 3
    // knows only the apprenticeship wording.
    void pupilInternship()
    {
        CoverSheetSettings s = settings();
        s.SchuelerversionFlag = 1;
        s.PraktikumFlag = 1;
        const Written w = finalRun(applicant(), s);
        compareGolden(w.design1, u"design1_praktikum.rtf"_qs);
        // The job is left out but its place is kept: the wording is followed by empty paragraphs
        // where design 3 has the job line.
        QVERIFY(w.design2.contains("\\par \r\num eine Praktikantensstelle \r\n\\par \r\n\\par \r\n \r\n\\par "));
        // The braces in the applicant's job title arrive escaped, as \{IHK\}; unescaped they would
        // open and close an RTF group.
        QVERIFY(w.design3.contains("um eine Ausbildungsstelle als \r\n\\par \r\n\\par \r\nIndustriekauffrau \\{IHK\\} "));
        QVERIFY(!w.design3.contains("Praktikantensstelle"));
    }

    // The individual scheme leaves both placeholders in the colour table of every design.
    void schemeFivePlaceholders()
    {
        CoverSheetSettings s = settings();
        // The list has five entries, numbered 0 to 4, so 5 lies past its end and no entry replaces
        // the placeholders.
        s.FarbSchema = 5;
        const Written w = finalRun(applicant(), s);
        // Line colour first, shading second, then black and white. RTF text refers to these
        // colours by position, so the order is part of what is checked.
        const QByteArray table = "{\\colortbl;\\red253\\green255\\blue255 ;\\red254\\green255\\blue255 ;"
                                 "\\red0\\green0\\blue0;\\red255\\green255\\blue255;}";
        for (const QByteArray &design : {w.design1, w.design2, w.design3})
            QVERIFY(design.contains(table));
        compareGolden(w.design3, u"design3_schema5.rtf"_qs);
    }

    // A 120-character address without blanks is written whole after "E-Mail: ".
    void longMailAddress()
    {
        Bewerbungsdaten r = applicant();
        r.TelefonNr.clear();
        // 108 letters and the 12 characters of "@example.org" make 120, with no blank at which a
        // line could be broken.
        r.EmailAdresse = QString(108, u'x') + u"@example.org";
        QCOMPARE(r.EmailAdresse.size(), 120);
        const Written w = finalRun(r, settings());
        compareGolden(w.design1, u"design1_langemail.rtf"_qs);
        QVERIFY(w.design3.contains(QString(u"E-Mail: \r\n"_qs + r.EmailAdresse + u' ').toLatin1()));
    }

    // Only the mobile number, no address: one extra paragraph in place of the mail line.
    void contactsLeftOut()
    {
        Bewerbungsdaten r = applicant();
        r.TelefonNr.clear();
        r.EmailAdresse.clear();
        const Written w = finalRun(r, settings());
        QVERIFY(!w.design1.contains("Telefon"));
        // The number sits between empty paragraphs; the whole sequence is compared so that a
        // paragraph too many or too few is noticed.
        QVERIFY(w.design1.contains("\\par \r\n\\par \r\nMobil-Nr.: 0170 1234567 \r\n\\par \r\n\\par \r\n \r\n\\par "));
        QVERIFY(!w.design1.contains("E-Mail"));
    }

    // The enclosures in their order, an empty slot skipped without a gap, the first entry on
    // the heading's line.
    void enclosures()
    {
        Bewerbungsdaten r = applicant();
        // "n" drops the covering letter, while a small "j" counts as yes just like the capital one
        // in the shared applicant.
        r.DeckAnschreiben = u"n"_qs;
        r.DeckLebenslauf = u"j"_qs;
        r.Anlage1.clear();
        r.Anlage2 = u"Zeugnisse"_qs;
        r.Anlage3.clear();
        const Written w = finalRun(r, settings());
        // One \par stands between the two entries although Anlage1 is empty, so the skipped slot
        // leaves no blank line. Lebenslauf follows the heading after a tab, without a \par before
        // it.
        QVERIFY(w.design1.contains("Anlagen:\r\n\\deflang1031\\pard\\tx1300\\plain\\f2\\fs24 \r\n\\tab \r\n- Lebenslauf\r\n"
                                   "\\par \r\n\\tab \r\n- Zeugnisse\r\n\\par \r\n\\par \r\n"));
        QVERIFY(!w.design2.contains("Anschreiben"));
    }

    void proposedNames_data()
    {
        QTest::addColumn<QString>("Firmenname");
        QTest::addColumn<QString>("Vorname");
        QTest::addColumn<QString>("NName");
        QTest::addColumn<QString>("expected");
        // The company wins over the person's name. Blanks and the full stop become underscores, so
        // ". " gives two, while the slash is dropped: "Co. KG/Nord" turns into "Co__KGNord".
        QTest::newRow("company") << u"Müller & Co. KG/Nord"_qs << u"Anna"_qs << u"Berg"_qs
                                 << u"Deckblatt_Müller_&_Co__KGNord"_qs;
        QTest::newRow("name") << QString() << u"Anna Lena"_qs << u"Berg-Ost"_qs << u"Deckblatt_Anna_Lena_Berg_Ost"_qs;
        QTest::newRow("nothing") << QString() << QString() << QString() << u"Deckblatt_Firma"_qs;
        // Each of these characters is replaced by one underscore, so the question mark and the
        // quote side by side give two. Unlike the slash above, the backslash is replaced and not
        // dropped.
        QTest::newRow("unsafe characters") << u"A:B*C?\"D<E>F|G\\H"_qs << QString() << QString()
                                           << u"Deckblatt_A_B_C__D_E_F_G_H"_qs;
    }
    void proposedNames()
    {
        QFETCH(QString, Firmenname);
        QFETCH(QString, Vorname);
        QFETCH(QString, NName);
        QFETCH(QString, expected);
        Bewerbungsdaten r;
        r.Firmenname = Firmenname;
        r.Vorname = Vorname;
        r.NName = NName;
        QCOMPARE(DruckenDeck::proposedName(r), expected);
    }
};

QTEST_GUILESS_MAIN(TestCoverSheetGenerator)
#include "tst_coversheetgenerator.moc"
