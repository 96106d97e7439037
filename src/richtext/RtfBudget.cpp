#include "richtext/RtfParser.h"

namespace kd::rtf {

// Counts what the text costs to read and lay out; a text beyond MaxCost is refused, and the
// reading ends there.
void Parser::spend(qint64 cost)
{
    m_cost += cost;
    if (m_cost <= MaxCost || !m_refusal.isEmpty())
        return;
    m_refusal = QStringLiteral("Der Text ist zu umfangreich, um ohne lange Wartezeit dargestellt zu werden: Er entspricht "
                               "mehr als etwa %1 Seiten gewöhnlichen Textes (Tabellenzellen und Tabulatoren zählen mehrfach).")
                    .arg(MaxCost / 50);
    m_pos = m_in.size();
}

} // namespace kd::rtf
