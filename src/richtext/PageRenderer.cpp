#include "richtext/PageRenderer.h"

#include "richtext/RichDocument.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QFontMetricsF>

#include <algorithm>
#include <memory>

namespace kd {

PageRenderer::PageRenderer(const RichDocument &document, QDate date)
    : m_document(document)
    , m_date(date)
{
}

int PageRenderer::pageCount() const
{
    return m_document.layoutPages();
}

QSizeF PageRenderer::pageSize() const
{
    const PageSetup &p = m_document.pageSetup();
    return {RichDocument::toUnits(p.paperWidth), RichDocument::toUnits(p.paperHeight)};
}

namespace {

// Twips are twentieths of a point.
constexpr int TwipsPerPoint = 20;

double toPoints(int twips)
{
    return twips / double(TwipsPerPoint);
}

// A copy of a header or footer with its page-number, page-count and date fields filled in.
std::unique_ptr<QTextDocument> filledCopy(const QTextDocument *source, int page, int pages, QDate date)
{
    std::unique_ptr<QTextDocument> copy(source->clone());
    RichDocument::setUpTextDocument(copy.get());
    copy->setTextWidth(source->textWidth());
    struct Hit
    {
        int position;
        int length;
        FieldKind kind;
        QTextCharFormat format;
    };
    QList<Hit> hits;
    for (QTextBlock block = copy->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const int kind = f.charFormat().intProperty(RichProperty::Field);
            if (kind != 0)
                hits.append(Hit{f.position(), f.length(), FieldKind(kind), f.charFormat()});
        }
    }
    for (qsizetype i = hits.size() - 1; i >= 0; --i) {
        const Hit &h = hits.at(i);
        QTextCursor cursor(copy.get());
        cursor.setPosition(h.position);
        cursor.setPosition(h.position + h.length, QTextCursor::KeepAnchor);
        const QString value = h.kind == FieldKind::Page       ? QString::number(page)
                            : h.kind == FieldKind::NumPages ? QString::number(pages)
                                                             : date.toString(QStringLiteral("dd.MM.yyyy"));
        cursor.insertText(value, h.format);
    }
    return copy;
}

// QTextDocument draws one underline; a double underline gets its second line here.
bool hasDoubleUnderline(const QTextDocument *doc)
{
    const QList<QTextFormat> formats = doc->allFormats();
    return std::any_of(formats.cbegin(), formats.cend(), [](const QTextFormat &f) {
        return f.isCharFormat() && f.boolProperty(RichProperty::DoubleUnderline);
    });
}

// Where a block's lines stand: the layout's bounding rectangle of a block starts at the block's
// position, but a block the page break pushed on to the next sheet has its lines further down.
QRectF linesRect(const QAbstractTextDocumentLayout *layout, const QTextBlock &block)
{
    const QRectF rect = layout->blockBoundingRect(block);
    return block.layout() ? rect.translated(0, block.layout()->boundingRect().top()) : rect;
}

// Calls `visit(block, rectangle)` for the blocks from the top of the clip on, until one starts
// below it: a page does not walk the whole document. `walkStart`, where given, holds the block the
// last walk over the same document began at: pages drawn in order (a print) start there and pass
// only the blocks of the page before, where a hit test would search from the document's start. A
// start below the clip's top is not taken.
template <typename Visit>
void forBlocksIn(const QTextDocument *doc, const QRectF &clip, Visit visit, int *walkStart = nullptr)
{
    const QAbstractTextDocumentLayout *layout = doc->documentLayout();
    const auto endsAbove = [&](const QTextBlock &block) { return linesRect(layout, block).bottom() < clip.top(); };
    QTextBlock block;
    const QTextBlock from = walkStart && *walkStart >= 0 ? doc->findBlockByNumber(*walkStart) : QTextBlock();
    if (from.isValid() && (!from.previous().isValid() || endsAbove(from.previous()))) {
        block = from;
        while (block.isValid() && endsAbove(block))
            block = block.next();
    } else {
        const int top = layout->hitTest(clip.topLeft(), Qt::FuzzyHit);
        block = top >= 0 ? doc->findBlock(top) : doc->begin();
    }
    if (walkStart && block.isValid())
        *walkStart = block.blockNumber();
    for (; block.isValid(); block = block.next()) {
        if (linesRect(layout, block).top() > clip.bottom())
            break;
        visit(block, layout->blockBoundingRect(block));
    }
}

void drawDoubleUnderlines(QPainter *painter, const QTextDocument *doc, const QRectF &clip, int *walkStart = nullptr)
{
    if (!hasDoubleUnderline(doc))
        return;
    const QAbstractTextDocumentLayout *layout = doc->documentLayout();
    forBlocksIn(
        doc, clip,
        [&](const QTextBlock &block, const QRectF &blockRect) {
            if (!block.layout() || !linesRect(layout, block).intersects(clip))
                return;
            const QTextLayout *text = block.layout();
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                const QTextCharFormat f = fragment.charFormat();
                if (!f.fontUnderline() || !f.property(RichProperty::DoubleUnderline).toBool())
                    continue;
                const int start = fragment.position() - block.position();
                const int end = start + fragment.length();
                QFont font = f.font();
                const QFontMetricsF metrics(font, layout->paintDevice());
                const double gap = std::max(1.0, metrics.lineWidth()) * 2;
                QPen pen(f.hasProperty(QTextFormat::ForegroundBrush) ? f.foreground().color() : QColor(Qt::black));
                pen.setWidthF(std::max(0.5, metrics.lineWidth()));
                painter->setPen(pen);
                for (int i = 0; i < text->lineCount(); ++i) {
                    const QTextLine line = text->lineAt(i);
                    const int from = std::max(start, line.textStart());
                    const int to = std::min(end, line.textStart() + line.textLength());
                    if (from >= to)
                        continue;
                    const double y = blockRect.top() + line.y() + line.ascent() + metrics.underlinePos() + gap;
                    painter->drawLine(QPointF(blockRect.left() + line.cursorToX(from), y),
                                      QPointF(blockRect.left() + line.cursorToX(to), y));
                }
            }
        },
        walkStart);
}

