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
    qsizetype run = 0; // the start of the characters that stay as they are
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        const bool special = u == u'\\' || u == u'{' || u == u'}';
        if (!special && (u < 0x80 || Cp1252Codec::byteFor(u) >= 0))
            continue; // rtfBytes() escapes what is beyond ASCII in the file
        out.append(text.mid(run, i - run));
        run = i + 1;
        if (special) {
            out += u'\\';
            out += QChar(u);
        } else {
            char buf[12];
            out += QLatin1String(buf, escape(u, buf));
        }
    }
    out.append(text.mid(run));
    return out;
}

QByteArray rtfBytes(QStringView rtf)
{
    QByteArray out;
    out.reserve(rtf.size() + rtf.size() / 8);
    const char16_t *p = rtf.utf16();
    const char16_t *const end = p + rtf.size();
    while (p < end) {
        // Code and most text are ASCII: each run of it is copied in one piece.
        const char16_t *run = p;
        while (p < end && *p < 0x80)
            ++p;
        if (p > run) {
            const qsizetype at = out.size();
            out.resize(at + (p - run));
            char *to = out.data() + at;
            for (; run < p; ++run)
                *to++ = char(*run);
        }
        if (p < end) {
            char buf[12];
            out.append(buf, escape(*p++, buf));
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
