#pragma once

#include "richtext/RichDocument.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QtGlobal>

#include <array>
#include <bitset>

// What the reader allows a text: how deep its groups, how many fonts, colours, tables, cells and
// tabs, and what it may cost to read and lay out in all (Budget).
namespace kd::rtf {

constexpr int MaxDepth = 1000;      // deeper groups are read as if flat
constexpr int MaxFontNumber = 4095;
constexpr int MaxColors = RichDocument::MaxColors;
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
// A list holds at most these paragraphs and goes on in a new one, whose numbers start again
// (Parser::endParagraph); a paragraph of a list costs time with the list's length.
constexpr int MaxListParagraphs = 300;
// What a text may cost to read and lay out, in the time of one short paragraph (about 50 us): a
// paragraph, a line break or a drawn line costs one, a table cell three, 80 characters one, a
// paragraph's n-th tab 1 + n / TabsPerCost (tabs cost with the square of their number in a
// paragraph), each change of format within a paragraph RunCost, each picture PictureCost and one
// more for every PixelsPerCost pixels its file decodes to, and a word of n characters without a
// place to break n * n / WordSquaresPerCost: Qt looks for a break in the rest of such a word at
// every line it fills, so its time grows with the square of its length, most in a narrow column.
// A run in a font (a family in a size, weight, slant and position) that is not among the
// RecentFonts used last costs FontCost: the layout keeps the fonts of some 120 recent ones and
// builds the font anew for every run beyond, 0.3 to 0.36 ms each (1 999 point sizes in 20 runs
// each took 9.6 s, 160 sizes 1.1 s, 100 sizes 20 ms), so that the most of them the budget
// allows take about a second. A paragraph of a list costs ListParagraphCost more than another.
// Measured in a Release build (CPU time of the import and its layout) on the developers' 8-core
// machines while other builds kept them busy (load 40): 20 000 short paragraphs 0.7 s, 6 500 rows
// of a two-column table 0.8 s, a 64-column grid of 100 rows 0.6 s, 40 000 bare cells (tabs)
// 1.1 s, 150 paragraphs of 256 tabs 2.3 s, two million characters in words 1.0 s (100 MB) and
// three million 1.8 s (130 MB), 80 000 runs of two characters 0.3 s, 39 000 pictures of one
// pixel 1.2 s (their reading 11 us each of it), pictures larger than 4096 pixels a side 30 to
// 60 ns a pixel, a word of 10 000 characters in a narrow column 0.4 to 2.1 s and of 20 000
// 2.7 s. A text beyond the budget is refused with the reason before its layout starts, so that
// any mix of them reads and lays out in about two seconds there at most (a letter or CV of ten
// pages costs some hundreds). A first pass that builds no document (Parser::setEstimating)
// refuses most such texts within a small part of that time: it charges what the document
// would, or less where only the document can tell (the pixels of pictures, the cells of tables).
constexpr qint64 MaxCost = 40000;
// The first pass costs a tenth of a read: a shorter text, whose document is built up to the
// budget within a fraction of a second, is read at once.
constexpr qsizetype EstimatedFromBytes = 128 * 1024;
constexpr qint64 CellCost = 3;
constexpr qint64 CharactersPerCost = 80;
constexpr qint64 TabsPerCost = 16;
constexpr double RunCost = 0.125;
constexpr double PictureCost = 2;
constexpr qint64 PixelsPerCost = 1500;
constexpr qint64 WordSquaresPerCost = 3000;
constexpr double FontCost = 14;
constexpr int RecentFonts = 64;
constexpr double ListParagraphCost = 1;
// A family the text has not used before costs FamilyCost more: the font database looks for it
// and for its stand-in, about a millisecond each (2 800 families once took 2.3 to 3 s).
constexpr double FamilyCost = 8;
// The layout cuts a paragraph into items wherever the script or the writing direction changes
// and shapes each of them on its own: a change costs ScriptChangeCost (words alternating Latin
// and Hebrew letters, 4.8 MB, took 9.9 s). Characters of each range of 128 code points beyond
// the Latin ones and the punctuation cost RangeCost when the text first uses the range: the
// layout loads the fonts it finds their glyphs in, or looks through them all for characters no
// font has (every character of the Basic Multilingual Plane took 2 to 3 s).
// Digits within right-to-left text are items of their own as well: the layout sets a number
// left to right amid the letters, so that each digit between Hebrew letters costs two changes
// (200 000 words like "א1ב2ג3ד4" took 4.6 s and 229 MB).
constexpr double ScriptChangeCost = 0.5;
constexpr double RangeCost = 100;
// A combining mark (an accent set over or under the letter before it) costs the layout as much as
// several characters: the font places each one against its letter and the marks before it.
constexpr double MarkCost = 1.0 / 20;
// The n-th run of a paragraph costs RunCost * (1 + n / RunsPerCost): a paragraph's layout costs
// more per run the more runs it holds (170 000 runs in one paragraph took 1.5 s). A run within a
// table cell costs CellRunFactor times that: the table lays its cells out more than once to find
// its columns' widths (the same runs in a cell took 4 s).
constexpr double RunsPerCost = 20000;
constexpr double CellRunFactor = 3;
// What the lines of a paragraph cost beyond its characters (one for each line, less what its
// characters paid), and where they fall: the layout of a text whose lines, estimated from its
// font sizes, indents and spacing, would not fit on the pages the layout holds is refused before
// it starts. A character's advance is taken as AdvancePerEm of its font's size, a line's height
// as LineHeightPerEm of it.
constexpr double AdvancePerEm = 0.45;
constexpr double LineHeightPerEm = 1.15;
// A paragraph that keeps with the next ("\\keepn") costs KeepCost more: the keeps are worked
// out on the flow of the paragraphs, a layout more however many breaks they set (chains of a
// heading, a subheading and a text: 0.36 G instructions for 1 000, 3.6 G and 0.7 s for 9 000;
// each break laid the rest out again before, 25 G and 5.3 s). In a text that holds a table
// the keeps walk the layout itself, where each break lays out again the paragraphs below it:
// there a keep costs TableKeepCost, the keeps before the first table too (5 000 such chains
// after a table took 2.6 s, 2 500 of them 0.65 s).
constexpr double KeepCost = 2;
constexpr double TableKeepCost = 5;
// A pending run of text is charged whenever it grows by BudgetChunk characters, not only at its
// end: a text of one run (33 MB of words, or of hidden text) is refused where it goes beyond the
// budget, not after it was read whole.
constexpr qsizetype BudgetChunk = 4096;
// A text larger than any file the program reads is refused by its size before it is parsed: its
// parse alone would take seconds (33 MB of words, 3.1 s).
constexpr qsizetype MaxTextBytes = RichDocument::MaxFileBytes;

// The running counts of one paragraph (table cells are paragraphs of their own), kept while text
// goes into it: its tabs and the characters since its last place to break a line.
struct ParagraphTally
{
    int block = -1; // the position of the paragraph counted
    int tabs = 0;
    int runs = 0;
    qint64 word = 0;
    qint64 characters = 0;
    double advance = 0;   // the estimated width of its text, in twips
    int tallest = 0;      // the largest font size of its text, in half points
    qint64 lines = 0;     // its lines estimated so far
    double lineCost = 0;  // and what they were charged
    int script = 0;       // the script of its last letter (QChar::Script), 0 before one
    bool rightToLeft = false; // its last letter is written right to left
    bool inNumber = false;    // a number amid right-to-left letters goes on
};

// The room for a paragraph's lines (in twips, less where indents take more than the page has)
// and where its font and its place: what the budget needs to estimate its lines.
struct LinePlace
{
    double first = 0; // the first line's width
    double other = 0; // the others'
    int fontSize = 24; // half points
    bool cell = false;
    // Hidden text ("\\v"): it costs what visible text does, being read and given its place on
    // the pages (only the printing leaves it out), and the refusal names it apart.
    bool hidden = false;
};

// A paragraph as it ends: where its lines go, its spacing, and the page it goes on.
struct ParagraphPlace
{
    LinePlace lines;
    int spaceBefore = 0; // twips
    int spaceAfter = 0;
    int lineSpacing = 0; // as "\\sl" gives it: at least, exactly (negative) or in 240ths of a line
    bool multiple = false;
    bool body = true; // a paragraph of the body, outside a table: it adds to the pages
    int textHeight = 0; // of a page, in twips
    int paperHeight = 0;
};

// A font as the layout loads it: a family in a size (half points), weight, slant and position.
struct FontFace
{
    QString family;
    int size = 0;
    bool bold = false;
    bool italic = false;
    int valign = 0;

