/*
 * Measures how well two colours contrast and picks text colours by that measure. textOn and
 * readable try their candidates with contrast, and readable mixes its colour towards the one
 * textOn gives; paintBox writes textOn's choice into a box's palette.
 */
#include "session/ui/ReadableColours.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace kd::ReadableColours {

namespace {

// WCAG's relative luminance, 0 for black to 1 for white. The channels are made linear before they
// are weighted; alpha plays no part.
double luminance(const QColor &colour)
{
    const auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    const QColor rgb = colour.toRgb();
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) + 0.0722 * channel(rgb.blueF());
}

} // namespace

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // The lighter colour goes on top, so the order of the arguments doesn't matter: white and
    // black give 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor textOn(const QColor &background)
{
    const QColor own = QApplication::palette().color(QPalette::Text);
    if (contrast(own, background) >= kReadable)
        return own;
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    return contrast(black, background) >= contrast(white, background) ? black : white;
}

QColor readable(const QColor &preferred, const QColor &background, double least)
{
    if (contrast(preferred, background) >= least)
        return preferred;
    const QColor towards = textOn(background);
    const QColor from = preferred.toRgb();
    // Moves in steps of 5 %, so the first mix that passes stays closest to the preferred colour.
    for (int step = 1; step <= 20; ++step) {
        const double t = step / 20.0;
        const QColor mixed = QColor::fromRgbF(float(from.redF() + (towards.redF() - from.redF()) * t),
                                              float(from.greenF() + (towards.greenF() - from.greenF()) * t),
                                              float(from.blueF() + (towards.blueF() - from.blueF()) * t));
        if (contrast(mixed, background) >= least)
            return mixed;
    }
    // Reached where even the text colour falls short of `least`.
    return towards;
}

void paintBox(QWidget *box, const QColor &background)
{
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, background);
    palette.setColor(QPalette::Text, textOn(background));
    box->setPalette(palette);
}

} // namespace kd::ReadableColours
