#include "richtext/RtfReader.h"

#include "record/Cp1252Codec.h"
#include "richtext/GeneratorHeader.h"
#include "richtext/RichDocument.h"

#include <QDate>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QPointer>
#include <QTextList>
#include <QTextTable>

#include <array>
#include <string_view>
#include <unordered_map>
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

namespace {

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

// Every control word the reader acts on; anything else is skipped.
enum class Word {
    Rtf, Ansicpg, Uc, U, Bin, Deff, Fonttbl, Colortbl, Red, Green, Blue, F, Fs, Plain,
    B, I, Ul, Uldb, Ulnone, Strike, Cf, Highlight, Cb, Chcbpat, Super, Sub, Nosupersub, V,
    Pard, Ql, Qc, Qr, Qj, Li, Ri, Fi, Sb, Sa, Sl, Slmult, Tx, Tqr, Tqc, Tqdec, Tab, Par, Line,
    Page, Sect, Pagebb, Keepn, Cbpat, Cfpat, Shading, Pntext, Listtext, Pn, Pnlvlblt, Pnlvlbody, Pndec,
    Ls, Trowd, Cellx, Intbl, Cell, Row, Nestcell, Paperw, Paperh, Margl, Margr, Margt, Margb,
    Headery, Footery, Deftab, Header, Footer, HeaderSkip, FooterSkip, Field, Fldinst, Fldrslt, Pict,
    Pngblip, Jpegblip, OtherBlip, Picw, Pich, Picwgoal, Pichgoal, Picscalex, Picscaley,
    Shppict, SkipDest, KdWatermark, KdWashout, KdWmWidth, KdWmHeight, KdLine, KdPage, KdX1, KdY1, KdX2, KdY2,
    KdWidth, KdColor, Emdash, Endash, Bullet, Lquote, Rquote, Ldblquote, Rdblquote, Emspace,
    Enspace, Result, Shp, Shpinst, Shpleft, Shptop, Shpright, Shpbottom, ShpbxPage, ShpbxMargin,
    ShpbyPage, ShpbyMargin, ShpbyPara, Shpfblwtxt, Sp, Sn, Sv, Shprslt,
};

const std::unordered_map<std::string_view, Word> &words()
{
    static const std::unordered_map<std::string_view, Word> map = {
        {"rtf", Word::Rtf}, {"ansicpg", Word::Ansicpg}, {"uc", Word::Uc}, {"u", Word::U},
        {"bin", Word::Bin}, {"deff", Word::Deff}, {"fonttbl", Word::Fonttbl},
        {"colortbl", Word::Colortbl}, {"red", Word::Red}, {"green", Word::Green},
        {"blue", Word::Blue}, {"f", Word::F}, {"fs", Word::Fs}, {"plain", Word::Plain},
        {"b", Word::B}, {"i", Word::I}, {"ul", Word::Ul}, {"uld", Word::Ul}, {"ulw", Word::Ul},
        {"ulth", Word::Ul}, {"uldash", Word::Ul}, {"ulwave", Word::Ul}, {"uldb", Word::Uldb},
        {"ulnone", Word::Ulnone}, {"strike", Word::Strike}, {"striked", Word::Strike},
        {"cf", Word::Cf}, {"highlight", Word::Highlight}, {"cb", Word::Cb},
        {"chcbpat", Word::Chcbpat}, {"super", Word::Super}, {"sub", Word::Sub},
        {"nosupersub", Word::Nosupersub}, {"v", Word::V}, {"pard", Word::Pard},
        {"ql", Word::Ql}, {"qc", Word::Qc}, {"qr", Word::Qr}, {"qj", Word::Qj}, {"qd", Word::Qj},
        {"li", Word::Li}, {"lin", Word::Li}, {"ri", Word::Ri}, {"rin", Word::Ri}, {"fi", Word::Fi},
        {"sb", Word::Sb}, {"sa", Word::Sa}, {"sl", Word::Sl}, {"slmult", Word::Slmult},
        {"tx", Word::Tx}, {"tqr", Word::Tqr}, {"tqc", Word::Tqc}, {"tqdec", Word::Tqdec},
        {"tab", Word::Tab}, {"par", Word::Par}, {"line", Word::Line}, {"page", Word::Page},
        {"sect", Word::Sect}, {"pagebb", Word::Pagebb}, {"keepn", Word::Keepn},
        {"cbpat", Word::Cbpat},
        {"cfpat", Word::Cfpat}, {"shading", Word::Shading}, {"pntext", Word::Pntext},
        {"listtext", Word::Listtext}, {"pn", Word::Pn}, {"pnlvlblt", Word::Pnlvlblt},
        {"pnlvlbody", Word::Pnlvlbody}, {"pndec", Word::Pndec}, {"ls", Word::Ls},
        {"trowd", Word::Trowd}, {"cellx", Word::Cellx}, {"intbl", Word::Intbl},
        {"cell", Word::Cell}, {"row", Word::Row}, {"nestcell", Word::Nestcell},
        {"paperw", Word::Paperw}, {"paperh", Word::Paperh}, {"margl", Word::Margl},
        {"margr", Word::Margr}, {"margt", Word::Margt}, {"margb", Word::Margb},
        {"pgwsxn", Word::Paperw}, {"pghsxn", Word::Paperh}, {"marglsxn", Word::Margl},
        {"margrsxn", Word::Margr}, {"margtsxn", Word::Margt}, {"margbsxn", Word::Margb},
        {"deftab", Word::Deftab}, {"headery", Word::Headery}, {"footery", Word::Footery},
        {"header", Word::Header}, {"headerr", Word::Header}, {"footer", Word::Footer},
        {"footerr", Word::Footer}, {"headerl", Word::HeaderSkip}, {"headerf", Word::HeaderSkip},
        {"footerl", Word::FooterSkip}, {"footerf", Word::FooterSkip},
        {"field", Word::Field}, {"fldinst", Word::Fldinst}, {"fldrslt", Word::Fldrslt},
        {"pict", Word::Pict}, {"pngblip", Word::Pngblip}, {"jpegblip", Word::Jpegblip},
        {"emfblip", Word::OtherBlip}, {"wmetafile", Word::OtherBlip}, {"macpict", Word::OtherBlip},
        {"dibitmap", Word::OtherBlip}, {"wbitmap", Word::OtherBlip}, {"pmmetafile", Word::OtherBlip},
        {"picw", Word::Picw}, {"pich", Word::Pich}, {"picwgoal", Word::Picwgoal},
        {"pichgoal", Word::Pichgoal}, {"picscalex", Word::Picscalex},
        {"picscaley", Word::Picscaley}, {"shppict", Word::Shppict}, {"result", Word::Result},
        {"nonshppict", Word::SkipDest}, {"stylesheet", Word::SkipDest}, {"info", Word::SkipDest},
        {"footnote", Word::SkipDest}, {"annotation", Word::SkipDest}, {"objdata", Word::SkipDest},
        {"listtable", Word::SkipDest}, {"listoverridetable", Word::SkipDest},
        {"revtbl", Word::SkipDest}, {"filetbl", Word::SkipDest}, {"xe", Word::SkipDest},
        {"tc", Word::SkipDest}, {"txe", Word::SkipDest}, {"pnseclvl", Word::SkipDest},
        {"pntxta", Word::SkipDest}, {"pntxtb", Word::SkipDest}, {"themedata", Word::SkipDest},
        {"kdwatermark", Word::KdWatermark}, {"kdwashout", Word::KdWashout},
        {"kdwmw", Word::KdWmWidth}, {"kdwmh", Word::KdWmHeight},
        {"kdline", Word::KdLine}, {"kdpage", Word::KdPage}, {"kdxa", Word::KdX1},
        {"kdya", Word::KdY1}, {"kdxb", Word::KdX2}, {"kdyb", Word::KdY2},
        {"kdwidth", Word::KdWidth}, {"kdcolor", Word::KdColor},
        {"emdash", Word::Emdash}, {"endash", Word::Endash}, {"bullet", Word::Bullet},
        {"lquote", Word::Lquote}, {"rquote", Word::Rquote}, {"ldblquote", Word::Ldblquote},
        {"rdblquote", Word::Rdblquote}, {"emspace", Word::Emspace}, {"enspace", Word::Enspace},
        {"shp", Word::Shp}, {"shpinst", Word::Shpinst}, {"shpleft", Word::Shpleft}, {"shptop", Word::Shptop},
        {"shpright", Word::Shpright}, {"shpbottom", Word::Shpbottom}, {"shpbxpage", Word::ShpbxPage},
        {"shpbxmargin", Word::ShpbxMargin}, {"shpbxcolumn", Word::ShpbxMargin}, {"shpbypage", Word::ShpbyPage},
        {"shpbymargin", Word::ShpbyMargin}, {"shpbypara", Word::ShpbyPara}, {"shpfblwtxt", Word::Shpfblwtxt},
        {"sp", Word::Sp}, {"sn", Word::Sn}, {"sv", Word::Sv}, {"shprslt", Word::Shprslt},
        {"shptxt", Word::SkipDest}, {"shpgrp", Word::SkipDest},
    };
    return map;
}

const std::array<QChar, 256> &cp1252Table()
{
    static const std::array<QChar, 256> table = [] {
        std::array<QChar, 256> t{};
        for (int i = 0; i < 256; ++i) {
            const char byte = char(i);
            const QString s = Cp1252Codec::decode(QByteArrayView(&byte, 1));
            t[size_t(i)] = s.isEmpty() ? QChar(u'?') : s.at(0);
        }
        return t;
    }();
    return table;
}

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
    int tabs = 0;           // tabs in the paragraph that starts at tabsBlock
    int tabsBlock = -1;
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

struct FieldRecord
{
    QString instruction;
    int inserted = 0;

