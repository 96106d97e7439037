#pragma once

#include "richtext/FontTextMeasurer.h"

namespace kd {

// The cover sheet's measuring surface: the document font at 12 points (the shared measurer
// measures at 11).
class CoverSheetMeasurer : public TextMeasurer
{
public:
    void setFamily(const QString &family) override { m_font.setFamily(family); }
    qreal width(QStringView text) const override { return m_font.width(text) * 12.0 / 11.0; }
    QList<qreal> prefixWidths(QStringView text) const override
    {
        QList<qreal> widths = m_font.prefixWidths(text);
        for (qreal &w : widths)
            w = w * 12.0 / 11.0;
        return widths;
    }

private:
    FontTextMeasurer m_font;
};

} // namespace kd
