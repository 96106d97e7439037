#include "richtext/RichDocument.h"

#include "record/AtomicFile.h"
#include "record/FileErrorText.h"
#include "richtext/ParagraphUpdate.h"
#include "richtext/PictureDecoder.h"
#include "richtext/RtfReader.h"
#include "richtext/RtfWriter.h"
#include "richtext/TabStops.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QUrl>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace kd {

namespace {

// Layout runs against a fixed 1440 dpi device, so that page breaks do not depend on the screen
// and fonts are not rounded to whole pixels at 96 dpi (Liberation Sans 11 pt would be set at
// 13.5 pt instead of its 12.65 pt, and 2 % too wide).
QPaintDevice *layoutDevice()
{
    static QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        const int dotsPerMeter = qRound(96 * RichDocument::LayoutScale / 0.0254);
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
        return image;
    }();
    return &device;
}

// The glyphs the layout shaped are kept with its lines: otherwise Qt drops them once a paragraph
// is laid out and shapes its text again at every paint and every PDF.
void keepShapes(QTextDocument *doc)
{
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next())
        block.layout()->setCacheEnabled(true);
}

// Whether the body's layout stayed within MaxLayoutHeight: its paragraphs and tables follow one
// another down the pages.
bool withinLayout(QTextDocument *doc)
{
    QAbstractTextDocumentLayout *layout = doc->documentLayout();
    double top = 0;
    for (auto it = doc->rootFrame()->begin(); !it.atEnd(); ++it) {
        const QRectF r = it.currentFrame() ? layout->frameBoundingRect(it.currentFrame())
                                           : layout->blockBoundingRect(it.currentBlock());
        if (r.top() < top || r.bottom() > RichDocument::MaxLayoutHeight)
            return false;
        top = r.top();
    }
    return true;
}

} // namespace

QImage Watermark::asDrawn() const
{
    if (!washedOut)
        return image;
    QImage drawn = image.convertToFormat(QImage::Format_RGB32);
    const auto wash = [](int channel) {
        return qRound(channel * Drawing::WashoutOpacity + 255 * (1 - Drawing::WashoutOpacity));
    };
    for (int y = 0; y < drawn.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(drawn.scanLine(y));
        for (int x = 0; x < drawn.width(); ++x)
            line[x] = qRgb(wash(qRed(line[x])), wash(qGreen(line[x])), wash(qBlue(line[x])));
    }
    return drawn;
}

RichDocument::RichDocument(Layout layout)
    : m_layout(layout)
    , m_body(std::make_unique<QTextDocument>())
    , m_header(std::make_unique<QTextDocument>())
    , m_footer(std::make_unique<QTextDocument>())
{
    for (QTextDocument *doc : {m_body.get(), m_header.get(), m_footer.get()}) {
        if (layout == Layout::Pages) {
            setUpTextDocument(doc);
        } else {
            // Without a layout object the text document lays nothing out while it is filled.
            doc->setUndoRedoEnabled(false);
            doc->setDefaultFont(defaultFont());
            doc->setDocumentMargin(0);
        }
    }
    setPageSetup(m_pageSetup);
}

RichDocument::~RichDocument() = default;

QFont RichDocument::defaultFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(12);
    return font;
}

void RichDocument::setUpTextDocument(QTextDocument *doc)
{
    doc->setUndoRedoEnabled(false);
    doc->setDefaultFont(defaultFont());
    doc->setDocumentMargin(0);
    doc->setUseDesignMetrics(true);
    doc->documentLayout()->setPaintDevice(layoutDevice());
}

void RichDocument::clear()
{
    RichDocument fresh(m_layout);
    swap(fresh);
}

void RichDocument::moveToThread(QThread *thread)
{
    for (QTextDocument *doc : {m_body.get(), m_header.get(), m_footer.get()}) {
        // A laid-out paragraph keeps the font engines it was shaped with, and those belong to
        // the thread that loaded them (FreeType's faces are per thread): it gives them up, its
        // lines stay, and it looks its fonts up again where it is drawn.
        for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
            if (QTextLayout *layout = block.layout())
                layout->setFont(layout->font());
        }
        doc->moveToThread(thread);
    }
}

void RichDocument::swap(RichDocument &other) noexcept
{
    std::swap(m_layout, other.m_layout);
    std::swap(m_body, other.m_body);
    std::swap(m_header, other.m_header);
    std::swap(m_footer, other.m_footer);
    std::swap(m_pageSetup, other.m_pageSetup);
    m_colorTable.swap(other.m_colorTable);
    m_fontTable.swap(other.m_fontTable);
    std::swap(m_watermark, other.m_watermark);
    m_lines.swap(other.m_lines);
    m_anchoredLines.swap(other.m_anchoredLines);
    m_pictures.swap(other.m_pictures);
    std::swap(m_nextPicture, other.m_nextPicture);
    std::swap(m_picturePixels, other.m_picturePixels);
    m_trail.swap(other.m_trail);
    std::swap(m_trailRevision, other.m_trailRevision);
}

