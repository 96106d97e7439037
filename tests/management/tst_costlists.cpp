/*
 * Checks the two cost lists made from a table of job applications, one for the tax office and one
 * for the job agency, from reading single amounts up to the finished RTF and PDF. The helpers
 * build table rows and a filled input, and the tests change just the fields they are about.
 * Results are then checked at several levels: totals in cents, RTF text, files on disk, golden
 * files, and pages laid out by the program's own PDF converter or by LibreOffice. The test class
 * has no data members, so no test depends on another having run before it.
 */
#include "DocumentText.h"
#include "FixedWidthMeasurer.h"
#include "PageInk.h"
#include "RecipientPages.h"
#include "TestSupport.h"

#include "management/CostAmount.h"
#include "management/JobAgencyList.h"
#include "management/TaxCostList.h"
#include "record/AtomicFile.h"
#include "record/FileErrorText.h"
#include "richtext/FontTextMeasurer.h"
#include "richtext/RichDocument.h"
#include "richtext/RtfPdfConverter.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTest>

using namespace kd;
using namespace kd::test;
using namespace Qt::StringLiterals;

namespace {

using Cells = ApplicationTable::Cells;

// One application in short form for cells(). The rows below fill it by position, so the order of
// the fields is part of every call: inserting or swapping one shifts the values of all rows
// without a compile error, since all are strings. An empty {} leaves the field a null string.
struct Row
{
    QString employer, department, anrede, contact, plz, ort, strasse, date, job, km, fahrtkosten, listed;
};

// Turns the short form into a full table row. Columns it does not set stay as a default Cells has
// them, which is also how the empty last row of smallTable() looks.
Cells cells(const Row &r)
{
    Cells c;
    // Column numbers start at 1 and the array at 0, hence the minus one: column 1 goes to c[0].
    const auto set = [&c](int spalte, const QString &text) { c[size_t(spalte - 1)] = text; };
    set(Spalte::SpalteArbeitgeber, r.employer);
    set(Spalte::SpalteAbteilung, r.department);
    set(Spalte::SpalteAnrede, r.anrede);
    set(Spalte::SpalteAnsprechpartner, r.contact);
    set(Spalte::SpaltePLZ, r.plz);
    set(Spalte::SpalteOrt, r.ort);
    set(Spalte::SpalteStrasse, r.strasse);
    set(Spalte::SpalteBeworbenAm, r.date);
    set(Spalte::SpalteBewerbungAls, r.job);
    set(Spalte::SpalteFahrtstrecke, r.km);
    set(Spalte::SpalteFahrtkosten, r.fahrtkosten);
    set(Spalte::SpalteArbeitsagentur, r.listed);
    return c;
}

// The small table of the golden lists: two applications of 2012 (one by car, one with a ticket
// of 12,50 already listed for the agency), a test send, one of 2011 and the empty last row.
QList<Cells> smallTable()
{
    // Tests name these rows by index (0 and 1 are of 2012, 2 is the test send, 3 is of 2011, 4 is
    // empty), so a changed order changes their expected values. The braces in the first employer
    // are group marks in RTF, so the golden lists also cover how such a name is written.
    return {cells({u"Muster & Co {GmbH}"_s, u"Personal"_s, u"Frau"_s, u"Erika Beispiel"_s, u"12345"_s,
                   u"Musterstadt"_s, u"Hauptstraße 1"_s, u"05.03.2012"_s, u"Kaufmann"_s, u"40"_s, {}, {}}),
            cells({u"Beispiel AG"_s, {}, {}, {}, u"54321"_s, u"Beispielhausen"_s, u"Am Ring 7"_s, u"10.04.2012"_s,
                   u"Bürokauffrau im Außendienst Nord"_s, {}, u"12,50"_s, u"Liste gedruckt"_s}),
            cells({u"Testfirma"_s, {}, {}, {}, {}, {}, {}, u"nur Testmail"_s, u"Koch"_s, {}, u"0"_s, {}}),
            cells({u"Alte Firma"_s, {}, {}, {}, {}, {}, {}, u"01.12.2011"_s, u"Koch"_s, {}, u"5"_s, {}}),
            Cells{}};
}

// A complete input for 2012 whose numbers the expected sums are worked out from. The amounts are
// texts, as the list takes them, and 3.44 and 0.3 use a decimal point while the ticket in the
// table uses a comma. Changing a value here also changes the golden file and the sums in
// totalsAndYear().
TaxCostList::Input taxInput()
{
    TaxCostList::Input in;
    in.rows = smallTable();
    in.kopien = u"3"_s;
    in.passbild = u"3"_s;
    in.porto = u"3.44"_s;
    in.mappe = u"2"_s;
    in.sonstige = u"5"_s;
    in.sonstigeBezeichnung = u"Fahrkarten und Bewerbungsfotos extra"_s;
    in.kilometerpauschale = u"0.3"_s;
    in.year = u"2012"_s;
    in.Vorname = u"Thomas"_s;
    in.NName = u"Mustermann"_s;
    in.DatumText = u"14.12.2012"_s;
    in.finanzamt = u"Musterstadt"_s;
    in.steuernummer = u"123/456/7890"_s;
    return in;
}

// Compares a written list with its golden file and reports the first difference. The QVERIFY
// macros return from this function only, so after a failure here the calling test is marked as
// failed but still runs on.
void compareGolden(const QString &path, const QString &golden)
{
    const QByteArray actual = AtomicFile::read(path, test::AnyFileBytes).value_or(QByteArray());
    // KD_UPDATE_GOLDEN=1 rewrites the golden files from the output (check them before committing).
    if (qEnvironmentVariableIntValue("KD_UPDATE_GOLDEN") == 1)
        QVERIFY(AtomicFile::write(dataPath(golden), actual));
    const QByteArray expected = AtomicFile::read(dataPath(golden), test::AnyFileBytes).value_or(QByteArray());
    const QString difference = firstDifference(expected, actual);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

// "842 x 595 pts (A4)" of pdfinfo's "Page size:".
QString pageSize(const QString &pdf)
{
    // An absent tool, a failed start and a run over 30 seconds all give the same marker text. It
    // starts with no page size, so the caller's check fails and shows the marker as its message.
    const QString tool = QStandardPaths::findExecutable(u"pdfinfo"_s);
    QProcess process;
    process.start(tool, {pdf});
    if (tool.isEmpty() || !process.waitForFinished(30000))
        return u"<pdfinfo missing>"_s;
    // The label "Page size:" has 10 characters, which mid(10) cuts off; simplified() then removes
    // the padding pdfinfo puts before the numbers, so that callers can test how the result starts.
    for (const QString &line : QString::fromUtf8(process.readAllStandardOutput()).split(u'\n')) {
        if (line.startsWith(u"Page size:"))
            return line.mid(10).simplified();
    }
    return QString();
}

} // namespace

// Qt Test calls each slot ending in _data first and then runs the slot of the same name once for
// each row it added. The column names given there must match the QFETCH names, and the types must
// match too.
class TestCostLists : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void amounts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("cents");
        QTest::addColumn<QString>("printed");
        QTest::newRow("whole") << u"3"_s << qint64(300) << u"3,00"_s;
        QTest::newRow("point") << u"3.44"_s << qint64(344) << u"3,44"_s;
        QTest::newRow("comma") << u"12,50"_s << qint64(1250) << u"12,50"_s;
        QTest::newRow("one decimal") << u"0,3"_s << qint64(30) << u"0,30"_s;
        // With both marks present the point groups thousands and the comma starts the decimals.
        // Printing adds no grouping point, so 1.234,56 comes back as 1234,56.
        QTest::newRow("thousands and comma") << u"1.234,56"_s << qint64(123456) << u"1234,56"_s;
        // A lone point is a decimal point even before three digits: this is 2,345 and not two
        // thousand. That makes 234,5 cents, and the half is rounded up to 235.
        QTest::newRow("rounded to the cent") << u"2.345"_s << qint64(235) << u"2,35"_s;
        QTest::newRow("unit after the number") << u"12,5 EUR"_s << qint64(1250) << u"12,50"_s;
        QTest::newRow("empty") << QString() << qint64(0) << u"0,00"_s;
        // Text without a number counts as zero, just like an empty field, and is not reported as
        // an error.
        QTest::newRow("unreadable") << u"zwölf"_s << qint64(0) << u"0,00"_s;
        QTest::newRow("blanks") << u" 7 "_s << qint64(700) << u"7,00"_s;
    }
    // Tests reading and printing apart: text() gets the expected cents and not the parsed ones, so
    // a parsing error cannot hide a printing error.
    void amounts()
    {
        QFETCH(QString, text);
        QFETCH(qint64, cents);
        QFETCH(QString, printed);
        QCOMPARE(CostAmount::cents(text), cents);
        QCOMPARE(CostAmount::text(cents), printed);
    }

    // Travel: kilometres times the rate, else the ticket; the entry's sum adds every cost.
    // Rates 3 + 3 + 3,44 + 2 = 11,44 without other costs.
    void entrySums_data()
    {
        QTest::addColumn<QString>("km");
        QTest::addColumn<QString>("fahrtkosten");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("sonstige");
        QTest::addColumn<QString>("travel");
        QTest::addColumn<QString>("sum");
        QTest::newRow("40 km at 0,30") << u"40"_s << QString() << u"0.3"_s << u"0"_s << u"12,00"_s << u"23,44"_s;
        QTest::newRow("45 km at 0,30") << u"45"_s << QString() << u"0.3"_s << u"0"_s << u"13,50"_s << u"24,94"_s;
        QTest::newRow("rate with comma") << u"45"_s << QString() << u"0,3"_s << u"0"_s << u"13,50"_s << u"24,94"_s;
        // The ticket of 99 is left out altogether once kilometres are given: 10 times 0,30 is
        // 3,00, and 11,44 + 3,00 is 14,44.
        QTest::newRow("km win over ticket") << u"10"_s << u"99"_s << u"0.3"_s << u"0"_s << u"3,00"_s << u"14,44"_s;
        QTest::newRow("ticket with comma") << QString() << u"12,50"_s << u"0.3"_s << u"0"_s << u"12,50"_s << u"23,94"_s;
        QTest::newRow("ticket with point") << QString() << u"12.50"_s << u"0.3"_s << u"0"_s << u"12,50"_s << u"23,94"_s;
        // 33,3 times 0,35 is 11,655, rounded to 11,66 before it is added: 11,44 + 11,66 = 23,10.
        QTest::newRow("km rounded to the cent") << u"33,3"_s << QString() << u"0.35"_s << u"0"_s << u"11,66"_s
                                                << u"23,10"_s;
        // 11,44 + 5,50 of other costs + 2,00 for the ticket = 18,94.
        QTest::newRow("other costs added") << QString() << u"2"_s << u"0.3"_s << u"5,5"_s << u"2,00"_s << u"18,94"_s;
        QTest::newRow("nothing") << QString() << QString() << u"0.3"_s << u"0"_s << u"0,00"_s << u"11,44"_s;
    }
    void entrySums()
    {
        QFETCH(QString, km);
        QFETCH(QString, fahrtkosten);
        QFETCH(QString, rate);
        QFETCH(QString, sonstige);
        QFETCH(QString, travel);
        QFETCH(QString, sum);
        TaxCostList::Input in = taxInput();
        // The date has to lie in the year of taxInput(), 2012; otherwise the row would be left out
        // and the totals would count no entry. With a single row there is just one text, so
        // constFirst() holds the whole list.
        in.rows = {cells({u"Firma"_s, {}, {}, {}, {}, {}, {}, u"01.02.2012"_s, {}, km, fahrtkosten, {}})};
        in.kilometerpauschale = rate;
        in.sonstige = sonstige;
        TaxCostList::Totals totals;
        const QString text = TaxCostList::rtfParts(in, FixedWidthMeasurer(), &totals).constFirst();
        QCOMPARE(totals.entries, 1);
        QCOMPARE(CostAmount::text(totals.fahrt), travel);
        QCOMPARE(CostAmount::text(totals.sum()), sum);
        // The sum must also be in the text and not just in the totals. The search covers the RTF
        // source with its line breaks and tab marks, so a change in how the writer splits its
        // lines fails here even if the page looks the same.
        QVERIFY2(text.contains(u"Summe Kosten: \r\n\\tab \r\n" + sum + u"\r\n\\tab EUR"), qPrintable(text));
    }

    // Totals of the small table for 2012: two entries; the summary lists and adds the other
    // costs too: 6 + 6 + 6,88 + 4 + 10 + (12 + 12,50) = 57,38.
    void totalsAndYear()
    {
        TaxCostList::Totals totals;
        const QString text = TaxCostList::rtfParts(taxInput(), FixedWidthMeasurer(), &totals).constFirst();
        QCOMPARE(totals.entries, 2);
        QCOMPARE(CostAmount::text(totals.sonstige), u"10,00"_s);
        QCOMPARE(CostAmount::text(totals.fahrt), u"24,50"_s);
        QCOMPARE(CostAmount::text(totals.sum()), u"57,38"_s);
        // The label of the other costs is cut to 23 characters in the summary, and its amount is 2
        // entries times 5 = 10,00.
        QVERIFY(text.contains(u"Fahrkarten und Bewerbun:\r\n\\tab \r\n10,00"));
        QVERIFY(!text.contains(u"Testfirma"));
        QVERIFY(!text.contains(u"Alte Firma"));

        TaxCostList::Input other = taxInput();
        other.year = u"2011"_s;
        // The same totals object is passed again on purpose: a count of 1 after the earlier 2, and
        // then 0, shows that each call starts from zero and does not add to what it finds.
        QVERIFY(TaxCostList::rtfParts(other, FixedWidthMeasurer(), &totals).constFirst().contains(u"Alte Firma"));
        QCOMPARE(totals.entries, 1);
        other.year = u"2010"_s;
        TaxCostList::rtfParts(other, FixedWidthMeasurer(), &totals);
        QCOMPARE(totals.entries, 0);
        QCOMPARE(totals.sum(), qint64(0));
    }

    void pageBreaks_data()
    {
        QTest::addColumn<int>("entries");
        QTest::newRow("two") << 2;
        QTest::newRow("three") << 3;
        QTest::newRow("eight") << 8;
    }
    // Entries 1 and 2 share the first page with the head, every following page holds two (an
    // entry is some twenty lines: three do not fit on a sheet), the summary stands alone on the
    // last page; laid out, no entry runs over onto the next page.
    void pageBreaks()
    {
        QFETCH(int, entries);
        TaxCostList::Input in = taxInput();
        in.rows.clear();
        for (int i = 1; i <= entries; ++i)
            in.rows << cells({u"Firma "_s + QString::number(i), {}, {}, {}, {}, {}, {}, u"01.02.2012"_s, {}, u"1"_s, {}, {}});
        QTemporaryDir dir;
        const QString rtf = dir.filePath(u"liste.rtf"_s);
        const QString pdf = dir.filePath(u"liste.pdf"_s);
        // Real font widths are needed here because the lines are laid out on pages afterwards. The
        // totals are optional, and null leaves them out.
        const auto written = TaxCostList::write(rtf, in, FontTextMeasurer(u"arial"_s), nullptr);
        // error() is read only after a failure, as the message of QVERIFY2 may be evaluated on
        // success too, when there is no error to read.
        QVERIFY2(written, qPrintable(written ? QString() : fileErrorText(written.error())));
        QVERIFY(RtfPdfConverter::convertFile(rtf, pdf));
        const QStringList pages = pageTexts(pdf);
        // Two entries to a page, rounded up, plus the summary page: 2 entries give 2 pages, 3 give
        // 3 and 8 give 5.
        QCOMPARE(pages.size(), (entries + 1) / 2 + 1);
        for (int i = 1; i <= entries; ++i) {
            // Entries count from 1 and pages from 0, so entries 1 and 2 are on page 0 and entry 3
            // is on page 1. The page texts are searched without blanks, which is why "Firma 3" is
            // looked up as "Firma3".
            const QString page = pages.at((i - 1) / 2);
            // every line of the entry, down to its closing rule, on its page
            const qsizetype at = page.indexOf(u"Firma"_s + QString::number(i));
            QVERIFY2(at >= 0 && page.indexOf(QString(40, u'='), at) > at, qPrintable(page));
        }
        QVERIFY(pages.constLast().contains(u"ZusammenfassungBewerbungskosten2012"_s));
        QVERIFY(!pages.constLast().contains(u"Firma"_s));
    }

    // A tax year of 1 234 applications: the detail list goes into parts of 500 entries, each a
    // text the program reads and shows, every entry in one of them once, the summary of the
    // whole year at the end of the last; a shorter list later leaves no part of it behind.
    void longYearIsWrittenInPartsTheProgramShows()
    {
        TaxCostList::Input in = taxInput();
        // Without other costs each entry comes to 13,44, which the total at the end is based on.
        in.sonstige = u"0"_s;
        in.rows.clear();
        constexpr int entries = 1234;
        // The blank after the number ends it for the search below.
        for (int i = 0; i < entries; ++i)
            in.rows << cells({u"Firma %1 "_s.arg(i), {}, {}, {}, u"12345"_s, u"Musterstadt"_s, u"Hauptstraße 1"_s,
                              u"05.03.2012"_s, u"Koch"_s, {}, u"2,00"_s, {}});
        QTemporaryDir dir;
        const QString path = dir.filePath(u"KostenerstattungFinanzamt_Erika.rtf"_s);
        TaxCostList::Totals totals;
        const Expected<QStringList, WriteError> written = TaxCostList::write(path, in, FixedWidthMeasurer(), &totals);
        QVERIFY(written);
        // The first part keeps the path that was asked for; later parts get _Teil2, _Teil3 before
        // the extension. 1 234 entries make parts of 500, 500 and 234.
        const QStringList expected = {path, dir.filePath(u"KostenerstattungFinanzamt_Erika_Teil2.rtf"_s),
                                      dir.filePath(u"KostenerstattungFinanzamt_Erika_Teil3.rtf"_s)};
        QCOMPARE(*written, expected);
        QCOMPARE(totals.entries, entries);
        // One counter per entry, indexed by the number in the employer's name, 0 to 1233. A lost
        // entry would leave 0 and one written into two parts would give 2, so the comparison with
        // all ones finds both.
        QList<int> seen(entries, 0);
        for (qsizetype part = 0; part < expected.size(); ++part) {
            RichDocument doc;
            const RichTextDone shown = doc.load(expected.at(part));
            QVERIFY2(shown, qPrintable(richTextErrorText(shown)));
            const QString text = doc.body()->toPlainText();
            QVERIFY(text.contains(u"Bewerbungskosten Detailliste 2012, Teil %1 von 3"_s.arg(part + 1)));
            // Part numbers count from 0 here, so 2 is the third and last part, the one place where
            // the summary may stand.
            QCOMPARE(text.contains(u"Zusammenfassung Bewerbungskosten 2012"_s), part == 2);
            const QRegularExpression employer(u"Firma (\\d+) "_s);
            for (auto it = employer.globalMatch(text); it.hasNext();)
                ++seen[it.next().captured(1).toInt()];
        }
        QCOMPARE(seen, QList<int>(entries, 1));
        // 1 234 times 3 + 3 + 3,44 + 2 + 2,00 of travel: 16 584,96.
        QCOMPARE(CostAmount::text(totals.sum()), u"16584,96"_s);

        // Three entries fit into one part. Writing to the same path must then also delete the
        // second and third part of the longer list, or they would pass for parts of the new one.
        in.rows.resize(3);
        const Expected<QStringList, WriteError> shorter = TaxCostList::write(path, in, FixedWidthMeasurer(), &totals);
        QVERIFY(shorter);
        QCOMPARE(*shorter, QStringList{path});
        QVERIFY(!QFile::exists(expected.at(1)));
        QVERIFY(!QFile::exists(expected.at(2)));
    }

    void missingTravel_data()
    {
        QTest::addColumn<QList<Cells>>("rows");
        QTest::addColumn<int>("expected");
        QTest::newRow("km only is complete") << QList<Cells>{cells({u"AB"_s, {}, {}, {}, {}, {}, {}, {}, {}, u"4"_s, {}, {}})}
                                             << -1;
        // The result is the index in the whole table, counted from 0 and including the rows passed
        // over. The empty row has no travel costs either but is skipped for want of an employer,
        // so the answer is 1.
        QTest::newRow("neither, after an empty employer")
            << QList<Cells>{Cells{}, cells({u"AB"_s, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}})} << 1;
        // An employer of a single letter is passed over like an empty one, so its lack of travel
        // costs is not reported.
        QTest::newRow("one-letter employer") << QList<Cells>{cells({u"A"_s, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}})}
                                             << -1;
    }
    void missingTravel()
    {
        QFETCH(QList<Cells>, rows);
        QFETCH(int, expected);
        QCOMPARE(TaxCostList::rowLackingTravel(rows), expected);
    }

    void agencyRows_data()
    {
        QTest::addColumn<bool>("partial");
        QTest::addColumn<QList<int>>("expected");
        // Rows 2 (test send) and 4 (empty) are left out; row 3 of 2011 stays, as this list is not
        // limited to a tax year.
        QTest::newRow("complete: no test send, no 2011 skipped") << false << QList<int>{0, 1, 3};
        // Row 1 already carries its mark in the agency column and drops out.
        QTest::newRow("only new rows") << true << QList<int>{0, 3};
    }
    void agencyRows()
    {
        QFETCH(bool, partial);
        QFETCH(QList<int>, expected);
        QCOMPARE(JobAgencyList::selectedRows(smallTable(), partial), expected);
    }

    // Rows are marked only once the list is on disk; a partial list right after takes none.
    void agencyMarksAfterWriting()
    {
        ApplicationTable table;
        table.setAllCells(smallTable());
        JobAgencyList::Input in;
        in.partial = true;
        QTemporaryDir dir;
        // Starts at -1, so that the 0 expected after the refused write proves that output() set
        // it.
        int listed = -1;
        // The folder "fehlt" is never created, so the file cannot be written. The rows come from
        // the table, as in.rows stays empty.
        const FileWritten refused = JobAgencyList::output(table, dir.filePath(u"fehlt/liste.rtf"_s), in, FixedWidthMeasurer(),
                                                          &listed);
        QVERIFY(!refused);
        QVERIFY(!fileErrorText(refused.error()).isEmpty());
        QCOMPARE(listed, 0);
        QCOMPARE(table.text(0, Spalte::SpalteArbeitsagentur), QString());

        const QString path = dir.filePath(u"liste.rtf"_s);
        QVERIFY(JobAgencyList::output(table, path, in, FixedWidthMeasurer(), &listed));
        // Rows 0 and 3 are new. Row 1 was listed before, and the test send is neither counted nor
        // marked.
        QCOMPARE(listed, 2);
        QCOMPARE(table.text(0, Spalte::SpalteArbeitsagentur), JobAgencyList::kListed);
        QCOMPARE(table.text(3, Spalte::SpalteArbeitsagentur), JobAgencyList::kListed);
        QCOMPARE(table.text(2, Spalte::SpalteArbeitsagentur), QString()); // the test send

        // The table now has marks on rows 0, 1 and 3, so nothing is left to list. That still
        // counts as a successful write, with a count of 0.
        QVERIFY(JobAgencyList::output(table, path, in, FixedWidthMeasurer(), &listed));
        QCOMPARE(listed, 0);
    }

    // Both lists for the small table, byte for byte; the job agency's in landscape.
    void goldenLists()
    {
        QTemporaryDir dir;
        const QString tax = dir.filePath(u"KostenerstattungFinanzamt.rtf"_s);
        const auto taxWritten = TaxCostList::write(tax, taxInput(), FixedWidthMeasurer(), nullptr);
        QVERIFY2(taxWritten, qPrintable(taxWritten ? QString() : fileErrorText(taxWritten.error())));
        compareGolden(tax, u"management/KostenerstattungFinanzamt.rtf"_s);

        JobAgencyList::Input in;
        in.rows = smallTable();
        in.Vorname = u"Thomas"_s;
        in.NName = u"Mustermann"_s;
        in.kundennummer = u"123D456789"_s;
        const QString agency = dir.filePath(u"KostenerstattungArbeitsagentur.rtf"_s);
        const FileWritten agencyWritten = JobAgencyList::write(agency, in, FixedWidthMeasurer());
        QVERIFY2(agencyWritten, qPrintable(agencyWritten ? QString() : fileErrorText(agencyWritten.error())));
        compareGolden(agency, u"management/KostenerstattungArbeitsagentur.rtf"_s);

        const QString pdf = dir.filePath(u"agentur.pdf"_s);
        QVERIFY(RtfPdfConverter::convertFile(agency, pdf));
        // pdfinfo gives the width first, in points: 842 x 595 is A4 lying on its side and 595 x
        // 842 is A4 upright.
        QVERIFY2(pageSize(pdf).startsWith(u"842 x 595"), qPrintable(pageSize(pdf)));
        const QString taxPdf = dir.filePath(u"finanzamt.pdf"_s);
        QVERIFY(RtfPdfConverter::convertFile(tax, taxPdf));
        QVERIFY2(pageSize(taxPdf).startsWith(u"595 x 842"), qPrintable(pageSize(taxPdf)));
    }

    // Word processors show the lists as the program does: the job agency's header line puts
    // first name and customer number where our PDF does, and the tax office's grey band is as
    // wide as ours.
    void listsInWordProcessors()
    {
        const QString soffice = QStandardPaths::findExecutable(u"soffice"_s);
        if (soffice.isEmpty())
            QSKIP("LibreOffice (soffice) is not installed");
        // Both programs lay out with a real font, so the lists have to be measured with one as
        // well.
        const FontTextMeasurer arial(u"arial"_s);
        QTemporaryDir dir;
        JobAgencyList::Input agency;
        agency.rows = smallTable();
        agency.Vorname = u"Thomas"_s;
        agency.NName = u"Mustermann-Lüdenscheidt"_s;
        agency.kundennummer = u"123D456789"_s;
        const QStringList files = {dir.filePath(u"agentur.rtf"_s), dir.filePath(u"finanzamt.rtf"_s)};
        QVERIFY(JobAgencyList::write(files.at(0), agency, arial));
        QVERIFY(TaxCostList::write(files.at(1), taxInput(), arial, nullptr));
        // chopped(4) takes off ".rtf". The added "_ours" keeps this PDF apart from LibreOffice's,
        // which is read from the same folder as agentur.pdf or finanzamt.pdf.
        for (const QString &file : files)
            QVERIFY(RtfPdfConverter::convertFile(file, file.chopped(4) + u"_ours.pdf"));
        QVERIFY(libreOfficeConvertAll(soffice, files, u"pdf"_s, dir));

        const auto left = [](const QString &pdf, const QString &start) {
            // Gives the left edge, in points, of the first text on page one that begins with the
            // given words. value(0) yields an empty list if there is no page, and the result is
            // then -1, which the check for ours > 0 refuses.
            const QList<QList<TextRun>> pages = textRuns(pdf);
            for (const TextRun &run : pages.value(0)) {
                if (run.text.trimmed().startsWith(start))
                    return run.box.left();
            }
            return -1.0;
        };
        for (const QString &start : {u"Vorname:"_s, u"Kundennummer:"_s}) {
            const double ours = left(dir.filePath(u"agentur_ours.pdf"_s), start);
            const double theirs = left(dir.filePath(u"agentur.pdf"_s), start);
            // 3 points are about 1 mm.
            QVERIFY2(ours > 0 && std::abs(ours - theirs) < 3,
                     qPrintable(start + u" ours at %1 pt, LibreOffice's at %2 pt"_s.arg(ours).arg(theirs)));
        }

        // The band: the widest run of its grey in a row of the first page, in pixels at 30 dpi.
        const auto band = [](const QString &pdf) {
            // At 30 dpi an A4 page is about 248 pixels wide. A PDF without pages gives a null
            // image of size 0, so the loops do not run and the width stays 0.
            const QImage page = pageImages(pdf, 30).value(0);
            int widest = 0;
            for (int y = 0; y < page.height(); ++y) {
                int run = 0;
                for (int x = 0; x < page.width(); ++x) {
                    // The run grows with each pixel close to the grey and falls back to 0 at any
                    // other: 3 grey, 1 white and 5 grey pixels give 5. The tolerance of 16 admits
                    // slight shifts in colour from rendering.
                    run = colourDistance(page.pixelColor(x, y), QColor(196, 196, 196)) < 16 ? run + 1 : 0;
                    widest = std::max(widest, run);
                }
            }
            return widest;
        };
        const int ours = band(dir.filePath(u"finanzamt_ours.pdf"_s));
        const int theirs = band(dir.filePath(u"finanzamt.pdf"_s));
        // The minimum of 100 pixels, about 85 mm, makes sure that a band was found at all; two
        // missing bands would otherwise agree at 0. The 2 pixels allowed are about 1,7 mm.
        QVERIFY2(ours > 100 && std::abs(ours - theirs) <= 2, qPrintable(u"ours %1, LibreOffice's %2"_s.arg(ours).arg(theirs)));
    }
};

// Creates main() with the application object and runs the test slots. As the class is declared in
// a .cpp file, its generated meta-object code is included after it; without the include the
// program would not link.
QTEST_MAIN(TestCostLists)
#include "tst_costlists.moc"
