/*
 * Checks the table of applications in memory, its tab-separated Windows-1252 file format and its
 * reminder dates, without touching a disk. Rows are built as arrays of cells or as raw bytes,
 * passed through the table or the file functions, and compared as short joined strings. Column
 * numbers count from 1 in the table's calls but from 0 in a cell array and in the model's header,
 * so direct cell access subtracts one. A fixed day is passed in wherever a date matters, and the
 * test functions share no other state: each builds its own table.
 */
#include "management/ApplicationTable.h"
#include "management/ApplicationTableFile.h"
#include "record/Cp1252Codec.h"
#include "session/ApplicationLog.h"

#include <QColor>
#include <QSignalSpy>
#include <QTest>

using namespace kd;
using namespace Qt::StringLiterals;

namespace {

using Cells = ApplicationTable::Cells;
// The code under test gets this day as an argument, so no result depends on the clock. The
// expected dates are counted from it: 20 days later is 30.03.2026, 7 days later 17.03.2026.
const QDate kToday(2026, 3, 10);

// A row from "column=value" pairs.
Cells row(std::initializer_list<std::pair<int, QString>> values)
{
    // Columns that are not named stay empty strings, so a comparison of whole rows also proves
    // that nothing else was written.
    Cells cells;
    // The column numbers start at 1 and the array at 0: column 5 goes to index 4. A column 0 would
    // wrap to a huge index, and a column given twice keeps its last text.
    for (const auto &[spalte, text] : values)
        cells[size_t(spalte - 1)] = text;
    return cells;
}

// Employer (column 5) of every row, "-" for an empty one: the shape of a table at a glance.
QString employers(const ApplicationTable &table)
{
    QStringList out;
    for (int r = 0; r < table.rows(); ++r) {
        const QString employer = table.text(r, Spalte::SpalteArbeitgeber);
        // The placeholder keeps an empty row visible after the join: a row with employer A and an
        // empty one give "A -", so the number of rows is compared as well.
        out << (employer.isEmpty() ? u"-"_s : employer);
    }
    return out.join(u' ');
}

// Every field the append copies gets a value here. Tests that need another job or a data file
// overwrite those fields afterwards; the data file is empty until then.
ApplicationLogEntry entry(const QString &employer, const QString &postcodeTown = u"12345 Musterstadt"_s)
{
    ApplicationLogEntry e;
    e.jobTitle = u"Koch"_s;
    e.employer = employer;
    e.department = u"Küche"_s;
    e.salutationWord = u"Frau"_s;
    e.contactName = u"Meier"_s;
    e.postcodeAndTown = postcodeTown;
    e.street = u"Hauptstraße 1"_s;
    return e;
}

} // namespace

