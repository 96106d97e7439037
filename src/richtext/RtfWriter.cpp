/*
 * Turns a RichDocument into the bytes of an RTF file. The text is written first and the head with
 * the font and colour tables is put before it afterwards, because the tables grow while formats
 * are written. Frames are walked recursively down to tables and paragraphs, and a paragraph writes
 * its own properties, then its runs, fields and pictures. Drawings are prepared before the text
 * they belong to and wait in a map, keyed by text position, until the paragraph holding that
 * position takes them out.
 */
#include "richtext/RtfWriter.h"

#include "richtext/GeneratorHeader.h"
#include "richtext/RichDocument.h"
#include "richtext/RtfSegment.h"
#include "richtext/TabStops.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QHash>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextList>
#include <QTextTable>
#include <QUrl>

#include <algorithm>

namespace kd {

namespace {

// Holds the state of one write: the tables that grow as formats are met, the drawings waiting for
// their paragraph, the next shape id. It keeps a reference to the document, which must outlive it.
// An object serves one run(), since that leaves this state filled.
class Writer
{
public:
    explicit Writer(const RichDocument &doc)
        : m_doc(doc)
    {
        m_colors = doc.colorTable();
        // Entry 0 has to be the unset colour: colorIndex() starts its search at 1 and the colour
        // table in run() opens with an empty entry. Putting one in front moves the document's
        // colours up by one, which does no harm because formats hold colours, not indexes.
        if (m_colors.isEmpty() || m_colors.first().isValid())
            m_colors.prepend(QColor());
        m_fonts = doc.fontTable();
        // The head names font 0 as the default with \deff0, so the list must not be empty.
        if (m_fonts.isEmpty())
            m_fonts.append(QStringLiteral("Arial"));
    }

    QByteArray run();

private:
    void writeFrame(QByteArray &out, QTextFrame *frame, bool inCell);
    void writeTable(QByteArray &out, QTextTable *table);
    void writeBlock(QByteArray &out, const QTextBlock &block, bool inCell);
    void writeCharFormat(QByteArray &out, const QTextCharFormat &f);
    void writeText(QByteArray &out, QStringView text);
    void writePicture(QByteArray &out, const QTextImageFormat &f, const QTextDocument *doc);
    void writeDocument(QByteArray &out, const QTextDocument *doc);
    int colorIndex(const QColor &color);
    int fontIndex(const QString &family);
    QByteArray watermarkShape(bool inHeader) const;
    QByteArray lineShape(const LineObject &line, bool inHeader) const;
    QByteArray barShape(const QTextBlock &block, const QColor &colour) const;
    QByteArray washedOutPicture(QSize goalTwips) const;
    int anchorOfPage(int page) const;

