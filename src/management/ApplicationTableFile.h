#pragma once

#include "management/ApplicationTable.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

namespace kd {

// The table file `VerwaltungDatDatei`: one line per row, the 19 cells separated by TABs,
// Windows-1252 with CR LF. The normal form holds the rows only; the form written after
// "Alle Daten löschen" starts with the header line of the captions.
namespace ApplicationTableFile {

// The largest table file read and written: many thousand applications fit in a fraction of it.
// A table is opened only when it can be written back within it.
inline constexpr qint64 MaxFileBytes = 32 * 1024 * 1024;

// `TabellendateiLesen`: every non-empty line is a row; a first line that is the header line
// (of either caption set) is skipped. Missing cells stay empty, cells beyond the 19th are
// dropped, so a damaged line can never shift the columns of the rows after it.
QList<ApplicationTable::Cells> parse(QByteArrayView bytes);
// As parse(), each row the line of its cells (ApplicationTable::Lines).
ApplicationTable::Lines parseLines(QByteArrayView bytes);

// `TabellendateiSchreiben` (normal form) or `FlexGrid_SaveToFile` (with header). TABs and line
// breaks inside a cell become blanks.
QByteArray format(const QList<ApplicationTable::Cells> &rows, bool withHeader);
QByteArray formatLines(const ApplicationTable::Lines &rows, bool withHeader);
// The size of formatLines() in the normal form, or a little more: every line is written with all
// its columns and CR LF, so a file of short lines grows when it is written back.
qint64 writtenBytesAtMost(const ApplicationTable::Lines &rows);

// The header line of the captions; in pupil mode the three hidden columns have none.
QString headerLine(bool pupilMode);

} // namespace ApplicationTableFile

} // namespace kd
