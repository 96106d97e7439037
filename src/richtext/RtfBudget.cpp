#include "richtext/RtfBudget.h"

#include "richtext/RtfParser.h"

#include <QChar>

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
    double cost = (tally.runs++ > 0 ? RunCost : 0) + double(text.size()) / CharactersPerCost;
    qint64 wordSquares = 0;
    for (QChar &c : text) {
        if (c == u'\t') {
            if (++tally.tabs > MaxParagraphTabs)
                c = u' ';
            else
                cost += double(1 + tally.tabs / TabsPerCost);
        } else if (c == QChar::LineSeparator) {
            cost += 1;
        }
        if (breaksLine(c)) {
            tally.word = 0;
        } else {
            wordSquares += 2 * tally.word + 1; // the square of the word's length so far
            ++tally.word;
            m_longestWord = std::max(m_longestWord, tally.word);
        }
    }
    const double words = double(wordSquares) / WordSquaresPerCost;
    m_wordCost += words;
    return spend(cost + words);
}

bool Budget::picture(qint64 pixels)
{
    ++m_pictures;
    const double cost = PictureCost + double(pixels) / PixelsPerCost;
    m_pictureCost += cost;
    return spend(cost);
}

QString Budget::refusal() const
{
    const QString start = QStringLiteral("Der Text ist zu umfangreich, um ohne lange Wartezeit dargestellt zu werden: ");
    if (m_wordCost * 2 > m_cost)
        return start
              + QStringLiteral("Er enthält ein Wort von %1 oder mehr Zeichen ohne Leerzeichen, das sich nur sehr "
                              "langsam auf Zeilen verteilen lässt.")
                   .arg(m_longestWord / 100 * 100);
    if (m_pictureCost * 2 > m_cost)
        return start + QStringLiteral("Er enthält zu viele Bilder (%1 bis hierher).").arg(m_pictures);
    return start
         + QStringLiteral("Er entspricht mehr als etwa %1 Seiten gewöhnlichen Textes (Tabellenzellen, Tabulatoren, "
                          "Formatwechsel und Bilder zählen mehrfach).")
               .arg(MaxCost / 50);
}

void Parser::charge(bool withinBudget)
{
    if (withinBudget || m_refusal)
        return;
    m_refusal = RichTextError::refused(RichTextError::Code::Refused, m_budget.refusal());
    m_tokens.stop();
}

} // namespace kd::rtf
