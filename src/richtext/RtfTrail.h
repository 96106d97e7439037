#pragma once

#include "richtext/RichDocument.h"
#include "richtext/RtfReader.h"

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QStringList>
#include <QTextOption>

#include <vector>

namespace kd {

// The reader's state at a paragraph's end as far as it shapes what follows: for each open group
// its character and paragraph state and its \uc, and a page break due before the next paragraph.
// Everything else the reader keeps is fixed before the first paragraph ends, or the text has no trail.
struct RtfReader::Trail
{
    struct CharState
    {
        int font = -1;
        int fontSize = 24;
        int underline = 0; // 1 single, 2 double
        int fg = -1;
        int bg = -1;
        int valign = 0;    // 1 super, 2 sub
        int field = -1;    // index into the reader's fields
        bool bold = false;
        bool italic = false;
        bool strike = false;
        bool hidden = false;

        bool operator==(const CharState &) const = default;
    };

    struct ParaState
    {
        int align = 0; // 0 left, 1 centre, 2 right, 3 justify
        int li = 0, ri = 0, fi = 0, sb = 0, sa = 0, sl = 0;
        bool slmult = false;
        bool intbl = false;
        bool pageBreakBefore = false;
        bool keepNext = false;
        // At least two lines of the paragraph on each page; a "\pard" takes the document's
        // setting ("\widowctrl"), which lives here so that every group and trail carries it.
        bool widowControl = false;
        bool widowDefault = false;
        int listKind = 0; // 1 bullet, 2 decimal
        int cbpat = -1, cfpat = -1, shading = 0;
        int pendingTabType = 0;
        QList<QTextOption::Tab> tabs;

        bool operator==(const ParaState &) const = default;
    };

    struct GroupState
    {
        CharState chr;
        ParaState para;
        int uc = 1;

        bool operator==(const GroupState &) const = default;
    };
    struct State
    {
        std::vector<GroupState> groups;
        bool breakPending = false;

        bool operator==(const State &) const = default;
    };
    // A paragraph's end: where the text goes on, how many body paragraphs lie before, the state.
    struct Stop
    {
        qsizetype offset = 0;
        int block = 0;
        int state = 0; // index into states
    };

    QByteArray text; // from its "{\rtf" on
    std::vector<Stop> stops;
    std::vector<State> states;
    int blocks = 0; // the body's paragraphs
    bool keepLastParagraph = false;
    int deff = 0;
    QStringList fonts;
    QList<QColor> colors;
    PageSetup page;
};

} // namespace kd
