#pragma once

#include "record/AtomicFile.h"

#include <QByteArray>
#include <QString>

#include <optional>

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
        m_bytes.reset();
        m_keeping = false;
        m_cost = 0;
        m_scan = Scan();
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
    // The paragraph begun now keeps with the next one, and so do those after it until a
    // paragraph reset: "\keepn" before its text, where every reader takes it (LibreOffice takes
    // no keep written behind a paragraph's first text). A keep of keepWithText() ends first.
    void keepFromHere()
    {
        textFollows();
        write(QStringLiteral("\\keepn "));
    }
    // The last paragraph that holds text keeps with the next one, and so do the paragraphs after
    // it up to a paragraph reset: "\keepn" at its start, behind its paragraph mark or reset,
    // where every reader takes it.
    void keepLastParagraph();
    // As keepLastParagraph(), and the paragraphs after it keep with the next one across the
    // paragraph resets written meanwhile: the last text goes over with what is written next.
    void keepLastTextWithNext();
    // A wizard's preview is limited to what the RTF reader lays out without a long wait: the line
    // writer counts what its breaks cost the reader (spend) and writes nothing more once they
    // are beyond the reader's budget, so that a record too large for a preview costs a
    // keystroke little, and the preview is refused before it is read. Off for documents.
    void limitToBudget(bool on) { m_limited = on; }
    void spend(qint64 cost) { m_cost += cost; }
    bool overBudget() const;
    // About how many pages of plain text the budget holds, for the reason given.
    static qint64 budgetPages();
    const QString &text() const { return m_text; }
    // Puts code into the text at `at` (a size the text had): a paragraph's keep that is known
    // only once what follows it is.
    void insert(qsizetype at, const QString &code)
    {
        m_text.insert(at, code);
        if (m_scan.head > at)
            m_scan.head += code.size();
        if (m_scan.textHead > at)
            m_scan.textHead += code.size();
        m_bytes.reset();
    }
    // Replaces every occurrence of a mark the run wrote (the letter's signature mark).
    void replace(const QString &mark, const QString &with);
    // Replaces the `count` characters at `at` (a letter's end set tighter).
    void replace(qsizetype at, qsizetype count, const QString &with);
    // The text as the bytes of its file, escaped once however often they are asked for: the
    // file written and the preview shown share them.
    QByteArray bytes() const;
    // Writes the text to the file as a whole (atomically); no file set is a NoName error.
    // A preview is a scratch file, rewritten at every keystroke: it is not forced to disk.
    enum class Kind { Document, Preview };
    FileWritten writeTo(const QString &path, Kind kind = Kind::Document) const;

private:
    // What the text written so far tells about its last paragraphs, kept up to date piece by
    // piece so that no keep searches the text.
    struct Scan
    {
        int depth = 0;
        int skipFrom = -1;       // the depth of a table or other destination whose text is no text
        qsizetype head = 0;      // where the paragraph begins that is written now
        qsizetype textHead = -1; // where the last paragraph that holds text begins
        QString properties;      // the paragraph's own properties since its "\pard"
    };
    // Appends `piece` and reads it into m_scan; true when it holds a "\par" word.
    bool append(const QString &piece);
    // The text replaced by `text`, read again.
    void rescan(const QString &text);

    QString m_text;
    mutable std::optional<QByteArray> m_bytes; // bytes() of m_text as it stands
    bool m_keeping = false;
    bool m_limited = false;
    qint64 m_cost = 0; // what the line writer's breaks cost the reader since clear()
    Scan m_scan;
};

} // namespace kd