    friend bool operator==(const FontFace &, const FontFace &) = default;
};

// The account of what a text costs: each charge tells whether the text is still within MaxCost.
class Budget
{
public:
    bool paragraph() { return spend(Kind::Text, 1); }
    // A paragraph of a list, in place of paragraph().
    bool listParagraph()
    {
        ++m_listParagraphs;
        return spend(Kind::Lists, 1 + ListParagraphCost);
    }
    bool cells(qint64 count)
    {
        return tableKeeps(count) && spend(Kind::Cells, double(count * CellCost));
    }
    // Cells whose tables are not built: each costs the document at least one, as a cell or,
    // beyond the caps of tables, as a tab.
    bool cellsAtLeast(qint64 count)
    {
        return tableKeeps(count) && spend(Kind::Cells, double(count));
    }
    // A run of text that goes into the paragraph `tally` counts, placed as `place` tells, from
    // `from` on (the characters before were charged as the run grew): its tabs beyond
    // MaxParagraphTabs become spaces.
    bool run(QString &text, qsizetype from, ParagraphTally &tally, const LinePlace &place);
    // A paragraph that keeps with the next.
    bool keep()
    {
        ++m_keeps;
        return spend(Kind::Keeps, m_cells > 0 ? TableKeepCost : KeepCost);
    }
    // The end of the paragraph `tally` counts (an empty one holds a line of its font's height):
    // its lines and what they add to the pages.
    bool paragraphEnd(ParagraphTally &tally, const ParagraphPlace &place);
    // A picture decoded, or tried, with the pixels its file claims.
    bool picture(qint64 pixels);
    // A run's font: one not among the RecentFonts used last costs FontCost.
    bool font(const FontFace &face);
    // Why a text beyond the budget is refused, in the words of the cost that took most of it.
    QString refusal() const;
    // Why a text of `bytes` bytes, more than MaxTextBytes, is refused unread.
    static QString sizeRefusal(qsizetype bytes);

private:
    // What the costs are spent on, each named by the refusal when it took most.
    enum class Kind { Text, Words, Runs, Tabs, Cells, Pictures, Fonts, Lists, Scripts, Marks, Lines, Keeps, Hidden, Count };