    const RichDocument &m_doc;
    // An entry's index is its number in the text already written, so entries may be appended but
    // not removed or reordered; the same holds for m_fonts.
    QList<QColor> m_colors;
    QStringList m_fonts;
    // Drawings to write at the start of a paragraph of m_anchorDoc, by the paragraph's position.
    QHash<int, QByteArray> m_anchors;
    // Header and body both count positions from 0, so a key of m_anchors means something only
    // together with its document. Blocks of other documents leave the map alone.
    const QTextDocument *m_anchorDoc = nullptr;
    // Counted up by the const methods that build shapes, so that each drawing in the file gets an
    // id of its own.
    mutable int m_shapeId = 1025;
    mutable QByteArray m_washedOut; // the washed-out background's file, made once
};

// Writes no delimiter after the number. What follows must start with a backslash, a brace, a space
// or a line break; a digit would become part of the number.
void appendNumber(QByteArray &out, const char *word, qint64 value)
{
    out += word;
    out += QByteArray::number(value);
}

// Writes 64 bytes, that is 128 digits, to a line. The break before the first line is needed too:
// it ends the control word in front, whose number would otherwise swallow the first digits.
void appendHex(QByteArray &out, const QByteArray &data)
{
    static const char digits[] = "0123456789abcdef";
    // Two digits for each byte and two characters for each line break: 100 bytes take 200 + 2 + 2
    // = 204, the breaks standing before bytes 0 and 64.
    out.reserve(out.size() + data.size() * 2 + data.size() / 64 * 2 + 2);
    for (qsizetype i = 0; i < data.size(); ++i) {
        if (i % 64 == 0)
            out += "\r\n";
        // Where char is signed, a byte such as 0x8a would be negative and index before the start
        // of `digits`. As unsigned it gives 8 and a.
        const auto b = static_cast<unsigned char>(data.at(i));
        out += digits[b >> 4];
        out += digits[b & 15];
    }
}

// Gives the number of a colour in the colour table and adds the colour if it is new. It has to be
// called before run() writes the head, or the entry would be missing there.
int Writer::colorIndex(const QColor &color)
{
    for (int i = 1; i < m_colors.size(); ++i) {
        // Alpha is ignored, as an RTF colour has just red, green and blue. The validity test
        // matters because an unset QColor reports black from rgb() and would be taken for a real
        // black.
        if (m_colors.at(i).isValid() && m_colors.at(i).rgb() == color.rgb())
            return i;
    }
    m_colors.append(QColor(color.rgb()));
    return int(m_colors.size() - 1);
}

// Works like colorIndex() for the font table, but from index 0 and without regard to case, so
// "ARIAL" and "Arial" share an entry, spelled as it was first met.
int Writer::fontIndex(const QString &family)
{
    for (int i = 0; i < m_fonts.size(); ++i) {
        if (m_fonts.at(i).compare(family, Qt::CaseInsensitive) == 0)
            return i;
    }
    m_fonts.append(family);
    return int(m_fonts.size() - 1);
}

// Escapes text for RTF, one UTF-16 unit at a time; a character outside the BMP therefore reaches
// rtfBytes() as two separate halves. The blank after \tab and \line belongs to the control word:
// without it a following letter would lengthen the word's name. Symbols such as \~ need no such
// blank.
void Writer::writeText(QByteArray &out, QStringView text)
{
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        if (u == '\\' || u == '{' || u == '}') {
            out += '\\';
            out += char(u);
        } else if (u == '\t') {
            out += "\\tab ";
        } else if (u == QChar::LineSeparator) {
            out += "\\line ";
        } else if (u == QChar::Nbsp) {
            out += "\\~";
        } else if (u == 0x2011) {
            out += "\\_";
        } else if (u == QChar::ObjectReplacementCharacter || u < 0x20) {
            // Tabs were dealt with above, so this drops the remaining control characters. An
            // object replacement character merely holds an image's place; writeBlock() writes the
            // image from its format.
            continue;
        } else if (u < 0x80) {
            out += char(u);
        } else {
            out += rtfBytes(QStringView(&ch, 1));
        }
    }
}

// Starts from \plain, so a run carries its complete format and inherits nothing from the run
// before. Properties that are off are simply not mentioned. The text has to follow directly.
void Writer::writeCharFormat(QByteArray &out, const QTextCharFormat &f)
{
    QString family = f.fontFamilies().toStringList().value(0);
    if (family.isEmpty())
        family = RichDocument::defaultFont().family();
    // A size of 0 means that the format sets none, so the default font's is used. \fs counts half
    // points: 10.5 points become \fs21.
    const double size = f.fontPointSize() > 0 ? f.fontPointSize() : RichDocument::defaultFont().pointSizeF();
    out += "\\plain";
    appendNumber(out, "\\f", fontIndex(family));
    appendNumber(out, "\\fs", qRound(size * 2));
    // RTF bold is on or off, so intermediate weights are rounded: DemiBold and heavier count as
    // bold.
    if (f.fontWeight() >= QFont::DemiBold)
        out += "\\b";
    if (f.fontItalic())
        out += "\\i";
    // The double underline property counts only while the font is underlined at all; left over on
    // a format without underline it writes nothing.
    if (f.fontUnderline())
        out += f.property(RichProperty::DoubleUnderline).toBool() ? "\\uldb" : "\\ul";
    if (f.fontStrikeOut())
        out += "\\strike";
    if (f.boolProperty(RichProperty::Hidden))
        out += "\\v";
    if (f.verticalAlignment() == QTextCharFormat::AlignSuperScript)
        out += "\\super";
    else if (f.verticalAlignment() == QTextCharFormat::AlignSubScript)
        out += "\\sub";
    if (f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().style() != Qt::NoBrush)
        appendNumber(out, "\\cf", colorIndex(f.foreground().color()));
    if (f.hasProperty(QTextFormat::BackgroundBrush) && f.background().style() != Qt::NoBrush)
        appendNumber(out, "\\highlight", colorIndex(f.background().color()));
    // Ends the last control word. Readers swallow this one blank, so a blank at the start of the
    // text survives.
    out += ' ';
}

// Prefers the picture bytes the document has stored, which go out without being compressed again.
// Otherwise the document's image resource is encoded as PNG, and with neither the picture is left
// out.
void Writer::writePicture(QByteArray &out, const QTextImageFormat &f, const QTextDocument *doc)
{
    const PictureData *stored = m_doc.picture(f.name());
    QByteArray data;
    QByteArray kind;
    // Fetched even when stored bytes exist, because its size in pixels goes into the picture group
    // and replaces a width or height the format does not set.
    QImage image = doc->resource(QTextDocument::ImageResource, QUrl(f.name())).value<QImage>();
    if (stored) {
        data = stored->data;
        kind = stored->kind;
    } else if (!image.isNull()) {
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        kind = "png";
    }
    if (data.isEmpty())
        return;
    const double width = f.width() > 0 ? f.width() : image.width();
    const double height = f.height() > 0 ? f.height() : image.height();
    out += RtfWriter::pictureGroup(data, kind, image.size(),
                                   QSize(RichDocument::toTwips(width), RichDocument::toTwips(height)));
}

// Writes a paragraph without its end: the caller adds \par or \cell, as only it knows what comes
// next. The order is fixed by RTF: paragraph properties, list label, drawings anchored at the
// start, then the text.
void Writer::writeBlock(QByteArray &out, const QTextBlock &block, bool inCell)
{
    const QTextBlockFormat bf = block.blockFormat();
    // Resets all paragraph properties, so that only deviations from the defaults need writing.
    // Left alignment, for one, writes nothing below.
    out += "\\pard";
    if (inCell)
        out += "\\intbl";
    const Qt::Alignment align = bf.alignment() & Qt::AlignHorizontal_Mask;
    if (align & Qt::AlignHCenter)
        out += "\\qc";
    else if (align & Qt::AlignRight)
        out += "\\qr";
    else if (align & Qt::AlignJustify)
        out += "\\qj";
    if (bf.leftMargin() != 0)
        appendNumber(out, "\\li", RichDocument::layoutToTwips(bf.leftMargin()));
    if (bf.rightMargin() != 0)
        appendNumber(out, "\\ri", RichDocument::layoutToTwips(bf.rightMargin()));
    if (bf.textIndent() != 0)
        appendNumber(out, "\\fi", RichDocument::layoutToTwips(bf.textIndent()));
    // The space the layout added above a paragraph for its widow control is no part of it.
    if (const double top = bf.topMargin() - bf.doubleProperty(RichProperty::WidowShift); top != 0)
        appendNumber(out, "\\sb", RichDocument::toTwips(top));
    if (bf.bottomMargin() != 0)
        appendNumber(out, "\\sa", RichDocument::toTwips(bf.bottomMargin()));
    // With \slmult1 the number counts 240ths of a line: 150 % gives \sl360. With \slmult0 it is in
    // twips and the sign decides: positive is a minimum height, negative an exact one. Single
    // spacing is what \pard has set already.
    switch (bf.lineHeightType()) {
    case QTextBlockFormat::ProportionalHeight:
        appendNumber(out, "\\sl", qRound(bf.lineHeight() * 240.0 / 100.0));
        out += "\\slmult1";
        break;
    case QTextBlockFormat::MinimumHeight:
        appendNumber(out, "\\sl", RichDocument::toTwips(bf.lineHeight()));
        out += "\\slmult0";
        break;
    case QTextBlockFormat::FixedHeight:
        appendNumber(out, "\\sl", -RichDocument::toTwips(bf.lineHeight()));
        out += "\\slmult0";
        break;
    default:
        break;
    }
    // In RTF the kind of a tab stop stands before the \tx it applies to; a left tab has no kind
    // word.
    for (const QTextOption::Tab &tab : TabStops::of(bf)) {
        if (tab.type == QTextOption::RightTab)
            out += "\\tqr";
        else if (tab.type == QTextOption::CenterTab)
            out += "\\tqc";
        else if (tab.type == QTextOption::DelimiterTab)
            out += "\\tqdec";
        appendNumber(out, "\\tx", RichDocument::toTwips(tab.position));
    }
    // The pattern colour kept as a property wins over the background brush, which serves as the
    // fallback. The bar drawn further down chooses its colour in the same order, so the two agree.
    const QVariant back = bf.property(RichProperty::PatternBack);
    if (back.isValid())
        appendNumber(out, "\\cbpat", colorIndex(back.value<QColor>()));
    else if (bf.hasProperty(QTextFormat::BackgroundBrush) && bf.background().style() != Qt::NoBrush)
        appendNumber(out, "\\cbpat", colorIndex(bf.background().color()));
    const QVariant fore = bf.property(RichProperty::PatternFore);
    if (fore.isValid())
        appendNumber(out, "\\cfpat", colorIndex(fore.value<QColor>()));
    // Asks for presence, not for a value above 0, so that an explicit \shading0 is written too.
    if (bf.hasProperty(RichProperty::Shading))
        appendNumber(out, "\\shading", bf.intProperty(RichProperty::Shading));
    if ((bf.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) && !bf.boolProperty(RichProperty::KeepBreak))
        out += "\\pagebb";
    if (bf.boolProperty(RichProperty::KeepNext))
        out += "\\keepn";
    if (bf.boolProperty(RichProperty::WidowControl))
        out += "\\widctlpar";
    // The label is written twice: as ready text in \pntext for readers that do not number
    // themselves, and as \pn properties for those that do. itemNumber() counts from 0, so the
    // third item is labelled "3.". A list of any style but decimal is written with bullets.
    if (QTextList *list = block.textList()) {
        const bool numbered = list->format().style() == QTextListFormat::ListDecimal;
        if (numbered) {
            out += "{\\pntext ";
            out += QByteArray::number(list->itemNumber(block) + 1);
            out += ".\\tab}{\\*\\pn\\pnlvlbody\\pndec\\pnstart1\\pnindent0{\\pntxta .}}";
        } else {
            out += "{\\pntext \\'95\\tab}{\\*\\pn\\pnlvlblt\\pnindent0{\\pntxtb \\'95}}";
        }
    }
    if (!out.endsWith('}'))
        out += ' '; // ends the last control word; after a group it would be text
    QList<int> inside;
    // Picks up the drawings waiting for this paragraph. take() removes what it returns, so none is
    // written twice, and gives an empty array where nothing waits.
    if (block.document() == m_anchorDoc && !m_anchors.isEmpty()) {
        out += m_anchors.take(block.position());
        for (auto it = m_anchors.cbegin(); it != m_anchors.cend(); ++it) {
            // length() counts the paragraph's separator as well. For a paragraph at 100 with 20
            // characters it is 21, and positions 101 to 119 are inside.
            if (it.key() > block.position() && it.key() < block.position() + block.length() - 1)
                inside.append(it.key());
        }
        // A QHash yields its keys in no particular order, while the text below is cut from left to
        // right.
        std::sort(inside.begin(), inside.end());
    }
    // The bar's height comes from the laid out paragraph and it is there to cover the background,
    // so it takes both a layout and a watermark. Table cells, header and footer get none.
    if (block.document() == m_doc.body() && !inCell && m_doc.laysOut() && !m_doc.watermark().isNull()) {
        const QColor bar = back.isValid() ? back.value<QColor>()
                           : bf.hasProperty(QTextFormat::BackgroundBrush) && bf.background().style() != Qt::NoBrush
                               ? bf.background().color()
                               : QColor();
        if (bar.isValid() && !GeneratorHeader::isPlaceholder(bar))
            out += barShape(block, bar);
    }

    // An empty paragraph has no fragments to carry a format. Its own is written so that the blank
    // line keeps its font and height.
    if (block.length() <= 1)
        writeCharFormat(out, block.charFormat());
    // Makes the next run write its format in full. It is set again after a picture or field: those
    // write in groups, whose character state ends at the closing brace, and do not update
    // `previous`.
    bool first = true;
    QTextCharFormat previous;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (!fragment.isValid())
            continue;
        const QTextCharFormat f = fragment.charFormat();
        if (f.isImageFormat()) {
            const QString text = fragment.text();
            // Equal image formats side by side share one fragment, with one replacement character
            // for each image.
            for (qsizetype i = 0; i < text.size(); ++i)
                writePicture(out, f.toImageFormat(), block.document());
            first = true;
            continue;
        }
        const int field = f.intProperty(RichProperty::Field);
        // These kinds become live RTF fields, with the present text as the result shown until a
        // reader updates them. Runs with another value are written as ordinary text.
        if (field == int(FieldKind::Page) || field == int(FieldKind::NumPages) || field == int(FieldKind::Date)) {
            out += "{\\field{\\*\\fldinst ";
            out += field == int(FieldKind::Page) ? "PAGE" : field == int(FieldKind::NumPages) ? "NUMPAGES" : "DATE";
            out += " }{\\fldrslt ";
            writeCharFormat(out, f);
            writeText(out, fragment.text());
            out += "}}";
            first = true;
            continue;
        }
        if (first || f != previous)
            writeCharFormat(out, f);
        first = false;
        previous = f;
        // The drawings of a page that begins inside the paragraph, where its first line starts.
        QString text = fragment.text();
        int at = fragment.position();
        // Splits the run at each waiting drawing. With a run "abcdefghij" at 100 and a drawing at
        // 104, "abcd" goes out, then the drawing, and the rest continues at 104. The drawing is a
        // closed group, so the character format still holds after it.
        while (!inside.isEmpty() && inside.constFirst() < at + text.size()) {
            // An anchor that fell into a field or picture written before this run lies left of
            // `at`; the cut is then 0 and the drawing goes to the front of the run.
            const int cut = std::max(0, inside.constFirst() - at);
            writeText(out, text.left(cut));
            out += m_anchors.take(inside.takeFirst());
            text = text.mid(cut);
            at += cut;
        }
        writeText(out, text);
    }
    // Reached by anchors with no text run after them, for example when a field or picture ends the
    // paragraph.
    for (const int anchor : std::as_const(inside))
        out += m_anchors.take(anchor);
}