// Qt Test runs each private slot as a test and calls a slot named with "_data" first, to fill the
// rows for the slot of the same name. That slot then runs once per row, so a table built inside it
// starts fresh each time.
class TestApplicationTable : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Which row an application lands in, and that the table always ends with an empty row. An
    // application is its data file, its job and its employer: its own row is updated in place,
    // another application (another job to the employer, another applicant's data file) gets a
    // row of its own.
    void appendChoosesTheRow_data()
    {
        // QFETCH finds these columns by name and type, so a renamed or retyped column must be
        // changed in the test slot too.
        QTest::addColumn<QList<Cells>>("before");
        QTest::addColumn<QString>("employer");
        QTest::addColumn<QString>("job");
        QTest::addColumn<QString>("dataFile");
        QTest::addColumn<QString>("after");
        // Index of the row that must hold the application afterwards, counted from 0; -1 means
        // that no row is written.
        QTest::addColumn<int>("target");

        const QString katrin = u"/home/anna/Bewerbungen/Bewerbungsdaten Katrin.kvf"_s;
        const QString jonas = u"/home/anna/Bewerbungen/Bewerbungsdaten Jonas.kvf"_s;
        const Cells a = row({{Spalte::SpalteArbeitgeber, u"A"_s}, {Spalte::SpalteBewerbungAls, u"Koch"_s}});
        const Cells b = row({{Spalte::SpalteArbeitgeber, u"B"_s}, {Spalte::SpalteBewerbungAls, u"Koch"_s}});
        // Differs from the row above it only in the data file, so the cases that use it show the
        // effect of that one cell.
        const Cells aKatrin = row({{Spalte::SpalteArbeitgeber, u"A"_s}, {Spalte::SpalteBewerbungAls, u"Koch"_s},
                                   {Spalte::Datendatei, katrin}});
        const Cells empty;
        const QString koch = u"Koch"_s;
        // The application takes row 0 and an empty row is added behind it, which gives "C -".
        QTest::newRow("no rows") << QList<Cells>{} << u"C"_s << koch << QString() << u"C -"_s << 0;
        QTest::newRow("new employer fills the empty last row")
            << QList<Cells>{a, empty} << u"C"_s << koch << QString() << u"A C -"_s << 1;
        QTest::newRow("same application updated in place")
            << QList<Cells>{a, b, empty} << u"A"_s << koch << QString() << u"A B -"_s << 0;
        QTest::newRow("same data file updated in place")
            << QList<Cells>{aKatrin, b, empty} << u"A"_s << koch << katrin << u"A B -"_s << 0;
        // Row 0 matches in employer but not in job. The application takes the empty row 2, and a
        // new empty row follows as row 3.
        QTest::newRow("another job to the employer: a row of its own")
            << QList<Cells>{a, b, empty} << u"A"_s << u"Kellner"_s << QString() << u"A B A -"_s << 2;
        QTest::newRow("another applicant to the employer: a row of its own")
            << QList<Cells>{aKatrin, b, empty} << u"A"_s << koch << jonas << u"A B A -"_s << 2;
        // An empty data file is a value like any other in the comparison, not a wildcard: it does
        // not match Katrin's path, and the next case shows the same the other way round.
        QTest::newRow("a row without data file is not a saved application's")
            << QList<Cells>{a, empty} << u"A"_s << koch << katrin << u"A A -"_s << 1;
        QTest::newRow("a saved application's row is not one without data file")
            << QList<Cells>{aKatrin, empty} << u"A"_s << koch << QString() << u"A A -"_s << 1;
        QTest::newRow("comparison is case-sensitive")
            << QList<Cells>{a, empty} << u"a"_s << koch << QString() << u"A a -"_s << 1;
        // With no empty row at the end, row 0 is not updated although it matches. The application
        // is written to a new row 2, and the loop at the end of the test checks that row 0 kept
        // its cells.
        QTest::newRow("last row used: new row even for a known application")
            << QList<Cells>{a, b} << u"A"_s << koch << QString() << u"A B A -"_s << 2;
        // The matching row 1 wins over the empty row 0, so the search for a match must not stop at
        // the first gap.
        QTest::newRow("a gap before the application's row stays")
            << QList<Cells>{empty, a, empty} << u"A"_s << koch << QString() << u"- A -"_s << 1;
        // The first empty row is taken, not the last: C goes to row 1, and row 3 remains the empty
        // end.
        QTest::newRow("a gap takes a new application")
            << QList<Cells>{a, empty, b, empty} << u"C"_s << koch << QString() << u"A C B -"_s << 1;
        // Two empty rows are left after row 0 is filled, so no further one is appended.
        QTest::newRow("three starting rows")
            << QList<Cells>{empty, empty, empty} << u"C"_s << koch << QString() << u"C - -"_s << 0;
        // The missing employer stops the write but not the step that gives the table its empty
        // last row.
        QTest::newRow("no employer: an empty row is appended, nothing written")
            << QList<Cells>{a} << QString() << koch << QString() << u"A -"_s << -1;
    }
    void appendChoosesTheRow()
    {
        QFETCH(QList<Cells>, before);
        QFETCH(QString, employer);
        QFETCH(QString, job);
        QFETCH(QString, dataFile);
        QFETCH(QString, after);
        QFETCH(int, target);
        ApplicationTable table;
        table.setAllCells(before);
        ApplicationLogEntry e = entry(employer);
        e.jobTitle = job;
        e.dataFile = dataFile;
        // The interval of 20 days gives the follow-up date 30.03.2026 checked below.
        table.BewerbungsZeileAnfuegen(e, kToday, 20);
        QCOMPARE(employers(table), after);
        // Without a target there is no row to look into, and an index of -1 must not reach the
        // table.
        if (target >= 0) {
            QCOMPARE(table.text(target, Spalte::SpalteBeworbenAm), u"10.03.2026"_s);
            // This holds for the rows updated in place too, because none of the starting rows has
            // a follow-up date; one that is already there would be kept.
            QCOMPARE(table.text(target, Spalte::SpalteTerminNachfrage), u"30.03.2026"_s);
            QCOMPARE(table.text(target, Spalte::SpalteBewerbungAls), job);
            QCOMPARE(table.text(target, Spalte::Datendatei), dataFile);
        }
        // Whatever the row, the others keep their applications.
        for (int r = 0; r < before.size(); ++r) {
            // Compares all cells of the row, not just the employer. A target behind the old rows,
            // such as 2 after {a, b}, leaves every old row to be checked.
            if (r != target)
                QCOMPARE(table.cells(r), before.at(r));
        }
    }

    void appendWritesTheCellsAndKeepsTheUsersOwn()
    {
        ApplicationTable table;
        const QString dataFile = u"/home/anna/Bewerbungsdaten Muster.kvf"_s;
        // Data file, job and employer equal those of the entry below, so this row is updated in
        // place. The other cells differ from what an append would write, which makes a lost value
        // show up.
        Cells known = row({{Spalte::SpalteArbeitgeber, u"Muster GmbH"_s},
                           {Spalte::SpalteBewerbungAls, u"Koch"_s},
                           {Spalte::Datendatei, dataFile},
                           {Spalte::Marke, u">>"_s},
                           {Spalte::SpalteTerminNachfrage, u"01.02.2026"_s},
                           {Spalte::SpalteNachfrageErledigt, u"03.02.2026"_s},
                           {Spalte::SpalteFahrtstrecke, u"12"_s},
                           {Spalte::SpalteStatusBewerbung, u"Zwischenbescheid"_s},
                           {Spalte::SpalteStatusDatum, u"05.02.2026"_s}});
        table.setAllCells({known, Cells{}});
        // The postcode carries a country prefix, so the append has to split it as a whole:
        // "A-1234" for one column and "Musterdorf" for the other.
        ApplicationLogEntry e = entry(u"Muster GmbH"_s, u"A-1234 Musterdorf"_s);
        e.dataFile = dataFile;
        // Twenty days would give 30.03.2026, but the row already has a follow-up date, and
        // 01.02.2026 must survive.
        table.BewerbungsZeileAnfuegen(e, kToday, 20);
        const Cells expected = row({{Spalte::Datendatei, dataFile},
                                    {Spalte::SpalteBewerbungAls, u"Koch"_s},
                                    {Spalte::SpalteArbeitgeber, u"Muster GmbH"_s},
                                    {Spalte::SpalteAbteilung, u"Küche"_s},
                                    {Spalte::SpalteAnrede, u"Frau"_s},
                                    {Spalte::SpalteAnsprechpartner, u"Meier"_s},
                                    {Spalte::SpaltePLZ, u"A-1234"_s},
                                    {Spalte::SpalteOrt, u"Musterdorf"_s},
                                    {Spalte::SpalteStrasse, u"Hauptstraße 1"_s},
                                    {Spalte::SpalteBeworbenAm, u"10.03.2026"_s},
                                    // kept: the first follow-up date, the user's columns, the status
                                    {Spalte::Marke, u">>"_s},
                                    {Spalte::SpalteTerminNachfrage, u"01.02.2026"_s},
                                    {Spalte::SpalteNachfrageErledigt, u"03.02.2026"_s},
                                    {Spalte::SpalteFahrtstrecke, u"12"_s},
                                    {Spalte::SpalteStatusBewerbung, u"Zwischenbescheid"_s},
                                    {Spalte::SpalteStatusDatum, u"05.02.2026"_s}});
        QCOMPARE(table.cells(0), expected);

        // A test send, in pupil mode for an internship, without a reminder interval.
        ApplicationTable fresh;
        // The entry is reused with its employer and data file; the new table has no rows, so it
        // lands in row 0.
        e.testSend = true;
        e.SchuelerversionFlag = 1;
        e.PraktikumFlag = 1;
        // No interval means no follow-up date: the cell stays empty instead of getting the day
        // itself.
        fresh.BewerbungsZeileAnfuegen(e, kToday, std::nullopt);
        QCOMPARE(fresh.text(0, Spalte::SpalteBeworbenAm), u"nur Testmail"_s);
        QCOMPARE(fresh.text(0, Spalte::SpalteTerminNachfrage), QString());
        // In pupil mode this column holds a number instead of a date: 2 with the internship flag
        // set, 1 without it, as the second append shows.
        QCOMPARE(fresh.text(0, Spalte::SpalteStatusDatum), u"2"_s);
        QCOMPARE(fresh.text(0, Spalte::SpalteStatusBewerbung), u"offen"_s);
        e.PraktikumFlag = 0;
        // The new employer is what makes the next append open row 1. With the old one, job and
        // data file would match too and row 0 would be updated in place.
        e.employer = u"Andere"_s;
        fresh.BewerbungsZeileAnfuegen(e, kToday, 7);
        QCOMPARE(fresh.text(1, Spalte::SpalteStatusDatum), u"1"_s);
        QCOMPARE(fresh.text(1, Spalte::SpalteTerminNachfrage), u"17.03.2026"_s);
    }

    void splitsPostcodeAndTown_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("postcode");
        QTest::addColumn<QString>("town");
        QTest::newRow("German") << u"12345 Musterstadt"_s << u"12345"_s << u"Musterstadt"_s;
        QTest::newRow("with country") << u"A-1234 Musterdorf"_s << u"A-1234"_s << u"Musterdorf"_s;
        QTest::newRow("town of two words") << u"12345 Neustadt am Rübenberge"_s << u"12345"_s
                                           << u"Neustadt am Rübenberge"_s;
        QTest::newRow("blanks around") << u"  12345   Musterstadt "_s << u"12345"_s << u"Musterstadt"_s;
        QTest::newRow("postcode only") << u"12345"_s << u"12345"_s << QString();
        // Only digits at the start count as a postcode; otherwise the whole text is the town and
        // nothing is cut off.
        QTest::newRow("town first") << u"Musterstadt 12345"_s << QString() << u"Musterstadt 12345"_s;
        QTest::newRow("town only") << u"Berlin"_s << QString() << u"Berlin"_s;
        QTest::newRow("empty") << QString() << QString() << QString();
        QTest::newRow("Munich") << u"80331 München"_s << u"80331"_s << u"München"_s;
        QTest::newRow("Vienna, four digits") << u"1010 Wien"_s << u"1010"_s << u"Wien"_s;
        QTest::newRow("country prefix D-") << u"D-80331 München"_s << u"D-80331"_s << u"München"_s;
        QTest::newRow("town alone stays the town") << u"München"_s << QString() << u"München"_s;
        // The end of the digits is enough to split here, so the blank is optional.
        QTest::newRow("no blank after the postcode") << u"80331München"_s << u"80331"_s << u"München"_s;
        QTest::newRow("house number is no postcode") << u"3 Linden"_s << QString() << u"3 Linden"_s;
        // A letter directly before a digit is no country prefix; the prefix in "D-80331" has a
        // dash between them.
        QTest::newRow("digits inside the first word") << u"A1 Siedlung"_s << QString() << u"A1 Siedlung"_s;
        QTest::newRow("three digits: neither") << u"123"_s << QString() << QString();
        QTest::newRow("two digits: the postcode") << u"12"_s << u"12"_s << QString();
        // A dash straight after the digits prevents the split, and the text stays whole as the
        // town.
        QTest::newRow("a dash after the digits") << u"12345-Musterstadt"_s << QString() << u"12345-Musterstadt"_s;
    }
    void splitsPostcodeAndTown()
    {
        QFETCH(QString, text);
        QFETCH(QString, postcode);
        QFETCH(QString, town);
        // The pair comes back as postcode first, town second. Both are strings, so a swap would
        // compile and show only in the comparisons below.
        const auto [p, t] = ApplicationTable::splitPostcodeTown(text);
        QCOMPARE(p, postcode);
        QCOMPARE(t, town);
    }

    void readsDamagedAndOldFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("expected"); // per row: columns 4, 5 and 19, "|"-joined

        // The header is taken from the format code itself and encoded as in the file, so the cases
        // follow any change to the captions.
        const QByteArray header = Cp1252Codec::encode(QString(ApplicationTableFile::headerLine(false) + u"\r\n"));
        const QByteArray pupilHeader = Cp1252Codec::encode(QString(ApplicationTableFile::headerLine(true) + u"\r\n"));
        // The line has 18 TABs for 19 columns: three before "Koch" put it in column 4, one more
        // puts "A" in column 5, and the remaining fourteen put "9" in column 19.
        const QByteArray full = "\t\t\tKoch\tA\t\t\t\t\t\t\t\t\t\t\t\t\t\t9\r\n";
        QTest::newRow("normal form") << full << QStringList{u"Koch|A|9"_s};
        QTest::newRow("header form") << QByteArray(header + full) << QStringList{u"Koch|A|9"_s};
        QTest::newRow("header written in pupil mode") << QByteArray(pupilHeader + full) << QStringList{u"Koch|A|9"_s};
        // The header's fourth caption is "Bewerbung als ", so finding that text in the first line
        // is not enough to take the line for a header and drop it.
        QTest::newRow("first row's job title contains the header's word")
            << QByteArray("\t\t\tBewerbung als Koch\tA\r\n") << QStringList{u"Bewerbung als Koch|A|"_s};
        // A header is skipped only as the first line. Here its captions are read as ordinary
        // cells, including the blank at the end of "Bewerbung als ".
        QTest::newRow("a header line further down is a row")
            << QByteArray(full + header) << QStringList{u"Koch|A|9"_s, u"Bewerbung als |Arbeitgeber|Status Datum"_s};
        QTest::newRow("only empty lines") << QByteArray("\r\n\r\n\n") << QStringList{};
        QTest::newRow("short line: missing cells empty") << QByteArray("\t\t\tKoch") << QStringList{u"Koch||"_s};
        // Cells after column 19 are cut off within their own line, and the next line starts again
        // at column 1.
        QTest::newRow("extra TABs are dropped, not shifted")
            << QByteArray("\t\t\tKoch\tA\t\t\t\t\t\t\t\t\t\t\t\t\t\t9\textra\tmore\r\n\t\t\tMaler\tB\r\n")
            << QStringList{u"Koch|A|9"_s, u"Maler|B|"_s};
        // Each of the two line ends works alone and in the same file, and the last line counts
        // without one.
        QTest::newRow("LF and CR line ends") << QByteArray("\t\t\tKoch\tA\n\t\t\tMaler\tB\r\t\t\tMaurer\tC")
                                              << QStringList{u"Koch|A|"_s, u"Maler|B|"_s, u"Maurer|C|"_s};
        // The c of "Bäcker" is written as \x63 because a hex escape takes every hex digit that
        // follows: \xe4c would be read as one number too large for a char.
        QTest::newRow("Windows-1252") << QByteArray("\t\t\tB\xe4\x63ker\tM\xfcller & S\xf6hne\r\n")
                                      << QStringList{u"Bäcker|Müller & Söhne|"_s};
    }
    void readsDamagedAndOldFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, expected);
        QStringList rows;
        for (const Cells &cells : ApplicationTableFile::parse(bytes))
            rows << cells[Spalte::SpalteBewerbungAls - 1] + u'|' + cells[Spalte::SpalteArbeitgeber - 1] + u'|'
                    + cells[Spalte::SpalteStatusDatum - 1];
        // The lists are compared whole, so a row too many or too few fails as well as a wrong
        // cell.
        QCOMPARE(rows, expected);
    }

    // A row read from a line that lacks cells, or has too many, is edited in any column and
    // written back with all its columns in place.
    void readLinesAreEditedInPlace_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<int>("spalte");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected"); // columns 2, 4, 5 and 19, "|"-joined
        // The line ends at column 4 and the edit goes to column 19, so columns 5 to 18 have to be
        // filled in as empty cells.
        QTest::newRow("short line, beyond its end") << QByteArray("\t\t\tKoch") << Spalte::SpalteStatusDatum << u"9"_s
                                                  << QStringList{u"|Koch||9"_s};
        QTest::newRow("short line, its last cell") << QByteArray("\t\t\tKoch") << Spalte::SpalteBewerbungAls << u"Maler"_s
                                                 << QStringList{u"|Maler||"_s};
        QTest::newRow("short line, the first cell") << QByteArray("\t\t\tKoch") << Spalte::Marke << u">>"_s
                                                  << QStringList{u">>|Koch||"_s};
        // The new text must replace the 9 in column 19 and not land behind the extra cells, which
        // are gone once the line is written.
        QTest::newRow("long line, its last column")
            << QByteArray("\t\t\tKoch\tA\t\t\t\t\t\t\t\t\t\t\t\t\t\t9\textra\tmore") << Spalte::SpalteStatusDatum
            << u"10"_s << QStringList{u"|Koch|A|10"_s};
        QTest::newRow("a cell emptied") << QByteArray("\t\t\tKoch\tA") << Spalte::SpalteArbeitgeber << QString()
                                        << QStringList{u"|Koch||"_s};
    }
    void readLinesAreEditedInPlace()
    {
        QFETCH(QByteArray, line);
        QFETCH(int, spalte);
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        ApplicationTable table;
        // This path hands the lines to the table as lines and takes them back the same way, so it
        // covers the edit of a line as it was read; the other tests fill the table with cell
        // arrays.
        table.setLines(ApplicationTableFile::parseLines(line));
        table.setText(0, spalte, text);
        const QByteArray bytes = ApplicationTableFile::formatLines(table.lines(), false);
        // One row of 19 columns has exactly 18 TABs. The count works only because no header line
        // is asked for above.
        QCOMPARE(bytes.count('\t'), 18);
        QStringList rows;
        for (const Cells &cells : ApplicationTableFile::parse(bytes))
            rows << QStringList{cells[Spalte::Marke - 1], cells[Spalte::SpalteBewerbungAls - 1],
                                cells[Spalte::SpalteArbeitgeber - 1], cells[Spalte::SpalteStatusDatum - 1]}
                        .join(u'|');
        QCOMPARE(rows, expected);
    }

    // A TAB or line break typed or pasted into a cell never shifts the columns of the file.
    void cellsKeepTheirColumnsOnDisk()
    {
        ApplicationTable table;
        table.setAllCells({Cells{}, Cells{}});
        // Goes through the model's own edit call, while the next line uses the direct setter; both
        // texts contain characters that would break the file.
        QVERIFY(table.setData(table.cellIndex(0, Spalte::SpalteBewerbungAls), u"Koch\tund\r\nKellner"_s));
        table.setText(1, Spalte::SpalteStatusDatum, u"a\nb"_s);
        // This row never enters a table, so its TAB can only be replaced while the file is
        // formatted.
        Cells pasted;
        pasted[Spalte::SpalteArbeitgeber - 1] = u"X\tY"_s;
        const QByteArray bytes = ApplicationTableFile::format({table.cells(0), table.cells(1), pasted}, false);
        const QList<QByteArray> lines = bytes.split('\n');
        // A line feed left inside a cell would add a part here: three rows give three parts and an
        // empty one after the last line end.
        QCOMPARE(lines.size(), 4); // three lines and the end
        for (int i = 0; i < 3; ++i) {
            QVERIFY(lines.at(i).endsWith('\r'));
            QCOMPARE(lines.at(i).count('\t'), 18);
        }
        const QList<Cells> back = ApplicationTableFile::parse(bytes);
        // Each TAB, CR and LF becomes one blank, so the CR LF pair leaves two blanks before
        // "Kellner".
        QCOMPARE(back.at(0)[Spalte::SpalteBewerbungAls - 1], u"Koch und  Kellner"_s);
        QCOMPARE(back.at(1)[Spalte::SpalteStatusDatum - 1], u"a b"_s);
        QCOMPARE(back.at(2)[Spalte::SpalteArbeitgeber - 1], u"X Y"_s);
        const QByteArray header = Cp1252Codec::encode(QString(ApplicationTableFile::headerLine(false) + u"\r\n"));
        QVERIFY(ApplicationTableFile::format(back, true).startsWith(header));
    }

    void reminderRule_data()
    {
        QTest::addColumn<QString>("beworbenAm");
        QTest::addColumn<QString>("termin");
        QTest::addColumn<QString>("erledigt");
        QTest::addColumn<bool>("due");
        // The day itself already counts as due; the case "tomorrow" is the other side of the
        // limit.
        QTest::newRow("today") << u"01.03.2026"_s << u"10.03.2026"_s << QString() << true;
        QTest::newRow("yesterday") << u"01.03.2026"_s << u"09.03.2026"_s << QString() << true;
        QTest::newRow("one-digit day and month") << u"01.03.2026"_s << u"9.3.2026"_s << QString() << true;
        QTest::newRow("tomorrow") << u"01.03.2026"_s << u"11.03.2026"_s << QString() << false;
        QTest::newRow("no date") << u"01.03.2026"_s << QString() << QString() << false;
        QTest::newRow("done") << u"01.03.2026"_s << u"01.03.2026"_s << u"05.03.2026"_s << false;
        // The cell is not read as a date: whatever text it holds, the follow-up counts as done.
        QTest::newRow("done, any text") << u"01.03.2026"_s << u"01.03.2026"_s << u"ja"_s << false;
        // A text that is no date makes the row due, whereas an empty cell, two cases above the
        // done ones, does not. The same goes for a day that does not exist, such as 31.02.2026.
        QTest::newRow("unreadable date") << u"01.03.2026"_s << u"bald"_s << QString() << true;
        QTest::newRow("impossible date") << u"01.03.2026"_s << u"31.02.2026"_s << QString() << true;
        QTest::newRow("unreadable date, done") << u"01.03.2026"_s << u"bald"_s << u"05.03.2026"_s << false;
        // The follow-up date has passed, yet the row is not due: the text in the applied-on
        // column, the one an append writes for a test send, rules it out.
        QTest::newRow("test send") << u"nur Testmail"_s << u"01.01.2026"_s << QString() << false;
    }
    void reminderRule()
    {
        QFETCH(QString, beworbenAm);
        QFETCH(QString, termin);
        QFETCH(QString, erledigt);
        QFETCH(bool, due);
        const Cells cells = row({{Spalte::SpalteBeworbenAm, beworbenAm},
                                 {Spalte::SpalteTerminNachfrage, termin},
                                 {Spalte::SpalteNachfrageErledigt, erledigt}});
        QCOMPARE(ApplicationTable::isDue(cells, kToday), due);
    }

    // The table's dates: day and month of one or two digits, a year of four or two, apart by
    // points; blanks around are no part of it. Anything else is no date.
    void dateForms_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("date");
        QTest::newRow("full") << u"09.03.2026"_s << QDate(2026, 3, 9);
        QTest::newRow("one-digit day and month") << u"9.3.2026"_s << QDate(2026, 3, 9);
        // Two digits are taken as a year of this century: 26 gives 2026.
        QTest::newRow("two-digit year") << u"09.03.26"_s << QDate(2026, 3, 9);
        QTest::newRow("blanks around") << u" 9.03.2026\t"_s << QDate(2026, 3, 9);
        QTest::newRow("leap day") << u"29.2.2028"_s << QDate(2028, 2, 29);
        QTest::newRow("impossible day") << u"31.02.2026"_s << QDate();
        QTest::newRow("three-digit year") << u"09.03.202"_s << QDate();
        QTest::newRow("five-digit year") << u"09.03.20260"_s << QDate();
        QTest::newRow("three-digit day") << u"009.03.2026"_s << QDate();
        QTest::newRow("no day") << u".03.2026"_s << QDate();
        QTest::newRow("no year") << u"09.03."_s << QDate();
        QTest::newRow("two parts") << u"09.2026"_s << QDate();
        QTest::newRow("four parts") << u"9.3.20.26"_s << QDate();
        QTest::newRow("dashes") << u"09-03-2026"_s << QDate();
        QTest::newRow("blank inside") << u"09. 03.2026"_s << QDate();
        // Qt's own number conversion accepts a leading plus sign, so each part has to be checked
        // for plain digits before it is converted.
        QTest::newRow("sign") << u"+9.3.2026"_s << QDate();
        // These are the Arabic-Indic digits 9 and 3. Unicode classes them as decimal digits, so a
        // general digit test would let them through; only 0 to 9 are allowed.
        QTest::newRow("other digits") << u"\u0669.\u0663.2026"_s << QDate();
        QTest::newRow("word") << u"bald"_s << QDate();
        QTest::newRow("empty") << QString() << QDate();
    }
    void dateForms()
    {
        QFETCH(QString, text);
        QFETCH(QDate, date);
        // "No date" becomes an invalid QDate, and two invalid ones compare equal, so one column
        // can describe both outcomes.
        QCOMPARE(ApplicationTable::readDate(text).value_or(QDate()), date);
    }

    // The reminder marks due rows and takes the marks of the others; editing the follow-up
    // column takes a row's mark at once.
    void reminderMarksRows()
    {
        ApplicationTable table;
        const Cells due = row({{Spalte::SpalteArbeitgeber, u"A"_s}, {Spalte::SpalteTerminNachfrage, u"01.03.2026"_s}});
        const Cells later = row({{Spalte::SpalteArbeitgeber, u"B"_s}, {Spalte::SpalteTerminNachfrage, u"01.04.2026"_s}});
        table.setAllCells({due, later, due});
        // The result is the number of due rows: rows 0 and 2 with 01.03.2026, but not row 1 with
        // 01.04.2026.
        QCOMPARE(table.Nachfrageerinnerung(kToday), 2);
        QCOMPARE(table.text(0, Spalte::Marke), u">>"_s);
        QCOMPARE(table.text(1, Spalte::Marke), QString());
        for (const int spalte : {Spalte::Marke, Spalte::SpalteTerminNachfrage, Spalte::SpalteNachfrageErledigt}) {
            QVERIFY(table.isMarkedRed(0, spalte));
            QVERIFY(!table.isMarkedRed(1, spalte));
        }
        // The view gets its colour through this role, so it must agree with the row state checked
        // above.
        QCOMPARE(table.data(table.cellIndex(0, Spalte::SpalteTerminNachfrage), Qt::BackgroundRole).value<QColor>(),
                 QColor(255, 0, 0));

        // Filling in the done column drops the mark without another reminder run.
        table.setData(table.cellIndex(2, Spalte::SpalteNachfrageErledigt), u"10.03.2026"_s);
        QCOMPARE(table.text(2, Spalte::Marke), QString());
        QVERIFY(!table.isMarkedRed(2, Spalte::SpalteTerminNachfrage));

        // A follow-up date moved into the future: the row is no longer marked at the next run.
        table.setText(0, Spalte::SpalteTerminNachfrage, u"01.05.2026"_s);
        // Nothing is due any more: rows 0 and 1 have dates in the future and row 2 is done. The
        // run must also clear the mark it set on row 0 before.
        QCOMPARE(table.Nachfrageerinnerung(kToday), 0);
        QCOMPARE(table.text(0, Spalte::Marke), QString());
        QVERIFY(!table.isMarkedRed(0, Spalte::SpalteTerminNachfrage));
    }

    void rowsAreAddedDeletedAndCleared()
    {
        ApplicationTable table;
        // The call returns the index of the new row, which the loop below uses to fill it.
        QCOMPARE(table.appendEmptyRow(), 0);
        QCOMPARE(table.text(0, Spalte::SpalteStatusBewerbung), u"offen"_s);
        for (const QString &e : {u"A"_s, u"B"_s, u"C"_s, u"D"_s})
            table.setText(table.appendEmptyRow(), Spalte::SpalteArbeitgeber, e);
        // The numbers mean the rows before any removal: 1 is A and 3 is C, and the repeated 3 must
        // not take D as well once the rows have moved up.
        table.removeRowNumbers({3, 1, 3});
        QCOMPARE(employers(table), u"- B D"_s);
        table.clearAll();
        // Clearing leaves two rows, and their status is empty, unlike the "offen" of a row added
        // by appendEmptyRow.
        QCOMPARE(table.rows(), 2);
        QCOMPARE(table.text(0, Spalte::SpalteStatusBewerbung), QString());

        table.setPupilMode(true);
        // Pupil mode blanks the caption of this column only for display; the column keeps its
        // place, so the last caption is still found at its usual section.
        QCOMPARE(table.headerData(Spalte::SpalteFahrtstrecke - 1, Qt::Horizontal).toString(), QString());
        QCOMPARE(table.headerData(Spalte::SpalteStatusDatum - 1, Qt::Horizontal).toString(), u"Status Datum"_s);
    }

    // Selected rows go in runs of neighbours, one removal each; many scattered rows (every
    // second row of a long table) in one rebuild. Either way exactly the selected rows go.
    void rowsAreDeletedInRuns_data()
    {
        QTest::addColumn<int>("rowCount");
        QTest::addColumn<QList<int>>("remove");
        QTest::addColumn<QList<int>>("removals"); // first, last of each rowsRemoved signal
        QTest::addColumn<int>("resets");
        // Sorted and without the repeated 2, the numbers form the runs 1 to 3 and 6 to 7. The
        // later run goes first, so the numbers of the earlier one are still right when its turn
        // comes.
        QTest::newRow("two runs") << 10 << QList<int>{7, 1, 2, 3, 6, 2} << QList<int>{6, 7, 1, 3} << 0;
        // Five rows are numbered 0 to 4, so -1 and 5 are skipped and only row 4 goes.
        QTest::newRow("outside ignored") << 5 << QList<int>{-1, 4, 5} << QList<int>{4, 4} << 0;
        // 500 rows without neighbours would be 500 separate removals; the expected result is one
        // model reset and no removal signal.
        QList<int> everySecond;
        for (int row = 0; row < 1000; row += 2)
            everySecond << row;
        QTest::newRow("every second row") << 1000 << everySecond << QList<int>{} << 1;
    }
    void rowsAreDeletedInRuns()
    {
        QFETCH(int, rowCount);
        QFETCH(QList<int>, remove);
        QFETCH(QList<int>, removals);
        QFETCH(int, resets);
        ApplicationTable table;
        // Each row carries its original number as employer, so the rows left at the end tell which
        // ones were removed.
        for (int row = 0; row < rowCount; ++row)
            table.setText(table.appendEmptyRow(), Spalte::SpalteArbeitgeber, QString::number(row));
        QList<int> signalled;
        connect(&table, &QAbstractItemModel::rowsRemoved, &table,
                [&](const QModelIndex &, int first, int last) { signalled << first << last; });
        // Created after the rows are filled in, so it counts only the resets caused by the
        // removal.
        QSignalSpy reset(&table, &QAbstractItemModel::modelReset);
        table.removeRowNumbers(remove);
        QCOMPARE(signalled, removals);
        QCOMPARE(reset.count(), resets);
        QStringList expected;
        // The expected rows are worked out from the list alone, where repeated or outside numbers
        // have no effect, and compared in their original order.
        for (int row = 0; row < rowCount; ++row)
            if (!remove.contains(row))
                expected << QString::number(row);
        QStringList left;
        for (int row = 0; row < table.rows(); ++row)
            left << table.text(row, Spalte::SpalteArbeitgeber);
        QCOMPARE(left, expected);
    }
};

// Runs with a core application only, so no display is needed; the table model and QColor work
// without one.
QTEST_GUILESS_MAIN(TestApplicationTable)
#include "tst_applicationtable.moc"
