#include "richtext/RtfOutput.h"

#include "richtext/RtfBudget.h"
#include "richtext/RtfSegment.h"

#include <array>
#include <bit>
#include <string_view>
#include <utility>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace kd {

namespace {

bool isLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// A paragraph's own property: what a "\pard" resets (tab kinds before their stops).
bool isParagraphProperty(QStringView word)
{
    static constexpr std::array<std::u16string_view, 19> properties = {
        u"tx", u"tqr", u"tqc", u"tqdec", u"li", u"ri", u"fi", u"ql", u"qc", u"qr",
        u"qj", u"sb", u"sa", u"sl", u"slmult", u"cbpat", u"cfpat", u"shading", u"intbl"};
    for (const std::u16string_view p : properties) {
        if (word == QStringView(p.data(), qsizetype(p.size())))
            return true;
    }
    return false;
}

// Groups whose text is no paragraph's: the header's tables and the ignorable destinations.
bool isTableDestination(QStringView word)
{
    return word == u"fonttbl" || word == u"colortbl" || word == u"stylesheet" || word == u"info";
}

// Where the next brace or backslash stands at or after `from` (the text's size: none), eight
// characters a step where the processor allows: a long piece of the user's text costs a search,
// not a walk character by character.
qsizetype nextSpecial(const QString &piece, qsizetype from)
{
    const char16_t *p = reinterpret_cast<const char16_t *>(piece.constData());
    const qsizetype n = piece.size();
#ifdef __SSE2__
    const __m128i open = _mm_set1_epi16(u'{');
    const __m128i close = _mm_set1_epi16(u'}');
    const __m128i slash = _mm_set1_epi16(u'\\');
    for (; from + 8 <= n; from += 8) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + from));
        const __m128i hit =
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi16(v, open), _mm_cmpeq_epi16(v, close)), _mm_cmpeq_epi16(v, slash));
        if (const int mask = _mm_movemask_epi8(hit))
            return from + (std::countr_zero(unsigned(mask)) >> 1);
    }
#endif
    for (; from < n; ++from) {
        if (p[from] == u'{' || p[from] == u'}' || p[from] == u'\\')
            return from;
    }
    return n;
}

} // namespace

bool RtfOutput::append(const QString &piece)
{
    const qsizetype base = m_text.size();
    bool paragraphMark = false;
    Scan &s = m_scan;
    const auto text = [&s] {
        if (s.skipFrom < 0)
            s.textHead = s.head;
    };
    for (qsizetype i = 0; i < piece.size(); ++i) {
        // The text up to the next brace or backslash is read only for whether it holds more than
        // blanks, and only where that could change the last paragraph with text.
        const qsizetype special = nextSpecial(piece, i);
        if (special > i) {
            if (s.skipFrom < 0 && s.textHead != s.head) {
                for (qsizetype k = i; k < special; ++k) {
                    const QChar c = piece.at(k);
                    if (c != u' ' && c != u'\r' && c != u'\n') {
                        text();
                        break;
                    }
                }
            }
            i = special;
            if (i == piece.size())
                break;
        }
        const QChar c = piece.at(i);
        if (c == u'{') {
            ++s.depth;
            if (s.skipFrom < 0 && i + 2 < piece.size() && piece.at(i + 1) == u'\\' && piece.at(i + 2) == u'*')
                s.skipFrom = s.depth;
            continue;
        }
        if (c == u'}') {
            if (s.skipFrom >= 0 && s.depth <= s.skipFrom)
                s.skipFrom = -1;
            --s.depth;
            continue;
        }
        if (i + 1 < piece.size() && !isLetter(piece.at(i + 1))) {
            // An escaped character ("\\", "\{", "\'e4") is text; a control symbol is none.
            if (QStringView(u"\\{}'").contains(piece.at(i + 1)))
                text();
            ++i;
            continue;
        }
        qsizetype end = i + 1;
        while (end < piece.size() && isLetter(piece.at(end)))
            ++end;
        const QStringView word = QStringView(piece).mid(i + 1, end - i - 1);
        if (end < piece.size() && piece.at(end) == u'-')
            ++end;
        while (end < piece.size() && piece.at(end).isDigit())
            ++end;
        const qsizetype codeEnd = end;
        if (end < piece.size() && piece.at(end) == u' ')
            ++end;
        if (word.startsWith(u"par"))
            paragraphMark = true;
        if (word == u"par") {
            s.head = base + end;
        } else if (word == u"pard") {
            s.head = base + end;
            s.properties.clear();
        } else if (word == u"u") {
            text();
        } else if (s.skipFrom < 0 && isTableDestination(word) && i > 0 && piece.at(i - 1) == u'{') {
            s.skipFrom = s.depth;
        } else if (isParagraphProperty(word)) {
            s.properties += QStringView(piece).mid(i, codeEnd - i);
        }
        i = end - 1;
    }
    m_bytes.reset();
    m_text += piece;
    return paragraphMark;
}

