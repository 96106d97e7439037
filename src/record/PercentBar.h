#pragma once

#include <QColor>
#include <QRect>

class QPainter;

namespace kd {

// The percent bar that long tasks draw into a picture box: a dark blue fill from the left edge,
// optionally with the percent written in the middle.
namespace PercentBar {

// The bar's colour, red 0, green 0, blue 192.
inline QColor fillColour() { return QColor(0, 0, 192); }

// The value clamped to [minimum, maximum]; below the minimum wins over above the maximum.
qint32 clampedValue(qint32 value, qint32 minimum, qint32 maximum);
// 100 when the maximum is 0 or less, else value / maximum × 100 rounded half up.
qint32 percent(qint32 value, qint32 minimum, qint32 maximum);
// Width of the filled part in a box of the given width; 0 unless the clamped value is above 0.
int fillWidth(int boxWidth, qint32 value, qint32 minimum, qint32 maximum);

// Clears `box` to `background` and draws the bar and, with `showText`, the text "<percent> %"
// centred: white when the fill reaches the text's left edge, else black.
void FortschrittsbalkenSub(QPainter &painter, const QRect &box, const QColor &background,
                           qint32 value, qint32 minimum, qint32 maximum, bool showText);

} // namespace PercentBar

} // namespace kd