    // The paragraph's lines so far, and their charge.
    static qint64 lines(const ParagraphTally &tally, const LinePlace &place);
    bool chargeLines(ParagraphTally &tally, const LinePlace &place);
    // Whether `height` more twips of text still fit on the pages the layout holds.
    bool withinPages(double height, const ParagraphPlace &place);

    // Counts `count` cells; the first makes the keeps so far cost what keeps in a text with a
    // table do.
    bool tableKeeps(qint64 count)
    {
        const bool first = m_cells == 0 && count > 0;
        m_cells += count;
        return !first || m_keeps == 0 || spend(Kind::Keeps, double(m_keeps) * (TableKeepCost - KeepCost));
    }
    bool spend(Kind kind, double cost)
    {
        m_costs[size_t(kind)] += cost;
        m_cost += cost;
        return m_cost <= MaxCost;
    }

    double m_cost = 0;
    std::array<double, size_t(Kind::Count)> m_costs{};
    qint64 m_longestWord = 0;
    qint64 m_pictures = 0;
    qint64 m_runs = 0;
    qint64 m_tabs = 0;
    qint64 m_cells = 0;
    qint64 m_listParagraphs = 0;
    qint64 m_fontsBuilt = 0;
    QList<FontFace> m_recentFonts; // the last used first
    QSet<QString> m_families;
    qint64 m_scriptChanges = 0;
    qint64 m_marks = 0;
    qint64 m_lines = 0;
    qint64 m_keeps = 0;
    qint64 m_hidden = 0; // hidden characters
    std::bitset<512> m_ranges; // the ranges of 128 code points the text used
    double m_pagesHeight = 0;   // of the body's paragraphs, in twips of a page's text
    qint64 m_pagesRefused = 0;  // the pages the layout holds, when the text would take more
};

} // namespace kd::rtf
