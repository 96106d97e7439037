#include "richtext/ui/Printing.h"

#include <QPrintDialog>
#include <QPrinter>

namespace kd {

bool Printing::choosePrinter(QPrinter &printer, QWidget *parent)
{
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

Prompt Printing::failure(const QString &error)
{
    Prompt prompt;
    prompt.title = QStringLiteral("Fehler beim Drucken");
    prompt.text = QStringLiteral("Bitte Drucker überprüfen!") + (error.isEmpty() ? QString() : u"\r\n\r\n" + error);
    prompt.icon = Prompt::Icon::Exclamation;
    return prompt;
}

bool Printing::print(QPrinter &printer, const Chooser &choose, const Pages &pages, const AskFunction &ask)
{
    if (!choose || !choose(printer))
        return false;
    QString error;
    if (pages(&printer, &error))
        return true;
    if (ask)
        ask(failure(error));
    return false;
}

} // namespace kd
