#include "richtext/RtfParser.h"

#include "record/Cp1252Codec.h"

#include <QTextBlock>

#include <array>
#include <utility>

namespace kd::rtf {

namespace {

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

} // namespace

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
    m_groups.forgetOverflow();
    m_inputEnded = true;
    while (!m_groups.atRoot())
        popGroup();
    if (!m_body.finalized)
        finishSink(m_body, m_groups.top());
    if (m_counting)
        return;
    for (Sink *s : {&m_body, &m_header, &m_footer}) {
        m_tables.trim(*s);
        QTextCursor(s->doc).endEditBlock();
    }
    m_doc->setPageSetup(sanePageSetup(m_page));
    m_dests.finish(*m_doc);
}

bool Parser::advance()
{
    m_trail.leaveStop();
    while (!m_tokens.atEnd()) {
        // What a skipped destination holds, or a colour table's entries beyond those kept, is
        // never looked at: it goes without being read token by token, up to the closing brace.
        if (const Dest dest = m_groups.top().dest; dest == Dest::Skip || (dest == Dest::ColorTable && m_dests.colorTableFull())) {
            m_tokens.skipGroup();
            if (m_tokens.atEnd())
                break; // the text ended inside the skipped group
        }
        // A read nobody waits for any more ends within a few thousand tokens.
        constexpr unsigned StopTokens = 4096;
        if (++m_tokensRead % StopTokens == 0 && m_stop && m_stop()) {
            m_refusal = RichTextError::of(RichTextError::Code::Cancelled);
            m_tokens.stop();
            break;
        }
        token();
        if (m_trail.stopsReading())
            return true;
    }
    return false;
}

void Parser::token()
{
    const Token t = m_tokens.next();
    switch (t.kind) {
    case Token::Kind::GroupStart:
        pushGroup();
        break;
    case Token::Kind::GroupEnd:
        popGroup();
        break;
    case Token::Kind::Word:
        controlWord(t.name, t.hasParam, t.param);
        break;
    case Token::Kind::Symbol:
        controlSymbol(t.symbol);
        break;
    case Token::Kind::Text:
        textByte(t.byte);
        break;
    case Token::Kind::Nothing:
        break;
    }
}

void Parser::pushGroup()
{
    m_skipChars = 0;
    if (m_groups.push())
        m_starPending = false;
}

void Parser::popGroup()
{
    m_skipChars = 0;
    m_starPending = false;
    const Group *closed = m_groups.pop();
    if (!closed)
        return;
    Group &parent = m_groups.top();
    m_dests.groupClosed(*closed, parent);
    if (closed->sink != parent.sink) {
        flush(*closed->sink);
        if (closed->ownsHeaderFooter)
            finishSink(*closed->sink, *closed);
    } else if (m_groups.atRoot() && closed->dest == Dest::Body) {
        // the document's group closes: its last paragraph keeps the state it was written with
        finishSink(*closed->sink, *closed);
        closed->sink->finalized = true;
        m_documentClosed = true;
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
        s.pendingCharged = 0;
        s.used = true;
        s.afterPar = false;
        return;
    }
    chargeRun(s);
    s.cursor.insertText(s.pending, charFormat(s, s.pendingState));
    s.pending.clear();
    s.pendingCharged = 0;
    s.used = true;
    s.afterPar = false;
}

void Parser::text(QChar c)
{
    Group &g = m_groups.top();
    if (m_skipChars > 0) {
        --m_skipChars;
        return;
    }
    if (g.dest != Dest::Body) {
        m_dests.text(g, c);
        return;
    }
    if (m_documentClosed)
        m_trail.lose(); // text behind the document's end goes into the paragraph in front
    Sink &s = *g.sink;
    m_tables.prepare(s, g.para.intbl);
    if (!s.pending.isEmpty() && !(s.pendingState == g.chr))
        flush(s);
    if (s.pending.isEmpty()) {
        s.pendingState = g.chr;
        s.pendingPlace = linePlace(g.para, g.chr.fontSize);
        s.pendingPlace.hidden = g.chr.hidden;
        if (!s.table)
            s.lastPara = g.para;
    }
    s.pending.append(c);
    // A long run is charged as it grows: beyond the budget, the reading ends within it.
    if (s.pending.size() - s.pendingCharged >= BudgetChunk && (!m_counting || m_estimating))
        chargeRun(s);
    s.finalized = false;
    if (g.chr.field >= 0)
        m_dests.fieldTextRead(g.chr.field);
}

void Parser::endParagraph(bool pageBreakAfter)
{
    Group &g = m_groups.top();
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
            chargeParagraph(s, g, s.tally.characters == 0);
            s.tally = ParagraphTally{};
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
    const bool empty = s.cursor.block().length() <= 1;
    if (empty)
        s.cursor.setBlockCharFormat(charFormat(s, g.chr)); // an empty line keeps its height
    if (const int block = s.cursor.block().position(); block != s.tally.block)
        s.tally = ParagraphTally{block};
    chargeParagraph(s, g, empty);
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
    s.used = true;
    s.finalized = false;
    s.afterPar = true;
    if (pageBreakAfter)
        s.breakPending = true;
    paragraphEnded(s);
}