// Writes each row with the same definition in front, as RTF has no table object, just rows that
// follow one another.
void Writer::writeTable(QByteArray &out, QTextTable *table)
{
    const QTextTableFormat tf = table->format();
    const QList<QTextLength> widths = tf.columnWidthConstraints();
    const PageSetup &p = m_doc.pageSetup();
    const int textWidth = p.paperWidth - p.marginLeft - p.marginRight;
    QByteArray rowHead = "\\trowd\\trgaph30";
    int right = 0;
    for (int c = 0; c < table->columns(); ++c) {
        int w = textWidth / std::max(1, table->columns());
        if (c < widths.size() && widths.at(c).type() == QTextLength::FixedLength)
            w = RichDocument::toTwips(widths.at(c).rawValue());
        // \cellx takes the right edge of a cell, not its width: columns of 2000 and 3000 twips
        // give \cellx2000 and \cellx5000. A column without a fixed width gets an equal share of
        // the text width.
        right += w;
        appendNumber(rowHead, "\\cellx", right);
    }
    for (int r = 0; r < table->rows(); ++r) {
        out += rowHead;
        out += "\r\n";
        for (int c = 0; c < table->columns(); ++c) {
            const QTextTableCell cell = table->cellAt(r, c);
            // For a merged cell cellAt() returns the same cell at every place it covers. The
            // content is written at its top left place; the others get an empty cell, so that a
            // row has as many \cell as \cellx.
            if (cell.row() != r || cell.column() != c) {
                out += "\\pard\\intbl\\cell\r\n";
                continue;
            }
            // Collected first, because the last paragraph of a cell ends with \cell and those
            // before it with \par.
            QList<QTextBlock> blocks;
            for (auto it = cell.begin(); !it.atEnd(); ++it) {
                if (it.currentBlock().isValid())
                    blocks.append(it.currentBlock());
            }
            if (blocks.isEmpty()) {
                out += "\\pard\\intbl\\cell\r\n";
                continue;
            }
            for (qsizetype i = 0; i < blocks.size(); ++i) {
                writeBlock(out, blocks.at(i), true);
                out += i + 1 < blocks.size() ? "\\par\r\n" : "\\cell\r\n";
            }
        }
        out += "\\row\r\n";
    }
}

