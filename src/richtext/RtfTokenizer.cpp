#include "richtext/RtfParser.h"

#include "record/Cp1252Codec.h"

#include <array>

// The tokenizer, and the group stack that the parser keeps of its tokens.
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

Token Tokenizer::next()
{
    const char *d = m_in.data();
    const qsizetype n = m_in.size();
    const unsigned char c = static_cast<unsigned char>(d[m_pos]);
    Token t;
    if (c == '{') {
        ++m_pos;
        t.kind = Token::Kind::GroupStart;
    } else if (c == '}') {
        ++m_pos;
        t.kind = Token::Kind::GroupEnd;
    } else if (c == '\\') {
        ++m_pos;
        if (m_pos >= n)
            return t;
        const unsigned char k = static_cast<unsigned char>(d[m_pos]);
        if ((k >= 'a' && k <= 'z') || (k >= 'A' && k <= 'Z')) {
            const qsizetype start = m_pos;
            while (m_pos < n && ((d[m_pos] >= 'a' && d[m_pos] <= 'z') || (d[m_pos] >= 'A' && d[m_pos] <= 'Z')))
                ++m_pos;
            // over-long names match no known word and are skipped whole
            t.name = std::string_view(d + start, size_t(std::min<qsizetype>(m_pos - start, 33)));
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
                t.hasParam = true;
            }
            if (m_pos < n && d[m_pos] == ' ')
                ++m_pos;
            t.param = clampInt(negative ? -value : value, -2147483647, 2147483647);
            t.kind = Token::Kind::Word;
        } else if (k == '\'') {
            ++m_pos;
            if (m_pos + 2 > n) {
                m_pos = n; // truncated escape at the end
                return t;
            }
            const QByteArray hex(d + m_pos, 2);
            bool ok = false;
            const int value = hex.toInt(&ok, 16);
            m_pos += 2;
            if (ok && value >= 0 && value < 256) {
                t.kind = Token::Kind::Text;
                t.byte = static_cast<unsigned char>(value);
            }
        } else {
            ++m_pos;
            t.kind = Token::Kind::Symbol;
            t.symbol = char(k);
        }
    } else if (c == '\r' || c == '\n') {
        ++m_pos;
    } else {
        ++m_pos;
        t.kind = Token::Kind::Text;
        t.byte = c;
    }
    return t;
}

QByteArrayView Tokenizer::take(qsizetype count)
{
    const QByteArrayView taken = m_in.sliced(m_pos, std::clamp<qsizetype>(count, 0, m_in.size() - m_pos));
    m_pos += taken.size();
    return taken;
}

bool Parser::advance()
{
    m_trail.leaveStop();
    while (!m_tokens.atEnd()) {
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

    if (closed.dest == Dest::FontTable && parent.dest != Dest::FontTable)
        m_fontTable.close();
    if (closed.dest == Dest::ColorTable && parent.dest != Dest::ColorTable)
        m_colorTable.close();
    if (closed.ownsPict)
        insertPicture();
    if (closed.ownsField && closed.chr.field >= 0)
        insertFieldPlaceholder(closed.chr.field);
    if (closed.ownsLine) {
        m_lines.append(m_line);
        charge(m_budget.paragraph()); // drawn on its page at every paint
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

} // namespace kd::rtf