void RichDocument::setPageSetup(const PageSetup &setup)
{
    m_pageSetup = setup;
    const PageSetup &p = m_pageSetup;
    m_body->setPageSize(QSizeF(toLayout(toUnits(p.paperWidth)), toLayout(toUnits(p.paperHeight))));
    QTextFrameFormat frame = m_body->rootFrame()->frameFormat();
    frame.setLeftMargin(toUnits(p.marginLeft));
    frame.setRightMargin(toUnits(p.marginRight));
    frame.setTopMargin(toUnits(p.marginTop));
    frame.setBottomMargin(toUnits(p.marginBottom));
    m_body->rootFrame()->setFrameFormat(frame);
    for (QTextDocument *doc : {m_body.get(), m_header.get(), m_footer.get()}) {
        QTextOption option = doc->defaultTextOption();
        option.setTabStopDistance(toUnits(p.defaultTab));
        doc->setDefaultTextOption(option);
    }
    const double textWidth = toLayout(std::max(1.0, toUnits(p.paperWidth - p.marginLeft - p.marginRight)));
    m_header->setTextWidth(textWidth);
    m_footer->setTextWidth(textWidth);
    // A document filled without a layout gets its stops once it is complete (setRtf).
    if (m_layout == Layout::Pages) {
        for (QTextDocument *doc : {m_body.get(), m_header.get(), m_footer.get()})
            fitTabStops(doc);
    }
}

void RichDocument::fitTabStops(QTextDocument *doc, int from, int to)
{
    const PageSetup &p = m_pageSetup;
    TabStops::fit(doc, std::max(1.0, toUnits(p.paperWidth - p.marginLeft - p.marginRight)), toUnits(p.defaultTab),
                  from, to);
}

void RichDocument::addAnchoredLine(const LineObject &line, int anchor, bool fromParagraph)
{
    m_anchoredLines.append(AnchoredLine{line, anchor, fromParagraph});
}

void RichDocument::placeAnchoredLines()
{
    if (m_layout != Layout::Pages)
        return; // placed once a layout exists
    const double pageHeight = toUnits(m_pageSetup.paperHeight);
    for (AnchoredLine &a : m_anchoredLines) {
        const QTextBlock block = m_body->findBlock(a.anchor);
        const double top = block.isValid() ? fromLayout(firstLineTop(block)) : 0;
        const int page = std::max(0, int(top / pageHeight));
        LineObject line = a.line;
        line.page = page;
        if (a.fromParagraph) {
            const int offset = toTwips(top - page * pageHeight);
            line.y1 += offset;
            line.y2 += offset;
        }
        m_lines.append(line);
    }
    m_anchoredLines.clear();
}

double RichDocument::firstLineTop(const QTextBlock &block)
{
    const double top = block.document()->documentLayout()->blockBoundingRect(block).top();
    const QTextLayout *layout = block.layout();
    if (!layout || layout->lineCount() == 0)
        return top;
    return layout->position().y() + layout->lineAt(0).y();
}

namespace {

bool keepsNext(const QTextBlock &block)
{
    return block.blockFormat().boolProperty(RichProperty::KeepNext)
           && block.document()->frameAt(block.position()) == block.document()->rootFrame();
}

// The bottom of a laid-out paragraph's last line, in layout pixels; of a table, the table's.
double lastLineBottom(const QTextBlock &block)
{
    const QTextDocument *doc = block.document();
    QTextFrame *frame = doc->frameAt(block.position());
    if (frame != doc->rootFrame()) {
        while (frame->parentFrame() != doc->rootFrame())
            frame = frame->parentFrame();
        return doc->documentLayout()->frameBoundingRect(frame).bottom();
    }
    const QRectF rect = doc->documentLayout()->blockBoundingRect(block);
    const QTextLayout *layout = block.layout();
    if (!layout || layout->lineCount() == 0)
        return rect.bottom();
    const QTextLine line = layout->lineAt(layout->lineCount() - 1);
    return layout->position().y() + line.y() + line.height();
}

// A paragraph that keeps two lines at least on each page.
bool controlsWidows(const QTextBlock &block)
{
    return block.blockFormat().boolProperty(RichProperty::WidowControl)
           && block.document()->frameAt(block.position()) == block.document()->rootFrame();
}

// What the layout moves a paragraph down for each unit of space above it, as the layout device
// makes it: measured once on two paragraphs.
double marginScale()
{
    static const double scale = [] {
        QTextDocument probe;
        RichDocument::setUpTextDocument(&probe);
        QTextCursor cursor(&probe);
        cursor.insertText(QStringLiteral("x"));
        QTextBlockFormat spaced;
        spaced.setTopMargin(100);
        cursor.insertBlock(spaced);
        cursor.insertText(QStringLiteral("x"));
        const QTextBlock first = probe.firstBlock(), second = probe.lastBlock();
        probe.documentLayout()->blockBoundingRect(second);
        const QTextLine line = first.layout()->lineAt(0);
        const double measured = (second.layout()->position().y() - first.layout()->position().y() - line.y() - line.height()) / 100;
        return measured > 0 ? measured : 1.0;
    }();
    return scale;
}

// Where the layout places the body's paragraphs, worked out as it works it out: each paragraph
// after the one before it, its lines down the page and over to the next where they do not fit,
// in the layout's own fixed point (1/64 of a layout pixel). The keeps read from it where a
// paragraph falls, change a paragraph's break or space above, and see at once where those below
// it go, without the layout laying out again the rest of the text at each change (which made
// the keeps of a long text cost far more than its layout). The lines are those the layout broke
// each paragraph into, which do not depend on where the paragraph stands. For a body of
// paragraphs only (no tables, no hidden paragraphs): there the layout places each paragraph
// from where the one before it ended. apply() gives the changes to the text in one edit and
// checks that the layout placed every paragraph where this worked it out.
class Flow
{
public:
    static std::unique_ptr<Flow> make(QTextDocument *doc)
    {
        QAbstractTextDocumentLayout *layout = doc->documentLayout();
        if (!layout->paintDevice() || !doc->rootFrame()->childFrames().isEmpty() || doc->pageSize().height() <= 0)
            return nullptr;
        // The text laid out whole, for each paragraph's lines; beyond the height the layout's
        // fixed point holds, its positions wrap round.
        if (layout->documentSize().height() > RichDocument::MaxLayoutHeight)
            return nullptr;
        auto flow = std::unique_ptr<Flow>(new Flow(doc));
        for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
            if (!block.isVisible() || !block.layout() || block.layout()->lineCount() == 0)
                return nullptr;
            flow->m_blocks.push_back(block);
        }
        if (flow->m_blocks.empty()
            || (flow->m_blocks.front().blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore))
            return nullptr;
        // The page's margins as the layout scales them to its device, as it scales the space
        // between paragraphs.
        const QTextFrameFormat frame = doc->rootFrame()->frameFormat();
        const double scale = marginScale();
        const auto device = [scale](double value) { return round(fixed(value * scale)); };
        const qint64 around = device(frame.border()) + device(frame.padding());
        flow->m_pageHeight = fixed(doc->pageSize().height());
        flow->m_pageTop = device(frame.topMargin()) + around;
        flow->m_pageBottomMargin = device(frame.bottomMargin()) + around;
        flow->m_scale = scale;
        if (flow->m_pageTop != fixed(flow->m_blocks.front().layout()->position().y()))
            return nullptr;
        flow->m_placed.resize(flow->m_blocks.size());
        return flow;
    }

