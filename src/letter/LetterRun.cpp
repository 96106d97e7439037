#include "letter/LetterRun.h"

#include "platform/BlockTranslation.h"
#include "richtext/RtfOutput.h"
#include "richtext/RtfSegment.h"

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

void LetterRun::write(const QString &code)
{
    out.write(code);
}

void LetterRun::drucken(const QString &text)
{
    if (!text.isEmpty())
        out.write(rtfEscaped(text));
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
