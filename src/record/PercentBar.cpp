#include "record/PercentBar.h"

#include <QFontMetrics>
#include <QPainter>

#include <cmath>

namespace kd {

qint32 PercentBar::clampedValue(qint32 value, qint32 minimum, qint32 maximum)
{
    if (value < minimum)
        value = minimum;
    if (value > maximum)
        value = maximum;
    return value;
}

qint32 PercentBar::percent(qint32 value, qint32 minimum, qint32 maximum)
{
    if (maximum <= 0)
        return 100;
    const qint32 v = clampedValue(value, minimum, maximum);
    return qint32(std::floor(double(v) / double(maximum) * 100.0 + 0.5));
}

int PercentBar::fillWidth(int boxWidth, qint32 value, qint32 minimum, qint32 maximum)
{
    if (clampedValue(value, minimum, maximum) <= 0 || boxWidth <= 0)
        return 0;
    const qint32 p = percent(value, minimum, maximum);
    return qBound(0, int(std::lround(double(boxWidth) * p / 100.0)), boxWidth);
}

void PercentBar::FortschrittsbalkenSub(QPainter &painter, const QRect &box, const QColor &background,
                                       qint32 value, qint32 minimum, qint32 maximum, bool showText)
{
    painter.save();
    painter.fillRect(box, background);
    if (clampedValue(value, minimum, maximum) > 0) {
        const int filled = fillWidth(box.width(), value, minimum, maximum);
        painter.fillRect(QRect(box.left(), box.top(), filled, box.height()), fillColour());
        if (showText) {
            const QString text = QString::number(percent(value, minimum, maximum)) + QStringLiteral(" %");
            const int textWidth = QFontMetrics(painter.font()).horizontalAdvance(text);
            const int textLeft = (box.width() - textWidth) / 2;
            painter.setPen(filled >= textLeft ? Qt::white : Qt::black);
            painter.drawText(box, Qt::AlignCenter, text);
        }
    }
    painter.restore();
}

} // namespace kd
