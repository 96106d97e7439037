#pragma once

#include <QList>
#include <QString>
#include <QStringView>

namespace kd {

// Escapes a user's text for RTF: "\", "{" and "}" get a backslash, characters that
// Windows-1252 lacks become "\uN?" (N the signed UTF-16 unit, "?" the fallback for readers
// without Unicode). Its other characters stay for rtfBytes().
QString rtfEscaped(QStringView text);
// RTF (code and escaped text) as the bytes of its file: every character beyond ASCII escaped,
// as "\'xx" (its Windows-1252 byte) or "\uN?", so that no reader meets a raw byte of a code
// page it may not share. Every RTF the program writes goes through it or the editor's writer,
// which escapes alike.
QByteArray rtfBytes(QStringView rtf);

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