void Writer::writeFrame(QByteArray &out, QTextFrame *frame, bool inCell)
{
    struct Item
    {
        QTextBlock block;
        QTextFrame *frame = nullptr;
    };
    // Listed before writing, since how a paragraph is ended depends on its neighbours on both
    // sides.
    QList<Item> items;
    for (auto it = frame->begin(); !it.atEnd(); ++it) {
        if (QTextFrame *child = it.currentFrame())
            items.append(Item{QTextBlock(), child});
        else if (it.currentBlock().isValid())
            items.append(Item{it.currentBlock(), nullptr});
    }
    for (qsizetype i = 0; i < items.size(); ++i) {
        const Item &item = items.at(i);
        if (item.frame) {
            // A frame that is not a table leaves no trace of its own: its contents are written in
            // line with the surrounding text.
            if (auto *table = qobject_cast<QTextTable *>(item.frame))
                writeTable(out, table);
            else
                writeFrame(out, item.frame, inCell);
            continue;
        }
        writeBlock(out, item.block, inCell);
        const bool last = i + 1 == items.size();
        const bool beforeTable = !last && items.at(i + 1).frame;
        // The last paragraph is ended too, as word processors end theirs: they make no paragraph
        // of what follows the last "\\par" when nothing does (neither does our reader), but one
        // left open LibreOffice sets apart, so that a last picture may go to a page of its own.
        // The empty paragraph that follows a table, and an empty text, stay as they are.
        const bool emptyLast = item.block.length() <= 1 && (i == 0 || items.at(i - 1).frame);
        if ((!last && !beforeTable) || (last && !inCell && !emptyLast))
            out += "\\par\r\n";
    }
}