// A paragraph of the text (not of a table) that comes over from the page before into `clip`:
// its first line stands above the clip's top, a later one within the clip.
QTextBlock comingOver(const QTextDocument *doc, const QRectF &clip, int *walkStart)
{
    QTextBlock over;
    forBlocksIn(
        doc, clip,
        [&](const QTextBlock &block, const QRectF &) {
            const QTextLayout *text = block.layout();
            if (over.isValid() || !text || text->lineCount() < 2 || QTextCursor(block).currentFrame() != doc->rootFrame())
                return;
            const QTextLine last = text->lineAt(text->lineCount() - 1);
            if (text->position().y() + text->lineAt(0).y() < clip.top()
                && text->position().y() + last.y() + last.height() > clip.top())
                over = block;
        },
        walkStart);
    return over;
}

// Draws the lines of `block` that stand within `clip`, without the paragraph's shading or
// selections: the caller has made sure it has none that this page shows.
void drawLinesWithin(QPainter *painter, const QTextBlock &block, const QRectF &clip)
{
    const QTextLayout *text = block.layout();
    for (int i = 0; i < text->lineCount(); ++i) {
        const QTextLine line = text->lineAt(i);
        const double top = text->position().y() + line.y();
        if (top + line.height() > clip.top() && top < clip.bottom())
            line.draw(painter, text->position());
    }
}

bool isEmpty(const QTextDocument *doc)
{
    return doc->blockCount() <= 1 && doc->firstBlock().length() <= 1;
}

// A piece of text drawn in another colour than its own: as a selection of that colour.
QAbstractTextDocumentLayout::Selection drawnIn(QTextDocument *doc, const QTextFragment &fragment, const QColor &colour)
{
    QAbstractTextDocumentLayout::Selection selection;
    selection.cursor = QTextCursor(doc);
    selection.cursor.setPosition(fragment.position());
    selection.cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
    selection.format.setForeground(colour);
    return selection;
}

// Hidden text (\v) keeps its place on paper but is not drawn: it is drawn in no colour.
QList<QAbstractTextDocumentLayout::Selection> hiddenText(QTextDocument *doc)
{
    QList<QAbstractTextDocumentLayout::Selection> hidden;
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().boolProperty(RichProperty::Hidden))
                hidden.append(drawnIn(doc, it.fragment(), Qt::transparent));
        }
    }
    return hidden;
}

// Whether word processors take a shading for dark: text of the automatic colour is painted
// white on it (their luminance, 0..255, of at most 62).
bool isDark(const QColor &colour)
{
    return (colour.red() * 76 + colour.green() * 151 + colour.blue() * 29) >> 8 <= 62;
}

// Text of the automatic colour on a paragraph's dark shading is painted white, as word
// processors paint it: selections of the paragraphs within `clip` that need it.
QList<QAbstractTextDocumentLayout::Selection> lightOnDark(QTextDocument *doc, const QRectF &clip, int *walkStart)
{
    QList<QAbstractTextDocumentLayout::Selection> light;
    forBlocksIn(
        doc, clip,
        [&](const QTextBlock &block, const QRectF &) {
            const QTextBlockFormat f = block.blockFormat();
            if (f.background().style() == Qt::NoBrush || !isDark(f.background().color()))
                return;
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                if (!it.fragment().charFormat().hasProperty(QTextFormat::ForegroundBrush))
                    light.append(drawnIn(doc, it.fragment(), Qt::white));
            }
        },
        walkStart);
    return light;
}

} // namespace

