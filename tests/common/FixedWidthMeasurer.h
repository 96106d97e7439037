#pragma once

#include "richtext/TextMeasurer.h"

// Every character is 100 twips wide: a value column of 4900 twips holds 49 characters and
// the heading rule has 84 underscores, so wrapping in expected files can be counted by hand.
class FixedWidthMeasurer : public kd::TextMeasurer
{
public:
    void setFamily(const QString &family) override { m_family = family; }
    qreal width(QStringView text) const override { return 100.0 * text.size(); }
    QList<qreal> prefixWidths(QStringView text) const override
    {
        QList<qreal> widths;
        for (qsizetype k = 0; k <= text.size(); ++k)
            widths.append(100.0 * k);
        return widths;
    }

    QString m_family;
};