    QTextBlockFormat format(const QTextBlock &block) const
    {
        const auto it = m_formats.find(block.blockNumber());
        return it == m_formats.end() ? block.blockFormat() : it->second;
    }
    void setFormat(const QTextBlock &block, const QTextBlockFormat &format)
    {
        const int i = block.blockNumber();
        m_formats.insert_or_assign(i, format);
        m_placedUpTo = std::min(m_placedUpTo, i);
    }
    double layoutTop(const QTextBlock &block) { return toReal(placed(block).top); }
    double firstLineTop(const QTextBlock &block) { return lineTop(block, 0); }
    // Of the first three lines.
    double lineTop(const QTextBlock &block, int line)
    {
        const Placed &p = placed(block);
        return toReal(p.top + p.lines.at(size_t(line)));
    }
    double lastLineBottom(const QTextBlock &block)
    {
        const Placed &p = placed(block);
        const QTextLayout *layout = block.layout();
        return toReal(p.top) + toReal(p.last) + layout->lineAt(layout->lineCount() - 1).height();
    }

    // Gives the changed formats to the text in one edit (laid out again once); true where the
    // layout then placed each paragraph as worked out here. Otherwise the changes are taken back
    // (and the keeps are to walk the layout itself).
    bool apply()
    {
        if (!m_formats.empty()) {
            QTextCursor edit(m_doc);
            edit.beginEditBlock();
            for (const auto &[i, format] : m_formats) {
                m_original.emplace(i, m_blocks.at(i).blockFormat());
                QTextCursor(m_blocks.at(i)).setBlockFormat(format);
            }
            edit.endEditBlock();
        }
        const int count = int(m_blocks.size());
        for (int i = 0; i < count; ++i) {
            const Placed &p = placedAt(i);
            const QTextLayout *layout = m_blocks.at(i).layout();
            const int lines = layout ? layout->lineCount() : 0;
            bool same = lines > 0 && fixed(layout->position().y()) == p.top
                        && fixed(layout->lineAt(lines - 1).y()) == p.last;
            for (int n = 0; same && n < std::min(lines, 3); ++n)
                same = fixed(layout->lineAt(n).y()) == p.lines.at(size_t(n));
            if (!same) {
                if (!m_original.empty()) {
                    QTextCursor undo(m_doc);
                    undo.beginEditBlock();
                    for (const auto &[j, format] : m_original)
                        QTextCursor(m_blocks.at(j)).setBlockFormat(format);
                    undo.endEditBlock();
                }
                return false;
            }
        }
        return true;
    }

private:
    struct Placed
    {
        qint64 top = 0; // the layout's position of the paragraph
        std::array<qint64, 3> lines{}; // its first lines, from there
        qint64 last = 0; // and its last
        qint64 after = 0; // where the next paragraph starts, before its space above
        qint64 pageBottom = 0; // the bottom of the text on the page of `after`
    };

    explicit Flow(QTextDocument *doc) : m_doc(doc) {}

    // The layout's fixed point: a number of 1/64 layout pixels, cut as the layout cuts it.
    static qint64 fixed(double value) { return qint64(int(value * 64)); }
    static qint64 round(qint64 value) { return (value + 32) & -64; }
    static double toReal(qint64 value) { return double(value) / 64; }

