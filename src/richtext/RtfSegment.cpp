#include "richtext/RtfSegment.h"

#include "record/Cp1252Codec.h"

namespace kd {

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
            out += QStringLiteral("\\u");
            out += QString::number(static_cast<qint16>(u));
            out += u'?';
        } else {
            out += c;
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
