#include "richtext/LineWriter.h"

#include "richtext/RtfOutput.h"
#include "richtext/TextMeasurer.h"

#include <QList>

#include <algorithm>
#include <utility>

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

// A line's breaks as steps, found once and written as often as the line comes again: the RTF of
// its pieces, its new lines under the value column, and where the writer looks at its budget.
struct LineLayouts::Layout
{
    struct Step
    {
        enum class Kind : quint8 { Write, NewLine, BudgetCheck };
        Kind kind;
        bool last = false; // NewLine: the line it begins is the piece's last
        QString rtf;       // Write
    };
    QList<Step> steps;
    int newLines = 0;
};

LineLayouts::LineLayouts() = default;
LineLayouts::~LineLayouts() = default;

void LineLayouts::beginRun(const QString &family)
{
    if (family.compare(m_family, Qt::CaseInsensitive) != 0) {
        m_cache.clear();
        m_family = family;
    }
    m_cache.beginRun();
}

LineWriter::LineWriter(RtfOutput &out, const TextMeasurer &measurer, Form form)
    : m_out(out)
    , m_measurer(measurer)
    , m_form(form)
{
}

LineWriter::~LineWriter() = default;

QList<RtfSegment> LineWriter::lines(const RtfSegment &nm) const
{
    const auto breaksLine = [](const RtfSegment::Segment &s) {
        return !s.code && (s.text.contains(u'\n') || s.text.contains(u'\r'));
    };
    if (m_form == Form::RunOn || std::none_of(nm.segments().cbegin(), nm.segments().cend(), breaksLine))
        return {nm};
    QList<RtfSegment> result;
    RtfSegment line;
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
            result.append(std::exchange(line, RtfSegment()));
            if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            from = i + 1;
        }
        if (from < text.size())
            line.text(text.mid(from).toString());
    }
    result.append(line);
    return result;
}

int LineWriter::paragraphs(const RtfSegment &nm) const
{
    int count = 1;
    for (const RtfSegment &line : lines(nm))
        count += layout(line)->newLines;
    return count;
}

void LineWriter::drucken(const RtfSegment &nm, Keep keep)
{
    if (m_out.overBudget())
        return;
    for (const RtfSegment::Segment &segment : nm.segments()) {
        if (!segment.code && !isBlank(segment.text)) {
            m_out.textFollows();
            break;
        }
    }
    // RTF readers ignore a raw line break: the words would run together.
    const QList<RtfSegment> all = lines(nm);
    for (qsizetype i = 0; i < all.size(); ++i) {
        if (i > 0) {
            m_out.write(QStringLiteral("\\line "));
            m_out.write(QStringLiteral("\\tab "));
            m_out.spend(1); // the line break; tabs beyond the reader's limit of a paragraph cost nothing
        }
        druckenLine(all.at(i), i + 1 == all.size(), keep);
    }
}

std::shared_ptr<const LineLayouts::Layout> LineWriter::layout(const RtfSegment &nm) const
{
    LineLayouts *layouts = m_shared;
    if (!layouts) {
        if (!m_own)
            m_own = std::make_unique<LineLayouts>();
        layouts = m_own.get();
    }
    qsizetype keySize = 3;
    for (const RtfSegment::Segment &s : nm.segments())
        keySize += 3 + s.text.size();
    QString key;
    key.reserve(keySize);
    key += QChar(char16_t(m_form == Form::RunOn));
    key += QChar(char16_t(ZeilenBreite & 0xffff));
    key += QChar(char16_t(quint32(ZeilenBreite) >> 16));
    for (const RtfSegment::Segment &s : nm.segments()) {
        key += QChar(char16_t(s.code));
        appendKeyPart(key, s.text);
    }
    if (const auto found = layouts->m_cache.find(key))
        return *found;

    using Step = LineLayouts::Layout::Step;
    auto result = std::make_shared<LineLayouts::Layout>();
    QList<Step> &steps = result->steps;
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
    auto write = [&](qsizetype from, qsizetype to) { steps.append({Step::Kind::Write, false, m.rtf(from, to)}); };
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
    auto done = [&] {
        layouts->m_cache.insert(key, result);
        return result;
    };

    if (prefix[n] <= ZeilenBreite) {
        write(0, n);
        return done();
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

    // A new line under the value column: a paragraph and its tab (druckenLine).
    auto newLine = [&](bool last) {
        steps.append({Step::Kind::NewLine, last, {}});
        ++result->newLines;
    };
    // atLineStart: "\par " and "\tab " of the current line are written and it holds nothing yet.
    bool atLineStart = true;
    auto writeLine = [&](qsizetype from, qsizetype to) {
        if (isBlank(t.mid(from, to - from)))
            return;
        if (m_form == Form::ValueColumn && !atLineStart)
            newLine(to == n);
        write(from, to);
        atLineStart = false;
    };
    if (b < 0) { // the first word alone is too wide: no break at all
        writeLine(0, n);
        return done();
    }
    if (!isBlank(t.first(b + 1))) {
        write(0, b + 1);
        if (m_form == Form::ValueColumn)
            newLine(restFits(b + 1));
    }

    qsizetype s = b;
    for (;;) {
        steps.append({Step::Kind::BudgetCheck, false, {}});
        if (restFits(s + 1)) {
            writeLine(s + 1, n);
            return done();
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
            return done();
        }
        writeLine(s + 1, p + 1);
        s = p;
    }
}

void LineWriter::druckenLine(const RtfSegment &nm, bool lastPart, Keep keep)
{
    using Step = LineLayouts::Layout::Step;
    const auto found = layout(nm);
    for (const Step &step : found->steps) {
        switch (step.kind) {
        case Step::Kind::Write:
            m_out.write(step.rtf);
            break;
        case Step::Kind::NewLine:
            // A paragraph and its tab, each one of the reader's costs.
            m_out.write(QStringLiteral("\\par "));
            if (step.last && lastPart && keep == Keep::EndsBeforeLastLine)
                m_out.write(m_out.paragraphReset());
            m_out.write(QStringLiteral("\\tab "));
            m_out.spend(2);
            break;
        case Step::Kind::BudgetCheck:
            if (m_out.overBudget())
                return;
            break;
        }
    }
}

} // namespace kd