    const Placed &placed(const QTextBlock &block) { return placedAt(block.blockNumber()); }
    const Placed &placedAt(int i)
    {
        for (; m_placedUpTo <= i; ++m_placedUpTo)
            place(m_placedUpTo);
        return m_placed.at(i);
    }

    void newPage(qint64 &y, qint64 &pageBottom) const
    {
        pageBottom += m_pageHeight;
        y = std::max(y, pageBottom - m_pageHeight + m_pageBottomMargin + m_pageTop);
    }

    // Places paragraph i after the one before it, as the layout does.
    void place(int i)
    {
        const QTextBlock &block = m_blocks.at(i);
        const QTextBlockFormat format = this->format(block);
        qint64 y = m_pageTop, pageBottom = m_pageHeight - m_pageBottomMargin;
        if (i > 0) {
            y = m_placed.at(i - 1).after;
            pageBottom = m_placed.at(i - 1).pageBottom;
        }
        if (format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
            newPage(y, pageBottom);
        if (i > 0) {
            double margin = std::max(format.topMargin(), this->format(m_blocks.at(i - 1)).bottomMargin());
            if (margin > 0)
                margin *= m_scale;
            y += fixed(margin);
        }
        Placed &p = m_placed.at(i);
        p.top = y;
        const qint64 content = m_pageHeight - m_pageBottomMargin - m_pageTop;
        const QTextLayout *layout = block.layout();
        const int type = format.intProperty(QTextFormat::LineHeightType);
        const bool fixedOrMinimum = type == QTextBlockFormat::FixedHeight || type == QTextBlockFormat::MinimumHeight;
        qint64 bottom = 0;
        for (int n = 0; n < layout->lineCount(); ++n) {
            const QTextLine line = layout->lineAt(n);
            const double raw = std::ceil(line.ascent() + line.descent() + line.leading());
            const qint64 height = fixed(format.lineHeight(raw, m_scale));
            const qint64 lineBottom = fixed(format.lineHeight(line.height(), m_scale));
            qint64 breakHeight = fixed(line.height());
            qint64 adjustment = 0;
            if (fixedOrMinimum) {
                breakHeight = lineBottom;
                adjustment = type == QTextBlockFormat::FixedHeight
                                 ? fixed(line.ascent() + std::max(line.leading(), 0.0)) - (height * 4) / 5
                                 : fixed(line.height()) - height;
            }
            while (y + breakHeight > pageBottom && content >= breakHeight)
                newPage(y, pageBottom);
            p.last = y - p.top - adjustment;
            if (n < 3)
                p.lines.at(size_t(n)) = p.last;
            bottom = y + lineBottom;
            y += height;
        }
        y = std::max(y, bottom);
        if (format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysAfter)
            newPage(y, pageBottom);
        p.after = y;
        p.pageBottom = pageBottom;
    }

    QTextDocument *m_doc;
    std::vector<QTextBlock> m_blocks;
    std::vector<Placed> m_placed;
    int m_placedUpTo = 0; // the paragraphs before it are placed
    std::map<int, QTextBlockFormat> m_formats; // those the keeps changed, by paragraph
    std::map<int, QTextBlockFormat> m_original;
    qint64 m_pageHeight = 0, m_pageTop = 0, m_pageBottomMargin = 0;
    double m_scale = 1;
};

} // namespace

