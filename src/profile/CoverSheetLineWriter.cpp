/*
 * Splits one text at blanks by measured width and writes each piece escaped to the RTF output. A
 * text that fits goes out in one piece; otherwise the first break is sought from the start, and
 * the loop repeats the search from the latest break until the rest fits or no blank is within
 * reach.
 */
#include "profile/CoverSheetLineWriter.h"

#include "richtext/RtfOutput.h"
#include "richtext/RtfSegment.h"
#include "richtext/TextMeasurer.h"

namespace kd {

namespace {

bool onlyBlanks(QStringView s)
{
    for (const QChar c : s)
        if (c != u' ')
            return false;
    return true;
}

} // namespace

CoverSheetLineWriter::CoverSheetLineWriter(RtfOutput &out, const TextMeasurer &measurer)
    : m_out(out)
    , m_measurer(measurer)
{
}

void CoverSheetLineWriter::drucken(QString &text)
{
    text += u' ';
    const QStringView t(text);
    const qsizetype n = t.size();
    auto widthUpTo = [&](qsizetype last) { return m_measurer.width(t.first(last + 1)); };
    auto writePiece = [&](qsizetype from, qsizetype to) {
        const QStringView piece = t.mid(from, to - from);
        if (!piece.isEmpty() && !onlyBlanks(piece))
            m_out.write(rtfEscaped(piece));
    };

    if (m_measurer.width(t) <= ZeilenBreite) {
        m_out.write(rtfEscaped(t));
        return;
    }

    // First break: the last blank that keeps the piece under the width.
    qsizetype b = -1;
    for (qsizetype i = t.indexOf(u' '); i >= 0; i = t.indexOf(u' ', i + 1)) {
        if (widthUpTo(i) < ZeilenBreite)
            b = i;
        else
            break;
    }
    // Not even the first blank lies within the width, so the whole text goes out unbroken, later
    // words included.
    if (b < 0) {
        writePiece(0, n);
        return;
    }
    writePiece(0, b + 1);

    qsizetype s = b;
    while (true) {
        if (m_measurer.width(t.mid(s + 1)) <= ZeilenBreite) {
            writePiece(s + 1, n);
            return;
        }
        // Widths are measured from the start of the text, so the limit moves along with the break:
        // a break at 8200 gives 8200 + 8500 = 16700.
        const qreal limit = widthUpTo(s) + ZeilenBreite;
        qsizetype p = -1;
        for (qsizetype i = t.indexOf(u' ', s + 1); i >= 0; i = t.indexOf(u' ', i + 1)) {
            if (widthUpTo(i) < limit)
                p = i;
            else
                break;
        }
        if (p < 0) { // a word wider than a line goes out whole
            writePiece(s + 1, n);
            return;
        }
        writePiece(s + 1, p + 1);
        s = p;
    }
}

} // namespace kd
