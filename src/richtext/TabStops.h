#pragma once

#include <QList>
#include <QTextOption>

class QTextBlockFormat;
class QTextDocument;

namespace kd {

// A paragraph's tab stops and the hidden stops the layout gets behind them.
//
// Where a tab comes after text that runs past the paragraph's last stop, Qt takes the next stop
// of the default grid; when that lies beyond the line's right edge, it breaks the line at the
// tab and the next word starts the following line. Word processors end such a tab after a small
// gap and keep the word on the line. Qt has no hook for the width of a tab, so every block gets,
// behind its own stops, the default-grid stops that fit on its line and then a fine grid up to
// the line's right edge. The block's own stops stay the truth: they are kept in a property of
// the block format, and everything that reads or writes stops goes through of().
namespace TabStops {

// Distance of the fine stops near the right edge, in units (2 pt): the widest gap a tab
// past the last grid stop leaves.
inline constexpr double FineStep = 40 / 15.0;

// The paragraph's own stops, without the hidden ones.
QList<QTextOption::Tab> of(const QTextBlockFormat &format);

// `format` with its own stops followed by the hidden ones for a line of `lineWidth` units
// (the text width of the page or of a table cell) and default stops every `defaultTab` units.
QTextBlockFormat fitted(const QTextBlockFormat &format, double lineWidth, double defaultTab,
                         double indentWidth);

// Fits the blocks of `doc` that touch the positions from..to (to < 0: up to the end) to a
// text width of `lineWidth` units; blocks in table cells to their cell's width. Fitting the
// whole document leaves out tables without a tab; fitting a part joins the previous edit.
void fit(QTextDocument *doc, double lineWidth, double defaultTab, int from = 0, int to = -1);

} // namespace TabStops

} // namespace kd
