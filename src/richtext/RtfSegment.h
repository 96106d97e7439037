#pragma once

#include <QList>
#include <QString>
#include <QStringView>

namespace kd {

// Escapes a user's text for RTF: "\", "{" and "}" get a backslash, characters that
// Windows-1252 lacks become "\uN?" (N the signed UTF-16 unit, "?" the fallback for readers
// without Unicode).
QString rtfEscaped(QStringView text);

// One piece of generated RTF: fixed RTF code and the user's text, kept apart so that the line
// writer measures and breaks the text as typed and escapes it only when writing.
class RtfSegment
{
public:
    struct Segment
    {
        QString text;
        bool code = false;
    };

    RtfSegment() = default;
    // A piece of fixed text or code only.
    static RtfSegment fixed(const QString &code) { return RtfSegment().code(code); }

    RtfSegment &code(const QString &code);
    // Text as typed by the user (or any fixed wording): escaped when written.
    RtfSegment &text(const QString &text);

    const QList<Segment> &segments() const { return m_segments; }
    // The piece as RTF, user text escaped.
    QString toRtf() const;

private:
    QList<Segment> m_segments;
};

} // namespace kd
