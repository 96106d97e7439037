#pragma once

#include "richtext/RichDocument.h"
#include "richtext/RtfBudget.h"
#include "richtext/RtfDestinations.h"
#include "richtext/RtfGroupStack.h"
#include "richtext/RtfSink.h"
#include "richtext/RtfTables.h"
#include "richtext/RtfTokenizer.h"
#include "richtext/RtfTrail.h"
#include "richtext/RtfTrailKeeper.h"
#include "richtext/RtfWords.h"

#include <QByteArrayView>

#include <functional>
#include <optional>
#include <string_view>

// The reader's parser: it reads each token in the innermost open group and writes the body, the
// header and the footer. Its parts are types of their own: the tokenizer (Tokenizer), the open
// groups (GroupStack), the destinations with the formats built from them (Destinations, which
// reach the parser through DestinationHost), the tables (TableBuilder, through TableHost), the
// trail's stops (TrailKeeper) and the budget (Budget). The parser's own part of pictures
// (RtfPictures.cpp) and of the incremental read (RtfTrail.cpp) lives with them.
namespace kd::rtf {

// The page as the document gets it: sizes out of all measure give way to the defaults.
PageSetup sanePageSetup(PageSetup p);

// The text from its "{\rtf" on, or none.
std::optional<QByteArrayView> rtfText(QByteArrayView rtf);

class Parser final : private TableHost, private DestinationHost
{
public:
    Parser(QByteArrayView in, RichDocument &doc)
        : m_tokens(in)
        , m_doc(&doc)
        , m_tables(*this, false)
        , m_dests(*this, false)
    {
        m_body.doc = doc.body();
        m_body.cursor = QTextCursor(doc.body());
        m_header.doc = doc.header();
        m_header.cursor = QTextCursor(doc.header());
        m_footer.doc = doc.footer();
        m_footer.cursor = QTextCursor(doc.footer());
    }

    // Counting only: no document is built; the body's characters are counted as
    // QTextDocument::toPlainText would give them.
    explicit Parser(QByteArrayView in)
        : m_tokens(in)
        , m_counting(true)
        , m_tables(*this, true)
        , m_dests(*this, true)
    {
    }

    void run();
    // A count that charges the budget as the document's read would, or less where only the
    // document can tell (the pixels of pictures, the cells of tables), and stops at the refusal:
    // the first pass that refuses a text beyond the budget before any of it is built.
    void setEstimating() { m_estimating = m_counting; }
    void setKeepLastParagraph(bool keep) { m_keepLastParagraph = keep; }
    // Asked every StopTokens tokens: where it holds, the read is given up (refusal() Cancelled).
    void setStop(std::function<bool()> stop) { m_stop = std::move(stop); }
    int defaultFont() const { return m_dests.defaultFont(); }

    // A whole read that leaves its trail in `trail`; lost() tells when the text has none.
    void recordTrail(RtfReader::Trail *trail) { m_trail.record(trail); }
    bool lost() const { return m_trail.lost(); }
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
    qsizetype stopOffset() const { return m_trail.stopOffset(); }
    int stopBlock() const { return m_trail.stopBlock(); }
    const RtfReader::Trail::State &stopState() const { return m_trail.stopState(); }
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
    qint64 tableGrowths() const { return m_tables.growths(); }

private:
    void token();
    void pushGroup();
    void popGroup();
    void controlWord(std::string_view name, bool hasParam, int param);
    void controlSymbol(char c);
    void text(QChar c);
    void textByte(unsigned char byte);

    // Body-side helpers.
    void flush(Sink &s) override;
    QTextCharFormat charFormat(Sink &s, const CharState &c);
    // The sink's pending run of text: what it costs the budget, its font included.
    void chargeRun(Sink &s);
    // Where the lines of a paragraph in `p` go, in a font of `fontSize`.
    LinePlace linePlace(const ParaState &p, int fontSize) const;
    // A paragraph ends: what it costs beyond its text (its lines, the font of an empty one, its
    // place in a list) and what it adds to the pages.
    void chargeParagraph(Sink &s, const Group &g, bool empty);
    QTextBlockFormat blockFormat(const ParaState &p) const override { return m_dests.blockFormat(p); }
    void endParagraph(bool pageBreakAfter) override;
    void paragraphEnded(Sink &s);
    void chargeCells(qint64 count) override
    {
        charge(m_counting ? m_budget.cellsAtLeast(count) : m_budget.cells(count));
    }
    void tableCounted(const Sink &s) override { m_uncountable = m_uncountable || &s == &m_body; }
    void finishSink(Sink &s, const Group &g);
    void dropLastParagraph(Sink &s);
    void startHeaderFooter(Sink &s);

    // What the destinations ask.
    void insertText(Group &g, const QString &text, const CharState &state) override;
    void insertPicture(Group &g, const PictState &pict) override;
    QImage decodePicture(const QByteArray &data) override;
    void anchorLine(Sink &s, const LineObject &line, bool toParagraph) override;
    void chargeLine() override { charge(m_budget.paragraph()); }
    PageSetup page() const override { return sanePageSetup(m_page); }
    Part partOf(const Sink &s) const override
    {
        return &s == &m_body ? Part::Body : &s == &m_header ? Part::Header : Part::Footer;
    }

    // Takes a charge of the budget: beyond it the text is refused, and the reading ends there.
    void charge(bool withinBudget);

    Tokenizer m_tokens;
    RichDocument *m_doc = nullptr;
    bool m_counting = false;
    bool m_estimating = false;
    bool m_uncountable = false;
    qsizetype m_count = 0;
    int m_skipChars = 0;
    bool m_starPending = false; // "\\*" before the next control word: unknown, it skips its group
    bool m_inputEnded = false; // the groups still open when the text ran out are being closed
    bool m_keepLastParagraph = false;
    bool m_documentClosed = false; // the document's group closed, the text may go on behind it
    std::function<bool()> m_stop;
    unsigned m_tokensRead = 0;
    Sink m_body, m_header, m_footer;
    GroupStack m_groups{m_body};
    TableBuilder m_tables;
    Destinations m_dests;
    TrailKeeper m_trail;
    PageSetup m_page;
    std::optional<RichTextError> m_refusal;
    Budget m_budget;
};

} // namespace kd::rtf
