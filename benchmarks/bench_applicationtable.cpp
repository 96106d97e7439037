#include "management/ApplicationTable.h"

#include <QElapsedTimer>
#include <QItemSelectionModel>
#include <QTableView>
#include <QTest>

using namespace kd;
using namespace Qt::StringLiterals;

// Deleting selected rows of the table of applications as its window does, with the grid
// showing the table. Every second row selected is the worst case: no two removed rows are
// neighbours. The 1,000-row table is the reference: a linear deletion takes ten times as long
// at 10,000 rows. Run under valgrind --tool=callgrind for instruction counts.
class BenchApplicationTable : public QObject
{
    Q_OBJECT

private:
    static double deleteEverySecondRow(int rowCount)
    {
        ApplicationTable table;
        QList<ApplicationTable::Cells> rows;
        for (int row = 0; row < rowCount; ++row) {
            ApplicationTable::Cells cells;
            cells[Spalte::SpalteArbeitgeber - 1] = u"Firma "_s + QString::number(row);
            cells[Spalte::SpalteBewerbungAls - 1] = u"Buchhalterin"_s;
            cells[Spalte::SpalteOrt - 1] = u"Düsseldorf"_s;
            rows << cells;
        }
        table.setAllCells(rows);
        QTableView view;
        view.setModel(&table);
        view.resize(1000, 600);
        view.show();
        QList<int> remove;
        for (int row = 0; row < rowCount; row += 2) {
            view.selectionModel()->select(table.index(row, 0),
                                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
            remove << row;
        }
        QElapsedTimer clock;
        clock.start();
        table.removeRowNumbers(remove);
        QCoreApplication::processEvents();
        const double ms = double(clock.nsecsElapsed()) / 1e6;
        if (table.rows() != rowCount - int(remove.size()))
            qFatal("rows left: %d", table.rows());
        return ms;
    }

private Q_SLOTS:
    void deleteHalf()
    {
        deleteEverySecondRow(1000); // the first view pays for the style and the fonts
        const double reference = deleteEverySecondRow(1000);
        const double figure = deleteEverySecondRow(10000);
        qInfo("every second row deleted: 10,000 rows %.2f ms; reference 1,000 rows %.2f ms (ratio %.1f, linear 10)",
              figure, reference, figure / reference);
    }
};

QTEST_MAIN(BenchApplicationTable)
#include "bench_applicationtable.moc"
