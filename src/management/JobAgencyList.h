#pragma once

#include "management/ApplicationTable.h"
#include "record/AtomicFile.h"

#include <QList>
#include <QString>

namespace kd {

class TextMeasurer;

// The proof of one's own search for work for the job agency `KostenerstattungArbeitsagentur`:
// an RTF table in A4 landscape, one block per application with the columns the agency asks
// about, the ones the program cannot fill left for the user's hand.
namespace JobAgencyList {

inline const QString kListed = QStringLiteral("Liste gedruckt");

struct Input
{
    QList<ApplicationTable::Cells> rows;
    bool partial = false; // `ArbeitsagenturTeillisteFlag` -1: only rows not listed yet
    QString Vorname, NName, kundennummer;
    bool word = false; // Word is the chosen text program
};

// The rows (from 0) the list takes: an application date and an employer, no test send,
// and for a partial list no mark in column 15.
QList<int> selectedRows(const QList<ApplicationTable::Cells> &rows, bool partial);

// The list as RTF; user text escaped. Widths are those of Arial at 9 points, in twips.
QString rtf(const Input &input, const TextMeasurer &measurer);
// Writes it as a whole (ASCII, its other characters escaped).
[[nodiscard]] FileWritten write(const QString &path, const Input &input, const TextMeasurer &measurer);
// Writes the list of the table's rows and then, only once the file is on disk, marks the
// listed rows "Liste gedruckt"; `listed` is their number. A failed write marks nothing.
[[nodiscard]] FileWritten output(ApplicationTable &table, const QString &path, Input input, const TextMeasurer &measurer,
                                 int *listed);

} // namespace JobAgencyList

} // namespace kd