    FieldKind kind() const
    {
        const QString word = instruction.trimmed().section(u' ', 0, 0).toUpper();
        if (word == u"PAGE")
            return FieldKind::Page;
        if (word == u"NUMPAGES")
            return FieldKind::NumPages;
        if (word == u"DATE")
            return FieldKind::Date;
        return FieldKind::None;
    }
};

struct PictState
{
    QByteArray kind;
    QByteArray data;
    int nibble = -1;
    int picw = 0, pich = 0, goalw = 0, goalh = 0, scalex = 100, scaley = 100;
};

// A word processor's drawing object ({\\shp}): the pictures and lines among them are read.
struct ShapeState
{
    bool open = false;
    int left = 0, top = 0, right = 0, bottom = 0;
    enum Base { Page, Margin, Paragraph };
    Base baseX = Margin;
    Base baseY = Paragraph;
    int type = -1;
    bool behind = false;
    bool washedOut = false;
    bool flipH = false, flipV = false;
    bool visibleLine = true;
    QColor lineColor = Qt::black;
    int lineWidth = 15; // twips
    PictState pict;
    bool byCharacter = false; // posrelh 3
    bool vertical = false;    // a posrelv was given

    bool isLine() const { return type == 20; }
    bool isPicture() const { return !pict.data.isEmpty() && !pict.kind.isEmpty(); }

    void setProperty(const QString &name, const QString &value)
    {
        bool ok = false;
        const qint64 number = value.trimmed().toLongLong(&ok);
        if (!ok)
            return;
        if (name == u"shapeType")
            type = int(number);
        else if (name == u"fBehindDocument")
            behind = number != 0;
        else if (name == u"fFlipH")
            flipH = number != 0;
        else if (name == u"fFlipV")
            flipV = number != 0;
        else if (name == u"fLine")
            visibleLine = number != 0;
        else if (name == u"lineColor")
            lineColor = QColor(int(number & 0xff), int(number >> 8 & 0xff), int(number >> 16 & 0xff));
        else if (name == u"lineWidth")
            lineWidth = int(std::clamp<qint64>(number / Drawing::EmuPerTwip, 0, 10000));
        else if (name == u"pictureGain" || name == u"pictureBlacklevel")
            washedOut = washedOut || number != (name == u"pictureGain" ? 65536 : 0);
        else if (name == u"posrelh" && number >= 0 && number <= 2)
            baseX = number == 1 ? Page : Margin;
        else if (name == u"posrelh" && number == 3)
            byCharacter = true;
        else if (name == u"posrelv" && number >= 0 && number <= 2)
            baseY = number == 0 ? Margin : number == 1 ? Page : Paragraph;
        if (name == u"posrelv")
            vertical = true;
    }
    // LibreOffice writes the drawings it keeps on the page as placed by the character, without a
    // vertical relation, at their page positions: read so, they stand where they stood.
    void placeLikeLibreOffice()
    {
        if (byCharacter && !vertical)
            baseX = baseY = Page;
    }
};

int clampInt(qint64 v, int lo, int hi)
{
    return int(std::clamp<qint64>(v, lo, hi));
}

PageSetup sanePageSetup(PageSetup p)
{
    const PageSetup defaults;
    if (p.paperWidth < 1440 || p.paperWidth > 100000)
        p.paperWidth = defaults.paperWidth;
    if (p.paperHeight < 1440 || p.paperHeight > 100000)
        p.paperHeight = defaults.paperHeight;
    auto margin = [](int value, int extent) { return std::clamp(value, 0, extent / 3); };
    p.marginLeft = margin(p.marginLeft, p.paperWidth);
    p.marginRight = margin(p.marginRight, p.paperWidth);
    p.marginTop = margin(p.marginTop, p.paperHeight);
    p.marginBottom = margin(p.marginBottom, p.paperHeight);
    p.headerY = std::clamp(p.headerY, 0, p.paperHeight / 3);
    p.footerY = std::clamp(p.footerY, 0, p.paperHeight / 3);
    if (p.defaultTab < 60 || p.defaultTab > 31680)
        p.defaultTab = defaults.defaultTab;
    return p;
}

class Parser
{
public:
    Parser(QByteArrayView in, RichDocument &doc)
        : m_in(in)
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
        : m_in(in)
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
    // Why the document is refused (its pictures hold too many pixels), or nothing.
    const QString &refusal() const { return m_refusal; }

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

    QByteArrayView m_in;
    qsizetype m_pos = 0;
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
    QStringList m_fonts;
    int m_fontNumber = -1;
    QString m_fontName;
    QList<QColor> m_colors;
    int m_red = 0, m_green = 0, m_blue = 0;
    bool m_colorSeen = false;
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
    QString m_refusal;
    qint64 m_cells = 0; // the cells of the document's tables
    int m_tables = 0;
    qint64 m_cost = 0; // see MaxCost