bool RichDocument::setKeepBreaks(bool undoable, bool layingOut, bool workOut)
{
    if (m_layout != Layout::Pages)
        return false;
    QTextDocument *doc = m_body.get();
    const double sheet = toLayout(toUnits(m_pageSetup.paperHeight));
    const double textBottom = sheet - twipsToLayout(m_pageSetup.marginBottom); // within a sheet
    const auto pageOf = [sheet](double y) { return int(std::floor(y / sheet)); };
    // Read in whole: the breaks are worked out on the flow of the paragraphs and given to the text
    // in one edit. Where the text holds what the flow does not cover, or the layout placed a
    // paragraph elsewhere than worked out, the keeps walk the layout itself.
    std::unique_ptr<Flow> flow;
    if (layingOut && workOut) {
        flow = Flow::make(doc);
        // A text too tall for the layout is refused as it stands (read() tells so).
        if (!flow && doc->rootFrame()->childFrames().isEmpty()
            && doc->documentLayout()->documentSize().height() > MaxLayoutHeight)
            return false;
    }
    bool changed = false;
    // While the text is laid out only as far as it was asked for (layingOut), an edit lays it out
    // again from the paragraph edited to a little beyond that point, and not further: the walk
    // down the text costs about what the layout alone does. Such a layout shapes anew only the
    // paragraphs within the edit and moves the others, so that one it reaches which was never
    // laid out would stay without lines: each edit reaches past any paragraph the layout can
    // reach, and a paragraph without lines all the same gets an edit of its own.
    int asked = 0; // where the paragraphs end that the walk asked the layout for
    const auto formatOf = [&](const QTextBlock &block) { return flow ? flow->format(block) : block.blockFormat(); };
    const auto topOf = [&](const QTextBlock &block) { return flow ? flow->firstLineTop(block) : firstLineTop(block); };
    const auto bottomOf = [&](const QTextBlock &block) {
        return flow ? flow->lastLineBottom(block) : lastLineBottom(block);
    };
    // The top of one of a paragraph's first three lines.
    const auto lineTopOf = [&](const QTextBlock &block, int line) {
        if (line == 0)
            return topOf(block);
        return flow ? flow->lineTop(block, line) : block.layout()->position().y() + block.layout()->lineAt(line).y();
    };
    const auto edit = [&](const QTextBlock &block, const std::function<void(QTextBlockFormat &)> &change) {
        if (flow) {
            QTextBlockFormat format = flow->format(block);
            if (change)
                change(format);
            flow->setFormat(block, format);
            changed = true;
            return;
        }
        QTextCursor cursor(block);
        if (undoable)
            cursor.joinPreviousEditBlock();
        else
            cursor.beginEditBlock();
        if (change) {
            QTextBlockFormat format = block.blockFormat();
            change(format);
            cursor.setBlockFormat(format);
            changed = true;
        } else {
            cursor.mergeBlockFormat(QTextBlockFormat());
        }
        if (layingOut) {
            // Merging nothing into a paragraph further down makes the edit reach to it: the
            // layout goes on for a thousand characters beyond what was asked, then to the end
            // of its next stretch of about eight lines.
            constexpr int Beyond = 64; // paragraphs
            QTextBlock reach = doc->findBlock(std::min(asked + 2000, doc->characterCount() - 1));
            for (int i = 0; i < Beyond && reach.next().isValid(); ++i)
                reach = reach.next();
            QTextCursor(reach).mergeBlockFormat(QTextBlockFormat());
        }
        cursor.endEditBlock();
    };
    const auto ask = [&](const QTextBlock &block) {
        if (!layingOut || flow)
            return;
        firstLineTop(block);
        asked = std::max(asked, block.position() + block.length());
        if (block.isVisible() && block.layout()->lineCount() == 0 && doc->frameAt(block.position()) == doc->rootFrame())
            edit(block, {});
    };
    const auto setBreak = [&](const QTextBlock &block, bool on) {
        edit(block, [on](QTextBlockFormat &format) {
            format.setPageBreakPolicy(on ? QTextFormat::PageBreak_AlwaysBefore : QTextFormat::PageBreak_Auto);
            if (on)
                format.setProperty(RichProperty::KeepBreak, true);
            else
                format.clearProperty(RichProperty::KeepBreak);
        });
    };
    const auto setShift = [&](const QTextBlock &block, double shift) {
        edit(block, [shift](QTextBlockFormat &format) {
            const double own = format.topMargin() - format.doubleProperty(RichProperty::WidowShift);
            format.setTopMargin(own + shift);
            if (shift > 0)
                format.setProperty(RichProperty::WidowShift, shift);
            else
                format.clearProperty(RichProperty::WidowShift);
        });
    };
    const double pageTop = twipsToLayout(m_pageSetup.marginTop); // within a sheet
    // Widow and orphan control as word processors do it, for a paragraph that controls widows
    // (and is not the text's first): where a page would hold only its first line, it begins
    // the next page; where the next page would hold only its last line, its second last goes
    // over too, by space above it that sends it there, or the whole paragraph where fewer than
    // two lines would stay. The paragraph's lines are placed afresh from where it would begin
    // without a break or space of the layout's own, so that one no longer needed goes.
    const auto controlWidows = [&](const QTextBlock &block) {
        const QTextBlockFormat format = formatOf(block);
        const bool derived = format.boolProperty(RichProperty::KeepBreak);
        const double shift = format.doubleProperty(RichProperty::WidowShift);
        const QTextBlock previous = block.previous();
        const QTextLayout *layout = block.layout();
        bool wantBreak = false;
        double wantShift = 0;
        const bool userBreak = (format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) && !derived;
        if (!userBreak && previous.isValid() && doc->frameAt(previous.position()) == doc->rootFrame() && layout
            && layout->lineCount() >= 2) {
            const double own = format.topMargin() - shift;
            const double unit = marginScale();
            const double space = std::max(own, formatOf(previous).bottomMargin()); // without the shift
            const double between = std::max(formatOf(previous).bottomMargin(), format.topMargin()) * unit;
            const double layoutTop = flow ? flow->layoutTop(block) : layout->position().y();
            const double start = derived ? bottomOf(previous) + space * unit : layoutTop - (between - space * unit);
            const int n = layout->lineCount();
            QList<double> tops;
            QList<int> pages;
            double y = start;
            int page = pageOf(y);
            for (int i = 0; i < n; ++i) {
                const double height = layout->lineAt(i).height();
                if (y + height > page * sheet + textBottom && y > page * sheet + pageTop) {
                    ++page;
                    y = page * sheet + pageTop;
                }
                tops << y;
                pages << page;
                y += height;
            }
            const int first = pages.constFirst(), last = pages.constLast();
            const auto onPage = [&pages](int p) { return int(std::count(pages.cbegin(), pages.cend(), p)); };
            const bool startsPage = pageOf(bottomOf(previous)) != first;
            if (first != last && onPage(first) == 1) {
                wantBreak = true;
            } else if (first != last && onPage(last) == 1) {
                // The line that goes over with the last: its second last, or where the paragraph
                // fills a page between, the first page's last, which sends one line on over each
                // full page after it.
                const int k = pages.at(n - 2) == first ? n - 2 : onPage(first) - 1;
                if (k >= 2 && pages.at(k) == first) {
                    const double height = layout->lineAt(k).height();
                    wantShift = space - own + ((first * sheet + textBottom) - (tops.at(k) + height) + 1) / unit;
                } else {
                    wantBreak = true;
                }
            }
            if (wantBreak && startsPage)
                wantBreak = false;
        }
        if (wantBreak != derived)
            setBreak(block, wantBreak);
        if (std::abs(wantShift - shift) * marginScale() > 0.5)
            setShift(block, wantShift);
    };
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        ask(block);
        const bool derived = formatOf(block).boolProperty(RichProperty::KeepBreak);
        if (!keepsNext(block)) {
            if (controlsWidows(block) || formatOf(block).hasProperty(RichProperty::WidowShift))
                controlWidows(block);
            else if (derived)
                setBreak(block, false);
            continue;
        }
        // A run of paragraphs that keep with the next one, and the one they keep with.
        QTextBlock last = block;
        while (last.next().isValid() && keepsNext(last.next())) {
            last = last.next();
            ask(last);
            if (formatOf(last).boolProperty(RichProperty::KeepBreak))
                setBreak(last, false); // only the run's first paragraph moves
        }
        QTextBlock next = last.next();
        // The text's last paragraph keeps with nothing: those before it keep with it.
        if (!next.isValid() && last != block) {
            next = last;
            last = last.previous();
        }
        const QTextBlock previous = block.previous();
        if (!next.isValid() && last == block && controlsWidows(block)) {
            controlWidows(block); // the text's last paragraph, which keeps with nothing
            continue;
        }
        if (!next.isValid() || doc->frameAt(next.position()) != doc->rootFrame() || !previous.isValid()) {
            if (derived)
                setBreak(block, false);
            if (formatOf(block).hasProperty(RichProperty::WidowShift))
                setShift(block, 0);
            block = last;
            continue;
        }
        ask(next);
        // The paragraph the run keeps with first keeps its own lines together where the run
        // leaves it (a break of its own from before goes where no longer needed).
        if (controlsWidows(next))
            controlWidows(next);
        // A paragraph that keeps with the next one goes over whole where the page would part
        // it from the next, as LibreOffice sets it, widow control or not.
        if (formatOf(block).hasProperty(RichProperty::WidowShift))
            setShift(block, 0);
        // The lines of the next paragraph that stand with its first: with widow control two (all
        // three of three), as a page holds its first line only with them.
        const QTextLayout *nextLayout = next.layout();
        const int nextLines = nextLayout ? nextLayout->lineCount() : 0;
        int withFirst = std::min(nextLines, 1);
        if (controlsWidows(next) && nextLines >= 2)
            withFirst = nextLines == 3 ? 3 : 2;
        const double top = topOf(block);
        double end = topOf(next);
        for (int i = 0; i < withFirst; ++i)
            end += nextLayout->lineAt(i).height();
        if (derived) {
            // Still needed while the run and those lines would not fit below the paragraph
            // before on its page: its first line as far below that as the layout sets it (the
            // space between the two as the layout scales it, its line within it).
            const double space =
                std::max(formatOf(previous).bottomMargin(), formatOf(block).topMargin()) * marginScale();
            const double layoutTop = flow ? flow->layoutTop(block) : block.layout()->position().y();
            const double from = bottomOf(previous) + space + (top - layoutTop);
            const int page = pageOf(from);
            if (from + (end - top) < page * sheet + textBottom - 1)
                setBreak(block, false);
        } else if (pageOf(top) != pageOf(lineTopOf(next, std::max(withFirst, 1) - 1))
                   && pageOf(bottomOf(previous)) == pageOf(top)
                   && !(formatOf(block).pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)) {
            setBreak(block, true);
            // Its break of its own, if any, goes where it now follows the run.
            if (controlsWidows(next))
                controlWidows(next);
        }
        block = last;
    }
    if (flow && !flow->apply())
        return setKeepBreaks(undoable, layingOut, false);
    return changed;
}

