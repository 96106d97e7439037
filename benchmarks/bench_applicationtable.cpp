#include "BenchLoad.h"
#include "BenchTable.h"
#include "ProgramFixture.h"

#include "management/ApplicationTable.h"
#include "management/ApplicationTableFile.h"
#include "management/ApplicationTableStore.h"
#include "management/ui/Verwaltung.h"
#include "record/AtomicFile.h"
#include "session/ui/LongCellEditor.h"

#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>
#include <QItemSelectionModel>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

#include <array>
#include <functional>

using namespace kd;
using namespace kd::test;
using namespace Qt::StringLiterals;

namespace {

using kdbench::applications;

// Every second row, as the user selects them with Ctrl and a click each.
void selectEverySecondRow(QItemSelectionModel &selection)
{
    const QAbstractItemModel &model = *selection.model();
    QItemSelection rows;
    for (int row = 0; row < model.rowCount(); row += 2)
        rows.select(model.index(row, 0), model.index(row, model.columnCount() - 1));
    selection.select(rows, QItemSelectionModel::Select);
}

// The peak of the process's resident memory since the last reset, in MB; resetPeak() starts a
// new peak (Linux: "5" into clear_refs).
double peakMegabytes()
{
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    }
    return -1;
}

void resetPeak()
{
    QFile refs(u"/proc/self/clear_refs"_s);
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

// A cell of 100,000 characters of words, as a user pastes a long text into one.
static QString longCell()
{
    QString cell;
    for (int i = 0; cell.size() < 100000; ++i)
        cell += u"Wort"_s + QString::number(i) + u' ';
    cell.truncate(100000);
    return cell;
}

// The longest the window's thread went without running its events, measured by a timer that
// asks every 5 ms: what a user feels as a frozen window.
class StallMeter
{
public:
    StallMeter()
    {
        m_clock.start();
        m_last = 0;
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] {
            const qint64 now = m_clock.elapsed();
            m_longest = std::max(m_longest, now - m_last);
            m_last = now;
        });
        m_timer.start();
    }
    // The longest stall since the last call, in ms.
    qint64 take()
    {
        const qint64 longest = std::max(m_longest, m_clock.elapsed() - m_last);
        m_longest = 0;
        m_last = m_clock.elapsed();
        return longest;
    }

private:
    QElapsedTimer m_clock;
    QTimer m_timer;
    qint64 m_last = 0;
    qint64 m_longest = 0;
};

// Runs the events until `done`, at most `ms`.
bool runUntil(const std::function<bool()> &done, int ms = 120000)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return done();
}

// The table's window opened from the main window's tool bar as the events run, up to its
// first paint: its grid.
QTableView *openTableWindow(ProgramFixture &p, int rows)
{
    QTimer::singleShot(0, [&p] { p.vantor()->pressControl(u"btnVerwaltung"_s); });
    QTableView *grid = nullptr;
    if (!runUntil([&] {
            auto *window = p.windows.find<Verwaltung>(u"Verwaltung"_s);
            grid = window ? window->findChild<QTableView *>(u"Grid"_s) : nullptr;
            return grid && grid->isVisible() && grid->model()->rowCount() == rows;
        }))
        qFatal("the table's window does not show the %d rows", rows);
    runUntil([] { return false; }, 100); // the first paint
    return grid;
}

} // namespace

