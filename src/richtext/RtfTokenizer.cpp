/*
 * Cuts RTF bytes into tokens one at a time and can jump over whole groups or runs of binary data.
 * next, skipGroup and take move the same position, so binary data must be taken right after its
 * "bin" word, before another token is read. Names and taken bytes are views into the input, which
 * has to outlive them.
 */
#include "richtext/RtfTokenizer.h"

#include <QByteArray>

#include <algorithm>

// The tokenizer: bytes into tokens.
namespace kd::rtf {

// Each call before the end moves on by at least one byte, so a loop over it finishes. Nothing does
// not mean the end: line breaks and malformed hex escapes give it too.
Token Tokenizer::next()
{
    const char *d = m_in.data();
    const qsizetype n = m_in.size();
    Token t;
    // At the end there is nothing to read: a caller that asks anyway (a group skipped up to
    // the end) gets Nothing, never the byte behind the input.
    if (m_pos >= n)
        return t;
    const unsigned char c = static_cast<unsigned char>(d[m_pos]);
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
            // A minus belongs to the word only in front of a digit; otherwise it stays behind as
            // text.
            if (m_pos < n && d[m_pos] == '-' && m_pos + 1 < n && d[m_pos + 1] >= '0' && d[m_pos + 1] <= '9') {
                negative = true;
                ++m_pos;
            }
            int digits = 0;
            while (m_pos < n && d[m_pos] >= '0' && d[m_pos] <= '9') {
                // Ten digits at most are added up, which fits a qint64; further ones are read but
                // not counted. The clamp below then turns 9999999999 into 2147483647.
                if (digits < 10)
                    value = value * 10 + (d[m_pos] - '0');
                ++digits;
                ++m_pos;
                t.hasParam = true;
            }
            // One space ends the word and is swallowed; a second one is text.
            if (m_pos < n && d[m_pos] == ' ')
                ++m_pos;
            t.param = int(std::clamp<qint64>(negative ? -value : value, -2147483647, 2147483647));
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

void Tokenizer::skipGroup()
{
    const char *d = m_in.data();
    const qsizetype n = m_in.size();
    int depth = 0;
    while (m_pos < n) {
        // Only braces and backslashes matter here: the bytes between them go in one step.
        const char *at = d + m_pos;
        while (at < d + n && *at != '{' && *at != '}' && *at != '\\')
            ++at;
        m_pos = at - d;
        if (m_pos >= n)
            return;
        if (*at == '{') {
            ++depth;
            ++m_pos;
        } else if (*at == '}') {
            // The closing brace stays unread, so the caller's next token is the GroupEnd of the
            // skipped group.
            if (depth == 0)
                return;
            --depth;
            ++m_pos;
        } else if (const Token t = next(); t.kind == Token::Kind::Word && t.name == "bin") {
            // Binary bytes may hold braces that would upset the depth. Escaped braces do not count
            // either, as next() reads them as symbols.
            take(t.param);
        }
    }
}

QByteArrayView Tokenizer::take(qsizetype count)
{
    // A negative count takes nothing and one too large stops at the end. The position must not lie
    // beyond the input.
    const QByteArrayView taken = m_in.sliced(m_pos, std::clamp<qsizetype>(count, 0, m_in.size() - m_pos));
    m_pos += taken.size();
    return taken;
}

} // namespace kd::rtf
