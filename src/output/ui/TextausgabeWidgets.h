#pragma once

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace kd::TextausgabeWidgets {

// The output window's panels make their keys, labels and options as the window's own: created in the
// window with its look, then placed in the panel's layout.
inline QPushButton *button(QWidget *window, const QString &name, const QString &text)
{
    auto *b = new QPushButton(text, window);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

inline QLabel *label(QWidget *window, const QString &name, const QString &text)
{
    auto *l = new QLabel(text, window);
    l->setObjectName(name);
    l->setWordWrap(true);
    return l;
}

inline QRadioButton *option(QWidget *window, const QString &name, const QString &text)
{
    auto *o = new QRadioButton(text, window);
    o->setObjectName(name);
    return o;
}

} // namespace kd::TextausgabeWidgets
