#pragma once

#include "output/EditorCommandTable.h"
#include "richtext/RichTextError.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>

class QPrinter;
class QWidget;

namespace kd {

struct AppContext;
class RichDocument;
class RichTextEditor;

// The output window's editor commands: what a key of the menu bar or the tool bar does, the
// dialogs the editor asks for (colour, font, picture, search and replace, page, printer,
// preview) and printing. The commands that are the window's own (open, save, reload, the word
// processor) call back into it.
class TextausgabeCommands : public QObject
{
    Q_OBJECT

public:
    struct Host
    {
        QWidget *window = nullptr; // the dialogs' parent
        RichTextEditor *editor = nullptr;
        // The shown cover sheet as it goes on paper; null for other texts, which print as shown.
        std::function<std::unique_ptr<RichDocument>()> paper;
        std::function<void(bool fromMenu)> reload;
        std::function<void()> open;
        std::function<bool()> save;
        std::function<void()> wordProcessor;       // without the hint
        std::function<void(bool shown)> marksShown; // the formatting marks were switched
        std::function<QString()> name;              // the name box: the document's name
    };

    TextausgabeCommands(AppContext &ctx, Host host);
    ~TextausgabeCommands() override;

    void runKey(const EditorCommandTable::Key &key, bool fromMenu);
    void dialogRequested(int command);
    // "Drucken": the shown text on the printer the user chooses.
    void print();

    // How printing chooses its printer: the program shows the print dialog; tests prepare the
    // printer themselves. False cancels the print.
    using PrinterSetup = std::function<bool(QPrinter &printer)>;
    void setPrinterSetup(PrinterSetup setup) { m_printerSetup = std::move(setup); }
    // "Seiteneinrichtung": the program shows the page dialog on a printer that holds the shown
    // text's paper and margins; tests change them themselves. False leaves the text as it is.
    void setPageSetupDialog(PrinterSetup dialog) { m_pageSetupDialog = std::move(dialog); }
    // "Suchen" and "Ersetzen" ask for their texts: the program with an input dialog, tests
    // answer themselves. No answer cancels.
    using TextQuestion =
        std::function<std::optional<QString>(const QString &title, const QString &label, const QString &preset)>;
    void setTextQuestion(TextQuestion question) { m_textQuestion = std::move(question); }

private:
    // Prints the shown text as it goes on paper.
    RichTextDone printText(QPrinter *printer) const;
    // The printer of this run (AppContext::printer), made at its first use.
    QPrinter &runPrinter() const;

    AppContext &m_ctx;
    Host m_host;
    RichTextEditor &m_editor;
    PrinterSetup m_printerSetup;
    PrinterSetup m_pageSetupDialog;
    TextQuestion m_textQuestion;
};

} // namespace kd