void Writer::writeDocument(QByteArray &out, const QTextDocument *doc)
{
    writeFrame(out, doc->rootFrame(), false);
}

// Adds one name and value pair to an open \shpinst group. The value is not escaped, so it has to
// be finished RTF, such as a number or a whole \pict group.
void appendProperty(QByteArray &out, const char *name, const QByteArray &value)
{
    out += "{\\sp{\\sn ";
    out += name;
    out += "}{\\sv ";
    out += value;
    out += "}}";
}

// The opening of a drawing object placed on the page, in twips from the sheet's top left corner.
// The ignore flags send readers to the positions' relations, which are written too: word
// processors that take the flags alone place the object against the margins.
QByteArray shapeStart(int left, int top, int right, int bottom, bool behindText, int id, bool inHeader)
{
    // Two groups are opened here and stay open, so that the caller can add properties;
    // appendResult() closes them.
    QByteArray out = "{\\shp{\\*\\shpinst";
    appendNumber(out, "\\shpleft", left);
    appendNumber(out, "\\shptop", top);
    appendNumber(out, "\\shpright", right);
    appendNumber(out, "\\shpbottom", bottom);
    appendNumber(out, "\\shpfhdr", inHeader ? 1 : 0);
    out += "\\shpbxpage\\shpbxignore\\shpbypage\\shpbyignore\\shpwr3\\shpwrk0";
    appendNumber(out, "\\shpfblwtxt", behindText ? 1 : 0);
    appendNumber(out, "\\shpz", behindText ? 0 : 1);
    appendNumber(out, "\\shplid", id);
    // These repeat as properties what \shpbxpage and \shpbypage say, for the readers that the
    // ignore flags send here.
    appendProperty(out, "posrelh", "1");
    appendProperty(out, "posrelv", "1");
    return out;
}

