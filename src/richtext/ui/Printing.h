#pragma once

#include "record/Prompt.h"
#include "richtext/RichTextError.h"

#include <QString>

#include <functional>

class QPrinter;
class QWidget;

namespace kd {

class RichDocument;

// Printing as every window of the program offers it: the desktop's print dialog (its printers,
// and a PDF file where there is none), the pages on the chosen printer, and a failure told to
// the user in German with its reason. The windows differ only in what they print.
namespace Printing {

// Chooses the printer, as the print dialog does; false when the user cancels. Tests put their own.
using Chooser = std::function<bool(QPrinter &printer)>;
// Puts the pages on `printer`, or says why not.
using Pages = std::function<RichTextDone(QPrinter *printer)>;

// The desktop's print dialog for `printer` over `parent`; false when the user cancels.
bool choosePrinter(QPrinter &printer, QWidget *parent);

// The message of a print that failed, with its reason where there is one.
Prompt failure(const QString &error);
// The message a window gives for a print that failed, from its reason (empty where there is none).
using Failure = std::function<Prompt(const QString &error)>;

// The pages of a rich document on `printer`, as `Pages` puts them.
RichTextDone document(const RichDocument &document, QPrinter *printer);

// Lets `choose` pick the printer, then prints `pages` on it; a failure is put to the user
// through `ask`, in the words of `told`. True when the pages were printed; false when cancelled
// or failed.
bool print(QPrinter &printer, const Chooser &choose, const Pages &pages, const AskFunction &ask,
           const Failure &told = failure);

} // namespace Printing

} // namespace kd
