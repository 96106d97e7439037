#pragma once

#include "session/ui/WidgetControls.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace kd::NamedWidgets {

// The controls every window makes the same way: named, so the program and its procedures find them
// by name, and with the program's look. A panel passes its window (or page) as the parent.
inline QPushButton *button(QWidget *parent, const QString &name, const QString &text)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

inline QLabel *label(QWidget *parent, const QString &name, const QString &text)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setWordWrap(true);
    return l;
}

inline QRadioButton *option(QWidget *parent, const QString &name, const QString &text)
{
    auto *o = new QRadioButton(text, parent);
    o->setObjectName(name);
    return o;
}

inline QLineEdit *lineBox(QWidget *parent, const QString &name)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    return edit;
}

// A control that shows and hides keeps its room in its layout: the controls beside it stay
// where the user's next click expects them.
inline void keepPlaceWhenHidden(QWidget *w)
{
    QSizePolicy policy = w->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    w->setSizePolicy(policy);
}

// A control's text or an option's check set by the window that holds the control, as the
// named-control access sets them: the text reads back as written, an option clears also in its group.
inline void setText(QObject *control, const QString &text)
{
    WidgetControls::setText(control, text);
}

inline void setChecked(QAbstractButton *option, bool on)
{
    WidgetControls::setOptionChecked(option, on);
}

} // namespace kd::NamedWidgets