void RtfOutput::write(const QString &piece)
{
    const bool paragraphMark = append(piece);
    m_text += QLatin1String("\r\n");
    if (m_keeping && paragraphMark)
        m_text += QLatin1String("\\keepn \r\n");
}

void RtfOutput::keepWithText()
{
    // From the next paragraph on; the paragraph written now keeps by a "\keepn" of its own.
    m_keeping = true;
}

void RtfOutput::textFollows()
{
    if (!m_keeping)
        return;
    m_keeping = false;
    append(paragraphReset());
    m_text += QLatin1String("\r\n");
}

void RtfOutput::keepLastParagraph()
{
    insert(m_scan.textHead >= 0 ? m_scan.textHead : m_scan.head, QStringLiteral("\\keepn "));
}

void RtfOutput::keepLastTextWithNext()
{
    const qsizetype from = m_scan.textHead >= 0 ? m_scan.textHead : m_scan.head;
    QString text = m_text;
    static const QLatin1String reset("\\pard");
    for (qsizetype at = text.indexOf(reset, from); at >= 0; at = text.indexOf(reset, at + 1)) {
        const qsizetype end = at + reset.size();
        if (end < text.size() && text.at(end).isLetter())
            continue; // another word ("\\pardeftab")
        text.insert(end, QStringLiteral("\\keepn "));
    }
    text.insert(from, QStringLiteral("\\keepn "));
    rescan(text);
}

void RtfOutput::replace(const QString &mark, const QString &with)
{
    QString text = m_text;
    text.replace(mark, with);
    rescan(text);
}

void RtfOutput::replace(qsizetype at, qsizetype count, const QString &with)
{
    QString text = m_text;
    text.replace(at, count, with);
    rescan(text);
}

void RtfOutput::rescan(const QString &text)
{
    // What follows a change moved: read the text again.
    m_bytes.reset();
    m_text.clear();
    m_scan = Scan();
    append(text);
}

QString RtfOutput::paragraphReset() const
{
    return QLatin1String("\\pard") + m_scan.properties + u' ';
}

bool RtfOutput::overBudget() const
{
    return m_limited && m_cost > rtf::MaxCost;
}

qint64 RtfOutput::budgetPages()
{
    // As the reader words its refusal.
    return rtf::MaxCost / 50;
}

QByteArray RtfOutput::bytes() const
{
    if (!m_bytes)
        m_bytes = rtfBytes(m_text);
    return *m_bytes;
}

FileWritten RtfOutput::writeTo(const QString &path, Kind kind) const
{
    if (path.isEmpty()) {
        WriteError error;
        error.code = WriteError::Code::NoName;
        return Unexpected<WriteError>{error};
    }
    return kind == Kind::Preview ? AtomicFile::writeScratch(path, bytes()) : AtomicFile::write(path, bytes());
}

} // namespace kd
