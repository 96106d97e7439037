// The output window's editor commands: the menu and tool-bar keys, the editor's dialogs
// (font, colour, search, page and printer) and printing.
#include "output/ui/TextausgabeCommands.h"

#include "output/EditorCommandTable.h"
#include "output/TextSave.h"
#include "richtext/PageRenderer.h"
#include "richtext/RichDocument.h"
#include "richtext/ui/Printing.h"
#include "richtext/ui/RichTextEditor.h"
#include "session/AppContext.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QDir>
#include <QFontDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace kd {

namespace {

using EditorCommandTable::Action;

} // namespace

// Parented to the host's window, which therefore deletes it. The base class reads `host.window`
// before the host is moved, and `m_editor` is bound from the moved copy, so `m_host` has to stay
// declared before it. `host.editor` must not be null, as it is dereferenced here.
TextausgabeCommands::TextausgabeCommands(AppContext &ctx, Host host)
    : QObject(host.window)
    , m_ctx(ctx)
    , m_host(std::move(host))
    , m_editor(*m_host.editor)
{
    // The defaults show real dialogs and look up the parent window at the moment of the call.
    m_printerSetup = [this](QPrinter &printer) { return Printing::choosePrinter(printer, m_host.window); };
    m_pageSetupDialog = [this](QPrinter &printer) {
        QPageSetupDialog dialog(&printer, m_host.window);
        return dialog.exec() == QDialog::Accepted;
    };
    m_textQuestion = [this](const QString &title, const QString &label, const QString &preset) {
        bool ok = false;
        const QString text = QInputDialog::getText(m_host.window, title, label, QLineEdit::Normal, preset, &ok);
        // OK with an empty field gives an empty string, Cancel gives no value. Replacing relies on
        // the difference.
        return ok ? std::optional<QString>(text) : std::nullopt;
    };
}

TextausgabeCommands::~TextausgabeCommands() = default;

// Asks the host for the paper version at each call, so a print or a repainted preview shows the
// text as it stands then. A null paper leaves the printing to the editor.
RichTextDone TextausgabeCommands::printText(QPrinter *printer) const
{
    const std::unique_ptr<RichDocument> paper = m_host.paper();
    return paper ? Printing::document(*paper, printer) : m_editor.print(printer);
}

QPrinter &TextausgabeCommands::runPrinter() const
{
    // Kept in the context and not in this object, so a printer or page layout set by one command
    // is still set for the next.
    if (!m_ctx.printer)
        m_ctx.printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    return *m_ctx.printer;
}

void TextausgabeCommands::print()
{
    // The print carries the document's name: the print dialog proposes it for a file, and a
    // PDF printed to takes it as its title.
    QPrinter &printer = runPrinter();
    // The name callback may be unset, whereas `paper` and the window's commands are called without
    // a test and have to be there.
    if (const QString name = m_host.name ? m_host.name() : QString(); !name.isEmpty())
        printer.setDocName(name);
    // Nothing is rendered on this line: the text is fetched in `printText` when the printing code
    // calls the lambda.
    Printing::print(printer, m_printerSetup,
                    [this](QPrinter *printer) { return printText(printer); },
                    m_ctx.asker.function());
}

// Carries out one key by its action. `key.id` counts for plain editor commands alone, and
// `fromMenu` just for the reload.
void TextausgabeCommands::runKey(const EditorCommandTable::Key &key, bool fromMenu)
{
    switch (key.action) {
    case Action::Command:
        m_editor.executeCommand(key.id);
        break;
    case Action::Reload:
        m_host.reload(fromMenu);
        break;
    case Action::Open:
        m_host.open();
        break;
    case Action::Save:
        m_host.save();
        break;
    case Action::SaveAs: {
        const std::unique_ptr<RichDocument> paper = m_host.paper();
        // A cover sheet is saved from its paper copy, any other text straight from the editor.
        TextSave::speichernUnter(m_ctx, paper ? paper->toRtf() : m_editor.rtfText(), m_host.name ? m_host.name() : QString());
        break;
    }
    case Action::SaveAsPdf: {
        const std::unique_ptr<RichDocument> paper = m_host.paper();
        // Document and RTF come from the same source, so the PDF and the text beside it cannot
        // differ in the cover sheet's marks.
        TextSave::speichernAlsPdf(m_ctx, paper ? *paper : m_editor.document(), paper ? paper->toRtf() : m_editor.rtfText(),
                                  m_host.name ? m_host.name() : QString());
        break;
    }
    case Action::Print:
        print();
        break;
    case Action::Indent:
    case Action::Outdent:
        // The comparison gives the direction: true for Indent, false for Outdent.
        m_editor.changeParagraphIndent(key.action == Action::Indent);
        break;
    case Action::Header:
        m_editor.executeCommand(EditorCommand::HeaderFooter);
        m_editor.editHeader();
        break;
    case Action::Footer:
        m_editor.executeCommand(EditorCommand::HeaderFooter);
        m_editor.editFooter();
        break;
    case Action::PageNumberFooter:
        // The footer is entered first so that what follows lands there and not in the body. The
        // pieces are put in from left to right: on page 2 of 5 the line reads "2 (5)".
        m_editor.editFooter();
        m_editor.executeCommand(EditorCommand::AlignCenter);
        m_editor.executeCommand(EditorCommand::PageNumberField);
        m_editor.insertText(QStringLiteral(" ("));
        m_editor.executeCommand(EditorCommand::PageCountField);
        m_editor.insertText(QStringLiteral(")"));
        break;
    case Action::FormattingMarks: {
        m_editor.executeCommand(EditorCommand::FormattingMarks);
        // Read back from the editor after the command, so the host is told the state really
        // reached and keeps no count of its own.
        m_host.marksShown(m_editor.showsFormattingMarks());
        break;
    }
    case Action::WordProcessor:
        m_host.wordProcessor();
        break;
    // Nothing to run for these. They are listed instead of using a default, so that a compiler can
    // warn when a new action has no case.
    case Action::Zoom:
    case Action::Separator:
    case Action::None:
        break;
    }
}

