/*
 * Gathers the text and settings of groups outside the body, and turns character and paragraph
 * states into Qt formats. A control word sets the group's destination and often an owns flag,
 * characters then go to the buffer of that destination, and the closing of the group finishes
 * whatever its flags say it opened. Picture, line, marker and drawing each have a single buffer
 * shared by all groups, so a new one overwrites the last. Formats look up fonts, colours and
 * fields by index when they are built, so the tables must be filled before the text that uses
 * them.
 */
#include "richtext/RtfDestinations.h"

#include "richtext/GeneratorHeader.h"

#include <QDate>

// The destinations' words and text, what their groups leave when they close, and the formats
// built from the fonts, colours and fields they set.
namespace kd::rtf {

FieldKind FieldRecord::kind() const
{
    // Only the first word counts and its case does not: " page \\* MERGEFORMAT" gives PAGE. It is
    // worked out afresh at each call because the instruction grows character by character.
    const QString word = instruction.trimmed().section(u' ', 0, 0).toUpper();
    if (word == u"PAGE")
        return FieldKind::Page;
    if (word == u"NUMPAGES")
        return FieldKind::NumPages;
    if (word == u"DATE")
        return FieldKind::Date;
    return FieldKind::None;
}

void FontTable::entry(int param)
{
    // With -1 the entry's name is still read, but neither text() nor close() stores it.
    number = param >= 0 && param <= MaxFontNumber ? param : -1;
    name.clear();
}

void FontTable::text(QChar c)
{
    if (c == u';') {
        if (number >= 0) {
            // Entries may come in any order: number 5 in an empty table makes six slots, and the
            // five unfilled ones stay empty, which fontFamily() takes as not given.
            if (fonts.size() <= number)
                fonts.resize(number + 1);
            fonts[number] = name.trimmed();
        }
        // The number stays set after the ";", so it is the emptied name that keeps close() from
        // storing the entry again.
        name.clear();
    } else if (name.size() < 256) {
        name.append(c);
    }
}

void FontTable::close()
{
    if (number < 0 || name.trimmed().isEmpty())
        return;
    if (fonts.size() <= number)
        fonts.resize(number + 1);
    fonts[number] = name.trimmed();
    name.clear();
}

void ColorTable::start()
{
    // A later table replaces the earlier one, so indexes count from its own first entry.
    colors.clear();
}

void ColorTable::text(QChar c)
{
    if (c != u';')
        return;
    // "\\red255;" gives (255, 0, 0), as components not given stay 0, while a lone ";" gives an
    // invalid colour that still takes up its index.
    if (colors.size() < MaxColors)
        colors.append(seen ? QColor(red, green, blue) : QColor());
    red = green = blue = 0;
    seen = false;
}

void ColorTable::close()
{
    // After a final ";" nothing is pending, and no extra entry is added.
    if (!seen)
        return;
    if (colors.size() < MaxColors)
        colors.append(QColor(red, green, blue));
    seen = false;
}

QColor ColorTable::at(int index) const
{
    // An index out of range gives the same invalid colour as an automatic entry, so callers need
    // only test isValid().
    if (index < 0 || index >= colors.size())
        return {};
    return colors.at(index);
}

void Destinations::controlWord(Group &g, Word w, int param, int on)
{
    CharState &c = g.chr;
    switch (w) {
    case Word::Deff:
        // fontFamily() tests this index against the table's size only, so a negative value must
        // not get in here.
        m_deff = std::clamp(param, 0, MaxFontNumber);
        break;
    case Word::Fonttbl:
        g.dest = Dest::FontTable;
        break;
    case Word::Colortbl:
        g.dest = Dest::ColorTable;
        m_colorTable.start();
        break;
    case Word::Red:
        m_colorTable.red = std::clamp(param, 0, 255);
        m_colorTable.seen = true;
        break;
    case Word::Green:
        m_colorTable.green = std::clamp(param, 0, 255);
        m_colorTable.seen = true;
        break;
    case Word::Blue:
        m_colorTable.blue = std::clamp(param, 0, 255);
        m_colorTable.seen = true;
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
        // Zero means that no kind was named; the closing group then leaves its parent's list kind
        // as it is.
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
        // The kind comes from the marker or "\\pn" group read last, and is 1 where there was none.
        g.para.listKind = m_pnKind != 0 ? m_pnKind : 1;
        break;
    case Word::HeaderSkip:
    case Word::FooterSkip:
    case Word::SkipDest:
        g.dest = Dest::Skip;
        break;
    case Word::Field:
        // The index goes into the character state, so nested groups inherit it and find the
        // record. Past the limit no record is made and the group owns no field, so no placeholder
        // follows.
        if (m_fields.size() < 100000) {
            m_fields.push_back(FieldRecord());
            c.field = int(m_fields.size() - 1);
            g.ownsField = true;
        }
        break;
    case Word::Fldinst:
        // An instruction outside any field has no record to go to and is skipped.
        g.dest = c.field >= 0 ? Dest::FieldInst : Dest::Skip;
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
    case Word::Jpegblip:
    case Word::Picw:
    case Word::Pich:
    case Word::Picwgoal:
    case Word::Pichgoal:
    case Word::Picscalex:
    case Word::Picscaley:
        m_pict.controlWord(w, param);
        break;
    case Word::OtherBlip:
        m_pict.kind.clear();
        if (g.dest == Dest::Pict)
            g.dest = Dest::Skip; // data of formats we cannot show is skipped, not decoded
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
    case Word::KdX1:
    case Word::KdY1:
    case Word::KdX2:
    case Word::KdY2:
    case Word::KdWidth:
    case Word::KdColor:
        // These words only fill the line being read; it joins the document's lines when the group
        // that opened it closes.
        lineWord(m_line, w, param);
        break;
    case Word::Shp:
        // One drawing is read at a time: a "\\shp" inside an open one must not reset what the
        // outer one has gathered.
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
    case Word::Shptop:
    case Word::Shpright:
    case Word::Shpbottom:
    case Word::ShpbxPage:
    case Word::ShpbxMargin:
    case Word::ShpbyPage:
    case Word::ShpbyMargin:
    case Word::ShpbyPara:
    case Word::Shpfblwtxt:
        m_shape.controlWord(w, param, on);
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
            // The name is left alone here, because it is paired with this value when the value's
            // group closes.
            m_shapeValue.clear();
        }
        break;
    case Word::Shprslt:
        // what the drawing looks like to readers without drawings: a picture or line read above
        // would come twice; anything else (a text box) keeps its text from here
        if (m_shape.open && (m_shape.isPicture() || m_shape.isLine()))
            g.dest = Dest::Skip;
        break;
    default:
        break; // "\\fldrslt", "\\shppict", "\\result", "\\sp": their text is read where they stand
    }
}