// What readers without drawing objects show in a drawing's place, and its end.
void appendResult(QByteArray &out, const QByteArray &result)
{
    // The first brace closes \shpinst; the last two close \shprslt and the whole \shp.
    out += "}{\\shprslt ";
    out += result;
    out += "}}";
}

QByteArray Writer::watermarkShape(bool inHeader) const
{
    const Watermark &w = m_doc.watermark();
    // An empty result is fine for the callers, which just append it.
    if (w.isNull() || w.data.isEmpty())
        return {};
    const PageSetup &p = m_doc.pageSetup();
    // Unless both measures are set, the picture covers the whole sheet.
    const QSize size = w.widthTwips > 0 && w.heightTwips > 0 ? QSize(w.widthTwips, w.heightTwips)
                                                              : QSize(p.paperWidth, p.paperHeight);
    QByteArray out = shapeStart(0, 0, size.width(), size.height(), true, m_shapeId++, inHeader);
    appendProperty(out, "shapeType", "75");
    appendProperty(out, "fBehindDocument", "1");
    const QByteArray picture =
        w.washedOut ? washedOutPicture(size) : RtfWriter::pictureGroup(w.data, w.kind, w.image.size(), size);
    appendProperty(out, "pib", picture);
    // Readers without drawings get the picture in the header; in the text a sheet-sized
    // picture on every page would push the text off it.
    appendResult(out, inHeader ? picture : QByteArray());
    return out;
}

// The washed-out background as its picture shows it: word processors read the drawings' own
// washout settings each in its own way, or not at all.
QByteArray Writer::washedOutPicture(QSize goalTwips) const
{
    const Watermark &w = m_doc.watermark();
    const bool jpeg = w.kind == "jpeg";
    // run() may ask for the background once per page, so it is encoded the first time and reused.
    // A JPEG stays a JPEG, at quality 90; anything else becomes PNG, where -1 leaves the setting
    // to Qt.
    if (m_washedOut.isEmpty()) {
        QBuffer buffer(&m_washedOut);
        buffer.open(QIODevice::WriteOnly);
        w.asDrawn().save(&buffer, jpeg ? "JPEG" : "PNG", jpeg ? 90 : -1);
    }
    return RtfWriter::pictureGroup(m_washedOut, jpeg ? "jpeg" : "png", w.image.size(), goalTwips);
}

QByteArray Writer::lineShape(const LineObject &line, bool inHeader) const
{
    // The rectangle needs ordered corners, so the line's direction is kept apart in the flips. A
    // line from (500, 200) to (100, 800) has left 100, top 200, right 500, bottom 800 and is
    // flipped horizontally only.
    const int left = std::min(line.x1, line.x2);
    const int top = std::min(line.y1, line.y2);
    const int right = std::max(line.x1, line.x2);
    const int bottom = std::max(line.y1, line.y2);
    QByteArray out = shapeStart(left, top, right, bottom, false, m_shapeId++, inHeader);
    appendProperty(out, "shapeType", "20");
    // a line runs from the rectangle's top left to its bottom right unless flipped
    const bool flipH = line.x2 < line.x1;
    const bool flipV = line.y2 < line.y1;
    if (flipH)
        appendProperty(out, "fFlipH", "1");
    if (flipV)
        appendProperty(out, "fFlipV", "1");
    const QRgb c = line.color.rgb();
    // Red is the lowest byte here, the reverse of QRgb: (255, 128, 0) gives 255 + 128 * 256 =
    // 33023.
    appendProperty(out, "lineColor", QByteArray::number(qRed(c) | qGreen(c) << 8 | qBlue(c) << 16));
    appendProperty(out, "lineWidth", QByteArray::number(qint64(line.width) * Drawing::EmuPerTwip));
    // the older drawing object: a line on the page, from its start to its end
    QByteArray result = "{\\*\\do\\dobxpage\\dobypage\\dodhgt8192\\dpline";
    // The points are relative to the rectangle's corner and keep the direction without flips: the
    // line from (500, 200) to (100, 800) runs from (400, 0) to (0, 600).
    appendNumber(result, "\\dpptx", line.x1 - left);
    appendNumber(result, "\\dppty", line.y1 - top);
    appendNumber(result, "\\dpptx", line.x2 - left);
    appendNumber(result, "\\dppty", line.y2 - top);
    appendNumber(result, "\\dpx", left);
    appendNumber(result, "\\dpy", top);
    appendNumber(result, "\\dpxsize", right - left);
    appendNumber(result, "\\dpysize", bottom - top);
    appendNumber(result, "\\dplinew", line.width);
    appendNumber(result, "\\dplinecor", qRed(c));
    appendNumber(result, "\\dplinecog", qGreen(c));
    appendNumber(result, "\\dplinecob", qBlue(c));
    result += "}";
    appendResult(out, result);
    return out;
}