void PageRenderer::paintHeaderFooter(QPainter *painter, int index, bool header) const
{
    const QTextDocument *source = header ? m_document.header() : m_document.footer();
    if (isEmpty(source))
        return;
    const PageSetup &p = m_document.pageSetup();
    const std::unique_ptr<QTextDocument> doc = filledCopy(source, index + 1, pageCount(), m_date);
    const double height = doc->size().height();
    const double y = header ? RichDocument::toUnits(p.headerY)
                            : RichDocument::toUnits(p.paperHeight - p.footerY) - RichDocument::fromLayout(height);
    painter->save();
    painter->translate(RichDocument::toUnits(p.marginLeft), y);
    painter->scale(1 / RichDocument::LayoutScale, 1 / RichDocument::LayoutScale);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, Qt::black);
    context.clip = QRectF(0, 0, doc->textWidth(), height);
    doc->documentLayout()->draw(painter, context);
    drawDoubleUnderlines(painter, doc.get(), context.clip);
    painter->restore();
}

void PageRenderer::paintPage(QPainter *painter, int index, const QRectF &target,
                             const QList<QAbstractTextDocumentLayout::Selection> &overlays,
                             int cursorPosition, const QRectF &exposed) const
{
    paintPage(painter, index, target, overlays, cursorPosition, exposed, nullptr);
}

void PageRenderer::paintPage(QPainter *painter, int index, const QRectF &target,
                             const QList<QAbstractTextDocumentLayout::Selection> &overlays, int cursorPosition,
                             const QRectF &exposed, int *walkStart) const
{
    const QSizeF sheet = pageSize();
    const PageSetup &p = m_document.pageSetup();
    // The slice of the body's strip of sheets this page shows, in layout pixels; where only a
    // part of the target is exposed, only that part of it.
    QRectF slice(QPointF(0, index * sheet.height()) * RichDocument::LayoutScale, sheet * RichDocument::LayoutScale);
    if (!exposed.isNull()) {
        const double sx = sheet.width() / target.width() * RichDocument::LayoutScale;
        const double sy = sheet.height() / target.height() * RichDocument::LayoutScale;
        const QRectF part((exposed.left() - target.left()) * sx, (exposed.top() - target.top()) * sy + slice.top(),
                          exposed.width() * sx, exposed.height() * sy);
        slice = slice.intersected(part.adjusted(-sx, -sy, sx, sy));
    }
    // Only the text area: the layout draws every line of a paragraph that reaches into the clip,
    // and a clip path hides the lines of the pages before and after only from the eye, not from
    // a program that reads the PDF's text.
    const double pageTop = index * sheet.height() * RichDocument::LayoutScale;
    slice = slice.intersected(QRectF(0, pageTop + RichDocument::twipsToLayout(p.marginTop), sheet.width() * RichDocument::LayoutScale,
                                     RichDocument::twipsToLayout(p.paperHeight - p.marginTop - p.marginBottom)));
    painter->save();
    painter->translate(target.topLeft());
    painter->scale(target.width() / sheet.width(), target.height() / sheet.height());
    const QRectF page(QPointF(0, 0), sheet);
    painter->fillRect(page, Qt::white);
    painter->setClipRect(page, Qt::IntersectClip);

    const Watermark &w = m_document.watermark();
    if (!w.isNull()) {
        painter->save();
        if (w.washedOut)
            painter->setOpacity(Drawing::WashoutOpacity);
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        if (w.widthTwips > 0 && w.heightTwips > 0)
            painter->drawImage(QRectF(0, 0, RichDocument::toUnits(w.widthTwips), RichDocument::toUnits(w.heightTwips)),
                               w.image);
        else
            painter->drawImage(page, w.image);
        painter->restore();
    }

    paintHeaderFooter(painter, index, true);
    paintHeaderFooter(painter, index, false);

    // The body: the laid-out document is one long strip of sheets; show this page's slice.
    if (!slice.isEmpty()) {
        painter->save();
        const QRectF textArea(0, RichDocument::toUnits(p.marginTop), sheet.width(),
                              sheet.height() - RichDocument::toUnits(p.marginTop + p.marginBottom));
        painter->setClipRect(textArea, Qt::IntersectClip);
        painter->translate(0, -index * sheet.height());
        painter->scale(1 / RichDocument::LayoutScale, 1 / RichDocument::LayoutScale);
        QAbstractTextDocumentLayout::PaintContext context;
        context.palette.setColor(QPalette::Text, Qt::black);
        context.clip = slice;
        context.selections = lightOnDark(m_document.body(), slice, walkStart) + overlays;
        // The layout draws the last line above its clip as well: the line of the page before
        // that a paragraph coming over from it ends with would stand in this page's text, hidden
        // from the eye by the clip but read by any program that reads the PDF. That paragraph's
        // lines on this page are drawn here one by one, and the layout draws from the next on
        // (where no caret is drawn: the layout draws it).
        if (const QTextBlock over = cursorPosition < 0 ? comingOver(m_document.body(), slice, walkStart) : QTextBlock();
            over.isValid() && over.blockFormat().background().style() == Qt::NoBrush
            && std::none_of(context.selections.cbegin(), context.selections.cend(), [&](const auto &selection) {
                   return selection.cursor.selectionEnd() > over.position()
                          && selection.cursor.selectionStart() < over.position() + over.length();
               })) {
            drawLinesWithin(painter, over, slice);
            const QTextLayout *text = over.layout();
            const QTextLine last = text->lineAt(text->lineCount() - 1);
            context.clip.setTop(text->position().y() + last.y() + last.height() + 0.01);
        }
        context.cursorPosition = cursorPosition;
        if (context.clip.height() > 0)
            m_document.body()->documentLayout()->draw(painter, context);
        drawDoubleUnderlines(painter, m_document.body(), slice, walkStart);
        painter->restore();
    }

    for (const LineObject &line : m_document.lines()) {
        if (line.page != -1 && line.page != index)
            continue;
        QPen pen(line.color);
        pen.setWidthF(std::max(0.5, RichDocument::toUnits(line.width)));
        painter->setPen(pen);
        painter->drawLine(QPointF(RichDocument::toUnits(line.x1), RichDocument::toUnits(line.y1)),
                          QPointF(RichDocument::toUnits(line.x2), RichDocument::toUnits(line.y2)));
    }
    painter->restore();
}

