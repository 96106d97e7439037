#pragma once

#include "output/ui/TextausgabeCommands.h"
#include "session/DocumentOutput.h"
#include "session/EditorCommandTarget.h"
#include "session/WindowNames.h"
#include "session/WorkLedger.h"
#include "session/ui/AppWindow.h"

#include <memory>

class QLabel;
class QMenu;

namespace kd {

class OutputDesign;
class RichDocument;
class RichTextEditor;
class TextausgabeBars;
class TextausgabeBottomPanel;
class TextausgabeChoicePanel;
class TextausgabeDesignPanel;
class TextausgabeRuns;

// The output window `TextausgabeForm`: shows the document that a generator handed over, or a
// text saved before, in the page-view editor `Toc1`; edits it through the menu bar, the
// formatting toolbar and the font boxes; saves it as RTF (with its design side file) and PDF,
// prints it and hands it to the desktop's word processor. It has no title bar: it is dragged by
// its title labels. Every way of closing it goes through its save question.
// Its parts are classes of their own: the bars (TextausgabeBars), the editor commands and
// dialogs (TextausgabeCommands), the design panel (TextausgabeDesignPanel, with OutputDesign),
// the choice (TextausgabeChoicePanel) and the bottom row (TextausgabeBottomPanel). The window
// keeps its load, the hand-over of a document, saving, the generator runs and closing.
class TextausgabeForm : public AppWindow, public DocumentOutputWindow, public EditorCommandTarget, public WorkHolder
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
    // A text brought back from the autosave is shown as it was kept, under its document's title:
    // the window's first activation makes no text of its own over it.
    void keepShownText();
    void setProgress(int value) override;

    void TocBefehl(int command) override;

    // The shown text with the user's edits as work of the ledger: asked about by the save
    // question, kept beside the autosave as the text it is.
    QString workName() const override { return QStringLiteral("der Text in der Textausgabe"); }
    bool isModified() const override;
    bool settle(const QString &title) override;
    void discard() override;
    [[nodiscard]] FileWritten writeAutosave(AutosaveSet &set) override;

    RichTextEditor *editor() const { return m_toc1; }
    OutputDesign *design() const { return m_design.get(); }

    // The print, page and text dialogs: the program shows Qt's; tests answer themselves.
    using PrinterSetup = TextausgabeCommands::PrinterSetup;
    using TextQuestion = TextausgabeCommands::TextQuestion;
    void setPrinterSetup(PrinterSetup setup) { m_commands->setPrinterSetup(std::move(setup)); }
    void setPageSetupDialog(PrinterSetup dialog) { m_commands->setPageSetupDialog(std::move(dialog)); }
    void setTextQuestion(TextQuestion question) { m_commands->setTextQuestion(std::move(question)); }

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildUi();
    void place();
    void activate();
    void handOver(int kind);
    void selectSeparationOption(int kind);
    int shownKind() const;
    // The shown cover sheet as it goes to the recipient (saved text, PDF, print): without the
    // photo's marker and placeholder, which only mark its place on screen; null for other texts.
    std::unique_ptr<RichDocument> coverSheetOnPaper() const;
    bool loadText(const QString &path);
    void showLoadFailure(const QString &path, const QString &error);

    // Handlers.
    void OKClick();
    void Command2Click();
    void Command3Click();
    void UebernehmenButtonClick();
    void InfoSchliessenButtonClick();
    void AbbrechenClick();
    bool SpeichernButtonClick();
    void TextOeffnenSub();
    void RechtschreibungCommandClick();
    void reload(bool fromMenu);
    // Before an option generates the shown text again: a text with hand edits, or a kept one,
    // only after the reload question.
    bool mayRegenerate();
    void standardtextprogramm(bool withHint);
    void onEditorChanged();
    void onCaretMoved();
    void setZoom(int percent);

    RichTextEditor *m_toc1 = nullptr;
    QLabel *m_caption = nullptr;
    TextausgabeRuns *m_runs = nullptr;
    TextausgabeBars *m_bars = nullptr;
    TextausgabeCommands *m_commands = nullptr;
    TextausgabeChoicePanel *m_choice = nullptr;
    TextausgabeBottomPanel *m_bottom = nullptr;
    TextausgabeDesignPanel *m_designPanel = nullptr;
    QMenu *m_popupMenu = nullptr;
    bool m_placed = false;
    // A saved text is shown as it was kept (with the user's edits), not as generated.
    bool m_keptText = false;
    std::unique_ptr<OutputDesign> m_design;
    WorkLedger::Membership m_work;
};

} // namespace kd