// A shaded paragraph over a background again as a picture of its colour behind the text,
// anchored in the paragraph: word processors draw the background over paragraph shading, but
// pictures in their order. (A drawn rectangle would not do: they lay it over the text.) Readers
// without drawings keep the paragraph's shading; ours takes a one-pixel picture for no
// background and reads the shading from the paragraph.
QByteArray Writer::barShape(const QTextBlock &block, const QColor &colour) const
{
    const QTextBlockFormat f = block.blockFormat();
    const QRectF rect = block.document()->documentLayout()->blockBoundingRect(block);
    // The margins are taken off so that the bar covers the paragraph's lines and not the space
    // around them.
    const int height = RichDocument::layoutToTwips(rect.height() - f.topMargin() - f.bottomMargin());
    const PageSetup &p = m_doc.pageSetup();
    const int left = RichDocument::layoutToTwips(f.leftMargin());
    // Measured from the left page margin, as \shpbxmargin says: a sheet of 11906 with margins of
    // 1134 on both sides and no right indent gives 9638.
    const int right = p.paperWidth - p.marginLeft - p.marginRight - RichDocument::layoutToTwips(f.rightMargin());
    QByteArray out = "{\\shp{\\*\\shpinst";
    appendNumber(out, "\\shpleft", left);
    out += "\\shptop0";
    appendNumber(out, "\\shpright", right);
    appendNumber(out, "\\shpbottom", height);
    out += "\\shpfhdr0\\shpbxmargin\\shpbxignore\\shpbypara\\shpbyignore\\shpwr3\\shpwrk0\\shpfblwtxt1\\shpz1";
    appendNumber(out, "\\shplid", m_shapeId++);
    // Margin and paragraph, matching \shpbxmargin and \shpbypara above, where shapeStart() refers
    // to the page.
    appendProperty(out, "posrelh", "0");
    appendProperty(out, "posrelv", "2");
    appendProperty(out, "shapeType", "75");
    appendProperty(out, "fBehindDocument", "1");
    // One pixel is enough, as the goal size stretches it over the whole bar.
    QImage pixel(1, 1, QImage::Format_RGB32);
    pixel.fill(colour.rgb());
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    pixel.save(&buffer, "PNG");
    appendProperty(out, "pib", RtfWriter::pictureGroup(png, "png", QSize(1, 1), QSize(right - left, height)));
    appendResult(out, QByteArray());
    return out;
}

// The position of the first text on the page: drawings of one page are anchored there. That is
// where a paragraph starts, or, on a page that begins inside a paragraph, where the page's first
// line starts. (A paragraph the layout pushed to the page keeps its rectangle's top on the page
// before: its first line tells.)
int Writer::anchorOfPage(int page) const
{
    const QTextDocument *body = m_doc.body();
    QTextFrame *root = body->rootFrame();
    // Becomes the first paragraph outside tables and frames, the answer for page 0, for a document
    // without layout and for a page after which no text starts.
    int anchor = -1;
    const double pageHeight = RichDocument::toLayout(RichDocument::toUnits(m_doc.pageSetup().paperHeight));
    for (auto it = root->begin(); !it.atEnd(); ++it) {
        const QTextBlock block = it.currentBlock();
        if (!block.isValid())
            continue;
        if (anchor < 0)
            anchor = block.position();
        if (page <= 0 || !m_doc.laysOut())
            break;
        // Compares with >= because a page may have no anchor of its own, for instance when a table
        // fills it. The next text then serves, so several pages can share one anchor.
        if (int(RichDocument::firstLineTop(block) / pageHeight) >= page)
            return block.position();
        const QTextLayout *layout = block.layout();
        // Starts at the second line, the first having been tested just above. With pages 1000
        // high, a line at 2010 is on page 2, counted from 0.
        for (int i = 1; layout && i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            if (int((layout->position().y() + line.y()) / pageHeight) >= page)
                return block.position() + line.textStart();
        }
    }
    return std::max(0, anchor);
}

// A QTextDocument keeps at least one block, so empty means a single block holding nothing but its
// separator.
bool isEmpty(const QTextDocument *doc)
{
    return doc->blockCount() <= 1 && doc->firstBlock().length() <= 1;
}

