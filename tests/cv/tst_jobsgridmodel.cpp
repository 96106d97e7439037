/*
 * Checks the grid of jobs against the record's twenty numbered slots, in both directions. Slots
 * and rows are written as short strings, so a case is a small table of text. The model works on
 * the record it was constructed with: fill() reads the rows from it and a cell edit writes
 * straight into a slot, while deleting and sorting change the rows alone until writeBack() lays
 * them out over the slots. Jobs are numbered by their job rows from the top, and a period row
 * belongs to the job above it.
 */
#include "cv/JobSlots.h"
#include "cv/JobsGridModel.h"

#include <QSignalSpy>
#include <QTest>

#include <functional>

using namespace kd;
using namespace Qt::StringLiterals;

namespace {

using M = JobsGridModel;
using JobSlots::Flag;
using JobSlots::Text;

// A slot written as "n|Firma|von|bis" with an optional gap "|A|von|bis" or "|E|von|bis".
void setSlots(Bewerbungsdaten &r, const QStringList &slots)
{
    // Works on top of what the record holds: slots that aren't named stay as they are, and a line
    // without a gap part leaves that slot's gap flags and dates alone. "2||||E|2002|2004" empties
    // the employer, title and dates of job 2, then sets ElternZeit and the two gap dates.
    for (const QString &line : slots) {
        const QStringList p = line.split(u'|');
        const int n = p[0].toInt();
        JobSlots::text(r, Text::Stelle, n) = p[1];
        JobSlots::flag(r, Flag::FlagStelle, n) = p[1].isEmpty() ? 0 : 1;
        // The title carries the slot number, "Beruf 4" for slot 4, so a test can tell from which
        // slot a job has moved.
        JobSlots::text(r, Text::Taetigkeit, n) = p[1].isEmpty() ? QString() : u"Beruf "_s + p[0];
        JobSlots::text(r, Text::Bvon, n) = p[2];
        JobSlots::text(r, Text::Bbis, n) = p[3];
        if (p.size() > 4) {
            JobSlots::flag(r, p[4] == u"A" ? Flag::Arbeitslos : Flag::ElternZeit, n) = 1;
            JobSlots::text(r, Text::ArbeitslosVon, n) = p[5];
            JobSlots::text(r, Text::ArbeitslosBis, n) = p[6];
        }
    }
}

// Rows as "Typ|von|bis|Firma|vonDate".
QStringList rows(const M &m)
{
    QStringList list;
    for (int i = 0; i < m.rowCount(); ++i)
        list << QStringList{m.cell(i, M::Typ), m.cell(i, M::Von), m.cell(i, M::Bis), m.cell(i, M::Firma), m.cell(i, M::VonDate)}
                    .join(u'|');
    return list;
}

// Rows given as "Typ|von|bis|Firma", kinds abbreviated: J job, A job seeking, E parental
// leave, ? not chosen.
void setRows(M &m, const QStringList &lines)
{
    // Even an empty record fills to one job row, so the rows are cleared before the wanted ones
    // are added.
    m.fill();
    while (m.rowCount() > 0)
        m.removeRow(0);
    for (const QString &line : lines) {
        const QStringList p = line.split(u'|');
        m.addRow();
        const int row = m.rowCount() - 1;
        const QString kind = p[0] == u"J" ? M::jobKind()
                             : p[0] == u"A" ? M::jobSeekingKind()
                             : p[0] == u"E" ? M::parentalLeaveKind()
                                            : M::unchosenKind();
        m.setCell(row, M::Typ, kind);
        // value() gives an empty string for a part the line lacks, so "J|2005" needs no trailing
        // bars.
        m.setCell(row, M::Von, p.value(1));
        m.setCell(row, M::Bis, p.value(2));
        m.setCell(row, M::Firma, p.value(3));
        if (!p.value(3).isEmpty())
            m.setCell(row, M::Beruf, u"Beruf"_s);
    }
}

// Slots that hold anything, as "n|Firma|von|bis|FlagStelle|Arbeitslos|ElternZeit|gapVon|gapBis".
QStringList filledSlots(const Bewerbungsdaten &r)
{
    QStringList list;
    for (int n = 1; n <= JobSlots::kCount; ++n) {
        const QStringList fields = {JobSlots::text(r, Text::Stelle, n),
                                    JobSlots::text(r, Text::Bvon, n),
                                    JobSlots::text(r, Text::Bbis, n),
                                    QString::number(JobSlots::flag(r, Flag::FlagStelle, n)),
                                    QString::number(JobSlots::flag(r, Flag::Arbeitslos, n)),
                                    QString::number(JobSlots::flag(r, Flag::ElternZeit, n)),
                                    JobSlots::text(r, Text::ArbeitslosVon, n),
                                    JobSlots::text(r, Text::ArbeitslosBis, n)};
        // Title, town and key points aren't in this line, so a slot that holds nothing else passes
        // for empty. A test that cares about them has to look at the record itself, as
        // holesAndDeletions() does for the titles.
        const QString line = fields.join(u'|');
        if (line != u"|||0|0|0||")
            list << QString::number(n) + u'|' + line;
    }
    return list;
}

} // namespace