int RichDocument::layoutPages() const
{
    return std::max(1, m_body->pageCount());
}

Expected<QImage, RichTextError> RichDocument::decodePicture(const QByteArray &data)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    const PictureDecoder::Result decoded = PictureDecoder::decode(&buffer, MaxPictureSide, MaxPicturePixels - m_picturePixels);
    if (decoded.tooManyPixels)
        return Unexpected<RichTextError>{RichTextError::tooManyPixels(MaxPicturePixels)};
    if (!decoded.image.isNull())
        m_picturePixels += qint64(decoded.fullSize.width()) * decoded.fullSize.height();
    return decoded.image;
}

Expected<QString, RichTextError> RichDocument::addPicture(QTextDocument *target, const QByteArray &data,
                                                         const QByteArray &kind, QImage *decoded)
{
    const Expected<QImage, RichTextError> image = decodePicture(data);
    if (!image)
        return Unexpected<RichTextError>{image.error()};
    if (image->isNull())
        return QString();
    if (decoded)
        *decoded = *image;
    return registerPicture(target, PictureData{data, kind}, *image);
}

qint64 RichDocument::picturePixelsInUse() const
{
    qint64 pixels = m_watermark.isNull() ? 0 : qint64(m_watermark.image.width()) * m_watermark.image.height();
    for (const QTextDocument *doc : {m_body.get(), m_header.get(), m_footer.get()}) {
        if (!doc)
            continue;
        for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat format = it.fragment().charFormat();
                if (!format.isImageFormat())
                    continue;
                const QImage image =
                    doc->resource(QTextDocument::ImageResource, QUrl(format.toImageFormat().name())).value<QImage>();
                pixels += qint64(image.width()) * image.height();
            }
        }
    }
    return pixels;
}