// Writes page setup, header, footer and body into a buffer of their own and builds the head last,
// when the font and colour tables are complete.
QByteArray Writer::run()
{
    QByteArray body;
    body.reserve(64 * 1024);
    const PageSetup &p = m_doc.pageSetup();
    appendNumber(body, "\\paperw", p.paperWidth);
    appendNumber(body, "\\paperh", p.paperHeight);
    if (p.paperWidth > p.paperHeight)
        body += "\\landscape";
    appendNumber(body, "\\margl", p.marginLeft);
    appendNumber(body, "\\margr", p.marginRight);
    appendNumber(body, "\\margt", p.marginTop);
    appendNumber(body, "\\margb", p.marginBottom);
    appendNumber(body, "\\headery", p.headerY);
    appendNumber(body, "\\footery", p.footerY);
    appendNumber(body, "\\deftab", p.defaultTab);
    body += "\r\n";
    // Word processors show a header's drawings on every page: the lines of every page stand
    // there, page-anchored over the text. The background goes there too when the document is
    // not laid out; otherwise it stands at the top of each page of the text, page-anchored
    // behind it: word processors draw the header's drawings over the shading of the text's
    // paragraphs, and drawings of the text in their order.
    const bool backgroundPerPage = m_doc.laysOut();
    QByteArray everyPage = backgroundPerPage ? QByteArray() : watermarkShape(true);
    for (const LineObject &line : m_doc.lines()) {
        if (line.page < 0)
            everyPage += lineShape(line, true);
    }
    if (!isEmpty(m_doc.header())) {
        body += "{\\header ";
        // The header's first paragraph takes these drawings with it. Map and document have to be
        // set before writeDocument() runs.
        m_anchors.insert(m_doc.header()->firstBlock().position(), everyPage);
        m_anchorDoc = m_doc.header();
        writeDocument(body, m_doc.header());
        body += "}\r\n";
    } else if (!everyPage.isEmpty()) {
        body += "{\\header \\pard\\plain\\fs2 "; // a paragraph too small to move the body
        body += everyPage;
        body += "}\r\n";
    }
    if (!isEmpty(m_doc.footer())) {
        body += "{\\footer ";
        // m_anchorDoc does not point to the footer, so its paragraphs take no drawings even where
        // their positions equal a key.
        writeDocument(body, m_doc.footer());
        body += "}\r\n";
    }
    // A header drawing left in the map would turn up in the body at the same position.
    m_anchors.clear();
    m_anchorDoc = m_doc.body();
    if (backgroundPerPage && !m_doc.watermark().isNull()) {
        QList<int> anchors;
        for (int page = 0; page < m_doc.layoutPages(); ++page) {
            const int anchor = anchorOfPage(page);
            // Pages sharing an anchor get one background between them, not several on top of each
            // other.
            if (!anchors.contains(anchor)) {
                anchors.append(anchor);
                m_anchors[anchor] += watermarkShape(false);
            }
        }
    }
    for (const LineObject &line : m_doc.lines()) {
        // Appended after the background, so at a shared anchor the background comes first in the
        // file and the lines follow it.
        if (line.page >= 0)
            m_anchors[anchorOfPage(line.page)] += lineShape(line, false);
    }
    writeDocument(body, m_doc.body());

    QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\uc1\\deff0\\deflang1031{\\fonttbl";
    for (int i = 0; i < m_fonts.size(); ++i) {
        // Skips the entry but not its number: the text already refers to the later fonts by index.
        if (m_fonts.at(i).isEmpty())
            continue;
        appendNumber(out, "{\\f", i);
        out += "\\fnil\\fcharset0 ";
        QString name = m_fonts.at(i);
        writeText(out, name.remove(u';')); // the semicolon ends an entry
        out += ";}";
    }
    out += "}\r\n{\\colortbl ;";
    // Entry 0 is the lone semicolon written just before. An unset colour further on is written the
    // same way, so that the entries after it keep their numbers.
    for (qsizetype i = 1; i < m_colors.size(); ++i) {
        const QColor &c = m_colors.at(i);
        if (!c.isValid()) {
            out += ";";
            continue;
        }
        appendNumber(out, "\\red", c.red());
        appendNumber(out, "\\green", c.green());
        appendNumber(out, "\\blue", c.blue());
        out += " ;";
    }
    out += "}\r\n";
    out += body;
    out += "}\r\n";
    return out;
}

} // namespace

// States the size twice: in pixels, and as the size to show in twips. Any kind but "jpeg" is
// labelled PNG, so the caller has to pass bytes of one of these two formats.
QByteArray RtfWriter::pictureGroup(const QByteArray &data, const QByteArray &kind, QSize pixels, QSize goalTwips)
{
    QByteArray out = kind == "jpeg" ? "{\\pict\\jpegblip" : "{\\pict\\pngblip";
    appendNumber(out, "\\picw", pixels.width());
    appendNumber(out, "\\pich", pixels.height());
    appendNumber(out, "\\picwgoal", goalTwips.width());
    appendNumber(out, "\\pichgoal", goalTwips.height());
    appendHex(out, data);
    out += "}";
    return out;
}

// Uses a new Writer for each call, so tables, anchors and shape ids start afresh and the document
// is not changed.
QByteArray RtfWriter::write(const RichDocument &document)
{
    return Writer(document).run();
}

} // namespace kd