RichTextDone PageRenderer::print(QPagedPaintDevice *device, const std::function<void(QPaintEngine *)> &finishing) const
{
    const PageSetup &p = m_document.pageSetup();
    const bool landscape = p.paperWidth > p.paperHeight;
    const double shortSide = toPoints(std::min(p.paperWidth, p.paperHeight));
    const double longSide = toPoints(std::max(p.paperWidth, p.paperHeight));
    const QPageSize size(QSizeF(shortSide, longSide), QPageSize::Point);
    const QPageLayout layout(size, landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
    device->setPageLayout(layout);
    QPainter painter;
    if (!painter.begin(device))
        return Unexpected<RichTextError>{RichTextError::of(RichTextError::Code::NotPrinted)};
    const int pages = pageCount();
    // The sheet at its own size: a PDF's page is a whole number of points, and a sheet scaled
    // into it would set its text narrower than the layout broke it (an A4 sheet of 11907 twips
    // is 595.35 points, its page 595).
    const double perPoint = device->logicalDpiX() / 72.0;
    const QRectF target(0, 0, toPoints(p.paperWidth) * perPoint, toPoints(p.paperHeight) * perPoint);
    const QList<QAbstractTextDocumentLayout::Selection> hidden = hiddenText(m_document.body());
    // The pages come in order: each walks the body's blocks on from where the page before began.
    int walkStart = 0;
    for (int i = 0; i < pages; ++i) {
        if (i > 0 && !device->newPage()) {
            painter.end();
            return Unexpected<RichTextError>{RichTextError::of(RichTextError::Code::NotPrinted)};
        }
        paintPage(&painter, i, target, hidden, -1, QRectF(), &walkStart);
    }
    if (finishing)
        finishing(painter.paintEngine());
    if (!painter.end())
        return Unexpected<RichTextError>{RichTextError::of(RichTextError::Code::NotFinished)};
    return {};
}

QPageLayout PageRenderer::pageLayout(const PageSetup &page)
{
    const QPageSize paper(QSizeF(toPoints(page.paperWidth), toPoints(page.paperHeight)), QPageSize::Point);
    const QMarginsF margins(toPoints(page.marginLeft), toPoints(page.marginTop), toPoints(page.marginRight),
                            toPoints(page.marginBottom));
    return QPageLayout(paper, QPageLayout::Portrait, margins, QPageLayout::Point);
}

PageSetup PageRenderer::withPageLayout(PageSetup page, const QPageLayout &layout)
{
    const QSizeF paper = layout.fullRect(QPageLayout::Point).size();
    const QMarginsF margins = layout.margins(QPageLayout::Point);
    const auto take = [](int &twips, double points) {
        const int chosen = qRound(points * TwipsPerPoint);
        if (qAbs(chosen - twips) > TwipsPerPoint)
            twips = chosen;
    };
    take(page.paperWidth, paper.width());
    take(page.paperHeight, paper.height());
    take(page.marginLeft, margins.left());
    take(page.marginRight, margins.right());
    take(page.marginTop, margins.top());
    take(page.marginBottom, margins.bottom());
    return page;
}

} // namespace kd
