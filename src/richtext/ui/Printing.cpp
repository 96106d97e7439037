/*
 * Runs a print job in a fixed order, first the choice of printer, then the pages, then a message
 * if they failed, with each step handed in as a function so that callers can exchange it.
 */
#include "richtext/ui/Printing.h"

#include "richtext/PageRenderer.h"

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

RichTextDone Printing::document(const RichDocument &document, QPrinter *printer)
{
    // The renderer places everything on the whole sheet; the document's margins are its own.
    printer->setFullPage(true);
    return PageRenderer(document).print(printer);
}

bool Printing::print(QPrinter &printer, const Chooser &choose, const Pages &pages, const AskFunction &ask,
                     const Failure &told)
{
    // An empty chooser counts as a cancel: nothing is printed and no message appears.
    if (!choose || !choose(printer))
        return false;
    const RichTextDone printed = pages(&printer);
    if (printed)
        return true;
    // The caller gets the same false as for a cancel, so only this message tells the two apart.
    if (ask)
        ask(told(richTextErrorText(printed.error())));
    return false;
}

} // namespace kd