// Asks the user for what a command still lacks and hands the answer to the editor. A cancelled
// dialog leaves the text as it is.
void TextausgabeCommands::dialogRequested(int command)
{
    switch (command) {
    case EditorCommand::TextColor:
    case EditorCommand::TextBackground: {
        const QColor colour = QColorDialog::getColor(Qt::black, m_host.window);
        // An invalid colour is how the dialog reports Cancel.
        if (!colour.isValid())
            return;
        if (command == EditorCommand::TextColor)
            m_editor.setSelectionColor(colour);
        else
            m_editor.setSelectionBackground(colour);
        break;
    }
    case EditorCommand::FontDialog: {
        bool ok = false;
        const RichTextEditor::FontInfo info = m_editor.fontAtCaret();
        // The font is built with whole points, so a size of 10.4 opens the dialog at 10 and 10.6
        // at 11.
        const QFont font = QFontDialog::getFont(&ok, QFont(info.name, qRound(info.pointSize)), m_host.window);
        if (ok) {
            m_editor.setSelectionFont(font.family());
            m_editor.setSelectionPointSize(font.pointSizeF());
        }
        break;
    }
    case EditorCommand::InsertPicture: {
        FileDialogs::Request request;
        request.caption = QStringLiteral("Bild einfügen");
        request.folder = m_ctx.paths().datenOrdner();
        request.filter = QStringLiteral("Bilder (*.png;*.jpg;*.jpeg;*.bmp;*.gif)|*.png;*.jpg;*.jpeg;*.bmp;*.gif");
        const QString path = m_ctx.fileDialogs.openFile(request);
        // A cancelled file dialog gives an empty path, which counts here as a success with 0, so
        // no error message follows.
        const Expected<int, RichTextError> inserted =
            path.isEmpty() ? Expected<int, RichTextError>(0) : m_editor.insertPictureFile(path);
        if (!inserted) {
            const QString error = richTextErrorText(inserted.error());
            Prompt prompt;
            prompt.title = request.caption;
            prompt.text = u"Das Bild \"" + QDir::toNativeSeparators(path) + u"\" konnte nicht eingefügt werden."
                          + (error.isEmpty() ? QString() : u"\r\n\r\n" + error);
            prompt.icon = Prompt::Icon::Exclamation;
            m_ctx.asker.ask(prompt);
        }
        break;
    }
    case EditorCommand::Search:
    case EditorCommand::Replace: {
        // The selection is proposed as the search text. Cancel and an empty entry end the command
        // alike.
        const QString search =
            m_textQuestion(QStringLiteral("Suchen"), QStringLiteral("Suchen nach:"), m_editor.selectedText())
                .value_or(QString());
        if (search.isEmpty())
            return;
        if (command == EditorCommand::Replace) {
            // An empty replacement is passed on, a cancelled one is not. This branch returns
            // before the search below and its message.
            if (const auto replacement =
                    m_textQuestion(QStringLiteral("Ersetzen"), QStringLiteral("Ersetzen durch:"), QString()))
                m_editor.searchReplace(search, *replacement);
            return;
        }
        // From the caret on, so that asking again finds the next occurrence.
        if (!m_editor.findNext(search)) {
            Prompt prompt;
            prompt.title = QStringLiteral("Suchen");
            prompt.text = u"\"" + search + u"\" wurde ab der Cursorposition nicht (mehr) gefunden.";
            prompt.icon = Prompt::Icon::Information;
            m_ctx.asker.ask(prompt);
        }
        break;
    }
    case EditorCommand::PageSetup: {
        QPrinter &printer = runPrinter();
        const PageSetup page = m_editor.document().pageSetup();
        // The shared printer takes the text's layout before the dialog opens, so the dialog starts
        // from the text and not from the last print. After OK the layout is read back from the
        // printer and merged into the earlier page setup.
        printer.setPageLayout(PageRenderer::pageLayout(page));
        if (m_pageSetupDialog(printer))
            m_editor.setPageSetup(PageRenderer::withPageLayout(page, printer.pageLayout()));
        break;
    }
    case EditorCommand::PrinterSetup:
        // The printer chosen here serves the next prints of this run.
        m_printerSetup(runPrinter());
        break;
    case EditorCommand::Print:
        print();
        break;
    case EditorCommand::PrintPreview: {
        QPrintPreviewDialog preview(m_host.window);
        // The signal comes whenever the preview needs its pages, with the preview's own printer
        // and not the one from `runPrinter`.
        connect(&preview, &QPrintPreviewDialog::paintRequested, this,
                [this](QPrinter *printer) { printText(printer); });
        preview.exec();
        break;
    }
    default:
        break;
    }
}

} // namespace kd
