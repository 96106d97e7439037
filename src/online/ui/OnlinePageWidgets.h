#pragma once

#include "session/ui/NamedWidgets.h"

#include <functional>

namespace kd::OnlinePage {

// What the online application window's pages share: the named widgets, and the window's message with its caption.
using Message = std::function<void(const QString &text)>;

using NamedWidgets::button;
using NamedWidgets::label;
using NamedWidgets::lineBox;
using NamedWidgets::option;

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