// Opening the table of applications' window as the user pays for it (the table file read, the
// window built, shown and painted; nothing of it done by the start), and deleting selected rows
// of the table, once on the model with a grid showing it and once through the table's window
// (its selection read, the question answered, the table saved). Every second row selected is
// the worst case: no two removed rows are neighbours; the deletion's growth shows in the time
// of each 1,000 rows added (growth()). `bench_applicationtable -callgrind
// openTableOnce` counts the opening's instructions.
class BenchApplicationTable : public QObject
{
    Q_OBJECT

private:
    // A table of applications in a grid, every second row selected.
    struct SelectedRows
    {
        explicit SelectedRows(int rowCount)
        {
            table.setAllCells(applications(rowCount));
            view.setModel(&table);
            view.resize(1000, 600);
            view.show();
            selectEverySecondRow(*view.selectionModel());
            for (int row = 0; row < rowCount; row += 2)
                remove << row;
            QCoreApplication::processEvents();
        }
        // The selected rows deleted and the grid painted again; fails when rows stay.
        void deleteThem()
        {
            const int before = table.rows();
            table.removeRowNumbers(remove);
            QCoreApplication::processEvents();
            if (table.rows() != before - int(remove.size()))
                qFatal("rows left: %d", table.rows());
        }

        ApplicationTable table;
        QTableView view;
        QList<int> remove;
    };

    static double deleteEverySecondRow(int rowCount)
    {
        SelectedRows rows(rowCount);
        QElapsedTimer clock;
        clock.start();
        rows.deleteThem();
        return double(clock.nsecsElapsed()) / 1e6;
    }

    // The program started over a table file of `rowCount` rows.
    static void startOverTable(ProgramFixture &p, int rowCount)
    {
        kdbench::writeTable(p.paths().verwaltungDatDatei(u"Benutzer1"_s), rowCount);
        p.start();
    }

    struct OpenTimes
    {
        double load = 0;  // the button pressed: the file read, the window built and shown
        double paint = 0; // the events that follow, up to the first paint
    };

    // The program started over a table of `rowCount` rows, its table window not loaded: the
    // start's reminder may load the window hidden, which bench_start counts with the start.
    struct Started
    {
        explicit Started(int rowCount)
            : rows(rowCount)
        {
            startOverTable(p, rowCount);
            p.windows.unload(u"Verwaltung"_s);
            QCoreApplication::processEvents();
            if (p.windows.isLoaded(u"Verwaltung"_s))
                qFatal("the table's window stays loaded");
        }

        // The table's window opened from the main window's tool bar.
        void open() { p.vantor()->pressControl(u"btnVerwaltung"_s); }
        void check() const
        {
            auto *window = p.windows.find<Verwaltung>(u"Verwaltung"_s);
            auto *grid = window ? window->findChild<QTableView *>(u"Grid"_s) : nullptr;
            if (!grid || !grid->isVisible() || grid->model()->rowCount() != rows)
                qFatal("the table's window does not show the %d rows", rows);
        }

        int rows;
        mutable ProgramFixture p;
    };

    static OpenTimes openWindow(int rowCount)
    {
        Started started(rowCount);
        OpenTimes times;
        QElapsedTimer clock;
        clock.start();
        started.open();
        times.load = double(clock.nsecsElapsed()) / 1e6;
        started.check();
        clock.start();
        QCoreApplication::processEvents();
        times.paint = double(clock.nsecsElapsed()) / 1e6;
        return times;
    }

    static double deleteEverySecondRowInWindow(int rowCount)
    {
        ProgramFixture p;
        startOverTable(p, rowCount);
        p.vantor()->pressControl(u"btnVerwaltung"_s);
        auto *window = p.windows.find<Verwaltung>(u"Verwaltung"_s);
        auto *grid = window ? window->findChild<QTableView *>(u"Grid"_s) : nullptr;
        if (!grid || grid->model()->rowCount() != rowCount)
            qFatal("the table's window does not show the %d rows", rowCount);
        selectEverySecondRow(*grid->selectionModel());
        p.asker.answers.enqueue(Prompt::Answer::Yes);
        QElapsedTimer clock;
        clock.start();
        QTest::keyClick(grid, Qt::Key_Delete);
        QCoreApplication::processEvents();
        const double ms = double(clock.nsecsElapsed()) / 1e6;
        if (grid->model()->rowCount() != rowCount / 2)
            qFatal("rows left: %d", grid->model()->rowCount());
        return ms;
    }