    void spend(qint64 cost);
};

// Counts what the text costs to read and lay out; a text beyond MaxCost is refused, and the
// reading ends there.
void Parser::spend(qint64 cost)
{
    m_cost += cost;
    if (m_cost <= MaxCost || !m_refusal.isEmpty())
        return;
    m_refusal = QStringLiteral("Der Text ist zu umfangreich, um ohne lange Wartezeit dargestellt zu werden: Er entspricht "
                               "mehr als etwa %1 Seiten gewöhnlichen Textes (Tabellenzellen und Tabulatoren zählen mehrfach).")
                    .arg(MaxCost / 50);
    m_pos = m_in.size();
}

void Parser::run()
{
    // One edit block per document: the layout hears of the change once, not after every insert.
    if (!m_counting) {
        for (Sink *s : {&m_body, &m_header, &m_footer})
            QTextCursor(s->doc).beginEditBlock();
    }
    advance();
    finish();
}

bool Parser::advance()
{
    m_atStop = false;
    while (m_pos < m_in.size()) {
        token();
        if (m_atStop || (m_changes && m_trailLost))
            return true;
    }
    return false;
}

void Parser::token()
{
    const char *d = m_in.data();
    const qsizetype n = m_in.size();
    const unsigned char c = static_cast<unsigned char>(d[m_pos]);
    if (c == '{') {
        ++m_pos;
        pushGroup();
    } else if (c == '}') {
        ++m_pos;
        popGroup();
    } else if (c == '\\') {
        ++m_pos;
        if (m_pos >= n)
            return;
        const unsigned char k = static_cast<unsigned char>(d[m_pos]);
        if ((k >= 'a' && k <= 'z') || (k >= 'A' && k <= 'Z')) {
            const qsizetype start = m_pos;
            while (m_pos < n && ((d[m_pos] >= 'a' && d[m_pos] <= 'z') || (d[m_pos] >= 'A' && d[m_pos] <= 'Z')))
                ++m_pos;
            // over-long names match no known word and are skipped whole
            const std::string_view name(d + start, size_t(std::min<qsizetype>(m_pos - start, 33)));
            bool hasParam = false;
            bool negative = false;
            qint64 value = 0;
            if (m_pos < n && d[m_pos] == '-' && m_pos + 1 < n && d[m_pos + 1] >= '0' && d[m_pos + 1] <= '9') {
                negative = true;
                ++m_pos;
            }
            int digits = 0;
            while (m_pos < n && d[m_pos] >= '0' && d[m_pos] <= '9') {
                if (digits < 10)
                    value = value * 10 + (d[m_pos] - '0');
                ++digits;
                ++m_pos;
                hasParam = true;
            }
            if (m_pos < n && d[m_pos] == ' ')
                ++m_pos;
            const int param = clampInt(negative ? -value : value, -2147483647, 2147483647);
            controlWord(name, hasParam, param);
        } else {
            ++m_pos;
            controlSymbol(char(k));
        }
    } else if (c == '\r' || c == '\n') {
        ++m_pos;
    } else {
        ++m_pos;
        textByte(c);
    }
}

void Parser::finish()
{
    m_overflow = 0;
    m_inputEnded = true;
    while (m_stack.size() > 1)
        popGroup();
    if (!m_body.finalized)
        finishSink(m_body, top());
    if (m_counting)
        return;
    for (Sink *s : {&m_body, &m_header, &m_footer}) {
        trimTable(*s);
        QTextCursor(s->doc).endEditBlock();
    }
    m_doc->setFontTable(m_fonts);
    m_doc->setColorTable(m_colors);
    m_doc->setPageSetup(sanePageSetup(m_page));
    m_doc->setWatermark(m_watermark);
    m_doc->setLines(m_lines);
}

void Parser::beginChanges(const RtfReader::Trail &before)
{
    m_changes = true;
    m_pastFirstStop = true;
    m_keepLastParagraph = before.keepLastParagraph;
    m_deff = before.deff;
    m_fonts = before.fonts;
    m_colors = before.colors;
    for (Sink *s : {&m_body, &m_header, &m_footer})
        QTextCursor(s->doc).beginEditBlock();
    // The text in front: a paragraph that the end of the text may drop its last empty one into,
    // as it does in the whole text.
    m_body.cursor.insertText(QStringLiteral(" "));
    m_body.cursor.insertBlock();
}

int Parser::resume(qsizetype offset, const RtfReader::Trail::State &state)
{
    m_pos = offset;
    m_stack.clear();
    for (const RtfReader::Trail::GroupState &saved : state.groups) {
        Group g;
        g.chr = saved.chr;
        g.para = saved.para;
        g.uc = saved.uc;
        g.sink = &m_body;
        m_stack.push_back(g);
    }
    Sink &s = m_body;
    s.breakPending = state.breakPending;
    s.used = true;
    s.finalized = false;
    s.afterPar = true;
    // The paragraph the last "\par" opened: no format of its own yet, the character format of
    // the text around that "\par".
    s.cursor.setBlockFormat(QTextBlockFormat());
    s.cursor.setBlockCharFormat(charFormat(s, top().chr));
    return s.cursor.blockNumber();
}

void Parser::endChanges()
{
    for (Sink *s : {&m_body, &m_header, &m_footer})
        QTextCursor(s->doc).endEditBlock();
}

void Parser::loseTrail()
{
    m_trailLost = true;
}

// What a trail follows: plain paragraphs. The page and the tables of fonts and colours may be
// set only before the first stop, so that every stop has them as the text's end does.
bool Parser::trailFollows(Word word) const
{
    switch (word) {
    case Word::Bin:
    case Word::Pntext:
    case Word::Listtext:
    case Word::Pn:
    case Word::Pnlvlblt:
    case Word::Pnlvlbody:
    case Word::Pndec:
    case Word::Ls:
    case Word::Trowd:
    case Word::Cellx:
    case Word::Intbl:
    case Word::Cell:
    case Word::Row:
    case Word::Nestcell:
    case Word::Header:
    case Word::Footer:
    case Word::Field:
    case Word::Fldinst:
    case Word::Pict:
    case Word::Shp:
    case Word::Shpinst:
    case Word::KdWatermark:
    case Word::KdWashout:
    case Word::KdWmWidth:
    case Word::KdWmHeight:
    case Word::KdLine:
        return false;
    case Word::Deff:
    case Word::Fonttbl:
    case Word::Colortbl:
    case Word::Paperw:
    case Word::Paperh:
    case Word::Margl:
    case Word::Margr:
    case Word::Margt:
    case Word::Margb:
    case Word::Headery:
    case Word::Footery:
    case Word::Deftab:
        return !m_pastFirstStop;
    default:
        return true;
    }
}

// The state at a paragraph's end in the body, where every open group writes to the body and
// nothing is pending; false where the reader is in the middle of something else.
bool Parser::stateAtStop(RtfReader::Trail::State &state) const
{
    const Sink &s = m_body;
    if (m_overflow > 0 || m_skipChars > 0 || m_starPending || s.table || s.list || !s.pending.isEmpty())
        return false;
    state.groups.clear();
    state.groups.reserve(m_stack.size());
    for (const Group &g : m_stack) {
        if (g.dest != Dest::Body || g.sink != &m_body || g.ownsField || g.ownsPict || g.ownsLine || g.ownsWatermark
            || g.ownsMarker || g.ownsPn || g.ownsHeaderFooter || g.ownsShape || g.ownsShapeValue)
            return false;
        state.groups.push_back(RtfReader::Trail::GroupState{g.chr, g.para, g.uc});
    }
    state.breakPending = s.breakPending;
    return true;
}

// A body paragraph ended: a stop of the trail being recorded, or where a read of changes stops.
void Parser::paragraphEnded(Sink &s)
{
    if ((!m_trail && !m_changes) || &s != &m_body || m_trailLost)
        return;
    if (!stateAtStop(m_stopState))
        return;
    m_stopOffset = m_pos;
    m_stopBlock = s.cursor.blockNumber();
    if (m_changes) {
        m_atStop = true;
        return;
    }
    m_pastFirstStop = true;
    std::vector<RtfReader::Trail::State> &states = m_trail->states;
    if (states.empty() || !(states.back() == m_stopState))
        states.push_back(m_stopState);
    m_trail->stops.push_back(RtfReader::Trail::Stop{m_stopOffset, m_stopBlock, int(states.size() - 1)});
}

void Parser::pushGroup()
{
    m_skipChars = 0;
    if (int(m_stack.size()) >= MaxDepth) {
        ++m_overflow;
        return;
    }
    Group g = top();
    g.ownsField = g.ownsPict = g.ownsLine = g.ownsWatermark = g.ownsMarker = g.ownsPn = false;
    g.ownsHeaderFooter = g.ownsShape = g.ownsShapeValue = false;
    if (g.dest == Dest::Pict || g.dest == Dest::Line)
        g.dest = Dest::Skip; // nested property groups of a picture or line carry no content
    m_stack.push_back(std::move(g));
    m_starPending = false;
}

void Parser::popGroup()
{
    m_skipChars = 0;
    m_starPending = false;
    if (m_overflow > 0) {
        --m_overflow;
        return;
    }
    if (m_stack.size() <= 1)
        return; // stray closing brace
    Group closed = std::move(m_stack.back());
    m_stack.pop_back();
    Group &parent = top();

    if (closed.dest == Dest::FontTable && m_fontNumber >= 0 && !m_fontName.trimmed().isEmpty()
        && parent.dest != Dest::FontTable) {
        // a font entry without its closing semicolon
        if (m_fonts.size() <= m_fontNumber)
            m_fonts.resize(m_fontNumber + 1);
        m_fonts[m_fontNumber] = m_fontName.trimmed();
        m_fontName.clear();
    }
    if (closed.dest == Dest::ColorTable && parent.dest != Dest::ColorTable && m_colorSeen) {
        // the last entry may lack its semicolon
        if (m_colors.size() < MaxColors)
            m_colors.append(QColor(m_red, m_green, m_blue));
        m_colorSeen = false;
    }
    if (closed.ownsPict)
        insertPicture();
    if (closed.ownsField && closed.chr.field >= 0)
        insertFieldPlaceholder(closed.chr.field);
    if (closed.ownsLine) {
        m_lines.append(m_line);
    }
    if (closed.ownsShapeValue)
        m_shape.setProperty(m_shapeName.trimmed(), m_shapeValue);
    if (closed.ownsShape)
        finishShape(*closed.sink);
    if (closed.ownsMarker) {
        const QString marker = m_marker.trimmed();
        const bool numbered = !marker.isEmpty() && (marker.at(0).isDigit()
                                                    || (marker.size() > 1 && marker.at(0).isLetter()
                                                        && (marker.at(1) == u'.' || marker.at(1) == u')')));
        m_pnKind = numbered ? 2 : 1;
        if (parent.para.listKind != 0)
            parent.para.listKind = m_pnKind;
    }
    if (closed.ownsPn && m_pnKind != 0)
        parent.para.listKind = m_pnKind;
    if (closed.sink != parent.sink) {
        flush(*closed.sink);
        if (closed.ownsHeaderFooter)
            finishSink(*closed.sink, closed);
    } else if (m_stack.size() == 1 && closed.dest == Dest::Body) {
        // the document's group closes: its last paragraph keeps the state it was written with
        finishSink(*closed.sink, closed);
        closed.sink->finalized = true;
        m_documentClosed = true;
    }
}

QColor Parser::color(int index) const
{
    if (index < 0 || index >= m_colors.size())
        return {};
    return m_colors.at(index);
}

QTextCharFormat Parser::charFormat(Sink &s, const CharState &c)
{
    if (s.cacheValid && s.cachedState == c)
        return s.cachedFormat;
    QTextCharFormat f;
    const int fontIndex = c.font >= 0 ? c.font : m_deff;
    QString family = fontIndex < m_fonts.size() ? m_fonts.at(fontIndex) : QString();
    if (family.isEmpty())
        family = m_deff < m_fonts.size() && !m_fonts.at(m_deff).isEmpty() ? m_fonts.at(m_deff)
                                                                          : QStringLiteral("Arial");
    f.setFontFamilies(QStringList{family});
    f.setFontPointSize(c.fontSize / 2.0);
    if (c.bold)
        f.setFontWeight(QFont::Bold);
    if (c.italic)
        f.setFontItalic(true);
    if (c.underline) {
        f.setFontUnderline(true);
        if (c.underline == 2)
            f.setProperty(RichProperty::DoubleUnderline, true);
    }
    if (c.strike)
        f.setFontStrikeOut(true);
    if (c.hidden)
        f.setProperty(RichProperty::Hidden, true);
    if (c.valign == 1)
        f.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    else if (c.valign == 2)
        f.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    const QColor fg = color(c.fg);
    if (fg.isValid())
        f.setForeground(fg);
    const QColor bg = color(c.bg);
    if (bg.isValid())
        f.setBackground(bg);
    if (c.field >= 0 && size_t(c.field) < m_fields.size()) {
        const FieldKind kind = m_fields[size_t(c.field)].kind();
        if (kind != FieldKind::None)
            f.setProperty(RichProperty::Field, int(kind));
    }
    s.cachedState = c;
    s.cachedFormat = f;
    s.cacheValid = true;
    return f;
}

QTextBlockFormat Parser::blockFormat(const ParaState &p) const
{
    QTextBlockFormat f;
    static constexpr Qt::Alignment aligns[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight, Qt::AlignJustify};
    f.setAlignment(aligns[p.align]);
    if (p.li)
        f.setLeftMargin(RichDocument::twipsToLayout(p.li));
    if (p.ri)
        f.setRightMargin(RichDocument::twipsToLayout(p.ri));
    if (p.fi)
        f.setTextIndent(RichDocument::twipsToLayout(p.fi));
    if (p.sb)
        f.setTopMargin(RichDocument::twipsToLayout(p.sb));
    if (p.sa)
        f.setBottomMargin(RichDocument::twipsToLayout(p.sa));
    if (p.sl > 0 && p.slmult)
        f.setLineHeight(p.sl * 100.0 / 240.0, QTextBlockFormat::ProportionalHeight);
    else if (p.sl > 0)
        f.setLineHeight(RichDocument::toUnits(p.sl), QTextBlockFormat::MinimumHeight);
    else if (p.sl < 0)
        f.setLineHeight(RichDocument::toUnits(-p.sl), QTextBlockFormat::FixedHeight);
    if (!p.tabs.isEmpty())
        f.setTabPositions(p.tabs);
    const QColor back = color(p.cbpat);
    const QColor fore = color(p.cfpat);
    if (back.isValid())
        f.setProperty(RichProperty::PatternBack, back);
    if (fore.isValid())
        f.setProperty(RichProperty::PatternFore, fore);
    if (p.shading)
        f.setProperty(RichProperty::Shading, p.shading);
    // A placeholder colour keeps its slot for the output window's colour choice and paints
    // nothing: over a background it would show as a white strip.
    if ((back.isValid() && !GeneratorHeader::isPlaceholder(back)) || (fore.isValid() && p.shading > 0)) {
        const QColor base = back.isValid() && !GeneratorHeader::isPlaceholder(back) ? back : QColor(Qt::white);
        if (fore.isValid() && p.shading > 0) {
            const double t = std::clamp(p.shading, 0, 10000) / 10000.0;
            f.setBackground(QColor::fromRgbF(float(fore.redF() * t + base.redF() * (1 - t)),
                                             float(fore.greenF() * t + base.greenF() * (1 - t)),
                                             float(fore.blueF() * t + base.blueF() * (1 - t))));
        } else {
            f.setBackground(base);
        }
    }
    if (p.pageBreakBefore)
        f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    if (p.keepNext)
        f.setProperty(RichProperty::KeepNext, true);
    return f;
}

void Parser::flush(Sink &s)
{
    if (s.pending.isEmpty())
        return;
    if (m_counting) {
        if (&s == &m_body)
            m_count += s.pending.size() - s.pending.count(u"\r\n"); // one block break, as insertText() makes it
        s.pending.clear();
        s.used = true;
        s.afterPar = false;
        return;
    }
    qint64 cost = s.pending.count(QChar::LineSeparator) + s.pending.size() / CharactersPerCost;
    if (s.pending.contains(u'\t')) {
        const int block = s.cursor.block().position();
        if (block != s.tabsBlock) {
            s.tabsBlock = block;
            s.tabs = 0;
        }
        for (QChar &c : s.pending) {
            if (c != u'\t')
                continue;
            if (++s.tabs > MaxParagraphTabs)
                c = u' ';
            else
                cost += 1 + s.tabs / TabsPerCost;
        }
    }
    spend(cost);
    s.cursor.insertText(s.pending, charFormat(s, s.pendingState));
    s.pending.clear();
    s.used = true;
    s.afterPar = false;
}

// Moves the sink's cursor into or out of the table as the paragraph state asks.
void Parser::prepareContent(Sink &s, bool inTable)
{
    if (inTable || s.table)
        s.afterPar = false;
    if (!inTable)
        s.tableFull = false;
    const auto roomForRow = [this](const QTextTable *table, int row) {
        return row < table->rows() || (table->rows() < MaxTableRows && m_cells + table->columns() <= MaxCells);
    };
    if (s.table && (!inTable || (!s.positioned && !roomForRow(s.table, s.row)))) {
        // A table at its cap ends there: its later rows become paragraphs behind it, each in
        // time of its own, instead of piling into the last row (whose growing cell every further
        // cell would look up again) or making the editor lay out a table without end.
        s.tableFull = inTable;
        flush(s);
        trimTable(s);
        s.cursor = QTextCursor(s.doc);
        s.cursor.setPosition(s.table->lastPosition() + 1);
        s.table = nullptr;
        s.list = nullptr;
        return;
    }
    if (!inTable || s.tableFull)
        return;
    if (m_counting) {
        // A table's frame and cells add characters of their own.
        m_uncountable = m_uncountable || &s == &m_body;
        return;
    }
    if (!s.table) {
        const int columns = int(std::clamp<qsizetype>(s.cellx.size(), 1, MaxTableColumns));
        if (m_tables >= MaxTables || m_cells + columns > MaxCells) {
            s.tableFull = true; // the document has all the tables it may have
            return;
        }
        ++m_tables;
        m_cells += columns;
        spend(columns * CellCost);
        flush(s);
        if (s.cursor.positionInBlock() > 0)
            s.cursor.setBlockFormat(blockFormat(s.lastPara)); // the table opens behind this text
        QTextTableFormat format;
        format.setBorder(0);
        format.setCellPadding(2);
        format.setCellSpacing(0);
        if (s.cellx.size() >= 1) {
            QList<QTextLength> widths;
            int left = 0;
            for (int i = 0; i < columns; ++i) {
                const int right = s.cellx.at(i);
                widths.append(QTextLength(QTextLength::FixedLength, RichDocument::toUnits(std::max(15, right - left))));
                left = right;
            }
            format.setColumnWidthConstraints(widths);
        }
        s.table = s.cursor.insertTable(1, columns, format);
        s.row = s.col = 0;
        s.rowsUsed = 1;
        s.positioned = true;
        s.list = nullptr;
        s.used = true;
        return;
    }
    if (!s.positioned) {
        flush(s);
        // Every added row makes the table rebuild its cell grid at the next cell lookup, so
        // rows come in growing batches: a long table costs time in proportion to its rows.
        const int rows = s.table->rows();
        const int columns = s.table->columns();
        if (s.row >= rows) {
            const int added = int(std::min<qint64>({rows, MaxTableRows - rows, (MaxCells - m_cells) / columns}));
            s.table->appendRows(added);
            m_cells += qint64(added) * columns;
        }
        if (s.col >= columns && columns < MaxTableColumns && m_cells + s.table->rows() <= MaxCells) {
            m_cells += s.table->rows();
            spend(s.rowsUsed * CellCost);
            s.table->appendColumns(1);
        }
        const int row = std::min(s.row, s.table->rows() - 1);
        const int col = std::min(s.col, s.table->columns() - 1);
        s.cursor = s.table->cellAt(row, col).lastCursorPosition();
        if (row + 1 > s.rowsUsed)
            spend(qint64(row + 1 - s.rowsUsed) * s.table->columns() * CellCost);
        s.rowsUsed = std::max(s.rowsUsed, row + 1);
        s.positioned = true;
        s.list = nullptr;
    }
}

void Parser::text(QChar c)
{
    Group &g = top();
    if (m_skipChars > 0) {
        --m_skipChars;
        return;
    }
    switch (g.dest) {
    case Dest::Body: {
        if (m_documentClosed)
            loseTrail(); // text behind the document's end goes into the paragraph in front
        Sink &s = *g.sink;
        prepareContent(s, g.para.intbl);
        if (!s.pending.isEmpty() && !(s.pendingState == g.chr))
            flush(s);
        if (s.pending.isEmpty()) {
            s.pendingState = g.chr;
            if (!s.table)
                s.lastPara = g.para;
        }
        s.pending.append(c);
        s.finalized = false;
        if (g.chr.field >= 0)
            ++m_fields[size_t(g.chr.field)].inserted;
        break;
    }
    case Dest::FontTable:
        if (c == u';') {
            if (m_fontNumber >= 0) {
                if (m_fonts.size() <= m_fontNumber)
                    m_fonts.resize(m_fontNumber + 1);
                m_fonts[m_fontNumber] = m_fontName.trimmed();
            }
            m_fontName.clear();
        } else if (m_fontName.size() < 256) {
            m_fontName.append(c);
        }
        break;
    case Dest::ColorTable:
        if (c == u';') {
            if (m_colors.size() < MaxColors)
                m_colors.append(m_colorSeen ? QColor(m_red, m_green, m_blue) : QColor());
            m_red = m_green = m_blue = 0;
            m_colorSeen = false;
        }
        break;
    case Dest::Pict: {
        const char16_t u = c.unicode();
        int v = -1;
        if (u >= '0' && u <= '9')
            v = u - '0';
        else if (u >= 'a' && u <= 'f')
            v = u - 'a' + 10;
        else if (u >= 'A' && u <= 'F')
            v = u - 'A' + 10;
        if (v < 0)
            return;
        if (m_pict.nibble < 0) {
            m_pict.nibble = v;
        } else {
            m_pict.data.append(char(m_pict.nibble * 16 + v));
            m_pict.nibble = -1;
        }
        break;
    }
    case Dest::FieldInst:
        if (g.chr.field >= 0 && m_fields[size_t(g.chr.field)].instruction.size() < 1024)
            m_fields[size_t(g.chr.field)].instruction.append(c);
        break;
    case Dest::ListMarker:
        if (m_marker.size() < 64)
            m_marker.append(c);
        break;
    case Dest::ShapeName:
        if (m_shapeName.size() < 64)
            m_shapeName.append(c);
        break;
    case Dest::ShapeValue:
        if (m_shapeValue.size() < 64)
            m_shapeValue.append(c);
        break;
    default:
        break;
    }
}

void Parser::textByte(unsigned char byte)
{
    if (byte < 0x20) {
        if (byte == '\t')
            text(QChar(u'\t'));
        return; // other control bytes carry nothing
    }
    text(cp1252Table()[byte]);
}

void Parser::endParagraph(bool pageBreakAfter)
{
    Group &g = top();
    if (g.dest != Dest::Body)
        return;
    if (m_documentClosed)
        loseTrail();
    Sink &s = *g.sink;
    prepareContent(s, g.para.intbl);
    flush(s);
    if (m_counting) {
        if (&s == &m_body)
            ++m_count; // the paragraph separator
        s.used = true;
        s.finalized = false;
        s.afterPar = true;
        return;
    }
    QTextBlockFormat bf = blockFormat(g.para);
    if (s.breakPending) {
        bf.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        s.breakPending = false;
    }
    s.cursor.setBlockFormat(bf);
    if (s.cursor.block().length() <= 1)
        s.cursor.setBlockCharFormat(charFormat(s, g.chr)); // an empty line keeps its height
    const int blockNumber = s.cursor.block().blockNumber();
    if (g.para.listKind != 0) {
        if (s.list && s.listKind == g.para.listKind && s.listBlock == blockNumber - 1) {
            s.list->add(s.cursor.block());
        } else {
            QTextListFormat lf;
            lf.setStyle(g.para.listKind == 2 ? QTextListFormat::ListDecimal : QTextListFormat::ListDisc);
            lf.setIndent(0);
            s.list = s.cursor.createList(lf);
            s.listKind = g.para.listKind;
        }
        s.listBlock = blockNumber;
    }
    s.cursor.insertBlock(QTextBlockFormat(), charFormat(s, g.chr));
    spend(1);
    s.used = true;
    s.finalized = false;
    s.afterPar = true;
    if (pageBreakAfter)
        s.breakPending = true;
    paragraphEnded(s);
}

void Parser::endCell()
{
    Group &g = top();
    if (g.dest != Dest::Body)
        return;
    Sink &s = *g.sink;
    // A cell outside any table (its paragraph lacks "\\intbl") opens none: its text stays in its
    // paragraph, as a row behind a full table does. A table for each such cell would cost the
    // editor a table per five bytes.
    const bool bare = !g.para.intbl && !s.table;
    if (!bare)
        prepareContent(s, true);
    flush(s);
    if (s.tableFull || bare) {
        // A row behind a full table is one paragraph, its cells apart by tabs; a row of more
        // cells than a table may have columns goes on in the next paragraph.
        s.bareCells = s.bareCells || bare;
        s.pendingState = g.chr;
        s.pending.append(u'\t');
        if (++s.textCells >= MaxTableColumns) {
            s.textCells = 0;
            endParagraph(false);
        }
        return;
    }
    if (!m_counting)
        s.cursor.setBlockFormat(blockFormat(g.para));
    ++s.col;
    s.positioned = false;
}

void Parser::endRow()
{
    Sink &s = *top().sink;
    if ((s.tableFull || s.bareCells) && top().dest == Dest::Body) {
        s.bareCells = false;
        s.textCells = 0;
        endParagraph(false);
        return;
    }
    if (!s.table || top().dest != Dest::Body)
        return;
    flush(s);
    ++s.row;
    s.col = 0;
    s.positioned = false;
}

void Parser::trimTable(Sink &s)
{
    if (s.table && s.table->rows() > s.rowsUsed) {
        m_cells -= qint64(s.table->rows() - s.rowsUsed) * s.table->columns();
        s.table->removeRows(s.rowsUsed, s.table->rows() - s.rowsUsed);
    }
}

void Parser::finishSink(Sink &s, const Group &g)
{
    flush(s);
    if (s.afterPar && !s.breakPending && !m_inputEnded && !m_keepLastParagraph) {
        // As word processors read it, "\par" ends a paragraph: nothing after the last one
        // makes no further empty paragraph (it would take a line, and at a page's end a page).
        // A text cut off before its end (a preview's count up to a place) keeps it.
        dropLastParagraph(s);
        return;
    }
    if (s.used && !s.table && !m_counting) {
        QTextBlockFormat bf = blockFormat(g.para);
        if (s.breakPending)
            bf.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        s.cursor.setBlockFormat(bf);
        if (s.cursor.block().length() <= 1)
            s.cursor.setBlockCharFormat(charFormat(s, g.chr));
    }
}

void Parser::dropLastParagraph(Sink &s)
{
    s.afterPar = false;
    if (m_counting) {
        if (&s == &m_body && m_count > 0)
            --m_count;
        return;
    }
    const QTextBlock last = s.cursor.block();
    const QTextBlock previous = last.previous();
    if (last.length() > 1 || !previous.isValid() || QTextCursor(previous).currentTable())
        return;
    const QTextBlockFormat format = previous.blockFormat();
    const QTextCharFormat charFormat = previous.charFormat();
    s.cursor.deletePreviousChar();
    s.cursor.setBlockFormat(format);
    s.cursor.setBlockCharFormat(charFormat);
}

void Parser::insertPicture()
{
    PictState pict = std::move(m_pict);
    m_pict = PictState();
    if (pict.kind.isEmpty() || pict.data.isEmpty())
        return;
    Group &g = top();
    if (g.dest == Dest::ShapeValue) {
        m_shape.pict = std::move(pict);
        return;
    }
    if (m_counting && g.dest != Dest::Body)
        return;
    if (g.dest == Dest::Watermark) {
        Watermark w = m_watermark;
        w.image = decodePicture(pict.data);
        if (w.image.isNull())
            return;
        w.data = pict.data;
        w.kind = pict.kind;
        m_watermark = w;
        return;
    }
    if (g.dest != Dest::Body)
        return;
    Sink &s = *g.sink;
    prepareContent(s, g.para.intbl);
    flush(s);
    if (m_counting) {
        // Whether it shows depends on whether its bytes decode.
        m_uncountable = m_uncountable || &s == &m_body;
        return;
    }
    QImage image;
    const QString name = m_doc->addPicture(s.doc, pict.data, pict.kind, &image, &m_refusal);
    if (name.isEmpty()) {
        if (!m_refusal.isEmpty())
            m_pos = m_in.size(); // nothing more is read
        return;
    }
    double w = pict.goalw > 0 ? pict.goalw : image.width() * RichDocument::TwipsPerUnit;
    double h = pict.goalh > 0 ? pict.goalh : image.height() * RichDocument::TwipsPerUnit;
    w = w * std::clamp(pict.scalex, 1, 1000) / 100.0;
    h = h * std::clamp(pict.scaley, 1, 1000) / 100.0;
    QTextImageFormat f;
    f.setName(name);
    f.setWidth(RichDocument::toUnits(std::clamp(w, 15.0, 200000.0)));
    f.setHeight(RichDocument::toUnits(std::clamp(h, 15.0, 200000.0)));
    s.cursor.insertImage(f);
    s.used = true;
    s.afterPar = false;
}

// Pictures count against the document's pixels; one beyond them ends the reading.
QImage Parser::decodePicture(const QByteArray &data)
{
    const QImage image = m_doc->decodePicture(data, &m_refusal);
    if (!m_refusal.isEmpty())
        m_pos = m_in.size();
    return image;
}

void Parser::insertFieldPlaceholder(int field)
{
    FieldRecord &record = m_fields[size_t(field)];
    const FieldKind kind = record.kind();
    if (kind == FieldKind::None || record.inserted > 0 || top().dest != Dest::Body)
        return;
    const QString value = kind == FieldKind::Date ? QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"))
                                                  : QStringLiteral("1");
    CharState state = top().chr;
    state.field = field;
    Sink &s = *top().sink;
    prepareContent(s, top().para.intbl);
    flush(s);
    if (m_counting) {
        if (&s == &m_body)
            m_count += value.size();
        s.used = true;
        s.afterPar = false;
        return;
    }
    s.cursor.insertText(value, charFormat(s, state));
    s.used = true;
    s.afterPar = false;
}

void Parser::finishShape(Sink &s)
{
    ShapeState shape = std::move(m_shape);
    m_shape = ShapeState();
    shape.placeLikeLibreOffice();
    // Placed against the page the document gets, not the values read so far: a margin of
    // 2^31 twips would overflow every sum below.
    const PageSetup page = sanePageSetup(m_page);
    const bool behind = shape.behind;
    if (shape.isPicture() && behind) {
        if (m_counting || !m_watermark.isNull())
            return;
        Watermark w;
        w.image = decodePicture(shape.pict.data);
        // a picture of one pixel is a fill: a paragraph's shading that the writer drew again
        // for word processors, not a background
        if (w.image.isNull() || w.image.size() == QSize(1, 1))
            return;
        w.data = shape.pict.data;
        w.kind = shape.pict.kind;
        w.washedOut = shape.washedOut;
        // a background laid over the whole sheet follows the sheet's size; the position of a
        // smaller one is not kept: it stands at the top left corner
        const bool wholeSheet = shape.baseX == ShapeState::Page && shape.baseY == ShapeState::Page
                                && std::abs(shape.left) <= 30 && std::abs(shape.top) <= 30
                                && std::abs(shape.right - page.paperWidth) <= 30
                                && std::abs(shape.bottom - page.paperHeight) <= 30;
        if (!wholeSheet) {
            w.widthTwips = std::max(15, shape.right - shape.left);
            w.heightTwips = std::max(15, shape.bottom - shape.top);
        }
        m_watermark = w;
        return;
    }
    if (shape.isPicture()) {
        // a picture placed freely stays with its paragraph, in the text
        m_pict = std::move(shape.pict);
        m_pict.goalw = std::max(15, shape.right - shape.left);
        m_pict.goalh = std::max(15, shape.bottom - shape.top);
        m_pict.scalex = m_pict.scaley = 100;
        insertPicture();
        return;
    }
    if (!shape.isLine() || !shape.visibleLine || m_counting)
        return;
    LineObject line;
    const int dx = shape.baseX == ShapeState::Page ? 0 : page.marginLeft;
    line.x1 = dx + (shape.flipH ? shape.right : shape.left);
    line.x2 = dx + (shape.flipH ? shape.left : shape.right);
    line.y1 = shape.flipV ? shape.bottom : shape.top;
    line.y2 = shape.flipV ? shape.top : shape.bottom;
    line.width = shape.lineWidth;
    line.color = shape.lineColor;
    if (&s != &m_body) {
        // in a header or footer: on every page
        const int dy = shape.baseY == ShapeState::Page ? 0
                     : shape.baseY == ShapeState::Margin ? page.marginTop
                     : &s == &m_header                   ? page.headerY
                                                         : page.paperHeight - page.footerY;
        line.y1 += dy;
        line.y2 += dy;
        line.page = -1;
        m_lines.append(line);
        return;
    }
    if (shape.baseY == ShapeState::Margin) {
        line.y1 += page.marginTop;
        line.y2 += page.marginTop;
    }
    flush(s);
    m_doc->addAnchoredLine(line, s.cursor.position(), shape.baseY == ShapeState::Paragraph);
}

void Parser::startHeaderFooter(Sink &s)
{
    flush(*top().sink);
    if (s.used && !m_counting) {
        s.doc->clear();
        s.cursor = QTextCursor(s.doc);
        s.table = nullptr;
        s.list = nullptr;
        s.used = false;
    }
    Group &g = top();
    g.sink = &s;
    g.dest = Dest::Body;
    g.para = ParaState();
    g.ownsHeaderFooter = true;
}

void Parser::controlSymbol(char c)
{
    switch (c) {
    case '\\':
    case '{':
    case '}':
        text(QChar(QLatin1Char(c)));
        break;
    case '~':
        text(QChar::Nbsp);
        break;
    case '_':
        text(QChar(u'\u2011'));
        break;
    case '\'': {
        if (m_pos + 2 > m_in.size()) {
            m_pos = m_in.size(); // truncated escape at the end
            return;
        }
        const QByteArray hex(m_in.data() + m_pos, 2);
        bool ok = false;
        const int value = hex.toInt(&ok, 16);
        m_pos += 2;
        if (ok && value >= 0 && value < 256)
            textByte(static_cast<unsigned char>(value)) ;
        break;
    }
    case '*':
        m_starPending = true;
        break;
    case '\r':
    case '\n':
        endParagraph(false);
        break;
    default:
        break; // \- optional hyphen, "\ " and other unknown symbols carry no text
    }
}

void Parser::controlWord(std::string_view name, bool hasParam, int param)
{
    const bool star = m_starPending;
    m_starPending = false;
    Group &g = top();
    const auto it = words().find(name);
    if (it == words().end()) {
        if (star)
            g.dest = Dest::Skip;
        else if (m_skipChars > 0)
            --m_skipChars;
        return;
    }
    const Word w = it->second;
    if (g.dest == Dest::Skip && w != Word::Bin)
        return;
    if (m_skipChars > 0 && w != Word::Bin) {
        --m_skipChars;
        return;
    }
    if ((m_trail || m_changes) && !trailFollows(w)) {
        loseTrail();
        if (m_changes)
            return; // the text is read whole instead
    }
    const int on = hasParam ? param : 1;
    CharState &c = g.chr;
    ParaState &p = g.para;
    switch (w) {
    case Word::Rtf:
    case Word::Ansicpg:
        break;
    case Word::Uc:
        g.uc = std::clamp(param, 0, 10);
        break;
    case Word::U: {
        const int value = param < 0 ? param + 65536 : param;
        if (hasParam && (value == '\t' || (value >= 0x20 && value <= 0xffff)))
            text(QChar(char16_t(value)));
        if (hasParam)
            m_skipChars = g.uc;
        break;
    }
    case Word::Bin: {
        const qsizetype count = std::clamp<qsizetype>(param, 0, m_in.size() - m_pos);
        if (g.dest == Dest::Pict)
            m_pict.data.append(m_in.data() + m_pos, count);
        m_pos += count;
        break;
    }
    case Word::Deff:
        m_deff = std::clamp(param, 0, MaxFontNumber);
        break;
    case Word::Fonttbl:
        g.dest = Dest::FontTable;
        break;
    case Word::Colortbl:
        g.dest = Dest::ColorTable;
        m_colors.clear();
        break;
    case Word::Red:
        m_red = std::clamp(param, 0, 255);
        m_colorSeen = true;
        break;
    case Word::Green:
        m_green = std::clamp(param, 0, 255);
        m_colorSeen = true;
        break;
    case Word::Blue:
        m_blue = std::clamp(param, 0, 255);
        m_colorSeen = true;
        break;
    case Word::F:
        if (g.dest == Dest::FontTable) {
            m_fontNumber = param >= 0 && param <= MaxFontNumber ? param : -1;
            m_fontName.clear();
        } else if (param >= 0 && param <= MaxFontNumber) {
            c.font = param;
        }
        break;
    case Word::Fs:
        c.fontSize = param <= 0 ? 24 : std::clamp(param, 2, 2000);
        break;
    case Word::Plain: {
        const int field = c.field;
        c = CharState();
        c.field = field;
        break;
    }
    case Word::B:
        c.bold = on != 0;
        break;
    case Word::I:
        c.italic = on != 0;
        break;
    case Word::Ul:
        c.underline = on != 0 ? 1 : 0;
        break;
    case Word::Uldb:
        c.underline = on != 0 ? 2 : 0;
        break;
    case Word::Ulnone:
        c.underline = 0;
        break;
    case Word::Strike:
        c.strike = on != 0;
        break;
    case Word::Cf:
        c.fg = std::clamp(param, -1, MaxColors);
        break;
    case Word::Highlight:
        c.bg = param > 0 ? std::min(param, MaxColors) : -1;
        break;
    case Word::Cb:
    case Word::Chcbpat:
        c.bg = param > 0 || (param == 0 && color(0).isValid()) ? std::min(param, MaxColors) : -1;
        break;
    case Word::Super:
        c.valign = on ? 1 : 0;
        break;
    case Word::Sub:
        c.valign = on ? 2 : 0;
        break;
    case Word::Nosupersub:
        c.valign = 0;
        break;
    case Word::V:
        c.hidden = on != 0;
        break;
    case Word::Pard:
        p = ParaState();
        break;
    case Word::Ql:
        p.align = 0;
        break;
    case Word::Qc:
        p.align = 1;
        break;
    case Word::Qr:
        p.align = 2;
        break;
    case Word::Qj:
        p.align = 3;
        break;
    case Word::Li:
        p.li = std::clamp(param, -31680, 31680);
        break;
    case Word::Ri:
        p.ri = std::clamp(param, -31680, 31680);
        break;
    case Word::Fi:
        p.fi = std::clamp(param, -31680, 31680);
        break;
    case Word::Sb:
        p.sb = std::clamp(param, 0, 31680);
        break;
    case Word::Sa:
        p.sa = std::clamp(param, 0, 31680);
        break;
    case Word::Sl:
        p.sl = std::clamp(param, -31680, 31680);
        break;
    case Word::Slmult:
        p.slmult = on != 0;
        break;
    case Word::Tx:
        if (p.tabs.size() < 64) {
            const auto type = p.pendingTabType == 1 ? QTextOption::RightTab
                            : p.pendingTabType == 2 ? QTextOption::CenterTab
                            : p.pendingTabType == 3 ? QTextOption::DelimiterTab
                                                    : QTextOption::LeftTab;
            p.tabs.append(QTextOption::Tab(RichDocument::toUnits(std::clamp(param, 0, 31680)), type,
                                           type == QTextOption::DelimiterTab ? QChar(u',') : QChar()));
        }
        p.pendingTabType = 0;
        break;
    case Word::Tqr:
        p.pendingTabType = 1;
        break;
    case Word::Tqc:
        p.pendingTabType = 2;
        break;
    case Word::Tqdec:
        p.pendingTabType = 3;
        break;
    case Word::Tab:
    case Word::Nestcell:
        text(QChar(u'\t'));
        break;
    case Word::Par:
    case Word::Sect:
        endParagraph(false);
        break;
    case Word::Line:
        text(QChar::LineSeparator);
        break;
    case Word::Page:
        if (!p.intbl)
            endParagraph(true);
        break;
    case Word::Pagebb:
        p.pageBreakBefore = on != 0;
        break;
    case Word::Keepn:
        p.keepNext = on != 0;
        break;
    case Word::Cbpat:
        p.cbpat = std::clamp(param, -1, MaxColors);
        break;
    case Word::Cfpat:
        p.cfpat = std::clamp(param, -1, MaxColors);
        break;
    case Word::Shading:
        p.shading = std::clamp(param, 0, 10000);
        break;
    case Word::Pntext:
    case Word::Listtext:
        g.dest = Dest::ListMarker;
        g.ownsMarker = true;
        m_marker.clear();
        break;
    case Word::Pn:
        g.dest = Dest::PnGroup;
        g.ownsPn = true;
        m_pnKind = 0;
        break;
    case Word::Pnlvlblt:
        m_pnKind = 1;
        break;
    case Word::Pnlvlbody:
    case Word::Pndec:
        m_pnKind = 2;
        break;
    case Word::Ls:
        p.listKind = m_pnKind != 0 ? m_pnKind : 1;
        break;
    case Word::Trowd:
        g.sink->cellx.clear();
        break;
    case Word::Cellx:
        if (g.sink->cellx.size() < MaxTableColumns)
            g.sink->cellx.append(std::clamp(param, 0, 31680));
        break;
    case Word::Intbl:
        p.intbl = true;
        break;
    case Word::Cell:
        endCell();
        break;
    case Word::Row:
        endRow();
        break;
    case Word::Paperw:
        m_page.paperWidth = param;
        break;
    case Word::Paperh:
        m_page.paperHeight = param;
        break;
    case Word::Margl:
        m_page.marginLeft = param;
        break;
    case Word::Margr:
        m_page.marginRight = param;
        break;
    case Word::Margt:
        m_page.marginTop = param;
        break;
    case Word::Margb:
        m_page.marginBottom = param;
        break;
    case Word::Headery:
        m_page.headerY = param;
        break;
    case Word::Footery:
        m_page.footerY = param;
        break;
    case Word::Deftab:
        m_page.defaultTab = param;
        break;
    case Word::Header:
        startHeaderFooter(m_header);
        break;
    case Word::Footer:
        startHeaderFooter(m_footer);
        break;
    case Word::HeaderSkip:
    case Word::FooterSkip:
    case Word::SkipDest:
        g.dest = Dest::Skip;
        break;
    case Word::Field:
        if (m_fields.size() < 100000) {
            m_fields.push_back(FieldRecord());
            c.field = int(m_fields.size() - 1);
            g.ownsField = true;
        }
        break;
    case Word::Fldinst:
        g.dest = c.field >= 0 ? Dest::FieldInst : Dest::Skip;
        break;
    case Word::Fldrslt:
    case Word::Shppict:
    case Word::Result:
        break;
    case Word::Pict:
        if (g.dest == Dest::Body || g.dest == Dest::Watermark || g.dest == Dest::ShapeValue) {
            m_pict = PictState();
            g.ownsPict = true;
            // the picture's place is decided by the enclosing group when it closes
            g.dest = Dest::Pict;
        } else {
            g.dest = Dest::Skip;
        }
        break;
    case Word::Pngblip:
        m_pict.kind = "png";
        break;
    case Word::Jpegblip:
        m_pict.kind = "jpeg";
        break;
    case Word::OtherBlip:
        m_pict.kind.clear();
        if (g.dest == Dest::Pict)
            g.dest = Dest::Skip; // data of formats we cannot show is skipped, not decoded
        break;
    case Word::Picw:
        m_pict.picw = param;
        break;
    case Word::Pich:
        m_pict.pich = param;
        break;
    case Word::Picwgoal:
        m_pict.goalw = std::clamp(param, 0, 200000);
        break;
    case Word::Pichgoal:
        m_pict.goalh = std::clamp(param, 0, 200000);
        break;
    case Word::Picscalex:
        m_pict.scalex = param;
        break;
    case Word::Picscaley:
        m_pict.scaley = param;
        break;
    case Word::KdWatermark:
        g.dest = Dest::Watermark;
        m_watermark = Watermark();
        break;
    case Word::KdWashout:
        m_watermark.washedOut = on != 0;
        break;
    case Word::KdWmWidth:
        m_watermark.widthTwips = std::clamp(param, 0, 1000000);
        break;
    case Word::KdWmHeight:
        m_watermark.heightTwips = std::clamp(param, 0, 1000000);
        break;
    case Word::KdLine:
        g.dest = Dest::Line;
        g.ownsLine = true;
        m_line = LineObject();
        break;
    case Word::KdPage:
        m_line.page = std::clamp(param, -1, 100000);
        break;
    case Word::KdX1:
        m_line.x1 = std::clamp(param, -100000, 100000);
        break;
    case Word::KdY1:
        m_line.y1 = std::clamp(param, -100000, 100000);
        break;
    case Word::KdX2:
        m_line.x2 = std::clamp(param, -100000, 100000);
        break;
    case Word::KdY2:
        m_line.y2 = std::clamp(param, -100000, 100000);
        break;
    case Word::KdWidth:
        m_line.width = std::clamp(param, 0, 10000);
        break;
    case Word::KdColor:
        m_line.color = QColor::fromRgb(QRgb(param & 0xffffff));
        break;
    case Word::Shp:
        if (!m_shape.open && g.dest == Dest::Body) {
            m_shape = ShapeState();
            m_shape.open = true;
            g.ownsShape = true;
        }
        break;
    case Word::Shpinst:
        g.dest = m_shape.open && g.dest == Dest::Body ? Dest::Shape : Dest::Skip;
        break;
    case Word::Shpleft:
        m_shape.left = std::clamp(param, -100000, 100000);
        break;
    case Word::Shptop:
        m_shape.top = std::clamp(param, -100000, 100000);
        break;
    case Word::Shpright:
        m_shape.right = std::clamp(param, -100000, 100000);
        break;
    case Word::Shpbottom:
        m_shape.bottom = std::clamp(param, -100000, 100000);
        break;
    case Word::ShpbxPage:
        m_shape.baseX = ShapeState::Page;
        break;
    case Word::ShpbxMargin:
        m_shape.baseX = ShapeState::Margin;
        break;
    case Word::ShpbyPage:
        m_shape.baseY = ShapeState::Page;
        break;
    case Word::ShpbyMargin:
        m_shape.baseY = ShapeState::Margin;
        break;
    case Word::ShpbyPara:
        m_shape.baseY = ShapeState::Paragraph;
        break;
    case Word::Shpfblwtxt:
        m_shape.behind = on != 0;
        break;
    case Word::Sp:
        break;
    case Word::Sn:
        if (g.dest == Dest::Shape) {
            g.dest = Dest::ShapeName;
            m_shapeName.clear();
        }
        break;
    case Word::Sv:
        if (g.dest == Dest::Shape) {
            g.dest = Dest::ShapeValue;
            g.ownsShapeValue = true;
            m_shapeValue.clear();
        }
        break;
    case Word::Shprslt:
        // what the drawing looks like to readers without drawings: a picture or line read above
        // would come twice; anything else (a text box) keeps its text from here
        if (m_shape.open && (m_shape.isPicture() || m_shape.isLine()))
            g.dest = Dest::Skip;
        break;
    case Word::Emdash:
        text(QChar(u'\u2014'));
        break;
    case Word::Endash:
        text(QChar(u'\u2013'));
        break;
    case Word::Bullet:
        text(QChar(u'\u2022'));
        break;
    case Word::Lquote:
        text(QChar(u'\u2018'));
        break;
    case Word::Rquote:
        text(QChar(u'\u2019'));
        break;
    case Word::Ldblquote:
        text(QChar(u'\u201c'));
        break;
    case Word::Rdblquote:
        text(QChar(u'\u201d'));
        break;
    case Word::Emspace:
    case Word::Enspace:
        text(QChar(u' '));
        break;
    }
}

} // namespace