Expected<QString, RichTextError> RichDocument::addPicture(QTextDocument *target, const PictureData &picture,
                                                         const QImage &image)
{
    // Counted anew: a picture the user took out again no longer counts against the next one.
    m_picturePixels = picturePixelsInUse();
    const qint64 pixels = qint64(image.width()) * image.height();
    if (image.isNull())
        return QString();
    if (pixels > MaxPicturePixels - m_picturePixels)
        return Unexpected<RichTextError>{RichTextError::tooManyPixels(MaxPicturePixels)};
    m_picturePixels += pixels;
    return registerPicture(target, picture, image);
}

QString RichDocument::registerPicture(QTextDocument *target, const PictureData &picture, const QImage &image)
{
    const QString name = QStringLiteral("kdpict:%1").arg(m_nextPicture++);
    target->addResource(QTextDocument::ImageResource, QUrl(name), image);
    m_pictures.insert(name, picture);
    return name;
}

const PictureData *RichDocument::picture(const QString &name) const
{
    const auto it = m_pictures.constFind(name);
    return it == m_pictures.cend() ? nullptr : &it.value();
}

QString RichDocument::plainText() const
{
    QString text;
    bool first = true;
    for (QTextBlock block = m_body->begin(); block.isValid(); block = block.next()) {
        if (!first)
            text += u"\r\n";
        first = false;
        QString line = block.text();
        line.remove(QChar::ObjectReplacementCharacter);
        line.replace(QChar::LineSeparator, QStringLiteral("\r\n"));
        line.replace(QChar::Nbsp, u' ');
        text += line;
    }
    return text;
}

qsizetype RichDocument::plainTextLength(QByteArrayView rtf)
{
    if (const std::optional<qsizetype> counted = RtfReader::plainTextLength(rtf))
        return *counted;
    RichDocument doc(Layout::None);
    RtfReader::read(rtf, doc, true);
    return doc.body()->toPlainText().size();
}

QByteArray RichDocument::toRtf() const
{
    return RtfWriter::write(*this);
}

RichTextDone RichDocument::setRtf(QByteArrayView rtf, const std::function<PageSetup(const PageSetup &)> &pageSetup)
{
    return read(rtf, pageSetup, nullptr);
}

RichTextDone RichDocument::updateRtf(QByteArrayView rtf, const std::function<PageSetup(const PageSetup &)> &pageSetup,
                                     bool *kept)
{
    return read(rtf, pageSetup, kept);
}

RichTextDone RichDocument::read(QByteArrayView rtf, const std::function<PageSetup(const PageSetup &)> &pageSetup,
                                bool *kept)
{
    if (kept)
        *kept = false;
    if (kept && takeChangedText(rtf, pageSetup)) {
        *kept = true;
        return {};
    }
    // Filled without a layout, which would otherwise lay the whole document out again at the
    // end of the read and at each page-setup change; the layout comes once it is complete.
    RichDocument loaded(Layout::None);
    std::shared_ptr<const RtfReader::Trail> trail;
    if (const RichTextDone read = RtfReader::read(rtf, loaded, false, kept ? &trail : nullptr, m_stop); !read)
        return read;
    if (m_stop && m_stop())
        return Unexpected<RichTextError>{RichTextError::of(RichTextError::Code::Cancelled)};
    if (pageSetup)
        loaded.setPageSetup(pageSetup(loaded.pageSetup()));
    if (m_layout == Layout::Pages) {
        for (QTextDocument *doc : {loaded.m_body.get(), loaded.m_header.get(), loaded.m_footer.get()})
            loaded.fitTabStops(doc); // before the layout exists, so that it lays out once
        if (kept && takeChangedParagraphs(loaded)) {
            *kept = true;
            keepWithNext();
            keepTrail(std::move(trail));
            m_changedAreas = {QRectF(0, 0, 1e9, 1e9)};
            return {};
        }
        for (QTextDocument *doc : {loaded.m_body.get(), loaded.m_header.get(), loaded.m_footer.get()}) {
            // A text document lays nothing out while its page size is null (0 x 0; the default
            // QSizeF is -1 x -1): the layout is made and given its device first, and the page
            // size then lays the whole text out once.
            const QSizeF pageSize = doc->pageSize();
            doc->setPageSize(QSizeF(0, 0));
            setUpTextDocument(doc);
            keepShapes(doc);
            doc->setPageSize(pageSize);
        }
        loaded.m_layout = Layout::Pages;
        // The keeps first: worked out on the flow of the paragraphs and set in one edit, or where
        // the text holds tables, while the layout still goes down the text step by step as it is
        // asked for (a break set lays out again only the paragraphs near it).
        loaded.setKeepBreaks(false, true);
        if (!withinLayout(loaded.m_body.get()))
            return Unexpected<RichTextError>{RichTextError::tooLong(maxPages(loaded.m_pageSetup.paperHeight))};
        loaded.placeAnchoredLines();
    }
    swap(loaded);
    keepTrail(m_layout == Layout::Pages ? std::move(trail) : nullptr);
    return {};
}

