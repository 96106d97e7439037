#pragma once

#include "output/EditorCommandTable.h"
#include "session/DocumentOutput.h"
#include "session/EditorCommandTarget.h"
#include "session/IntervalTimer.h"
#include "session/WindowNames.h"
#include "session/ui/AppWindow.h"

#include <functional>
#include <memory>
#include <optional>

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPrinter;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QToolBar;
class QToolButton;

namespace kd {

class CoverSheetDesigns;
class OutputDesign;
class RichDocument;
class RichTextEditor;
class TranslationPrefetch;

// The output window `TextausgabeForm`: shows the document that a generator handed over, or a
// text saved before, in the page-view editor `Toc1`; edits it through the menu bar, the
// formatting toolbar and the font boxes; saves it as RTF (with its design side file) and PDF,
// prints it and hands it to the desktop's word processor. It has no title bar: it is dragged by
// its title labels. Every way of closing it goes through its save question.
class TextausgabeForm : public AppWindow, public DocumentOutputWindow, public EditorCommandTarget
{
    Q_OBJECT

public:
    explicit TextausgabeForm(AppContext &ctx);
    ~TextausgabeForm() override;

    static QString name() { return WindowNames::TextausgabeForm; }

    // Shows the window; its first activation since the load runs the hand-over.
    void showWindow() override;
    void closing() override;
    // The save question: true when the window may close.
    bool mayClose() override;

    void loadDocument(const QString &rtfPath, const QString &proposedName, const QString &proposedFolder) override;
    void setSaveName(const QString &name, const QString &folder) override;
    void showOutput() override { showWindow(); }
    void setProgress(int value) override;

    void TocBefehl(int command) override;

    RichTextEditor *editor() const { return m_toc1; }
    OutputDesign *design() const { return m_design.get(); }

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

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildUi();
    QWidget *buildMenuBar();
    // The desktop's standard key of a menu entry `key` that has one.
    void giveStandardKey(QAction *action, const QString &key);
    QWidget *buildToolBars();
    QWidget *buildDesignPanel();
    QWidget *buildChoicePanel();
    QWidget *buildBottomPanel();
    void place();
    void activate();
    void handOver(int kind);
    void selectSeparationOption(int kind);
    void selectColourOption(int scheme);
    int selectedSeparation() const;
    int shownKind() const;
    // The shown cover sheet as it goes on paper (print, PDF): without the photo's placeholder,
    // which only marks its place on screen; null for other texts.
    std::unique_ptr<RichDocument> coverSheetOnPaper() const;
    // Prints the shown text as it goes on paper.
    bool printText(QPrinter *printer, QString *error) const;
    bool loadText(const QString &path);
    void showLoadFailure(const QString &path, const QString &error);

    // Handlers.
    void OKClick();
    // The final runs of the current documents, with every translation at hand.
    void runGenerators();
    void translationFinished();
    void Command2Click();
    void Command3Click();
    void UebernehmenButtonClick();
    void InfoSchliessenButtonClick();
    void AbbrechenClick();
    bool SpeichernButtonClick();
    void DruckenButtonClick();
    void TextOeffnenSub();
    void RechtschreibungCommandClick();
    void runKey(const EditorCommandTable::Key &key, bool fromMenu);
    void reload(bool fromMenu);
    void standardtextprogramm(bool withHint);
    void onEditorChanged();
    void onCaretMoved();
    void onDialogRequested(int command);
    void setZoom(int percent);
    void startProgress();

    RichTextEditor *m_toc1 = nullptr;
    QLabel *m_caption = nullptr;
    QLineEdit *m_nameBox = nullptr;
    QLineEdit *m_folderBox = nullptr;
    QCheckBox *m_pdfCheck = nullptr;
    QProgressBar *m_progressBar = nullptr;
    QProgressBar *m_progressBar1 = nullptr;
    QPushButton *m_cancelTranslation = nullptr;
    // Fetches an English document's translations before its final run; owned by the window, so
    // closing the window ends the wait.
    TranslationPrefetch *m_prefetch = nullptr;
    bool m_superseded = false;
    QFrame *m_choicePanel = nullptr;
    QFrame *m_designPanel = nullptr;
    QWidget *m_designScroll = nullptr; // the design panel's scroll area
    QPushButton *m_command2 = nullptr;
    QPushButton *m_command3 = nullptr;
    QComboBox *m_fontBox = nullptr;
    QComboBox *m_sizeBox = nullptr;
    QToolButton *m_zoomButton = nullptr;
    QMenu *m_popupMenu = nullptr;
    QRadioButton *m_optionMitSchattierung = nullptr;
    QRadioButton *m_optionMitLinien = nullptr;
    QRadioButton *m_optionOhneLinien = nullptr;
    std::unique_ptr<IntervalTimer> m_progressTimer;
    PrinterSetup m_printerSetup;
    PrinterSetup m_pageSetupDialog;
    TextQuestion m_textQuestion;
    bool m_dragging = false;
    QPoint m_dragStart;
    bool m_placed = false;
    std::unique_ptr<OutputDesign> m_design;
    CoverSheetDesigns *m_coverSheet = nullptr; // designs, miniature, photo and signature
};

} // namespace kd
