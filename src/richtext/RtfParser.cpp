#include "richtext/RtfParser.h"

#include <QDate>
#include <QTextBlock>

namespace kd::rtf {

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
        m_tables.trim(*s);
        QTextCursor(s->doc).endEditBlock();
    }
    m_doc->setFontTable(m_fontTable.fonts);
    m_doc->setColorTable(m_colorTable.colors);
    m_doc->setPageSetup(sanePageSetup(m_page));
    m_doc->setWatermark(m_watermark);
    m_doc->setLines(m_lines);
}

void Parser::flush(Sink &s)
{
    if (s.pending.isEmpty())
        return;
    if (m_counting) {
        if (m_estimating)
            chargeRun(s);
        if (&s == &m_body)
            m_count += s.pending.size() - s.pending.count(u"\r\n"); // one block break, as insertText() makes it
        s.pending.clear();
        s.used = true;
        s.afterPar = false;
        return;
    }
    const int block = s.cursor.block().position();
    if (block != s.tally.block)
        s.tally = ParagraphTally{block};
    chargeRun(s);
    s.cursor.insertText(s.pending, charFormat(s, s.pendingState));
    s.pending.clear();
    s.used = true;
    s.afterPar = false;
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
            m_trail.lose(); // text behind the document's end goes into the paragraph in front
        Sink &s = *g.sink;
        m_tables.prepare(s, g.para.intbl);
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

void Parser::endParagraph(bool pageBreakAfter)
{
    Group &g = top();
    if (g.dest != Dest::Body)
        return;
    if (m_documentClosed)
        m_trail.lose();
    Sink &s = *g.sink;
    m_tables.prepare(s, g.para.intbl);
    flush(s);
    if (m_counting) {
        if (&s == &m_body)
            ++m_count; // the paragraph separator
        if (m_estimating) {
            s.tally = ParagraphTally{};
            charge(g.para.listKind != 0 ? m_budget.listParagraph() : m_budget.paragraph());
        }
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
        // Qt marks every paragraph of a list anew as one is added, and finds a paragraph's number
        // by its place in the list when it lays it out: a list of n paragraphs costs time with
        // the square of n (10 000 took 3.6 s), so a long list goes on in a new one.
        if (s.list && s.listKind == g.para.listKind && s.listBlock == blockNumber - 1
            && s.list->count() < MaxListParagraphs) {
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
    charge(g.para.listKind != 0 ? m_budget.listParagraph() : m_budget.paragraph());
    s.used = true;
    s.finalized = false;
    s.afterPar = true;
    if (pageBreakAfter)
        s.breakPending = true;
    paragraphEnded(s);
}

void Parser::chargeRun(Sink &s)
{
    const CharState &c = s.pendingState;
    charge(m_budget.run(s.pending, s.tally));
    charge(m_budget.font(FontFace{fontFamily(c), c.fontSize, c.bold, c.italic, c.valign}));
}

// A body paragraph ended: a stop of the trail being recorded, or where a read of changes stops.
void Parser::paragraphEnded(Sink &s)
{
    if (&s == &m_body)
        m_trail.paragraphEnded(s, m_stack, m_overflow == 0 && m_skipChars == 0 && !m_starPending, m_tokens.position());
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
    m_tables.prepare(s, top().para.intbl);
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

void Parser::controlWord(std::string_view name, bool hasParam, int param)
{
    const bool star = m_starPending;
    m_starPending = false;
    Group &g = top();
    const std::optional<Word> word = wordNamed(name);
    if (!word) {
        if (star)
            g.dest = Dest::Skip;
        else if (m_skipChars > 0)
            --m_skipChars;
        return;
    }
    const Word w = *word;
    if (g.dest == Dest::Skip && w != Word::Bin)
        return;
    if (m_skipChars > 0 && w != Word::Bin) {
        --m_skipChars;
        return;
    }
    if (m_trail.active() && !m_trail.follows(w)) {
        m_trail.lose();
        if (m_trail.readingChanges())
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
        const QByteArrayView data = m_tokens.take(param);
        if (g.dest == Dest::Pict)
            m_pict.data.append(data);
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
    case Word::F:
        if (g.dest == Dest::FontTable) {
            m_fontTable.entry(param);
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
        m_tables.endCell(g);
        break;
    case Word::Row:
        m_tables.endRow(g);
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
        lineWord(m_line, w, param);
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

} // namespace kd::rtf
