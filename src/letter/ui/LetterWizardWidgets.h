#pragma once

#include "session/ui/Twips.h"

#include <QGridLayout>
#include <QString>
#include <QWidget>

namespace kd {

// Small helpers the letter wizard's files share for naming and placing their controls.
namespace LetterWizardWidgets {

inline QString str(const char16_t *text)
{
    return QString::fromUtf16(text);
}

// The name of an array element: "stem_i".
inline QString indexed(const char16_t *stem, int i)
{
    return str(stem) + u'_' + QString::number(i);
}

// Places a widget in twips.
inline void place(QWidget *w, int left, int top, int width, int height)
{
    if (w)
        w->setGeometry(Twips::toPixels(left), Twips::toPixels(top), Twips::toPixels(width), Twips::toPixels(height));
}

// The grid every page and frame of the wizard lays its controls out in.
inline QGridLayout *grid(QWidget *parent)
{
    auto *g = new QGridLayout(parent);
    g->setContentsMargins(4, 2, 4, 2);
    g->setVerticalSpacing(2);
    return g;
}

} // namespace LetterWizardWidgets

} // namespace kd
