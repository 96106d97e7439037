#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <functional>

namespace kd::OnlinePage {

// What the online application window's pages share: named widgets with the window's look (as
// AppWindow gives its own), and the window's message with its caption.
using Message = std::function<void(const QString &text)>;

inline QLabel *label(QWidget *parent, const QString &name, const QString &text)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setWordWrap(true);
    return l;
}

inline QPushButton *button(QWidget *parent, const QString &name, const QString &text)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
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

// The hidden button of the data pages that leads back to the sending page once the data are in:
// `back` goes there, then the button hides again.
inline QPushButton *backToSending(QWidget *page, const QString &name, const std::function<void()> &back)
{
    QPushButton *b = button(page, name, QStringLiteral("Nach Eingabe der Daten  --> zurück zum Versand-Formular"));
    b->hide();
    QObject::connect(b, &QPushButton::clicked, page, [b, back] {
        back();
        b->hide();
    });
    return b;
}

} // namespace kd::OnlinePage
