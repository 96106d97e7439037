// The output window's editor commands: the menu and tool-bar keys, the editor's dialogs
// (font, colour, search, page and printer), printing and the caret's report in the boxes.
#include "output/ui/TextausgabeForm.h"

#include "output/CoverSheetDesignFiles.h"
#include "output/EditorCommandTable.h"
#include "output/TextSave.h"
#include "richtext/PageRenderer.h"
#include "richtext/RichDocument.h"
#include "richtext/ui/RichTextEditor.h"
#include "session/AppContext.h"

#include <QColorDialog>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFontDialog>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QToolButton>

namespace kd {

namespace {

using EditorCommandTable::Action;

// The printer of "Druckereinstellung": every output window of this run prints with it. It goes
// with the application object, before the print system it holds is torn down.
QPrinter *g_runPrinter = nullptr;

QPrinter &runPrinter()
{
    if (!g_runPrinter) {
        g_runPrinter = new QPrinter(QPrinter::HighResolution);
        qAddPostRoutine([] {
            delete g_runPrinter;
            g_runPrinter = nullptr;
        });
    }
    return *g_runPrinter;
}

} // namespace

bool TextausgabeForm::printText(QPrinter *printer, QString *error) const
{
    const std::unique_ptr<RichDocument> paper = coverSheetOnPaper();
    if (!paper)
        return m_toc1->print(printer, error);
    // As the editor prints: the renderer places everything on the whole sheet.
    printer->setFullPage(true);
    return PageRenderer(*paper).print(printer, error);
}

void TextausgabeForm::DruckenButtonClick()
{
    QPrinter &printer = runPrinter();
    if (!m_printerSetup || !m_printerSetup(printer))
        return;
    QString error;
    if (!printText(&printer, &error)) {
        Prompt prompt;
        prompt.title = QStringLiteral("Fehler beim Drucken");
        prompt.text = QStringLiteral("Bitte Drucker überprüfen!") + (error.isEmpty() ? QString() : u"\r\n\r\n" + error);
        prompt.icon = Prompt::Icon::Exclamation;
        m_ctx.asker.ask(prompt);
    }
}

void TextausgabeForm::runKey(const EditorCommandTable::Key &key, bool fromMenu)
{
    switch (key.action) {
    case Action::Command:
        TocBefehl(key.id);
        break;
    case Action::Reload:
        reload(fromMenu);
        break;
    case Action::Open:
        TextOeffnenSub();
        break;
    case Action::Save:
        SpeichernButtonClick();
        break;
    case Action::SaveAs:
        TextSave::speichernUnter(m_ctx, m_toc1->rtfText());
        break;
    case Action::SaveAsPdf: {
        const std::unique_ptr<RichDocument> paper = coverSheetOnPaper();
        TextSave::speichernAlsPdf(m_ctx, paper ? *paper : m_toc1->document(), m_toc1->rtfText());
        break;
    }
    case Action::Print:
        DruckenButtonClick();
        break;
    case Action::Indent:
    case Action::Outdent:
        m_toc1->changeParagraphIndent(key.action == Action::Indent);
        break;
    case Action::Header:
        TocBefehl(EditorCommand::HeaderFooter);
        m_toc1->editHeader();
        break;
    case Action::Footer:
        TocBefehl(EditorCommand::HeaderFooter);
        m_toc1->editFooter();
        break;
    case Action::PageNumberFooter:
        m_toc1->editFooter();
        TocBefehl(EditorCommand::AlignCenter);
        TocBefehl(EditorCommand::PageNumberField);
        m_toc1->insertText(QStringLiteral(" ("));
        TocBefehl(EditorCommand::PageCountField);
        m_toc1->insertText(QStringLiteral(")"));
        break;
    case Action::FormattingMarks: {
        TocBefehl(EditorCommand::FormattingMarks);
        if (auto *marks = findChild<QToolButton *>(QStringLiteral("btnSteuerzeichen")))
            marks->setChecked(m_toc1->showsFormattingMarks());
        break;
    }
    case Action::WordProcessor:
        standardtextprogramm(false);
        break;
    case Action::Zoom:
    case Action::Separator:
    case Action::None:
        break;
    }
}

void TextausgabeForm::TocBefehl(int command)
{
    m_toc1->executeCommand(command);
}

void TextausgabeForm::setZoom(int percent)
{
    m_toc1->setZoom(percent);
    m_zoomButton->setText(QString::number(m_toc1->zoom()) + u'%');
}

void TextausgabeForm::onEditorChanged()
{
    OutputState &o = m_ctx.state.app.output;
    if (o.TextAenderungZaehler < 32767)
        ++o.TextAenderungZaehler;
    if (o.TextAenderungZaehler > 5) {
        InfoSchliessenButtonClick();
        setVisibleControl(QStringLiteral("SchreibenFeaturesPicture"), false);
    }
    o.TextGeaendertFlag = -1;
}

void TextausgabeForm::onCaretMoved()
{
    const RichTextEditor::FontInfo font = m_toc1->fontAtCaret();
    const QString family = EditorCommandTable::properCase(font.name);
    const int index = m_fontBox->findText(family, Qt::MatchFixedString);
    if (index >= 0)
        m_fontBox->setCurrentIndex(index);
    const int sizeIndex = m_sizeBox->findText(QString::number(qRound(font.pointSize)));
    if (sizeIndex >= 0)
        m_sizeBox->setCurrentIndex(sizeIndex);
    const QStringList pressed = EditorCommandTable::pressedStyleKeys(font.style);
    for (const char16_t *key : {u"btnFett", u"btnUnterstrichen", u"btnKursiv"}) {
        if (auto *b = findChild<QToolButton *>(QString::fromUtf16(key)))
            b->setChecked(pressed.contains(QString::fromUtf16(key)));
    }
}

void TextausgabeForm::onDialogRequested(int command)
{
    switch (command) {
    case EditorCommand::TextColor:
    case EditorCommand::TextBackground: {
        const QColor colour = QColorDialog::getColor(Qt::black, this);
        if (!colour.isValid())
            return;
        if (command == EditorCommand::TextColor)
            m_toc1->setSelectionColor(colour);
        else
            m_toc1->setSelectionBackground(colour);
        break;
    }
    case EditorCommand::FontDialog: {
        bool ok = false;
        const RichTextEditor::FontInfo info = m_toc1->fontAtCaret();
        const QFont font = QFontDialog::getFont(&ok, QFont(info.name, qRound(info.pointSize)), this);
        if (ok) {
            m_toc1->setSelectionFont(font.family());
            m_toc1->setSelectionPointSize(font.pointSizeF());
        }
        break;
    }
    case EditorCommand::InsertPicture: {
        FileDialogs::Request request;
        request.caption = QStringLiteral("Bild einfügen");
        request.folder = m_ctx.paths().datenOrdner();
        request.filter = QStringLiteral("Bilder (*.png;*.jpg;*.jpeg;*.bmp;*.gif)|*.png;*.jpg;*.jpeg;*.bmp;*.gif");
        const QString path = m_ctx.fileDialogs.openFile(request);
        QString error;
        if (!path.isEmpty() && m_toc1->insertPictureFile(path, &error) < 0) {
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
        const QString search =
            m_textQuestion(QStringLiteral("Suchen"), QStringLiteral("Suchen nach:"), m_toc1->selectedText())
                .value_or(QString());
        if (search.isEmpty())
            return;
        if (command == EditorCommand::Replace) {
            if (const auto replacement =
                    m_textQuestion(QStringLiteral("Ersetzen"), QStringLiteral("Ersetzen durch:"), QString()))
                m_toc1->searchReplace(search, *replacement);
            return;
        }
        // From the caret on, so that asking again finds the next occurrence.
        if (!m_toc1->findNext(search)) {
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
        const PageSetup page = m_toc1->document().pageSetup();
        printer.setPageLayout(PageRenderer::pageLayout(page));
        if (m_pageSetupDialog(printer))
            m_toc1->setPageSetup(PageRenderer::withPageLayout(page, printer.pageLayout()));
        break;
    }
    case EditorCommand::PrinterSetup:
        // The printer chosen here serves the next prints of this run.
        m_printerSetup(runPrinter());
        break;
    case EditorCommand::Print:
        DruckenButtonClick();
        break;
    case EditorCommand::PrintPreview: {
        QPrintPreviewDialog preview(this);
        connect(&preview, &QPrintPreviewDialog::paintRequested, this,
                [this](QPrinter *printer) { printText(printer, nullptr); });
        preview.exec();
        break;
    }
    default:
        break;
    }
}

} // namespace kd
