#pragma once

#include <QByteArray>
#include <QString>

namespace kd {

// The open output file of a generator run: every piece becomes one line (CR LF), which RTF
// readers ignore. Kept in memory and written to disk as a whole, in ASCII: other characters
// are escaped (rtfBytes).
class RtfOutput
{
public:
    void clear()
    {
        m_text.clear();
        m_keeping = false;
        m_paragraphStart = 0;
    }
    void write(const QString &piece);
    // A heading: the paragraphs after the one written now, down to the paragraph of the
    // next text (textFollows()), keep with the next paragraph ("\keepn"), also across the
    // paragraph resets written meanwhile.
    void keepWithText();
    // Text is written next: its paragraph keeps with nothing. Written as "\pard" with the
    // paragraph's other properties again: "\keepn" has no off switch that every reader takes.
    void textFollows();
    // "\pard" with the properties of the paragraph written now: the next paragraph is set as
    // this one, without a "\keepn" written in this one.
    QString paragraphReset() const;
    const QString &text() const { return m_text; }
    // Replaces every occurrence of a mark the run wrote (the letter's signature mark).
    void replace(const QString &mark, const QString &with) { m_text.replace(mark, with); }
    QByteArray bytes() const;
    // Writes the text to the file as a whole (atomically). On failure the error names the file,
    // or the document ("den Lebenslauf") when no file was set.
    // A preview is a scratch file, rewritten at every keystroke: it is not forced to disk.
    enum class Kind { Document, Preview };
    bool writeTo(const QString &path, const QString &document, QString *error, Kind kind = Kind::Document) const;

private:
    QString m_text;
    bool m_keeping = false;
    qsizetype m_paragraphStart = 0; // where the code after the last "\pard" starts in m_text
};

} // namespace kd
