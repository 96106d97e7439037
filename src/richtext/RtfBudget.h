#pragma once

#include <QtGlobal>

// What the reader allows a text: how deep its groups, how many fonts, colours, tables, cells and
// tabs, and what it may cost to read and lay out in all. Parser::spend() keeps the account.
namespace kd::rtf {

constexpr int MaxDepth = 1000;      // deeper groups are read as if flat
constexpr int MaxFontNumber = 4095;
constexpr int MaxColors = 4096;
constexpr int MaxTableColumns = 64;
constexpr int MaxTableRows = 2000;
// Every table and every cell costs the editor far more than a paragraph of the same bytes: the
// tables of one document have at most these, and what comes after follows as paragraphs.
constexpr int MaxTables = 2000;
constexpr qint64 MaxCells = 6000;
// Qt lays out each tab of a paragraph by measuring the rest of it, so a paragraph's tabs cost
// time with the square of their number (20 000 tabs, 120 KB, took 100 s): the tabs beyond
// these stand as spaces.
constexpr int MaxParagraphTabs = 256;
// What a text may cost to read and lay out, in the time of one short paragraph: a paragraph or
// a line break costs one, a table cell three, 64 characters one, and a paragraph's n-th tab
// 1 + n / TabsPerCost (tabs cost with the square of their number in a paragraph). Measured in a
// Release build on the developers' machines while other builds ran (CPU time of the import and
// its layout): 40 000 short paragraphs took 1.9 s, 6 500 rows of a two-column table 0.8 s, a
// 64-column grid of 100 rows 0.6 s, 40 000 bare cells (tabs) 1.1 s, 150 paragraphs of 256 tabs
// 2.3 s, one paragraph of 2.5 MB 2.4 s. A text beyond the budget is refused with the reason
// before its layout starts, so that any mix of them reads and lays out in about two seconds
// there at most (a letter or CV of ten pages costs some hundreds).
constexpr qint64 MaxCost = 40000;
constexpr qint64 CellCost = 3;
constexpr qint64 CharactersPerCost = 64;
constexpr qint64 TabsPerCost = 16;

} // namespace kd::rtf
