#include "richtext/RtfOutput.h"

#include "richtext/RtfBudget.h"
#include "richtext/RtfSegment.h"

#include <QSet>

namespace kd {

namespace {

bool isLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// The paragraph's own properties among the control words of `code`, in their order (tab kinds
// before their stops): what a "\pard" would reset.
QString paragraphProperties(QStringView code)
{
    static const QSet<QString> properties = {
        QStringLiteral("tx"),  QStringLiteral("tqr"), QStringLiteral("tqc"), QStringLiteral("tqdec"),
        QStringLiteral("li"),  QStringLiteral("ri"),  QStringLiteral("fi"),  QStringLiteral("ql"),
        QStringLiteral("qc"),  QStringLiteral("qr"),  QStringLiteral("qj"),  QStringLiteral("sb"),
        QStringLiteral("sa"),  QStringLiteral("sl"),  QStringLiteral("slmult"), QStringLiteral("cbpat"),
        QStringLiteral("cfpat"), QStringLiteral("shading"), QStringLiteral("intbl")};
    QString out;
    for (qsizetype i = 0; i < code.size(); ++i) {
        if (code.at(i) != u'\\')
            continue;
        if (i + 1 < code.size() && !isLetter(code.at(i + 1))) {
            ++i; // an escaped character, "\\" among them
            continue;
        }
        qsizetype end = i + 1;
        while (end < code.size() && isLetter(code.at(end)))
            ++end;
        const QStringView word = code.mid(i + 1, end - i - 1);
        if (end < code.size() && code.at(end) == u'-')
            ++end;
        while (end < code.size() && code.at(end).isDigit())
            ++end;
        if (properties.contains(word.toString()))
            out += code.mid(i, end - i);
        i = end - 1;
    }
    return out;
}

} // namespace

void RtfOutput::write(const QString &piece)
{
    const qsizetype pard = piece.lastIndexOf(u"\\pard");
    if (pard >= 0 && (pard + 5 >= piece.size() || !isLetter(piece.at(pard + 5))))
        m_paragraphStart = m_text.size() + pard + 5;
    m_bytes.reset();
    m_text += piece;
    m_text += QLatin1String("\r\n");
    if (m_keeping && piece.contains(u"\\par"))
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
    const QString properties = paragraphProperties(QStringView(m_text).mid(m_paragraphStart));
    m_paragraphStart = m_text.size() + 5;
    m_bytes.reset();
    m_text += QLatin1String("\\pard") + properties + QLatin1String(" \r\n");
}

void RtfOutput::keepLastParagraph()
{
    qsizetype head = 0;     // where the paragraph begins that is written at i
    qsizetype textHead = -1; // where the last paragraph with text begins
    for (qsizetype i = 0; i < m_text.size(); ++i) {
        const QChar c = m_text.at(i);
        if (c != u'\\') {
            if (c != u' ' && c != u'{' && c != u'}' && c != u'\r' && c != u'\n')
                textHead = head;
            continue;
        }
        if (i + 1 < m_text.size() && !isLetter(m_text.at(i + 1))) {
            // An escaped character ("\\", "\{", "\'e4") is text; a control symbol is none.
            if (QStringView(u"\\{}'").contains(m_text.at(i + 1)))
                textHead = head;
            ++i;
            continue;
        }
        qsizetype end = i + 1;
        while (end < m_text.size() && isLetter(m_text.at(end)))
            ++end;
        const QStringView word = QStringView(m_text).mid(i + 1, end - i - 1);
        if (end < m_text.size() && m_text.at(end) == u'-')
            ++end;
        while (end < m_text.size() && m_text.at(end).isDigit())
            ++end;
        if (end < m_text.size() && m_text.at(end) == u' ')
            ++end;
        if (word == u"par" || word == u"pard")
            head = end;
        else if (word == u"u")
            textHead = head;
        i = end - 1;
    }
    insert(textHead >= 0 ? textHead : head, QStringLiteral("\\keepn "));
}

QString RtfOutput::paragraphReset() const
{
    return QLatin1String("\\pard") + paragraphProperties(QStringView(m_text).mid(m_paragraphStart)) + u' ';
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
