#pragma once

#include <QString>
#include <QStringView>

namespace kd {

// Width of a text in the document's font at 11 points, in twips. The line writer breaks lines
// with it; tests use a fixed-width stand-in so that wrapping is exact.
class TextMeasurer
{
public:
    virtual ~TextMeasurer() = default;
    // The font family of the document ("arial", "times new roman", ...).
    virtual void setFamily(const QString &family) = 0;
    virtual qreal width(QStringView text) const = 0;
};

} // namespace kd
