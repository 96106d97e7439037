/*
 * Rewrites text so that characters outside Windows-1252 become decimal references, and turns such
 * references back. Both directions recognise a reference through the same helper, so escaping
 * breaks up just those sequences that unescaping would convert. Each makes one pass and does not
 * look at its own output again.
 */
#include "record/CharacterReferences.h"

#include "record/Cp1252Codec.h"

namespace kd::CharacterReferences {

namespace {

constexpr qsizetype kMaxDigits = 7; // U+10FFFF is 1114111

// The code point of the reference "&#digits;" at `at`, and its length; 0 when there is none.
char32_t referenceAt(QStringView text, qsizetype at, qsizetype *length)
{
    if (!text.mid(at).startsWith(u"&#"))
        return 0;
    qsizetype end = at + 2;
    char32_t value = 0;
    // The bound below 128 is needed because isDigit() also accepts digits of other scripts. Seven
    // digits at most keep the value far from overflowing.
    while (end < text.size() && end - at - 2 < kMaxDigits && text[end].isDigit() && text[end].unicode() < 128) {
        value = value * 10 + char32_t(text[end].unicode() - u'0');
        ++end;
    }
    if (end == at + 2 || end >= text.size() || text[end] != u';')
        return 0;
    if (value == 0 || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return 0;
    // No file holds control characters, so none is ever written as a reference: one read as a
    // character would be dropped by the next write.
    if ((value < 0x20 && value != U'\t' && value != U'\n' && value != U'\r') || value == 0x7F)
        return 0;
    *length = end + 1 - at;
    return value;
}

void appendReference(QString &out, char32_t codePoint)
{
    out += u"&#" + QString::number(quint32(codePoint)) + u';';
}

} // namespace

QString escape(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        qsizetype length = 0;
        // A typed "&#350;" becomes "&#38;#350;", which reads back as "&" followed by the plain
        // text "#350;". An "&" that starts no valid reference stays as it is.
        if (ch == u'&' && referenceAt(text, i, &length) != 0) {
            appendReference(out, U'&');
        } else if (ch == u'<' && i + 1 < text.size() && text[i + 1] == u'*') {
            appendReference(out, U'<');
        } else if (ch.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            appendReference(out, QChar::surrogateToUcs4(ch, text[i + 1]));
            // The pair was written as one code point, so its low half is skipped.
            ++i;
        } else if (Cp1252Codec::byteFor(ch.unicode()) < 0 && !ch.isSurrogate()) {
            // A lone surrogate is passed through unchanged, since referenceAt() refuses surrogate
            // values and could not read its reference back.
            appendReference(out, ch.unicode());
        } else {
            out += ch;
        }
    }
    return out;
}

QString unescape(QStringView text)
{
    if (!text.contains(u"&#"))
        return text.toString();
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        qsizetype length = 0;
        const char32_t codePoint = referenceAt(text, i, &length);
        if (codePoint == 0) {
            out += text[i];
            ++i;
            continue;
        }
        const char32_t units[] = {codePoint};
        out += QString::fromUcs4(units, 1);
        // Steps over the whole reference, so a decoded "&" cannot join the text after it into a
        // new one.
        i += length;
    }
    return out;
}

} // namespace kd::CharacterReferences