namespace {

// The text from its "{\rtf" on, or none.
std::optional<QByteArrayView> rtfText(QByteArrayView rtf)
{
    qsizetype start = 0;
    while (start < rtf.size() && (rtf[start] == ' ' || rtf[start] == '\r' || rtf[start] == '\n' || rtf[start] == '\t'))
        ++start;
    if (!rtf.sliced(start).startsWith("{\\rtf"))
        return std::nullopt;
    return rtf.sliced(start);
}

} // namespace

bool RtfReader::read(QByteArrayView rtf, RichDocument &document, QString *error, bool keepLastParagraph)
{
    return read(rtf, document, error, keepLastParagraph, nullptr);
}

bool RtfReader::read(QByteArrayView rtf, RichDocument &document, QString *error, bool keepLastParagraph,
                     std::shared_ptr<const Trail> *trail)
{
    if (trail)
        trail->reset();
    const std::optional<QByteArrayView> text = rtfText(rtf);
    if (!text) {
        if (error)
            *error = QStringLiteral("Die Datei ist keine RTF-Datei.");
        return false;
    }
    document.clear();
    Parser parser(*text, document);
    parser.setKeepLastParagraph(keepLastParagraph);
    auto recorded = trail ? std::make_shared<Trail>() : nullptr;
    if (recorded)
        parser.recordTrail(recorded.get());
    parser.run();
    if (!parser.refusal().isEmpty()) {
        if (error)
            *error = parser.refusal();
        document.clear();
        return false;
    }
    document.placeAnchoredLines();
    if (recorded && !parser.lost() && !recorded->stops.empty()) {
        recorded->text = text->toByteArray();
        recorded->blocks = document.body()->blockCount();
        recorded->keepLastParagraph = keepLastParagraph;
        recorded->deff = parser.defaultFont();
        recorded->fonts = document.fontTable();
        recorded->colors = document.colorTable();
        recorded->page = document.pageSetup();
        *trail = std::move(recorded);
    }
    return true;
}

