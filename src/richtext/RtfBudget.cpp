#include "richtext/RtfBudget.h"

#include "richtext/RtfParser.h"

#include <QChar>

#include <algorithm>
#include <cmath>
#include <span>

namespace kd::rtf {

namespace {

// Where the layout may break a line: after white space that is not a fixed space. Other places
// (a hyphen, between ideographs) are left out, so that a word is rather counted too long.
bool breaksLine(QChar c)
{
    if (c == u'\u200b')
        return true;
    return c.isSpace() && c != QChar::Nbsp && c != u'\u2007' && c != u'\u202f';
}

} // namespace

bool Budget::run(QString &text, qsizetype from, ParagraphTally &tally, const LinePlace &place)
{
    if (from == 0 && tally.runs++ > 0) {
        ++m_runs;
        const double cost = RunCost * (1 + tally.runs / RunsPerCost);
        spend(Kind::Runs, place.cell ? cost * CellRunFactor : cost);
    }
    const qsizetype count = text.size() - from;
    double characters = double(count) / CharactersPerCost;
    double tabs = 0;
    qint64 wordSquares = 0;
    qint64 scriptChanges = 0;
    qint64 marks = 0;
    double ranges = 0;
    for (QChar &c : std::span<QChar>(text.data() + from, size_t(count))) {
        if (c.isMark())
            ++marks;
        if (c == u'\t') {
            if (++tally.tabs > MaxParagraphTabs) {
                c = u' ';
            } else {
                ++m_tabs;
                tabs += double(1 + tally.tabs / TabsPerCost);
            }
        } else if (c == QChar::LineSeparator) {
            characters += 1;
        }
        if (breaksLine(c)) {
            tally.word = 0;
        } else {
            wordSquares += 2 * tally.word + 1; // the square of the word's length so far
            ++tally.word;
            m_longestWord = std::max(m_longestWord, tally.word);
        }
        // Digits, punctuation and marks take the script around them.
        const int script = c.script();
        if (script > QChar::Script_Common && script != tally.script) {
            if (tally.script != 0)
                ++scriptChanges;
            tally.script = script;
        }
        // A number amid right-to-left letters is an item of its own: its start and its end each
        // change the direction. Separators within it ("1.5", "1,5") and marks go with it.
        switch (c.direction()) {
        case QChar::DirL:
        case QChar::DirR:
        case QChar::DirAL:
            if (tally.inNumber)
                ++scriptChanges;
            tally.inNumber = false;
            tally.rightToLeft = c.direction() != QChar::DirL;
            break;
        case QChar::DirEN:
        case QChar::DirAN:
            if (tally.rightToLeft && !tally.inNumber) {
                ++scriptChanges;
                tally.inNumber = true;
            }
            break;
        case QChar::DirES:
        case QChar::DirCS:
        case QChar::DirET:
        case QChar::DirNSM:
            break;
        default:
            if (tally.inNumber)
                ++scriptChanges;
            tally.inNumber = false;
            break;
        }
        if (const size_t range = c.unicode() >> 7; !m_ranges.test(range)) {
            m_ranges.set(range);
            if (range > 5 && range != 0x2000 >> 7)
                ranges += RangeCost;
        }
    }
    m_scriptChanges += scriptChanges;
    spend(Kind::Scripts, ranges + double(scriptChanges) * ScriptChangeCost);
    m_marks += marks;
    spend(Kind::Marks, double(marks) * MarkCost);
    spend(Kind::Tabs, tabs);
    spend(Kind::Words, double(wordSquares) / WordSquaresPerCost);
    tally.characters += count;
    tally.advance += double(count) * place.fontSize * 10 * AdvancePerEm;
    tally.tallest = std::max(tally.tallest, place.fontSize);
    if (place.hidden) {
        m_hidden += count;
        spend(Kind::Hidden, characters);
    } else {
        spend(Kind::Text, characters);
    }
    return chargeLines(tally, place);
}

qint64 Budget::lines(const ParagraphTally &tally, const LinePlace &place)
{
    if (tally.characters == 0)
        return 1;
    // Where a line has no room for a character, the layout still sets one on it.
    const double perCharacter = tally.advance / double(tally.characters);
    if (place.other < perCharacter)
        return tally.characters;
    const double first = std::max(place.first, perCharacter);
    if (tally.advance <= first)
        return 1;
    return 1 + qint64(std::ceil((tally.advance - first) / place.other));
}

bool Budget::chargeLines(ParagraphTally &tally, const LinePlace &place)
{
    const qint64 count = lines(tally, place);
    m_lines += count - tally.lines;
    tally.lines = count;
    const double cost = std::max(0.0, double(count - 1) - double(tally.characters) / CharactersPerCost);
    const double more = cost - tally.lineCost;
    tally.lineCost = cost;
    return spend(Kind::Lines, std::max(0.0, more));
}

bool Budget::paragraphEnd(ParagraphTally &tally, const ParagraphPlace &place)
{
    if (tally.characters == 0)
        tally.tallest = place.lines.fontSize;
    const bool within = chargeLines(tally, place.lines);
    if (!place.body)
        return within;
    double line = tally.tallest * 10 * LineHeightPerEm;
    if (place.multiple && place.lineSpacing > 0)
        line = line * place.lineSpacing / 240;
    else if (place.lineSpacing < 0)
        line = -place.lineSpacing;
    else
        line = std::max(line, double(place.lineSpacing));
    const double height = double(lines(tally, place.lines)) * line + place.spaceBefore + place.spaceAfter;
    if (!withinPages(height, place))
        return false;
    m_pagesHeight += height;
    return within;
}

bool Budget::withinPages(double height, const ParagraphPlace &place)
{
    if (place.textHeight <= 0 || m_pagesRefused > 0)
        return m_pagesRefused == 0;
    const double pages = (m_pagesHeight + height) / place.textHeight;
    if (pages * RichDocument::twipsToLayout(place.paperHeight) <= RichDocument::MaxLayoutHeight)
        return true;
    m_pagesRefused = RichDocument::maxPages(place.paperHeight);
    return false;
}

bool Budget::picture(qint64 pixels)
{
    ++m_pictures;
    return spend(Kind::Pictures, PictureCost + double(pixels) / PixelsPerCost);
}

bool Budget::font(const FontFace &face)
{
    const qsizetype at = m_recentFonts.indexOf(face);
    if (at == 0)
        return m_cost <= MaxCost;
    if (at > 0) {
        m_recentFonts.move(at, 0);
        return m_cost <= MaxCost;
    }
    if (m_recentFonts.size() == RecentFonts)
        m_recentFonts.removeLast();
    m_recentFonts.prepend(face);
    ++m_fontsBuilt;
    double cost = FontCost;
    if (!m_families.contains(face.family)) {
        m_families.insert(face.family);
        cost += FamilyCost;
    }
    return spend(Kind::Fonts, cost);
}

QString Budget::refusal() const
{
    const auto most = std::max_element(m_costs.begin(), m_costs.end());
    const QString start = QStringLiteral("Der Text ist zu umfangreich, um ohne lange Wartezeit dargestellt zu werden: ");
    if (m_pagesRefused > 0)
        return start
               + QStringLiteral("Seine Schriftgrößen, Einzüge und Abstände ergäben mehr als etwa %1 Seiten.")
                     .arg(m_pagesRefused);
    switch (Kind(most - m_costs.begin())) {
    case Kind::Words:
        return start
               + QStringLiteral("Er enthält ein Wort von %1 oder mehr Zeichen ohne Leerzeichen, das sich nur sehr "
                                "langsam auf Zeilen verteilen lässt.")
                     .arg(m_longestWord / 100 * 100);
    case Kind::Pictures:
        return start + QStringLiteral("Er enthält zu viele Bilder (%1 bis hierher).").arg(m_pictures);
    case Kind::Runs:
        return start + QStringLiteral("Er wechselt zu oft die Schrift oder ihre Auszeichnung (%1-mal bis hierher).").arg(m_runs);
    case Kind::Tabs:
        return start + QStringLiteral("Er enthält zu viele Tabulatoren (%1 bis hierher).").arg(m_tabs);
    case Kind::Cells:
        return start + QStringLiteral("Er enthält zu viele Tabellenzellen (%1 bis hierher).").arg(m_cells);
    case Kind::Fonts:
        return start
               + QStringLiteral("Er wechselt zu oft zwischen zu vielen verschiedenen Schriftarten und Schriftgrößen "
                                "(%1-mal bis hierher).")
                     .arg(m_fontsBuilt);
    case Kind::Scripts:
        if (double(m_scriptChanges) * ScriptChangeCost < m_costs[size_t(Kind::Scripts)] / 2)
            return start
                   + QStringLiteral("Er enthält Zeichen aus zu vielen Schriftsystemen und Zeichenbereichen (%1 Bereiche "
                                    "zu je 128 Zeichen bis hierher).")
                         .arg(m_ranges.count());
        return start
               + QStringLiteral("Er wechselt zu oft zwischen Schriftsystemen oder Schreibrichtungen (%1-mal bis hierher).")
                     .arg(m_scriptChanges);
    case Kind::Marks:
        return start
               + QStringLiteral("Er enthält zu viele über- oder untergesetzte Zusatzzeichen wie Akzente (%1 bis hierher).")
                     .arg(m_marks);
    case Kind::Lines:
        return start
               + QStringLiteral("Seine Einzüge oder Schriftgrößen lassen den Zeilen so wenig Raum, dass er mehr als "
                                "etwa %1 Zeilen ergäbe.")
                     .arg(m_lines / 100 * 100);
    case Kind::Lists:
        return start + QStringLiteral("Er enthält zu viele Absätze in Aufzählungen (%1 bis hierher).").arg(m_listParagraphs);
    case Kind::Keeps:
        return start
               + QStringLiteral("Er enthält zu viele Absätze, die mit dem nächsten auf einer Seite bleiben sollen (%1 bis "
                                "hierher).")
                     .arg(m_keeps);
    case Kind::Hidden:
        return start
               + QStringLiteral("Er enthält zu viel verborgenen Text, der nicht gedruckt, aber gelesen und gesetzt wird "
                                "(mehr als %1 Zeichen).")
                     .arg(m_hidden / 1000 * 1000);
    case Kind::Text:
    case Kind::Count:
        break;
    }
    return start
           + QStringLiteral("Er entspricht mehr als etwa %1 Seiten gewöhnlichen Textes.").arg(MaxCost / 50);
}

QString Budget::sizeRefusal(qsizetype bytes)
{
    return QStringLiteral("Der Text ist zu umfangreich, um ohne lange Wartezeit dargestellt zu werden: Er ist %1 MB groß, "
                          "mehr als die %2 MB, die ein Text haben darf.")
        .arg(bytes / (1024 * 1024))
        .arg(MaxTextBytes / (1024 * 1024));
}

void Parser::charge(bool withinBudget)
{
    if (withinBudget || m_refusal || (m_counting && !m_estimating))
        return;
    m_refusal = RichTextError::refused(RichTextError::Code::Refused, m_budget.refusal());
    m_tokens.stop();
}

} // namespace kd::rtf
