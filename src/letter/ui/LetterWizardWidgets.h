#pragma once

#include "letter/LetterWizardAnswers.h"
#include "session/ui/Twips.h"

#include <QGridLayout>
#include <QKeyEvent>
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

// What a key press does to a box's text, for the counts of first answers.
inline LetterWizardAnswers::Key keyKind(const QKeyEvent *event)
{
    if (event->key() == Qt::Key_Backspace)
        return LetterWizardAnswers::Key::Backspace;
    const QString text = event->text();
    if (!text.isEmpty() && text.at(0).isPrint())
        return LetterWizardAnswers::Key::Character;
    return LetterWizardAnswers::Key::Other;
}

} // namespace LetterWizardWidgets

} // namespace kd