RtfReader::Changes::Changes() = default;
RtfReader::Changes::Changes(Changes &&) noexcept = default;
RtfReader::Changes::~Changes() = default;

std::optional<RtfReader::Changes> RtfReader::readChanges(QByteArrayView rtf, const std::shared_ptr<const Trail> &before)
{
    const std::optional<QByteArrayView> found = rtfText(rtf);
    if (!before || !found)
        return std::nullopt;
    const QByteArrayView text = *found;
    const Trail &old = *before;
    const QByteArrayView was = old.text;
    const std::vector<Trail::Stop> &stops = old.stops;

    Changes changes;
    changes.paragraphs = std::make_unique<RichDocument>(RichDocument::Layout::None);
    RichDocument &read = *changes.paragraphs;
    read.setFontTable(old.fonts);
    read.setColorTable(old.colors);
    read.setPageSetup(old.page);
    if (text == was) {
        changes.trail = before;
        return changes;
    }

    // A token ends where the next byte is not a letter, a digit or a sign before a digit: the
    // text up to a stop reads the same where it and the two bytes behind it are the same.
    constexpr qsizetype Lookahead = 2;
    const qsizetype common = std::mismatch(text.begin(), text.begin() + std::min(text.size(), was.size()), was.begin())
                                 .first
                             - text.begin();
    auto from = std::upper_bound(stops.cbegin(), stops.cend(), common - Lookahead,
                                 [](qsizetype offset, const Trail::Stop &stop) { return offset < stop.offset; });
    if (from == stops.cbegin())
        return std::nullopt; // the page or the tables may differ
    size_t k = size_t(from - stops.cbegin()) - 1;

    auto trail = std::make_shared<Trail>();
    trail->text = text.toByteArray();
    trail->keepLastParagraph = old.keepLastParagraph;
    trail->deff = old.deff;
    trail->fonts = old.fonts;
    trail->colors = old.colors;
    trail->page = old.page;
    trail->states = old.states;
    trail->stops.assign(stops.cbegin(), stops.cbegin() + qsizetype(k) + 1);

    // Whether the text at `at` is, read in the state of stop `m`, what it was up to the next
    // stop (or to its end after the last stop).
    const auto readsAsBefore = [&](size_t m, qsizetype at) {
        const qsizetype start = stops[m].offset;
        if (m + 1 == stops.size())
            return text.sliced(at) == was.sliced(start);
        const qsizetype length = stops[m + 1].offset - start + Lookahead;
        return text.sliced(at, std::min(length, text.size() - at)) == was.sliced(start, std::min(length, was.size() - start));
    };

    Parser parser(text, read);
    parser.beginChanges(old);
    qsizetype at = stops[k].offset;
    int block = stops[k].block; // the new text's paragraphs in front of `at`
    while (true) {
        // What reads as before is kept.
        while (readsAsBefore(k, at)) {
            if (k + 1 == stops.size()) {
                parser.endChanges();
                trail->blocks = block + old.blocks - stops[k].block;
                changes.trail = std::move(trail);
                return changes;
            }
            block += stops[k + 1].block - stops[k].block;
            at += stops[k + 1].offset - stops[k].offset;
            ++k;
            trail->stops.push_back(Trail::Stop{at, block, stops[k].state});
        }
        // The rest is read from here until it reads as before again: at a stop of the same
        // state whose text up to the next stop is the same, looked for a little way ahead.
        Changes::Range range;
        range.oldFirst = stops[k].block;
        range.newFirst = parser.resume(at, old.states[size_t(stops[k].state)]);
        const size_t first = k;
        int stopsRead = 0;
        bool again = false;
        while (!again && parser.advance()) {
            if (parser.lost() || !parser.refusal().isEmpty())
                return std::nullopt;
            ++stopsRead;
            const qsizetype stopAt = parser.stopOffset();
            const int stopBlock = block + parser.stopBlock() - range.newFirst;
            const size_t last = std::min(stops.size() - 1, first + size_t(2 * stopsRead + 8));
            for (size_t m = first; m <= last && !again; ++m) {
                if (old.states[size_t(stops[m].state)] == parser.stopState() && readsAsBefore(m, stopAt)) {
                    range.oldCount = stops[m].block - range.oldFirst;
                    range.newCount = parser.stopBlock() - range.newFirst;
                    trail->stops.push_back(Trail::Stop{stopAt, stopBlock, stops[m].state});
                    k = m;
                    at = stopAt;
                    block = stopBlock;
                    again = true;
                }
            }
            if (!again) {
                trail->states.push_back(parser.stopState());
                trail->stops.push_back(Trail::Stop{stopAt, stopBlock, int(trail->states.size() - 1)});
            }
        }
        if (parser.lost() || !parser.refusal().isEmpty())
            return std::nullopt;
        if (!again) {
            // Read to the end: the old paragraphs from here on give way.
            parser.finish();
            if (!parser.refusal().isEmpty())
                return std::nullopt;
            range.oldCount = old.blocks - range.oldFirst;
            range.newCount = read.body()->blockCount() - range.newFirst;
            changes.ranges.append(range);
            read.setFontTable(old.fonts);
            read.setColorTable(old.colors);
            read.setPageSetup(old.page);
            trail->blocks = block + range.newCount;
            changes.trail = std::move(trail);
            return changes;
        }
        changes.ranges.append(range);
    }
}

std::optional<qsizetype> RtfReader::plainTextLength(QByteArrayView rtf)
{
    const std::optional<QByteArrayView> text = rtfText(rtf);
    if (!text)
        return std::nullopt;
    Parser parser(*text);
    parser.setKeepLastParagraph(true);
    parser.run();
    return parser.count();
}

} // namespace kd
