#pragma once

#include <QPrintDialog>
#include <QPrinter>

namespace kd {

// The desktop's print dialog for `printer`, as every print of the program offers it: the
// printers, and printing into a PDF file where there is none. False when the user cancels.
inline bool choosePrinter(QPrinter &printer, QWidget *parent)
{
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace kd