    // How a time grows with the rows: the medians of five at 10,000 to 80,000 rows, each size
    // twice the one before, and what each 1,000 rows add (BenchLoad.h's growthText). The sizes
    // are large enough that the rows' part is well above the fixed part (the view, the window,
    // the question) and its noise.
    static QString growth(double (*measure)(int rows))
    {
        const QList<int> sizes = {10000, 20000, 40000, 80000};
        measure(sizes.last()); // the first run at a size pays for the memory that size needs
        QList<double> times;
        for (const int rows : sizes) {
            QList<double> t;
            for (int round = 0; round < 5; ++round)
                t << measure(rows);
            times << kdbench::spread(t).median;
        }
        return kdbench::growthText(sizes, times, u"rows"_s);
    }

private Q_SLOTS:
    // The table's window opened from the main window: load and first paint, medians of 5. The
    // 1,000-row table is the reference: the time grows with the rows at most linearly.
    void openTable()
    {
        if (kdbench::countingInstructions())
            QSKIP("timed by the clock");
        openWindow(1000); // the first window pays for the style and the fonts
        const auto medians = [](int rows) {
            QList<double> load, paint, all;
            for (int round = 0; round < 5; ++round) {
                const OpenTimes t = openWindow(rows);
                load << t.load;
                paint << t.paint;
                all << t.load + t.paint;
            }
            return std::array<double, 3>{kdbench::spread(load).median, kdbench::spread(paint).median,
                                         kdbench::spread(all).median};
        };
        const std::array<double, 3> small = medians(1000);
        const std::array<double, 3> large = medians(10000);
        qInfo("table window opened: 10,000 rows load %.1f ms + first paint %.1f ms = %.1f ms (goal 150 ms); reference "
              "1,000 rows %.1f + %.1f = %.1f ms (ratio %.1f, linear 10; medians of 5, load %.1f)",
              large[0], large[1], large[2], small[0], small[1], small[2], large[2] / small[2], kdbench::machineLoad());
    }

    // The same opening, load and first paint, once: what callgrind counts.
    void openTableOnce_data()
    {
        QTest::addColumn<int>("rows");
        QTest::newRow("1,000 rows") << 1000;
        QTest::newRow("10,000 rows") << 10000;
    }
    void openTableOnce()
    {
        QFETCH(int, rows);
        openWindow(1000);
        Started started(rows);
        QBENCHMARK_ONCE {
            started.open();
            QCoreApplication::processEvents();
        }
        started.check();
    }

    void deleteHalf()
    {
        if (kdbench::countingInstructions())
            QSKIP("timed by the clock");
        deleteEverySecondRow(1000); // the first view pays for the style and the fonts
        qInfo("every second row deleted, the time: %s", qPrintable(growth(&deleteEverySecondRow)));
    }

    // The same deletion once at each size: what callgrind counts (count-instructions gives the
    // growth per 1,000 rows from the counts).
    void deleteHalfOnce_data()
    {
        QTest::addColumn<int>("rows");
        for (const int rows : {10000, 20000, 40000, 80000})
            QTest::addRow("%d rows", rows) << rows;
    }
    void deleteHalfOnce()
    {
        QFETCH(int, rows);
        SelectedRows selected(rows);
        QBENCHMARK_ONCE {
            selected.deleteThem();
        }
    }