void Parser::chargeRun(Sink &s)
{
    if (!m_counting) {
        if (const int block = s.cursor.block().position(); block != s.tally.block)
            s.tally = ParagraphTally{block};
    }
    const qsizetype from = s.pendingCharged;
    if (from == s.pending.size())
        return;
    s.pendingCharged = s.pending.size();
    charge(m_budget.run(s.pending, from, s.tally, s.pendingPlace));
    if (from == 0) {
        const CharState &c = s.pendingState;
        charge(m_budget.font(FontFace{m_dests.fontFamily(c), c.fontSize, c.bold, c.italic, c.valign}));
    }
}

LinePlace Parser::linePlace(const ParaState &p, int fontSize) const
{
    const PageSetup page = sanePageSetup(m_page);
    LinePlace place;
    place.other = double(page.paperWidth - page.marginLeft - page.marginRight) - p.li - p.ri;
    place.first = place.other - p.fi;
    place.fontSize = fontSize;
    place.cell = p.intbl;
    return place;
}

void Parser::chargeParagraph(Sink &s, const Group &g, bool empty)
{
    // The layout sets an empty paragraph, or the mark of an empty list item, in its own font.
    const CharState &c = g.chr;
    if (empty)
        charge(m_budget.font(FontFace{m_dests.fontFamily(c), c.fontSize, c.bold, c.italic, c.valign}));
    const PageSetup page = sanePageSetup(m_page);
    ParagraphPlace place;
    place.lines = linePlace(g.para, c.fontSize);
    place.spaceBefore = g.para.sb;
    place.spaceAfter = g.para.sa;
    place.lineSpacing = g.para.sl;
    place.multiple = g.para.slmult;
    place.body = &s == &m_body && !g.para.intbl;
    place.textHeight = page.paperHeight - page.marginTop - page.marginBottom;
    place.paperHeight = page.paperHeight;
    charge(m_budget.paragraphEnd(s.tally, place));
    charge(g.para.listKind != 0 ? m_budget.listParagraph() : m_budget.paragraph());
    if (g.para.keepNext && place.body)
        charge(m_budget.keep());
}

// A body paragraph ended: a stop of the trail being recorded, or where a read of changes stops.
void Parser::paragraphEnded(Sink &s)
{
    if (&s == &m_body)
        m_trail.paragraphEnded(s, m_groups.groups(), !m_groups.overflowing() && m_skipChars == 0 && !m_starPending,
                               m_tokens.position());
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

QTextCharFormat Parser::charFormat(Sink &s, const CharState &c)
{
    if (s.cacheValid && s.cachedState == c)
        return s.cachedFormat;
    s.cachedState = c;
    s.cachedFormat = m_dests.charFormat(c);
    s.cacheValid = true;
    return s.cachedFormat;
}

void Parser::insertText(Group &g, const QString &text, const CharState &state)
{
    Sink &s = *g.sink;
    m_tables.prepare(s, g.para.intbl);
    flush(s);
    if (m_counting) {
        if (&s == &m_body)
            m_count += text.size();
        s.used = true;
        s.afterPar = false;
        return;
    }
    s.cursor.insertText(text, charFormat(s, state));
    s.used = true;
    s.afterPar = false;
}

void Parser::anchorLine(Sink &s, const LineObject &line, bool toParagraph)
{
    flush(s);
    m_doc->addAnchoredLine(line, s.cursor.position(), toParagraph);
}

void Parser::startHeaderFooter(Sink &s)
{
    flush(*m_groups.top().sink);
    if (s.used && !m_counting) {
        s.doc->clear();
        s.cursor = QTextCursor(s.doc);
        s.table = nullptr;
        s.list = nullptr;
        s.used = false;
    }
    Group &g = m_groups.top();
    g.sink = &s;
    g.dest = Dest::Body;
    g.para = ParaState();
    g.ownsHeaderFooter = true;
}

void Parser::controlWord(std::string_view name, bool hasParam, int param)
{
    const bool star = std::exchange(m_starPending, false);
    Group &g = m_groups.top();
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
        m_dests.binary(g, m_tokens.take(param));
        break;
    }
    case Word::F:
        if (g.dest == Dest::FontTable) {
            m_dests.fontEntry(param);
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
        c.bg = param > 0 || (param == 0 && m_dests.color(0).isValid()) ? std::min(param, MaxColors) : -1;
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
    case Word::Pard: {
        const bool widows = p.widowDefault;
        p = ParaState();
        p.widowDefault = widows;
        p.widowControl = widows;
        break;
    }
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
    case Word::Widowctrl:
        p.widowDefault = true;
        p.widowControl = true;
        break;
    case Word::Widctlpar:
        p.widowControl = true;
        break;
    case Word::Nowidctlpar:
        p.widowControl = false;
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
    default:
        m_dests.controlWord(g, w, param, on);
        break;
    }
}

} // namespace kd::rtf
