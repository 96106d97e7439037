#include "letter/LetterRun.h"

#include "platform/BlockTranslation.h"
#include "richtext/RtfOutput.h"
#include "richtext/RtfSegment.h"

#include <QRegularExpression>

namespace kd {

LetterRun::LetterRun(const Bewerbungsdaten &record, const LetterGeneratorState &state, RtfOutput &output,
                     const TextMeasurer &m, const DateForms &forms, LetterMemory &k)
    : r(record)
    , s(state)
    , kept(k)
    , out(output)
    , measurer(m)
    , dateForms(forms)
{
}

namespace {

// "\par" as a control word ("\pard" is another word).
qsizetype paragraphMarks(const QString &code)
{
    static const QRegularExpression par(QStringLiteral("\\\\par(?![a-z])"));
    return code.count(par);
}

bool sentenceEnd(QChar c)
{
    return c == u'.' || c == u'!' || c == u'?';
}

} // namespace

void LetterRun::write(const QString &code)
{
    out.write(code);
    const qsizetype marks = paragraphMarks(code);
    if (marks > 0) {
        m_parsSinceText += int(marks);
        m_lineStart = true;
        m_last = QChar();
    } else if (code.contains(u"\\tab")) {
        m_last = QChar();
    }
}

void LetterRun::par()
{
    // More empty lines than one between two paragraphs of the body are left out.
    if (m_body && m_parsSinceText >= 2)
        return;
    write(QStringLiteral("\\par "));
}

void LetterRun::beginBody()
{
    m_body = true;
    m_parsSinceText = 0;
}

void LetterRun::separateParagraph()
{
    if (m_body && m_parsSinceText == 1)
        out.write(QStringLiteral("\\par "));
    m_parsSinceText = 0;
}

void LetterRun::drucken(const QString &text)
{
    QString t = text;
    const auto dropLeadingBlanks = [&t] {
        qsizetype n = 0;
        while (n < t.size() && t[n] == u' ')
            ++n;
        t.remove(0, n);
    };
    if (m_lineStart || m_last == u' ')
        dropLeadingBlanks();
    else if (sentenceEnd(m_last) && !t.isEmpty() && t[0] != u' ' && !t[0].isPunct())
        t.prepend(u' ');
    if (t.isEmpty())
        return;
    separateParagraph();
    out.write(rtfEscaped(t));
    m_lineStart = false;
    m_last = t.back();
}

void LetterRun::writeEscaped(const QString &rtf)
{
    if (rtf.isEmpty())
        return;
    separateParagraph();
    out.write(rtf);
    m_lineStart = false;
    m_last = QChar();
}

QString LetterRun::translated(const QString &text, int block) const
{
    return translation ? translation->Uebersetzung(text, block) : text;
}

void LetterRun::previewP2()
{
    if (preview())
        write(QStringLiteral("\\plain\\f2\\fs22 "));
}

void LetterRun::previewP3()
{
    if (preview())
        write(QStringLiteral("\\plain\\f3\\fs22 "));
}

void LetterRun::highlight(bool condition)
{
    if (condition && preview() && s.SchreibenAssiOffenFlag == 1)
        write(QStringLiteral("\\plain\\f3\\fs22\\b\\cf0 "));
}

} // namespace kd

namespace kd {

QString LetterRun::listed(const QStringList &items, QStringView lastJoin)
{
    QString text;
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (i > 0)
            text += i == items.size() - 1 ? lastJoin.toString() : QStringLiteral(", ");
        text += items.at(i);
    }
    return text;
}

QString LetterRun::englishArticle(const QString &word)
{
    const QString first = word.trimmed().left(1).toLower();
    return !first.isEmpty() && QStringLiteral("aeiouäöü").contains(first) ? QStringLiteral("an") : QStringLiteral("a");
}

} // namespace kd
