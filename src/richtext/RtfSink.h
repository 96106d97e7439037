#pragma once

#include "richtext/RtfBudget.h"
#include "richtext/RtfTrail.h"

#include <QPointer>
#include <QTextCursor>
#include <QTextList>
#include <QTextTable>

// What the parser's rooms share: where text goes (Sink) and what an open group holds (Group).
namespace kd::rtf {

enum class Dest {
    Body, FontTable, ColorTable, Skip, Pict, FieldInst, ListMarker, PnGroup, Watermark, Line, Shape, ShapeName,
    ShapeValue
};

using CharState = RtfReader::Trail::CharState;
using ParaState = RtfReader::Trail::ParaState;

// Where text goes: the body, the header or the footer, each with its cursor and open table.
struct Sink
{
    QTextDocument *doc = nullptr;
    QTextCursor cursor;
    QString pending;
    CharState pendingState;
    LinePlace pendingPlace; // where the pending text's lines go
    qsizetype pendingCharged = 0; // the pending text's characters the budget was charged for
    QTextTable *table = nullptr;
    int row = 0, col = 0;
    bool rowFilled = false; // the row's last cell ended it: its "\\row" begins no further row
    int rowsUsed = 0; // rows beyond these were added ahead and go when the table ends
    bool positioned = false;
    bool tableFull = false; // the table has MaxTableRows: its further rows follow as paragraphs
    bool bareCells = false; // cells outside a table were read as text: "\\row" ends their paragraph
    int textCells = 0;      // cells of the row read as text so far
    ParagraphTally tally;   // of the paragraph the cursor is in
    QList<int> cellx;
    QPointer<QTextList> list; // Qt deletes a list whose last block goes
    int listKind = 0;
    int listBlock = -1;
    bool breakPending = false;
    bool used = false;
    bool finalized = false; // the last paragraph got its format when its group closed
    bool afterPar = false;  // nothing came since the last paragraph's end
    ParaState lastPara; // paragraph state of the last text outside a table
    CharState cachedState;
    QTextCharFormat cachedFormat;
    bool cacheValid = false;
};

struct Group
{
    Dest dest = Dest::Body;
    CharState chr;
    ParaState para;
    Sink *sink = nullptr;
    int uc = 1;
    bool ownsField = false;
    bool ownsPict = false;
    bool ownsLine = false;
    bool ownsMarker = false;
    bool ownsPn = false;
    bool ownsHeaderFooter = false;
    bool ownsShape = false;
    bool ownsShapeValue = false;
};

} // namespace kd::rtf