void Destinations::text(Group &g, QChar c)
{
    // Destinations without a case, such as Skip, Shape and Line, drop their characters. The size
    // limits keep a long or unclosed group from growing its buffer without end; what exceeds them
    // is dropped.
    switch (g.dest) {
    case Dest::FontTable:
        m_fontTable.text(c);
        break;
    case Dest::ColorTable:
        m_colorTable.text(c);
        break;
    case Dest::Pict:
        m_pict.hexDigit(c.unicode());
        break;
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

void Destinations::binary(const Group &g, QByteArrayView data)
{
    // Raw bytes join the same data as a picture's other content; in any other destination they are
    // discarded.
    if (g.dest == Dest::Pict)
        m_pict.data.append(data);
}

void Destinations::groupClosed(const Group &closed, Group &parent)
{
    // Entries often sit in groups of their own that inherit the destination: in "{\\fonttbl{\\f0
    // Arial;}}" the inner brace has a font table as parent, so only the outer one ends the table.
    if (closed.dest == Dest::FontTable && parent.dest != Dest::FontTable)
        m_fontTable.close();
    if (closed.dest == Dest::ColorTable && parent.dest != Dest::ColorTable)
        m_colorTable.close();
    if (closed.ownsPict)
        insertPicture(parent);
    if (closed.ownsField && closed.chr.field >= 0)
        insertFieldPlaceholder(closed.chr.field, parent);
    if (closed.ownsLine) {
        m_lines.append(m_line);
        m_host.chargeLine();
    }
    // Comes before the drawing is finished, so that a group which opened both still has its value
    // counted.
    if (closed.ownsShapeValue)
        m_shape.setProperty(m_shapeName.trimmed(), m_shapeValue);
    if (closed.ownsShape)
        finishShape(*closed.sink, parent);
    if (closed.ownsMarker) {
        const QString marker = m_marker.trimmed();
        // "3." and "a)" are numbered, by a leading digit or by a letter followed by "." or ")". A
        // single letter such as "o", a symbol or an empty marker makes a bullet.
        const bool numbered = !marker.isEmpty() && (marker.at(0).isDigit()
                                                    || (marker.size() > 1 && marker.at(0).isLetter()
                                                        && (marker.at(1) == u'.' || marker.at(1) == u')')));
        // The kind is kept for a later "\\ls", while the parent changes only if it is already in a
        // list.
        m_pnKind = numbered ? 2 : 1;
        if (parent.para.listKind != 0)
            parent.para.listKind = m_pnKind;
    }
    // Unlike a marker, a "\\pn" group that named a kind makes its parent a list paragraph even if
    // it was none.
    if (closed.ownsPn && m_pnKind != 0)
        parent.para.listKind = m_pnKind;
}

// A field whose result was not given shows a value of its own where it stands.
void Destinations::insertFieldPlaceholder(int field, Group &g)
{
    const FieldRecord &record = m_fields[size_t(field)];
    const FieldKind kind = record.kind();
    // Nothing goes in for an unknown instruction, for a result of which fieldTextRead() has
    // counted a character, or where the parent does not write to the body.
    if (kind == FieldKind::None || record.inserted > 0 || g.dest != Dest::Body)
        return;
    const QString value = kind == FieldKind::Date ? QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"))
                                                  : QStringLiteral("1");
    CharState state = g.chr;
    // The parent's state lies outside the field, so the index is set here for charFormat() to mark
    // the text with the field's kind.
    state.field = field;
    m_host.insertText(g, value, state);
}

void Destinations::takeTables(const RtfReader::Trail &before)
{
    // States restored from a trail hold fonts and colours as indexes, which mean the right thing
    // only with these tables in place.
    m_deff = before.deff;
    m_fontTable.fonts = before.fonts;
    m_colorTable.colors = before.colors;
}

void Destinations::finish(RichDocument &doc) const
{
    doc.setFontTable(m_fontTable.fonts);
    doc.setColorTable(m_colorTable.colors);
    doc.setWatermark(m_watermark);
    doc.setLines(m_lines);
}

QString Destinations::fontFamily(const CharState &c) const
{
    // Tries the run's own font, then the default font, then Arial. Font 7 in a table of three,
    // with default 0, gives the name of entry 0.
    const int fontIndex = c.font >= 0 ? c.font : m_deff;
    const QStringList &fonts = m_fontTable.fonts;
    if (fontIndex < fonts.size() && !fonts.at(fontIndex).isEmpty())
        return fonts.at(fontIndex);
    return m_deff < fonts.size() && !fonts.at(m_deff).isEmpty() ? fonts.at(m_deff) : QStringLiteral("Arial");
}

QTextCharFormat Destinations::charFormat(const CharState &c) const
{
    QTextCharFormat f;
    f.setFontFamilies(QStringList{fontFamily(c)});
    // Sizes are in half points: 24 gives 12 pt.
    f.setFontPointSize(c.fontSize / 2.0);
    if (c.bold)
        f.setFontWeight(QFont::Bold);
    if (c.italic)
        f.setFontItalic(true);
    if (c.underline) {
        f.setFontUnderline(true);
        // Double underline is an addition to the plain one, so a painter that ignores the property
        // still draws a single line.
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
    // An automatic or missing colour is left unset rather than fixed to black or white, so the
    // surroundings decide.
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
    return f;
}

QTextBlockFormat Destinations::blockFormat(const ParaState &p) const
{
    QTextBlockFormat f;
    static constexpr Qt::Alignment aligns[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight, Qt::AlignJustify};
    // The alignment is used as an index unchecked: it must be 0 to 3, in the order of the array.
    f.setAlignment(aligns[p.align]);
    if (p.li)
        f.setLeftMargin(RichDocument::twipsToLayout(p.li));
    if (p.ri)
        f.setRightMargin(RichDocument::twipsToLayout(p.ri));
    // The test is for non-zero, not positive, so a negative first-line indent (a hanging one)
    // passes through.
    if (p.fi)
        f.setTextIndent(RichDocument::twipsToLayout(p.fi));
    if (p.sb)
        f.setTopMargin(RichDocument::toUnits(p.sb));
    if (p.sa)
        f.setBottomMargin(RichDocument::toUnits(p.sa));
    // With the multiple flag the value counts in 240ths of a line: 360 gives 150 percent. Without
    // it a positive value is a minimum height, and a negative one an exact height with its sign
    // dropped: -300 is exactly 300. Zero leaves the spacing unset.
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
    // The colours are stored as given, placeholders included, because the background painted below
    // may be a mix from which they could not be recovered.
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
            // Shading runs from 0 to 10000 and weighs the pattern colour against the base: 2500 of
            // black over white gives t = 0.25, and each channel becomes 0.75.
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
    // Qt's block format has a page break policy but no setting for these two, so they travel as
    // properties.
    if (p.keepNext)
        f.setProperty(RichProperty::KeepNext, true);
    if (p.widowControl)
        f.setProperty(RichProperty::WidowControl, true);
    return f;
}

} // namespace kd::rtf