    // A table far beyond any user's (100,000 rows, and 900,000 short rows that fill the file's
    // limit of 32 MB as the program writes them): the table's window opened from the main window,
    // a cell typed, its write, the window closed. Reports the longest time the window's thread
    // did not answer in each step and the peak memory of the whole run (goals: under 2 s and
    // 600 MB). Fails when the window does not show the rows or the typed cell is not in the file.
    void largeTable_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("shortRows"); // a job title and an employer a row, as a crafted file has them
        QTest::newRow("100,000 rows") << 100000 << false;
        QTest::newRow("900,000 short rows") << 900000 << true;
    }
    void largeTable()
    {
        QFETCH(int, rows);
        QFETCH(bool, shortRows);
        if (kdbench::countingInstructions())
            QSKIP("timed by the clock");
        ProgramFixture p;
        if (shortRows) {
            QByteArray bytes;
            for (int row = 0; row < rows; ++row)
                bytes += "\t\t\tKoch\tFirma " + QByteArray::number(row) + QByteArray(14, '\t') + "\r\n";
            QDir().mkpath(p.paths().datenOrdner());
            if (!AtomicFile::write(p.paths().verwaltungDatDatei(u"Benutzer1"_s), bytes))
                qFatal("the table file could not be written");
        } else {
            kdbench::writeTable(p.paths().verwaltungDatDatei(u"Benutzer1"_s), rows);
        }
        const qint64 fileBytes = QFileInfo(p.paths().verwaltungDatDatei(u"Benutzer1"_s)).size();
        p.start();
        auto *store = dynamic_cast<ApplicationTableStore *>(p.ctx.applicationLog.get());
        if (!store)
            qFatal("no table store");
        QCoreApplication::processEvents();
        resetPeak();
        StallMeter meter;
        runUntil([] { return false; }, 50);
        meter.take();

        QTableView *grid = openTableWindow(p, rows);
        const qint64 open = meter.take();

        const int row = rows / 2;
        QTimer::singleShot(0, [grid, row] {
            grid->model()->setData(grid->model()->index(row, Spalte::SpalteArbeitgeber - 1), u"Geändert GmbH"_s);
        });
        runUntil([] { return false; }, 20);
        if (!runUntil([store] { return !store->isWritingInBackground(); }))
            qFatal("the table was not written");
        const qint64 edit = meter.take();
        const ApplicationTableStore::WriteCounts counts = store->writeCounts();
        if (!p.asker.asked.isEmpty())
            qFatal("the table was not written: %s", qPrintable(p.asker.asked.last().text));
        {
            const FileBytes written = AtomicFile::read(p.paths().verwaltungDatDatei(u"Benutzer1"_s),
                                                       ApplicationTableFile::MaxFileBytes);
            const ApplicationTable::Lines lines = ApplicationTableFile::parseLines(written.value_or(QByteArray()));
            if (lines.size() != rows || ApplicationTable::splitLine(lines.at(row))[Spalte::SpalteArbeitgeber - 1]
                                            != u"Geändert GmbH")
                qFatal("the typed cell is not in the table's file");
        }
        // The check's own read and parse of the file are not the program's: the closing starts here.
        meter.take();

        QTimer::singleShot(0, [&p] { p.windows.unload(u"Verwaltung"_s); });
        if (!runUntil([&p] { return !p.windows.isLoaded(u"Verwaltung"_s); }))
            qFatal("the table's window did not close");
        const qint64 close = meter.take();
        qInfo("table of %d rows (%.1f MB): longest stall of the window's thread opening %lld ms, typing a cell and its "
              "write %lld ms (written %d times beside the window's thread, %d times on it), closing %lld ms; peak "
              "memory %.0f MB (goals 2,000 ms and 600 MB; load %.1f)",
              rows, double(fileBytes) / (1024 * 1024), qint64(open), qint64(edit), counts.inBackground,
              counts.inWindowThread, qint64(close), peakMegabytes(), kdbench::machineLoad());
    }

    // A crafted table of 17 rows of 19 cells of 100,000 characters each (32.3 MB, within the
    // cap of the table file): the table's window opened from the main window, then scrolled a
    // row and a column at a time to the end and back. Reports the longest time the window's
    // thread did not answer in opening and in any step of the scrolling (goal 100 ms).
    void longCells()
    {
        if (kdbench::countingInstructions())
            QSKIP("timed by the clock");
        constexpr int rows = 17;
        ProgramFixture p;
        const QString cell = longCell();
        ApplicationTable::Cells cells;
        cells.fill(cell);
        QDir().mkpath(p.paths().datenOrdner());
        if (!AtomicFile::write(p.paths().verwaltungDatDatei(u"Benutzer1"_s),
                               ApplicationTableFile::format(QList<ApplicationTable::Cells>(rows, cells), false)))
            qFatal("the table file could not be written");
        const qint64 fileBytes = QFileInfo(p.paths().verwaltungDatDatei(u"Benutzer1"_s)).size();
        p.start();
        QCoreApplication::processEvents();
        StallMeter meter;
        runUntil([] { return false; }, 50);
        meter.take();

        QTableView *grid = openTableWindow(p, rows);
        const qint64 open = meter.take();

        qint64 scroll = 0;
        int steps = 0;
        const auto step = [&](QScrollBar *bar, int value) {
            QTimer::singleShot(0, [bar, value] { bar->setValue(value); });
            runUntil([] { return false; }, 30);
            scroll = std::max(scroll, meter.take());
            ++steps;
        };
        for (QScrollBar *bar : {grid->verticalScrollBar(), grid->horizontalScrollBar()}) {
            for (int value = bar->minimum(); value <= bar->maximum(); value += std::max(1, bar->singleStep()))
                step(bar, value);
            step(bar, bar->minimum());
        }
        qInfo("table of %d rows of 19 cells of 100,000 characters (%.1f MB): longest stall of the window's thread "
              "opening %lld ms, scrolling %lld ms in %d steps (goal 100 ms; load %.1f)",
              rows, double(fileBytes) / (1024 * 1024), qint64(open), qint64(scroll), steps, kdbench::machineLoad());
    }

    // A cell of 100,000 characters opened in the table's window and typed into, 20 keys at its
    // end: what each key costs the window's thread. `-callgrind typeIntoLongCell` counts it.
    void typeIntoLongCell()
    {
        constexpr int keys = 20;
        ProgramFixture p;
        const QString cell = longCell();
        ApplicationTable::Cells cells;
        cells[Spalte::SpalteArbeitgeber - 1] = u"Lange GmbH"_s;
        cells[Spalte::SpalteAbteilung - 1] = cell;
        QDir().mkpath(p.paths().datenOrdner());
        if (!AtomicFile::write(p.paths().verwaltungDatDatei(u"Benutzer1"_s),
                               ApplicationTableFile::format(QList<ApplicationTable::Cells>(1, cells), false)))
            qFatal("the table file could not be written");
        p.start();
        QTableView *grid = openTableWindow(p, 1);
        const QModelIndex index = grid->model()->index(0, Spalte::SpalteAbteilung - 1);
        grid->scrollTo(index);
        grid->setCurrentIndex(index);
        grid->edit(index);
        auto *line = grid->viewport()->findChild<LongCellEditor *>();
        if (!line)
            qFatal("the cell's editor did not open");
        runUntil([] { return false; }, 50);
        QTest::keyClick(line, Qt::Key_End, Qt::ControlModifier);
        QElapsedTimer clock;
        clock.start();
        QBENCHMARK_ONCE {
            for (int i = 0; i < keys; ++i) {
                QTest::keyClick(line, Qt::Key_A);
                QCoreApplication::processEvents();
            }
        }
        const double ms = double(clock.nsecsElapsed()) / 1e6;
        if (line->text().size() != cell.size() + keys)
            qFatal("the keys did not reach the cell");
        qInfo("typing into a cell of 100,000 characters: %.1f ms a key (%d keys; goal 50 ms; load %.1f)", ms / keys, keys,
              kdbench::machineLoad());
    }

    void deleteHalfInWindow()
    {
        if (kdbench::countingInstructions())
            QSKIP("timed by the clock");
        deleteEverySecondRowInWindow(1000);
        qInfo("every second row deleted in the table's window, the time %s",
              qPrintable(growth(&deleteEverySecondRowInWindow)));
    }
};

QTEST_MAIN(BenchApplicationTable)
#include "bench_applicationtable.moc"
