#include "richtext/LineWriter.h"

#include "richtext/RtfOutput.h"
#include "richtext/TextMeasurer.h"

#include <QList>

namespace kd {

namespace {

struct Mask
{
    QStringView code;
    QStringView marker;
};

// Codes that are measured as two characters; tried in this order.
constexpr Mask kMasks[] = {
    {u"\\plain\\f3\\fs22", u".:"},
    {u"\\plain\\f2\\fs22", u":."},
    {u"\\cf0", u",."},
    {u"\\b", u".,"},
};

// Where a character of the measured text came from.
enum : qint8 { UserChar = -1, CodeChar = -2, MarkerTail = -3 }; // >= 0: first marker char of kMasks[n]

struct MeasuredText
{
    QString t;
    QList<qint8> source;

    void appendCode(QStringView code)
    {
        qsizetype i = 0;
        while (i < code.size()) {
            bool masked = false;
            for (qsizetype m = 0; m < qsizetype(std::size(kMasks)); ++m) {
                if (code.mid(i).startsWith(kMasks[m].code)) {
                    t += kMasks[m].marker;
                    source << qint8(m) << MarkerTail;
                    i += kMasks[m].code.size();
                    masked = true;
                    break;
                }
            }
            if (!masked) {
                t += code[i];
                source << CodeChar;
                ++i;
            }
        }
    }

    void appendUser(QStringView text)
    {
        t += text;
        source.insert(source.size(), text.size(), UserChar);
    }

    // Characters [from, to) as RTF: markers back to their codes, user text escaped.
    QString rtf(qsizetype from, qsizetype to) const
    {
        QString out;
        qsizetype run = from; // start of the pending run of user characters
        auto flushUser = [&](qsizetype end) {
            if (end > run)
                out += rtfEscaped(QStringView(t).mid(run, end - run));
        };
        for (qsizetype i = from; i < to; ++i) {
            const qint8 s = source[i];
            if (s == UserChar)
                continue;
            flushUser(i);
            run = i + 1;
            if (s == CodeChar)
                out += t[i];
            else if (s >= 0)
                out += kMasks[s].code;
        }
        flushUser(to);
        return out;
    }
};

bool isBlank(QStringView s)
{
    for (const QChar c : s)
        if (c != u' ')
            return false;
    return true;
}

} // namespace

LineWriter::LineWriter(RtfOutput &out, const TextMeasurer &measurer, Form form)
    : m_out(out)
    , m_measurer(measurer)
    , m_form(form)
{
}

int LineWriter::paragraphs(const RtfSegment &nm) const
{
    RtfOutput scratch;
    LineWriter dry(scratch, m_measurer, m_form);
    dry.ZeilenBreite = ZeilenBreite;
    dry.drucken(nm);
    return 1 + dry.m_newParagraphs;
}

void LineWriter::drucken(const RtfSegment &nm, Keep keep)
{
    m_newParagraphs = 0;
    if (m_out.overBudget())
        return;
    for (const RtfSegment::Segment &segment : nm.segments()) {
        if (!segment.code && !isBlank(segment.text)) {
            m_out.textFollows();
            break;
        }
    }
    if (m_form == Form::RunOn) {
        druckenLine(nm, true, keep);
        return;
    }
    // RTF readers ignore a raw line break: the words would run together.
    RtfSegment line;
    bool firstLine = true;
    auto flushLine = [&](bool last) {
        if (!firstLine) {
            m_out.write(QStringLiteral("\\line "));
            m_out.write(QStringLiteral("\\tab "));
            m_out.spend(1); // the line break; tabs beyond the reader's limit of a paragraph cost nothing
        }
        druckenLine(line, last, keep);
        line = RtfSegment();
        firstLine = false;
    };
    for (const RtfSegment::Segment &s : nm.segments()) {
        if (s.code) {
            line.code(s.text);
            continue;
        }
        const QStringView text(s.text);
        qsizetype from = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i] != u'\r' && text[i] != u'\n')
                continue;
            if (i > from)
                line.text(text.mid(from, i - from).toString());
            flushLine(false);
            if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            from = i + 1;
        }
        if (from < text.size())
            line.text(text.mid(from).toString());
    }
    flushLine(true);
}

