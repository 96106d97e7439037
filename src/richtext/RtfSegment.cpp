#include "richtext/RtfSegment.h"

#include "record/Cp1252Codec.h"

#include <cstdio>

namespace kd {

namespace {

// A character beyond ASCII as RTF writes it, into `buf` (at least 12 characters); returns its
// length: the Windows-1252 byte as "\'xx", or "\uN?" where the code page lacks the character.
// Raw bytes beyond ASCII are read by each reader in a code page of its own choice; the escapes
// read alike everywhere.
qsizetype escape(char16_t u, char *buf)
{
    static const char digits[] = "0123456789abcdef";
    const int byte = Cp1252Codec::byteFor(u);
    if (byte >= 0x80) {
        buf[0] = '\\';
        buf[1] = '\'';
        buf[2] = digits[byte >> 4];
        buf[3] = digits[byte & 15];
        return 4;
    }
    return std::snprintf(buf, 12, "\\u%d?", int(static_cast<qint16>(u)));
}

} // namespace

QString rtfEscaped(QStringView text)
{
    QString out;
    out.reserve(text.size() + 8);
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'\\' || u == u'{' || u == u'}') {
            out += u'\\';
            out += c;
        } else if (Cp1252Codec::byteFor(u) < 0) {
            char buf[12];
            out += QLatin1String(buf, escape(u, buf));
        } else {
            out += c; // rtfBytes() escapes it in the file
        }
    }
    return out;
}

QByteArray rtfBytes(QStringView rtf)
{
    QByteArray out;
    out.reserve(rtf.size() + rtf.size() / 8);
    for (const QChar c : rtf) {
        const char16_t u = c.unicode();
        if (u < 0x80) {
            out += char(u);
        } else {
            char buf[12];
            out.append(buf, escape(u, buf));
        }
    }
    return out;
}

RtfSegment &RtfSegment::code(const QString &code)
{
    if (!code.isEmpty())
        m_segments.append({code, true});
    return *this;
}

RtfSegment &RtfSegment::text(const QString &text)
{
    if (!text.isEmpty())
        m_segments.append({text, false});
    return *this;
}

QString RtfSegment::toRtf() const
{
    QString out;
    for (const Segment &s : m_segments)
        out += s.code ? s.text : rtfEscaped(s.text);
    return out;
}

} // namespace kd
