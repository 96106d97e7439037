/*
 * Builds a small always-on-top guide window with numbered steps for turning a file into a PDF and,
 * where the settings allow it, links to further PDF programs. The constructor creates both panels,
 * and after that the window works only through its buttons. The conversion button runs one pass in
 * Command1Click: choose a source, check its type, choose a target, convert, open the result, then
 * show the window again. A link click reads its address from the settings and hands it to the
 * desktop. Both moves place the guide against the main window's frame and are skipped when that
 * window is not found.
 */
#include "output/ui/PdfForm.h"

#include "output/AttachmentPdf.h"
#include "session/AppContext.h"
#include "session/UnloadLists.h"
#include "session/ui/Twips.h"

#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kd {

namespace {

// The links' colours: dark blue, blue while the pointer is over them.
const QString LinkStyle = QStringLiteral("QPushButton { color: #000080; text-align: left; border: none; }"
                                         "QPushButton:hover { color: #0000ff; }");

} // namespace

PdfForm::PdfForm(AppContext &ctx)
    : AppWindow(ctx, name(), QStringLiteral("PDF-Konvertierung"))
{
    // Because the window stays above the others, it has to get out of the way itself:
    // Command1Click hides it before the file dialogs, and openLink moves it into a corner.
    setWindowFlag(Qt::WindowStaysOnTopHint);
    buildUi();
    // Centred on the main window's area right of its panel, 500 twips left and 400 down.
    placeWhenShown(500, 400);
    ctx.windows.unload(UnloadLists::pdfFormLaden());
}

void PdfForm::buildUi()
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(buildStepPanel());
    layout->addWidget(buildLinkPanel());
    QPushButton *close = button(QStringLiteral("AbbrechenButton"), QStringLiteral("PDF beenden"));
    connect(close, &QPushButton::clicked, this, [this] { requestUnload(); });
    layout->addWidget(close, 0, Qt::AlignRight);
}

QFrame *PdfForm::buildStepPanel()
{
    m_stepPanel = new QFrame(this);
    m_stepPanel->setObjectName(QStringLiteral("Picture2"));
    auto *layout = new QGridLayout(m_stepPanel);
    // Adds a label as a new row across both columns. A fresh QGridLayout already counts one row,
    // so Label10 lands in row 1, the Label11 line in row 2 and Label12 in row 3. The order of the
    // calls is therefore the order of the steps on screen.
    const auto add = [this, layout](const QString &name, const QString &text) {
        QLabel *l = label(name, text);
        l->setParent(m_stepPanel);
        layout->addWidget(l, layout->rowCount(), 0, 1, 2);
        return l;
    };
    add(QStringLiteral("Label10"), QStringLiteral("Zur PDF-Erstellung gehen Sie bitte folgendermaßen vor:"));
    m_label11 = label(QStringLiteral("Label11"), QStringLiteral("1) Die zu konvertierende Datei laden:"));
    m_label11->setParent(m_stepPanel);
    m_command1 = button(QStringLiteral("Command1"), QStringLiteral(">>> Hier klicken <<<"));
    m_command1->setParent(m_stepPanel);
    connect(m_command1, &QPushButton::clicked, this, [this] { Command1Click(); });
    // Read once and used for both widgets: after the first addWidget the row count has grown, so
    // asking again would put the button one row below its label.
    const int row = layout->rowCount();
    layout->addWidget(m_label11, row, 0);
    layout->addWidget(m_command1, row, 1);
    add(QStringLiteral("Label12"), QStringLiteral("   (RTF-Texte und Bilder: JPG, PNG, BMP)"));
    add(QStringLiteral("Label15"), QStringLiteral("2) PDF-Namen vergeben"));
    add(QStringLiteral("Label16"), QStringLiteral("3) PDF-Datei im Verzeichnis 'Dokumente/Karvolindexamora' speichern!"));
    add(QStringLiteral("Label13"), QStringLiteral("4) Das Programm erstellt die PDF-Datei selbst und zeigt sie an"));
    add(QStringLiteral("Label21"), QStringLiteral("5) Fertig --> PDF-Datei schließen"));
    add(QStringLiteral("Label14"), QStringLiteral("Ihre Bewerbungstexte speichern Sie in der Textausgabe als PDF: "
                                                  "\"auch PDF erstellen\" ankreuzen und \"Text speichern\" drücken."));
    return m_stepPanel;
}

