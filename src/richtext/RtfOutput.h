#pragma once

#include <QByteArray>
#include <QString>

namespace kd {

// The open output file of a generator run: every piece becomes one line (CR LF), which RTF
// readers ignore. Kept in memory and written to disk as a whole, in Windows-1252.
class RtfOutput
{
public:
    void clear() { m_text.clear(); }
    void write(const QString &piece)
    {
        m_text += piece;
        m_text += QLatin1String("\r\n");
    }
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
};

} // namespace kd
