#include "richtext/RtfBudget.h"

#include "richtext/RtfParser.h"

#include <QChar>

#include <algorithm>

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

bool Budget::run(QString &text, ParagraphTally &tally)
{
    if (tally.runs++ > 0) {
        ++m_runs;
        spend(Kind::Runs, RunCost);
    }
    double characters = double(text.size()) / CharactersPerCost;
    double tabs = 0;
    qint64 wordSquares = 0;
    for (QChar &c : text) {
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
    }
    spend(Kind::Tabs, tabs);
    spend(Kind::Words, double(wordSquares) / WordSquaresPerCost);
    return spend(Kind::Text, characters);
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
    return spend(Kind::Fonts, FontCost);
}

QString Budget::refusal() const
{
    const auto most = std::max_element(m_costs.begin(), m_costs.end());
    const QString start = QStringLiteral("Der Text ist zu umfangreich, um ohne lange Wartezeit dargestellt zu werden: ");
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
    case Kind::Lists:
        return start + QStringLiteral("Er enthält zu viele Absätze in Aufzählungen (%1 bis hierher).").arg(m_listParagraphs);
    case Kind::Text:
    case Kind::Count:
        break;
    }
    return start
           + QStringLiteral("Er entspricht mehr als etwa %1 Seiten gewöhnlichen Textes.").arg(MaxCost / 50);
}

void Parser::charge(bool withinBudget)
{
    if (withinBudget || m_refusal || (m_counting && !m_estimating))
        return;
    m_refusal = RichTextError::refused(RichTextError::Code::Refused, m_budget.refusal());
    m_tokens.stop();
}

} // namespace kd::rtf
