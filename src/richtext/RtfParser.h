#pragma once

#include "richtext/RichDocument.h"
#include "richtext/RtfBudget.h"
#include "richtext/RtfDestinations.h"
#include "richtext/RtfPictures.h"
#include "richtext/RtfShapes.h"
#include "richtext/RtfTokenizer.h"
#include "richtext/RtfTrail.h"
#include "richtext/RtfWords.h"

#include <QByteArrayView>
#include <QPointer>
#include <QTextCursor>
#include <QTextList>
#include <QTextTable>

#include <optional>
#include <string_view>
#include <vector>

// The reader's parser: it keeps the group stack and dispatches each token to the room that reads
// it. The tokenizer and group stack (RtfTokenizer.cpp), the destinations and the formats built
// from them (RtfDestinations.cpp), pictures (RtfPictures.cpp), drawings (RtfShapes.cpp), tables
// (RtfTables.cpp), the budget (RtfBudget.cpp) and the trail of an incremental read (RtfTrail.cpp)
// each implement their part of it.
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
    QTextTable *table = nullptr;
    int row = 0, col = 0;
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
    bool ownsWatermark = false;
    bool ownsMarker = false;
    bool ownsPn = false;
    bool ownsHeaderFooter = false;
    bool ownsShape = false;
    bool ownsShapeValue = false;
};

inline int clampInt(qint64 v, int lo, int hi)
{
    return int(std::clamp<qint64>(v, lo, hi));
}

// The page as the document gets it: sizes out of all measure give way to the defaults.
PageSetup sanePageSetup(PageSetup p);

// The text from its "{\rtf" on, or none.
std::optional<QByteArrayView> rtfText(QByteArrayView rtf);

class Parser
{
public:
    Parser(QByteArrayView in, RichDocument &doc)
        : m_tokens(in)
        , m_doc(&doc)
    {
        m_body.doc = doc.body();
        m_body.cursor = QTextCursor(doc.body());
        m_header.doc = doc.header();
        m_header.cursor = QTextCursor(doc.header());
        m_footer.doc = doc.footer();
        m_footer.cursor = QTextCursor(doc.footer());
        Group root;
        root.sink = &m_body;
        m_stack.reserve(64);
        m_stack.push_back(root);
    }

    // Counting only: no document is built; the body's characters are counted as
    // QTextDocument::toPlainText would give them.
    explicit Parser(QByteArrayView in)
        : m_tokens(in)
        , m_counting(true)
    {
        Group root;
        root.sink = &m_body;
        m_stack.reserve(64);
        m_stack.push_back(root);
    }

    void run();
    void setKeepLastParagraph(bool keep) { m_keepLastParagraph = keep; }
    int defaultFont() const { return m_deff; }

    // A whole read that leaves its trail in `trail`; lost() tells when the text has none.
    void recordTrail(RtfReader::Trail *trail) { m_trail = trail; }
    bool lost() const { return m_trailLost; }
    // Reading changes: the text is taken up at stops of `before`'s trail (resume()), read up to
    // each paragraph end that makes a stop (advance() returns true) and, where it reads as
    // before again, left for the next place that differs. The paragraphs read go into the
    // document after a stand-in for the text in front.
    void beginChanges(const RtfReader::Trail &before);
    // Takes up the text at `offset` in `state`; returns the body block the text goes on in.
    int resume(qsizetype offset, const RtfReader::Trail::State &state);
    // Reads to the next stop (true), where reading changes, or to the text's end (false). A read
    // of changes also stops where the text goes where no trail follows: lost() then.
    bool advance();
    // The stop advance() stopped at: where the text goes on, the body block, the state.
    qsizetype stopOffset() const { return m_stopOffset; }
    int stopBlock() const { return m_stopBlock; }
    const RtfReader::Trail::State &stopState() const { return m_stopState; }
    // After the text's end: what is left open is closed, the documents get their tables.
    void finish();
    // Reading changes that end before the text does.
    void endChanges();
    // The count, or none when the text held what only a document can count (tables, pictures).
    std::optional<qsizetype> count() const
    {
        return m_uncountable ? std::nullopt : std::optional<qsizetype>(m_count);
    }
    // Why the document is refused (its pictures hold too many pixels, or it is beyond the
    // budget), or nothing.
    const std::optional<RichTextError> &refusal() const { return m_refusal; }
    // How often a table was made or grew: each time its grid of cells is built anew at the next
    // cell looked up, so a long table has to grow in batches, not by a row at a time.
    qint64 tableGrowths() const { return m_tableGrowths; }

private:
    Group &top() { return m_stack.back(); }

    void pushGroup();
    void popGroup();
    void controlWord(std::string_view name, bool hasParam, int param);
    void controlSymbol(char c);
    void text(QChar c);
    void textByte(unsigned char byte);

    // Body-side helpers.
    void prepareContent(Sink &s, bool inTable);
    void flush(Sink &s);
    QTextCharFormat charFormat(Sink &s, const CharState &c);
    QTextBlockFormat blockFormat(const ParaState &p) const;
    void endParagraph(bool pageBreakAfter);
    void endCell();
    void endRow();
    void trimTable(Sink &s);
    void finishSink(Sink &s, const Group &g);
    void dropLastParagraph(Sink &s);
    void insertPicture();
    QImage decodePicture(const QByteArray &data);
    void insertFieldPlaceholder(int field);
    QColor color(int index) const;
    void startHeaderFooter(Sink &s);
    void finishShape(Sink &s);

    Tokenizer m_tokens;
    RichDocument *m_doc = nullptr;
    bool m_counting = false;
    bool m_uncountable = false;
    qsizetype m_count = 0;
    std::vector<Group> m_stack;
    int m_overflow = 0;
    int m_skipChars = 0;
    bool m_starPending = false;
    bool m_inputEnded = false; // the groups still open when the text ran out are being closed
    bool m_keepLastParagraph = false;

    void token();
    bool trailFollows(Word word) const;
    bool stateAtStop(RtfReader::Trail::State &state) const;
    void paragraphEnded(Sink &s);
    void loseTrail();

    RtfReader::Trail *m_trail = nullptr;
    bool m_changes = false;
    bool m_trailLost = false;
    bool m_pastFirstStop = false;  // a stop was made: the page and the tables are fixed
    bool m_documentClosed = false; // the document's group closed, the text may go on behind it
    bool m_atStop = false;
    qsizetype m_stopOffset = 0;
    int m_stopBlock = 0;
    RtfReader::Trail::State m_stopState;

    Sink m_body, m_header, m_footer;
    PageSetup m_page;
    int m_deff = 0;
    FontTable m_fontTable;
    ColorTable m_colorTable;
    std::vector<FieldRecord> m_fields;
    PictState m_pict;
    Watermark m_watermark;
    LineObject m_line;
    QList<LineObject> m_lines;
    QString m_marker;
    int m_pnKind = 0;
    ShapeState m_shape;
    QString m_shapeName;
    QString m_shapeValue;
    std::optional<RichTextError> m_refusal;
    qint64 m_cells = 0; // the cells of the document's tables
    int m_tables = 0;
    Budget m_budget;
    qint64 m_tableGrowths = 0;

    // Takes a charge of the budget: beyond it the text is refused, and the reading ends there.
    void charge(bool withinBudget);
};

} // namespace kd::rtf