// Only the body's paragraphs may differ: what is laid out or drawn beside them, or placed by
// their layout, must be absent.
bool RichDocument::bare(const RichDocument &d)
{
    return d.m_header->isEmpty() && d.m_footer->isEmpty() && d.m_watermark.isNull() && d.m_lines.isEmpty()
           && d.m_anchoredLines.isEmpty() && d.m_pictures.isEmpty();
}

void RichDocument::keepTrail(std::shared_ptr<const RtfReader::Trail> trail)
{
    m_trail = std::move(trail);
    m_trailRevision = m_body->revision();
}

bool RichDocument::takeChangedText(QByteArrayView rtf, const std::function<PageSetup(const PageSetup &)> &pageSetup)
{
    if (!m_trail || m_layout != Layout::Pages || m_body->revision() != m_trailRevision || !bare(*this))
        return false;
    std::optional<RtfReader::Changes> changes = RtfReader::readChanges(rtf, m_trail);
    if (!changes)
        return false;
    RichDocument &read = *changes->paragraphs;
    const PageSetup page = pageSetup ? pageSetup(read.pageSetup()) : read.pageSetup();
    if (page != m_pageSetup || read.fontTable() != m_fontTable || read.colorTable() != m_colorTable)
        return false;
    fitTabStops(read.body()); // for this document's page
    QList<ParagraphUpdate::Replacement> replacements;
    for (const RtfReader::Changes::Range &range : std::as_const(changes->ranges))
        replacements.append({range.oldFirst, range.oldCount, range.newFirst, range.newCount});
    // Where each change starts, and where the text behind it starts (or the text ends), before
    // and after: where the text behind stays in place only the paragraphs between change.
    const QAbstractTextDocumentLayout *layout = m_body->documentLayout();
    const auto top = [this, layout](int block) {
        const QTextBlock b = m_body->findBlockByNumber(block);
        return b.isValid() ? layout->blockBoundingRect(b).top() : layout->blockBoundingRect(m_body->lastBlock()).bottom();
    };
    const int pages = layoutPages();
    QList<std::pair<double, double>> before;
    for (const ParagraphUpdate::Replacement &r : std::as_const(replacements))
        before.append({top(r.first), top(r.first + r.removed)});
    if (!ParagraphUpdate::apply(*m_body, *read.body(), replacements))
        return false;
    keepShapes(m_body.get());
    constexpr double Below = 1e9; // past the last page
    m_changedAreas.clear();
    int shift = 0;
    for (qsizetype i = 0; i < replacements.size(); ++i) {
        const ParagraphUpdate::Replacement &r = replacements.at(i);
        const int first = r.first + shift; // in the changed text
        shift += r.added - r.removed;
        const bool last = first + r.added >= m_body->blockCount();
        const double start = std::min(before.at(i).first, top(first));
        const double end = top(first + r.added);
        // Text behind that moved is painted anew down to the last page; at the text's end, what
        // was or is there; a page more or less changes the pages below.
        const double bottom = layoutPages() != pages          ? Below
                            : last                            ? std::max(end, before.at(i).second)
                            : end != before.at(i).second      ? Below
                                                              : end;
        m_changedAreas.append(QRectF(0, start, Below, bottom - start));
    }
    if (keepWithNext())
        m_changedAreas = {QRectF(0, 0, Below, Below)};
    keepTrail(std::move(changes->trail));
    return true;
}

bool RichDocument::takeChangedParagraphs(RichDocument &loaded)
{
    if (loaded.m_pageSetup != m_pageSetup || !bare(*this) || !bare(loaded)
        || !ParagraphUpdate::apply(*m_body, *loaded.m_body))
        return false;
    keepShapes(m_body.get());
    m_colorTable.swap(loaded.m_colorTable);
    m_fontTable.swap(loaded.m_fontTable);
    m_nextPicture = loaded.m_nextPicture;
    return true;
}

RichTextDone RichDocument::load(const QString &path)
{
    const FileBytes bytes = AtomicFile::read(path, MaxFileBytes);
    if (!bytes)
        return Unexpected<RichTextError>{RichTextError::unreadable(bytes.error())};
    return setRtf(*bytes);
}

RichTextDone RichDocument::save(const QString &path) const
{
    // What load() would refuse is not written: the file keeps the text it could read.
    const QByteArray rtf = toRtf();
    if (rtf.size() > MaxFileBytes)
        return Unexpected<RichTextError>{RichTextError::tooLarge(MaxFileBytes)};
    // Nor a text beyond what the reader lays out without a long wait (a few MB of text in one
    // paragraph fit into the file but not into that budget).
    RichDocument readBack(Layout::None);
    if (const RichTextDone read = RtfReader::read(rtf, readBack); !read)
        return Unexpected<RichTextError>{
            RichTextError::refused(RichTextError::Code::TooCostly, richTextErrorText(read.error()))};
    if (const FileWritten written = AtomicFile::write(path, rtf); !written)
        return Unexpected<RichTextError>{RichTextError::notWritten(written.error())};
    return {};
}

} // namespace kd