QFrame *PdfForm::buildLinkPanel()
{
    m_linkPanel = new QFrame(this);
    m_linkPanel->setObjectName(QStringLiteral("Picture1"));
    m_linkPanel->setFrameShape(QFrame::StyledPanel);
    auto *layout = new QVBoxLayout(m_linkPanel);
    const auto add = [this, layout](QWidget *w) {
        w->setParent(m_linkPanel);
        layout->addWidget(w);
    };
    QLabel *heading = label(QStringLiteral("Label9"), QStringLiteral("Weitere PDF-Programme"));
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    add(heading);
    add(label(QStringLiteral("Label1"), QStringLiteral("Für weitere PDF-Funktionen können Sie folgende Programme "
                                                       "downloaden und in dieser Reihenfolge installieren:")));
    const InstallationSettings &settings = m_ctx.platform.settings;
    // Read once while the window is built. A setting changed later does not alter the links of a
    // window that is already open, although openLink reads the address itself at the click.
    const bool ghostscript = settings.isEnabled(InstallationSettings::Key::GhostscriptDownloadAdresse);
    const bool freePdf = settings.isEnabled(InstallationSettings::Key::FreePdfDownloadAdresse);
    const struct
    {
        const char16_t *link;
        const char16_t *caption;
        const char16_t *note;
        bool shown;
        bool ghostscript;
    } links[] = {{u"Label2", u"1) Ghost-Script", u"Label17", ghostscript, true},
                 {u"Label3", u"2) FreePDF", u"Label18", freePdf, false}};
    // Both rows are always created and the disabled ones hidden, so their widgets exist under
    // their object names in either case.
    for (const auto &entry : links) {
        QPushButton *link = linkButton(QString::fromUtf16(entry.link), QString::fromUtf16(entry.caption));
        link->setStyleSheet(LinkStyle);
        // Copied into a local for the lambda, because the links array is gone when this method
        // returns and a reference to the entry would dangle by the time of the click.
        const bool isGhostscript = entry.ghostscript;
        connect(link, &QPushButton::clicked, this, [this, isGhostscript] { openLink(isGhostscript); });
        QLabel *note = label(QString::fromUtf16(entry.note), QStringLiteral(" (downloaden oder besser direkt ausführen)"));
        auto *row = new QHBoxLayout;
        link->setParent(m_linkPanel);
        note->setParent(m_linkPanel);
        row->addWidget(link);
        row->addWidget(note, 1);
        layout->addLayout(row);
        link->setVisible(entry.shown);
        note->setVisible(entry.shown);
    }
    add(label(QStringLiteral("Label4"), QStringLiteral("Die genannten Programme sind Freeware und kostenlos!")));
    add(label(QStringLiteral("Label5"), QStringLiteral("Nach der Installation können Sie:")));
    add(label(QStringLiteral("Label7"), QStringLiteral("- Mehrere PDFs zu einer PDF-Datei zusammenführen")));
    // One enabled link is enough to show the panel with its heading and general notes; with
    // neither, all of it disappears.
    m_linkPanel->setVisible(ghostscript || freePdf);
    return m_linkPanel;
}

void PdfForm::showWindow()
{
    AppWindow::showWindow();
    // Showing a window that is already visible need not bring it forward, so it is raised
    // afterwards.
    raise();
}

