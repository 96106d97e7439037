#pragma once

#include "management/ApplicationTable.h"
#include "record/AtomicFile.h"

#include <QList>
#include <QString>

namespace kd {

class TextMeasurer;
struct VerwaltungCfg;

// The cost statement for the tax office `KostenerstattungFinanzamt`: for every application of
// a tax year the fixed costs per application and the row's travel cost with a sum, then a
// summary page with the totals; an RTF file built piece by piece.
namespace TaxCostList {

struct Input
{
    QList<ApplicationTable::Cells> rows;
    // The cost rates per application, as the boxes hold them.
    QString kopien, passbild, porto, mappe, sonstige, sonstigeBezeichnung, kilometerpauschale;
    QString year; // tax year, "2012"
    QString Vorname, NName, DatumText;
    QString finanzamt, steuernummer;
    bool summaryOnly = false; // `FinanzamtZusammenfassungFlag` -1
    bool word = false;        // Word is the chosen text program
    bool wordPad = false;     // WordPad is
    bool narrowRule = false;  // `TextprogrammBFlag` 1: the WordPad rule is shorter
};
// The rates of the settings file.
void setRates(Input &input, const VerwaltungCfg &cfg);

struct Totals
{
    int entries = 0;
    qint64 kopien = 0, passbild = 0, porto = 0, mappe = 0, sonstige = 0, fahrt = 0;
    // Every kind of cost, the other costs included.
    qint64 sum() const { return kopien + passbild + porto + mappe + sonstige + fahrt; }
};

// The row of the year: its application date ends with the year's last two digits and it
// names an employer.
bool belongsToYear(const ApplicationTable::Cells &row, const QString &year);
// The first row (from 0) whose travel data are missing: an employer of more than one
// character and neither kilometres (column 16) nor travel cost (column 17); -1 for none.
int rowLackingTravel(const QList<ApplicationTable::Cells> &rows);
// The travel cost of a row in cents: kilometres times the rate, else the travel cost.
qint64 travelCents(const ApplicationTable::Cells &row, const QString &kilometerpauschale);

// The entries of the detail list in one file. An entry costs the RTF reader about as much as
// fifty short paragraphs, so that a list of some 1 500 entries was one the program could not
// show: a longer list goes on in further files, its parts.
inline constexpr int MaxEntriesPerFile = 500;

// The list as RTF, its parts in order: the detail list in parts of at most MaxEntriesPerFile
// entries, each with its head, and the summary of the whole year at the end of the last (the
// summary alone is one text). User text escaped, every amount with two decimals after a comma.
QStringList rtfParts(const Input &input, const TextMeasurer &measurer, Totals *totals = nullptr);
// Where part `part` (from 1) of the list at `path` goes: the first at `path`, the others beside
// it with "_Teil2", "_Teil3", ... before the extension.
QString partPath(const QString &path, int part);
// Writes the parts, each as a whole (ASCII, its other characters escaped), removes the further
// parts an earlier, longer list left, and returns the files written.
[[nodiscard]] Expected<QStringList, WriteError> write(const QString &path, const Input &input,
                                                      const TextMeasurer &measurer, Totals *totals);

} // namespace TaxCostList

} // namespace kd
