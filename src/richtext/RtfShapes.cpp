/*
 * Gathers the words and properties of one drawing into a ShapeState and, once the drawing is
 * complete, turns it into a watermark, a picture in the text or a line. controlWord and
 * setProperty write some of the same fields, such as baseX, baseY and behind, so there the later
 * one in the input wins. finishShape empties the shared m_shape, then asks for a picture first and
 * a line second; a drawing that is neither leaves nothing. lineWord stands apart from this path
 * and fills a LineObject directly.
 */
#include "richtext/RtfShapes.h"

#include "richtext/RtfDestinations.h"

// Drawings ({\\shp}) from word processors: their pictures become the text's or the page's, their
// lines the document's.
namespace kd::rtf {

// The clamps keep later arithmetic small: right - left is at most 200000, so differences of two
// edges cannot overflow an int.
void ShapeState::controlWord(Word w, int param, int on)
{
    switch (w) {
    case Word::Shpleft:
        left = std::clamp(param, -100000, 100000);
        break;
    case Word::Shptop:
        top = std::clamp(param, -100000, 100000);
        break;
    case Word::Shpright:
        right = std::clamp(param, -100000, 100000);
        break;
    case Word::Shpbottom:
        bottom = std::clamp(param, -100000, 100000);
        break;
    case Word::ShpbxPage:
        baseX = ShapeState::Page;
        break;
    case Word::ShpbxMargin:
        baseX = ShapeState::Margin;
        break;
    case Word::ShpbyPage:
        baseY = ShapeState::Page;
        break;
    case Word::ShpbyMargin:
        baseY = ShapeState::Margin;
        break;
    case Word::ShpbyPara:
        baseY = ShapeState::Paragraph;
        break;
    case Word::Shpfblwtxt:
        behind = on != 0;
        break;
    default:
        break;
    }
}

void lineWord(LineObject &line, Word w, int param)
{
    switch (w) {
    case Word::KdPage:
        // The lower bound is -1 because that is the page number finishShape gives to lines
        // repeated on every page.
        line.page = std::clamp(param, -1, 100000);
        break;
    case Word::KdX1:
        line.x1 = std::clamp(param, -100000, 100000);
        break;
    case Word::KdY1:
        line.y1 = std::clamp(param, -100000, 100000);
        break;
    case Word::KdX2:
        line.x2 = std::clamp(param, -100000, 100000);
        break;
    case Word::KdY2:
        line.y2 = std::clamp(param, -100000, 100000);
        break;
    case Word::KdWidth:
        line.width = std::clamp(param, 0, 10000);
        break;
    case Word::KdColor:
        // Red is the high byte here, so 16711680 is red; the lineColor property in setProperty has
        // red in the low byte, where 255 is red.
        line.color = QColor::fromRgb(QRgb(param & 0xffffff));
        break;
    default:
        break;
    }
}

// Values are whole decimal numbers; one that does not parse changes nothing, not even the vertical
// flag set at the end.
void ShapeState::setProperty(const QString &name, const QString &value)
{
    bool ok = false;
    const qint64 number = value.trimmed().toLongLong(&ok);
    if (!ok)
        return;
    // Line widths come in EMU and are kept in twips: 9525 becomes 15. washedOut only ever turns on
    // here: a gain other than 65536 or a black level other than 0 sets it, and a neutral value
    // read later does not clear it.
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
    // Kept out of the chain so that a number without a base of its own, such as 3, still counts as
    // a vertical relation and stops placeLikeLibreOffice from moving the drawing to the page.
    if (name == u"posrelv")
        vertical = true;
}

void Destinations::finishShape(Sink &s, Group &g)
{
    // Taken out and reset before anything else, so that each early return below leaves a fresh
    // state for the next drawing.
    ShapeState shape = std::move(m_shape);
    m_shape = ShapeState();
    shape.placeLikeLibreOffice();
    // Placed against the page the document gets, not the values read so far: a margin of
    // 2^31 twips would overflow every sum below.
    const PageSetup page = m_host.page();
    const bool behind = shape.behind;
    if (shape.isPicture() && behind) {
        // The first watermark stays: a later one is dropped before the cost of decoding it, as is
        // every one in a counting pass.
        if (m_counting || !m_watermark.isNull())
            return;
        Watermark w;
        w.image = m_host.decodePicture(shape.pict.data);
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
        // Each edge may be 30 twips off: on paper 11906 wide, a right edge of 11880 still covers
        // the sheet. Otherwise the frame gives the size, at least 15 twips, even where right lies
        // before left.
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
        // The frame's size replaces the picture's own goal size and scaling. It has to be set
        // before insertPicture, which is handed only the group and not the picture.
        m_pict.goalw = std::max(15, shape.right - shape.left);
        m_pict.goalh = std::max(15, shape.bottom - shape.top);
        m_pict.scalex = m_pict.scaley = 100;
        insertPicture(g);
        return;
    }
    if (!shape.isLine() || !shape.visibleLine || m_counting)
        return;
    m_host.chargeLine();
    LineObject line;
    // Page and Margin are the only horizontal bases set in this code, so whatever is not Page
    // counts from the left margin.
    const int dx = shape.baseX == ShapeState::Page ? 0 : page.marginLeft;
    // A flip swaps the ends on its axis: left 100 and right 500 give x1 500 and x2 100. One flip
    // alone makes the line run along the other diagonal.
    line.x1 = dx + (shape.flipH ? shape.right : shape.left);
    line.x2 = dx + (shape.flipH ? shape.left : shape.right);
    line.y1 = shape.flipV ? shape.bottom : shape.top;
    line.y2 = shape.flipV ? shape.top : shape.bottom;
    line.width = shape.lineWidth;
    line.color = shape.lineColor;
    const Part part = m_host.partOf(s);
    if (part != Part::Body) {
        // in a header or footer: on every page
        const int dy = shape.baseY == ShapeState::Page ? 0
                     : shape.baseY == ShapeState::Margin ? page.marginTop
                     : part == Part::Header              ? page.headerY
                                                         : page.paperHeight - page.footerY;
        // A paragraph base counts from the start of the header or footer here: with headerY 720, a
        // top of 200 lands at 920.
        line.y1 += dy;
        line.y2 += dy;
        line.page = -1;
        m_lines.append(line);
        return;
    }
    // Page positions need no shift, and paragraph positions stay relative, which the last argument
    // of anchorLine tells the host.
    if (shape.baseY == ShapeState::Margin) {
        line.y1 += page.marginTop;
        line.y2 += page.marginTop;
    }
    m_host.anchorLine(s, line, shape.baseY == ShapeState::Paragraph);
}

} // namespace kd::rtf