// Places the window from the lower left corner of the main window's frame, with both distances in
// twips. With the frame's bottom at 899, a window 300 pixels high and a distance of 0, the top
// edge comes to 899 - 300 = 599. Without a main window the position stays as it is.
void PdfForm::moveToMainWindow(int leftTwips, int topTwipsFromBottom)
{
    auto *main = dynamic_cast<QWidget *>(m_ctx.windows.find(WindowNames::Vantor));
    if (!main)
        return;
    const QRect area = main->frameGeometry();
    move(area.left() + Twips::toPixels(leftTwips), area.bottom() - height() - Twips::toPixels(topTwipsFromBottom));
}

void PdfForm::openLink(bool ghostscript)
{
    const QUrl address = m_ctx.platform.settings.webAddress(
        ghostscript ? InstallationSettings::Key::GhostscriptDownloadAdresse : InstallationSettings::Key::FreePdfDownloadAdresse);
    // Tested before the move, so that a link without an address leaves the window where it is.
    if (address.isEmpty())
        return;
    moveToMainWindow(0, 0);
    // A desktop that cannot open the page changes nothing here.
    (void)m_ctx.platform.desktop->openWebAddress(address.toString());
}

void PdfForm::Command1Click()
{
    // From here on no path returns early: cancelling, an unsupported file, a failed conversion and
    // success all run down to the show() at the end. An early return added in between would leave
    // the guide hidden.
    hide();
    FileDialogs::Request request;
    request.caption = QStringLiteral("Datei für die PDF-Erstellung laden");
    request.folder = m_ctx.paths().datenOrdner();
    request.filter = QStringLiteral("Textdateien und Bilder (*.rtf;*.jpg;*.png;*.bmp)|*.rtf;*.jpg;*.jpeg;*.png;*.bmp|"
                                    "alle (*.*)|*.*");
    const QString source = m_ctx.fileDialogs.openFile(request);
    if (!source.isEmpty()) {
        // The filter also offers all files, so the choice can be of a type the converter does not
        // take. It is refused before a target name is asked for.
        if (!AttachmentPdf::canConvert(source)) {
            message(QStringLiteral("Diese Datei kann nicht als PDF erstellt werden.\r\nUmwandeln lassen sich RTF-Texte "
                                   "und Bilder (JPG, PNG, BMP)."),
                    Prompt::Icon::Exclamation);
        } else {
            FileDialogs::Request save;
            save.caption = QStringLiteral("PDF-Datei speichern");
            save.folder = m_ctx.paths().datenOrdner();
            // completeBaseName cuts off only the last suffix: "Zeugnis.2.rtf" suggests
            // "Zeugnis.2.pdf".
            save.fileName = QFileInfo(source).completeBaseName() + QStringLiteral(".pdf");
            save.filter = QStringLiteral("PDF-Dateien (*.pdf)|*.pdf");
            const QString pdf = m_ctx.fileDialogs.saveFileWithExtension(save);
            if (pdf.isEmpty()) {
                // cancelled: nothing written, the step stays open
            } else if (const Expected<void, AttachmentPdf::Error> made = AttachmentPdf::convert(source, pdf); !made) {
                message(QStringLiteral("Die PDF-Datei konnte nicht erstellt werden.\r\n") + AttachmentPdf::errorText(made.error()),
                        Prompt::Icon::Exclamation);
            } else {
                // Only a successful conversion marks step 1 as done. Nothing in this class enables
                // the button again, so after a cancel or an error the user can retry, but after a
                // success only in a newly created window.
                m_command1->setEnabled(false);
                m_label11->setStyleSheet(QStringLiteral("color: #808080;"));
                (void)m_ctx.platform.desktop->openDocument(pdf);
            }
        }
    }
    // At the main window's lower right.
    if (auto *main = dynamic_cast<QWidget *>(m_ctx.windows.find(WindowNames::Vantor))) {
        const QRect area = main->frameGeometry();
        move(area.right() - width() - Twips::toPixels(20), area.bottom() - height() - Twips::toPixels(20));
    }
    // Plain show() instead of showWindow(), since the window was only hidden and has just been
    // given its position.
    show();
}

} // namespace kd