void LineWriter::druckenLine(const RtfSegment &nm, bool lastPart, Keep keep)
{
    MeasuredText m;
    for (const RtfSegment::Segment &s : nm.segments()) {
        if (s.code)
            m.appendCode(s.text);
        else
            m.appendUser(s.text);
    }
    m.appendCode(u" ");
    const QStringView t(m.t);
    const qsizetype n = t.size();
    // widthUpTo(i) is the width of t[0..i]; each character is measured once.
    const QList<qreal> prefix = m_measurer.prefixWidths(t);
    auto widthUpTo = [&](qsizetype last) { return prefix[last + 1]; };
    // Whether t[from..] fits a line. The difference of two sums can differ from the rest's own
    // sum in the last bits, so a rest close to the limit is measured on its own: the breaks are
    // exactly those of measuring every rest anew, and that happens only near the end.
    const qreal tolerance = 1.0 + prefix[n] * 1e-9;
    auto restFits = [&](qsizetype from) {
        const qreal estimate = prefix[n] - prefix[from];
        if (estimate > ZeilenBreite + tolerance)
            return false;
        return m_measurer.width(t.mid(from)) <= ZeilenBreite;
    };

    if (prefix[n] <= ZeilenBreite) {
        m_out.write(m.rtf(0, n));
        return;
    }

    // A line breaks at a blank of the text: the blank that ends a control word is no gap between
    // words, and a break there would start the next line with the text's own blank
    // ("Informatik\plain\f2\fs22 " + " an der …").
    auto nextBreak = [&](qsizetype from) {
        qsizetype i = t.indexOf(u' ', from);
        while (i >= 0 && i + 1 < n && m.source[i] != UserChar)
            i = t.indexOf(u' ', i + 1);
        return i;
    };

    // First break: the last blank that keeps the line under the width.
    qsizetype b = -1;
    for (qsizetype i = nextBreak(0); i >= 0; i = nextBreak(i + 1)) {
        if (widthUpTo(i) < ZeilenBreite)
            b = i;
        else
            break;
    }

    // A new line under the value column: a paragraph and its tab, each one of the reader's costs.
    auto newLine = [&](bool last) {
        m_out.write(QStringLiteral("\\par "));
        if (last && lastPart && keep == Keep::EndsBeforeLastLine)
            m_out.write(m_out.paragraphReset());
        m_out.write(QStringLiteral("\\tab "));
        m_out.spend(2);
        ++m_newParagraphs;
    };
    // atLineStart: "\par " and "\tab " of the current line are written and it holds nothing yet.
    bool atLineStart = true;
    auto writeLine = [&](qsizetype from, qsizetype to) {
        if (isBlank(t.mid(from, to - from)))
            return;
        if (m_form == Form::ValueColumn && !atLineStart)
            newLine(to == n);
        m_out.write(m.rtf(from, to));
        atLineStart = false;
    };
    if (b < 0) { // the first word alone is too wide: no break at all
        writeLine(0, n);
        return;
    }
    if (!isBlank(t.first(b + 1))) {
        m_out.write(m.rtf(0, b + 1));
        if (m_form == Form::ValueColumn)
            newLine(restFits(b + 1));
    }

    qsizetype s = b;
    while (!m_out.overBudget()) {
        if (restFits(s + 1)) {
            writeLine(s + 1, n);
            return;
        }
        const qreal target = widthUpTo(s) + ZeilenBreite;
        qsizetype p = -1;
        for (qsizetype i = nextBreak(s + 1); i >= 0; i = nextBreak(i + 1)) {
            if (widthUpTo(i) < target)
                p = i;
            else
                break;
        }
        if (p < 0) { // a word wider than a line: the rest goes out unbroken
            writeLine(s + 1, n);
            return;
        }
        writeLine(s + 1, p + 1);
        s = p;
    }
}

} // namespace kd