// Each test builds its own record and then the model on it. The record is declared first because
// the model keeps using it and must not outlive it.
class TestJobsGridModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fillFromSlots_data()
    {
        QTest::addColumn<QStringList>("slots");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("empty application") << QStringList{} << QStringList{u"Berufstätigkeit||||01.01."_s};
        QTest::newRow("only job 1") << QStringList{u"1|Werft|2001|2005"_s}
                                    << QStringList{u"Berufstätigkeit|2001|2005|Werft|01.01.2001"_s};
        // The prefix of the sort key counts two places per slot, job then gap, with eight days to
        // a month: place k gives day (k-1)%8+1 and month (k-1)/8+1. The job of slot 4 is place 7,
        // hence 07.01., although it stands in the third row.
        QTest::newRow("slot 3 skipped") << QStringList{u"1|A|2001|2002"_s, u"2|B|2002|2003"_s, u"4|D|2004|2005"_s}
                                        << QStringList{u"Berufstätigkeit|2001|2002|A|01.01.2001"_s,
                                                       u"Berufstätigkeit|2002|2003|B|03.01.2002"_s,
                                                       u"Berufstätigkeit|2004|2005|D|07.01.2004"_s};
        QTest::newRow("period after job 2")
            << QStringList{u"1|A|2001|2002"_s, u"2|B|2002|2003|A|2003|2004"_s}
            << QStringList{u"Berufstätigkeit|2001|2002|A|01.01.2001"_s, u"Berufstätigkeit|2002|2003|B|03.01.2002"_s,
                           u"Arbeit suchend|2003|2004||04.01.2003"_s};
        // The gap is reason enough to show slot 2, so its empty job gets a row as well, at place
        // 3, and the gap follows at place 4.
        QTest::newRow("period without employer")
            << QStringList{u"1|A|2001|2002"_s, u"2||||E|2002|2004"_s}
            << QStringList{u"Berufstätigkeit|2001|2002|A|01.01.2001"_s, u"Berufstätigkeit||||03.01."_s,
                           u"Elternzeit|2002|2004||04.01.2002"_s};
        // Slot 1 has a row even when it is empty. A start with dots keeps its own day and month:
        // 15.03.2005 stays whole and 03.2006 only gets 01. in front. "seit 2007" has no dot, so
        // the job of slot 9, place 17, gets 01.03. before the raw text.
        QTest::newRow("dates with dots")
            << QStringList{u"6|F|2005|2006"_s, u"7|G|15.03.2005|2006"_s, u"8|H|03.2006|"_s, u"9|I|seit 2007|"_s}
            << QStringList{u"Berufstätigkeit||||01.01."_s, u"Berufstätigkeit|2005|2006|F|03.02.2005"_s,
                           u"Berufstätigkeit|15.03.2005|2006|G|15.03.2005"_s, u"Berufstätigkeit|03.2006||H|01.03.2006"_s,
                           u"Berufstätigkeit|seit 2007||I|01.03.seit 2007"_s};
    }
    void fillFromSlots()
    {
        QFETCH(QStringList, slots);
        QFETCH(QStringList, expected);
        Bewerbungsdaten r;
        setSlots(r, slots);
        M m(r);
        m.fill();
        QCOMPARE(rows(m), expected);
    }

    // Twenty jobs with a period each: forty rows, the sort-key prefixes running to "08.05.".
    void fortyRows()
    {
        Bewerbungsdaten r;
        QStringList slots;
        // arg() replaces every occurrence of the lowest marker, so %2 and %3 serve the job and the
        // gap: slot 5 becomes "5|Firma 5|1985|1986|A|1986|1985".
        for (int n = 1; n <= 20; ++n)
            slots << u"%1|Firma %1|%2|%3|%4|%3|%2"_s.arg(n).arg(1980 + n).arg(1981 + n).arg(n % 2 ? u"A"_s : u"E"_s);
        setSlots(r, slots);
        M m(r);
        m.fill();
        QCOMPARE(m.rowCount(), 40);
        // With two rows per slot, row 38 is job 20 at place 39: day 38%8+1 = 7, month 38/8+1 = 5.
        // Row 9 below is the gap of slot 5, place 10, which gives 02.02.
        QCOMPARE(m.cell(38, M::VonDate), u"07.05.2000"_s);
        QCOMPARE(m.cell(39, M::VonDate), u"08.05.2001"_s);
        QCOMPARE(m.cell(39, M::Typ), M::parentalLeaveKind());
        QCOMPARE(m.cell(9, M::VonDate), u"02.02.1986"_s);
        // Back unchanged: every slot as it was.
        const QStringList before = filledSlots(r);
        m.writeBack();
        QCOMPARE(filledSlots(r), before);
        // The last row is a gap, and it answers with the number of the job above it.
        QCOMPARE(m.jobNumber(39), 20);
    }

    void writeBack_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("slots");
        QTest::newRow("job, gap, job, gap")
            << QStringList{u"J|2001|2003|Werft"_s, u"A|2003|2004"_s, u"J|2004|2006|Bahn"_s, u"E|2006|2007"_s}
            << QStringList{u"1|Werft|2001|2003|1|1|0|2003|2004"_s, u"2|Bahn|2004|2006|1|0|1|2006|2007"_s};
        // Dropped are the period above the first job, the row of no chosen kind and the second
        // period after Bahn. The parental leave below the "Post" row goes too: it isn't handed up
        // to Werft.
        QTest::newRow("orphan periods")
            << QStringList{u"A|1999|2000"_s, u"J|2001|2003|Werft"_s, u"?|||Post"_s, u"E|2003|2004"_s,
                           u"J|2004|2006|Bahn"_s, u"A|2006|"_s, u"E|2007|2008"_s}
            << QStringList{u"1|Werft|2001|2003|1|0|0||"_s, u"2|Bahn|2004|2006|1|1|0|2006|"_s};
        // The kind alone makes a gap: the flag is written although both dates are empty.
        QTest::newRow("period with empty dates")
            << QStringList{u"J|2001|2003|Werft"_s, u"A||"_s}
            << QStringList{u"1|Werft|2001|2003|1|1|0||"_s};
        // An empty job row still uses up a number. Bahn lands in slot 2, and slot 1 comes out
        // blank, without its FlagStelle.
        QTest::newRow("empty job row")
            << QStringList{u"J|||"_s, u"J|1995|2000|Bahn"_s}
            << QStringList{u"2|Bahn|1995|2000|1|0|0||"_s};
        // Dates are enough for a job, so FlagStelle is set while the employer stays empty.
        QTest::newRow("job without employer")
            << QStringList{u"J|1995|2000|"_s}
            << QStringList{u"1||1995|2000|1|0|0||"_s};
        QTest::newRow("no rows") << QStringList{} << QStringList{};
    }
    void writeBack()
    {
        QFETCH(QStringList, rows);
        QFETCH(QStringList, slots);
        Bewerbungsdaten r;
        // Earlier contents everywhere: the conversion leaves nothing of them.
        QStringList old;
        for (int n = 1; n <= 20; ++n)
            old << u"%1|Alt %1|1980|1981|A|1981|1982"_s.arg(n);
        setSlots(r, old);
        M m(r);
        setRows(m, rows);
        // Laid over the record again once the rows are built, so writeBack() meets an old job and
        // an old gap in all twenty slots and has to clear those it doesn't use.
        setSlots(r, old);
        m.writeBack();
        QCOMPARE(filledSlots(r), slots);
    }

    // Slots with a hole, then a deletion in the grid: the jobs move up, and no slot keeps a flag
    // or a job it no longer holds.
    void holesAndDeletions()
    {
        Bewerbungsdaten r;
        setSlots(r, {u"1|A|2001|2002"_s, u"2|B|2002|2003|A|2003|2004"_s, u"4|D|2004|2005"_s});
        r.FlagStelle3 = 1; // a stale flag of an emptied slot
        r.Stelle3.clear();
        M m(r);
        m.fill();
        // A, B, the gap of B, slot 3 on the strength of its flag alone, and D.
        QCOMPARE(m.rowCount(), 5);
        m.removeRow(3); // the empty job of slot 3
        m.writeBack();
        QCOMPARE(filledSlots(r), (QStringList{u"1|A|2001|2002|1|0|0||"_s, u"2|B|2002|2003|1|1|0|2003|2004"_s,
                                              u"3|D|2004|2005|1|0|0||"_s}));
        // B takes its gap along to slot 1. D goes from slot 3 to slot 2, and its title "Beruf 4"
        // shows that the fields outside filledSlots() move with it.
        m.removeRow(0);
        m.writeBack();
        QCOMPARE(filledSlots(r), (QStringList{u"1|B|2002|2003|1|1|0|2003|2004"_s, u"2|D|2004|2005|1|0|0||"_s}));
        QCOMPARE(r.Taetigkeit2, u"Beruf 4"_s);
        QVERIFY(r.Taetigkeit3.isEmpty());
    }

    // A deletion or a sort is kept by the rows alone until it is written back: the autosave's
    // copy gets what writeBack() would write, and the record stays as it was. A new fill or a
    // write back leaves nothing pending; an added row of no kind is nothing to write.
    void rearrangedRowsUntilWrittenBack()
    {
        Bewerbungsdaten r;
        setSlots(r, {u"1|A|2001|2002"_s, u"2|B|1999|2000"_s});
        M m(r);
        m.fill();
        m.addRow();
        QVERIFY(!m.rearranged());
        const Bewerbungsdaten before = r;
        // std::function gives the two lambdas one type, which the braced list needs. Either way B
        // ends on top, because the deletion removes A and the sort puts 1999 before 2001, so one
        // set of checks serves both.
        for (const auto &rearrange : {std::function<void()>([&m] { m.removeRow(0); }),
                                      std::function<void()>([&m] { QVERIFY(m.sortByDate()); })}) {
            m.fill();
            rearrange();
            QVERIFY(m.rearranged());
            Bewerbungsdaten copy = r;
            m.writeBackInto(copy);
            QVERIFY(r == before);
            QCOMPARE(copy.Stelle1, u"B"_s);
            m.writeBack();
            QVERIFY(!m.rearranged());
            QVERIFY(r == copy);
            // Puts both jobs back for the second pass; the model picks them up with the next
            // fill().
            r = before;
        }
    }

    // The record holds twenty jobs: a 21st job row is refused with a message, whether it is a
    // new row or a period row that would become a job.
    void twentyFirstJob()
    {
        Bewerbungsdaten r;
        QStringList slots;
        for (int n = 1; n <= 20; ++n)
            slots << u"%1|Firma %1|%2|"_s.arg(n).arg(1980 + n);
        // Gives job 20 a gap, so that the grid has a period row which could be turned into a job.
        slots.last() += u"|A|2001|2002"_s;
        setSlots(r, slots);
        M m(r);
        m.fill();
        QSignalSpy refused(&m, &M::refused);
        m.addRow();
        // Twenty jobs and one gap are rows 0 to 20, so the new row is 21 and the one before it is
        // the gap of job 20.
        const int added = m.rowCount() - 1;
        QVERIFY(!m.setData(m.index(added, M::Typ), M::jobKind()));
        QCOMPARE(m.cell(added, M::Typ), M::unchosenKind());
        QVERIFY(!m.setData(m.index(added - 1, M::Typ), M::jobKind()));
        QCOMPARE(m.cell(added - 1, M::Typ), M::jobSeekingKind());
        // One signal for each refused change; setData() returned false both times and the cell
        // kept its kind.
        QCOMPARE(refused.size(), 2);
        QVERIFY(refused.at(0).at(0).toString().contains(u"20 Stellen"_s));
        // A period is still fine.
        QVERIFY(m.setData(m.index(added, M::Typ), M::parentalLeaveKind()));
        const QStringList before = filledSlots(r);
        m.writeBack();
        QCOMPARE(filledSlots(r).size(), 20);
        QCOMPARE(r.Stelle20, u"Firma 20"_s);
        // The added parental leave is a second period after job 20, so the job search above it is
        // the one the slot keeps.
        QCOMPARE(r.Arbeitslos20Flag, 1);
        Q_UNUSED(before);
    }

    void sort_data()
    {
        QTest::addColumn<QStringList>("starts");
        QTest::addColumn<QStringList>("sorted");
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("two years") << QStringList{u"2005"_s, u"2001"_s} << QStringList{u"2001"_s, u"2005"_s}
                                   << QStringList{u"01.01.2001"_s, u"01.01.2005"_s};
        // The trailing blanks tell three equal entries apart without changing their key, which
        // shows that the sort is stable.
        QTest::newRow("equal years keep their order")
            << QStringList{u"2005"_s, u"2005 "_s, u"2001"_s, u"2005  "_s} << QStringList{u"2001"_s, u"2005"_s, u"2005 "_s, u"2005  "_s}
            << QStringList{u"01.01.2001"_s, u"01.01.2005"_s, u"01.01.2005"_s, u"01.01.2005"_s};
        // A bare year counts as 1 January and a month as its first day, so 2005 and 01.2005 tie
        // and keep their order.
        QTest::newRow("month and year")
            << QStringList{u"03.2005"_s, u"2005"_s, u"01.2005"_s, u"15.02.2005"_s}
            << QStringList{u"2005"_s, u"01.2005"_s, u"15.02.2005"_s, u"03.2005"_s}
            << QStringList{u"01.01.2005"_s, u"01.01.2005"_s, u"15.02.2005"_s, u"01.03.2005"_s};
        QTest::newRow("two-digit years")
            << QStringList{u"05"_s, u"98"_s, u"1999"_s, u"07/03"_s} << QStringList{u"98"_s, u"1999"_s, u"07/03"_s, u"05"_s}
            << QStringList{u"01.01.1998"_s, u"01.01.1999"_s, u"01.07.2003"_s, u"01.01.2005"_s};
        // 31.02. is no date, so it is treated like "seit 2005" or an empty start: such rows go
        // behind the readable ones, in the order they had, and their key is the entry as typed.
        QTest::newRow("unreadable at the end")
            << QStringList{u"seit 2005"_s, u"2001"_s, QString(), u"31.02.2000"_s, u"2000"_s}
            << QStringList{u"2000"_s, u"2001"_s, u"seit 2005"_s, QString(), u"31.02.2000"_s}
            << QStringList{u"01.01.2000"_s, u"01.01.2001"_s, u"seit 2005"_s, QString(), u"31.02.2000"_s};
    }
    void sort()
    {
        QFETCH(QStringList, starts);
        QFETCH(QStringList, sorted);
        QFETCH(QStringList, keys);
        Bewerbungsdaten r;
        M m(r);
        // Pins the year so that two-digit starts read the same whenever the test runs: 05 as 2005,
        // 98 as 1998.
        m.setCurrentYear(2026);
        QStringList lines;
        for (const QString &start : starts)
            lines << u"J|"_s + start;
        setRows(m, lines);
        QVERIFY(m.sortByDate());
        QStringList gotStarts;
        QStringList gotKeys;
        for (int i = 0; i < m.rowCount(); ++i) {
            gotStarts << m.cell(i, M::Von);
            gotKeys << m.cell(i, M::VonDate);
        }
        QCOMPARE(gotStarts, sorted);
        QCOMPARE(gotKeys, keys);
    }

    // Sorting reports success only when there was something to sort; the slots stay as they
    // are until the rows are written back, then they follow the new order.
    void sortReportsAndRenumbers()
    {
        Bewerbungsdaten r;
        M m(r);
        // A single row leaves nothing to order, so sortByDate() answers false.
        setRows(m, {u"J|2005||Bahn"_s});
        QVERIFY(!m.sortByDate());
        setSlots(r, {u"1|Bahn|2005|2008"_s, u"2|Werft|2001|2004|A|2004|2005"_s});
        m.fill();
        QVERIFY(m.sortByDate());
        // Sorting puts real dates into the key column: the gap reads 01.01.2004, where fill()
        // would give 04.01.2004. The gap is placed by its own start, and it lands below Werft
        // because 2004 lies between 2001 and 2005.
        QCOMPARE(rows(m), (QStringList{u"Berufstätigkeit|2001|2004|Werft|01.01.2001"_s,
                                       u"Arbeit suchend|2004|2005||01.01.2004"_s,
                                       u"Berufstätigkeit|2005|2008|Bahn|01.01.2005"_s}));
        QCOMPARE(r.Stelle1, u"Bahn"_s);
        // The numbers follow the rows at once: row 0 is job 1 although Stelle1 still holds Bahn.
        // Row and slot agree again only after writeBack().
        QCOMPARE(m.jobNumber(0), 1);
        m.writeBack();
        QCOMPARE(filledSlots(r), (QStringList{u"1|Werft|2001|2004|1|1|0|2004|2005"_s, u"2|Bahn|2005|2008|1|0|0||"_s}));
    }

    void editRules_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("refusal");
        const QString fixed = u"Diese Einstellung kann nur bei neuen Zeilen verändert werden"_s;
        const QString choose = u"Bitte wählen Sie den Berufstyp in der linken Spalte"_s;
        // An empty refusal means that the cell may be edited. An employer fixes the kind of a job,
        // while dates alone don't. For a period's employer and first key point the answer is a
        // bare dash instead of a sentence.
        QTest::newRow("kind of a filled job") << u"J|2001||Werft"_s << int(M::Typ) << fixed;
        QTest::newRow("kind of a job with dates only") << u"J|2001|2003|"_s << int(M::Typ) << QString();
        QTest::newRow("job cell") << u"J|2001||Werft"_s << int(M::Schwerpunkt3) << QString();
        QTest::newRow("period's employer") << u"E|2001|"_s << int(M::Firma) << u"-"_s;
        QTest::newRow("period's key point") << u"A|2001|"_s << int(M::Schwerpunkt1) << u"-"_s;
        QTest::newRow("period's kind") << u"A|2001|2002"_s << int(M::Typ) << QString();
        QTest::newRow("period's end") << u"E|2001|"_s << int(M::Bis) << QString();
        // One entry is let through before the kind is chosen, the next one isn't. The kind itself
        // stays open, even with employer and title filled in.
        QTest::newRow("new row, first entry") << u"?|||"_s << int(M::Von) << QString();
        QTest::newRow("new row, second entry") << u"?|2001||"_s << int(M::Bis) << choose;
        QTest::newRow("new row with employer gets its kind") << u"?|||Werft"_s << int(M::Typ) << QString();
    }
    void editRules()
    {
        QFETCH(QString, row);
        QFETCH(int, column);
        QFETCH(QString, refusal);
        Bewerbungsdaten r;
        M m(r);
        setRows(m, {row});
        QCOMPARE(m.editRefusal(0, column), refusal);
    }

    // Each edit writes the field of the slot that the row stands for, with the flag of its kind,
    // and names the edited job (or its gap) for the preview, whatever row it stands in.
    void cellEdits()
    {
        Bewerbungsdaten r;
        setSlots(r, {u"1|Werft|2001|2003|A|2003|2004"_s, u"2|Bahn|2004|2006"_s});
        M m(r);
        m.fill();
        QSignalSpy written(&m, &M::cellWritten);
        const auto edit = [&m](int row, int column, const QString &text) { return m.setData(m.index(row, column), text); };

        // Row 2 is job 2, since row 1 is the gap of job 1. takeLast() also removes the signal, so
        // the next check can't read an old one.
        QVERIFY(edit(2, M::Ort, u"Kiel"_s));
        QCOMPARE(r.Arbeitsort2, u"Kiel"_s);
        QCOMPARE(written.takeLast().at(0).toString(), u"L51002"_s);

        // A gap row has an anchor of its own, LA51001, with the number of its job.
        QVERIFY(edit(1, M::Bis, u"2005"_s));
        QCOMPARE(r.ArbeitslosBis1, u"2005"_s);
        QCOMPARE(written.takeLast().at(0).toString(), u"LA51001"_s);

        // A period's new kind replaces the old one.
        QVERIFY(edit(1, M::Typ, M::parentalLeaveKind()));
        QCOMPARE(r.ElternZeit1Flag, 1);
        QCOMPARE(r.Arbeitslos1Flag, 0);

        // Emptying the employer keeps the slot's flag: the row still is a job.
        QVERIFY(edit(0, M::Firma, QString()));
        QCOMPARE(r.Stelle1, QString());
        QCOMPARE(r.FlagStelle1, 1);

        // A new row: its kind makes it job 3, then a gap below it.
        m.addRow();
        QCOMPARE(m.data(m.index(3, M::Typ), Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
        QVERIFY(edit(3, M::Typ, M::jobKind()));
        QCOMPARE(r.FlagStelle3, 1);
        QCOMPARE(written.takeLast().at(0).toString(), u"L51003"_s);
        m.addRow();
        QVERIFY(edit(4, M::Typ, M::jobSeekingKind()));
        // The nearest job above row 4 is row 3, which is job 3, so the date goes into the gap of
        // slot 3.
        QVERIFY(edit(4, M::Von, u"2010"_s));
        QCOMPARE(r.Arbeitslos3Flag, 1);
        QCOMPARE(r.ArbeitslosVon3, u"2010"_s);
        m.clearNewMark(3);
        QVERIFY(!m.data(m.index(3, M::Typ), Qt::ForegroundRole).isValid());

        // A period row above the first job writes nothing and asks for no preview.
        written.clear();
        // Turning row 0 into a period leaves it with no job above. The record is copied after this
        // step, so the comparison covers the next edit alone.
        m.setCell(0, M::Typ, M::jobSeekingKind());
        const Bewerbungsdaten before = r;
        QVERIFY(edit(0, M::Von, u"1999"_s));
        QCOMPARE(r.ArbeitslosVon1, before.ArbeitslosVon1);
        QCOMPARE(r.Bvon1, before.Bvon1);
        QVERIFY(written.isEmpty());
        // ... and the rows below now stand for one slot less.
        QVERIFY(edit(2, M::Firma, u"Hafen"_s));
        QCOMPARE(r.Stelle1, u"Hafen"_s);
    }
};

// No window is shown, so QCoreApplication is enough; QColor is a plain value and needs no GUI
// application.
QTEST_GUILESS_MAIN(TestJobsGridModel)
#include "tst_jobsgridmodel.moc"
