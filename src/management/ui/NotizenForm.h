#pragma once

#include "record/AtomicFile.h"
#include "richtext/ui/Printing.h"
#include "session/WindowNames.h"
#include "session/WorkLedger.h"
#include "session/ui/AppWindow.h"

#include <functional>

class QComboBox;
class QPrinter;
class QToolButton;

namespace kd {

class RichTextEditor;

// The notes window `NotizenForm` "Ihre Notizen": the user's own notes on the current
// application in the engine's editor, with a small formatting bar and printing. The notes live
// in `NotizenText` and in the notes file of the current data file; closing the window saves them.
class NotizenForm : public AppWindow, public WorkHolder
{
    Q_OBJECT

public:
    explicit NotizenForm(AppContext &ctx);
    ~NotizenForm() override;

    static QString name() { return WindowNames::NotizenForm; }

    void closing() override;
    // The program ends: notes that cannot be written are not dropped without the user's word
    // (try again, another place, end without them).
    bool mayClose() override;

    // The notes typed as work of the ledger: taken into `NotizenText` for the autosave and the
    // save, written to their file before a path ends them, read again after a restore.
    QString workName() const override { return QStringLiteral("die Notizen zu dieser Bewerbung"); }
    void commitPending() override;
    // The notes typed go with the application's notes into the autosave.
    [[nodiscard]] FileWritten writeAutosave(AutosaveSet &set) override;
    bool isModified() const override { return m_typed; }
    bool settle(const QString &title) override;
    QStringList shownFiles() const override;
    void reload() override;

    // How printing chooses its printer: the program shows the print dialog; tests prepare the
    // printer themselves. False cancels the print.
    void setPrinterSetup(Printing::Chooser setup) { m_printerSetup = std::move(setup); }

protected:
    // The notes open at their beginning, with the editor taking the keys.
    void showEvent(QShowEvent *event) override;
    // Coming back to the window, the keys go to the editor again.
    void changeEvent(QEvent *event) override;
    // Notes that cannot be written keep the window open, so that nothing typed is lost and notes
    // refused as too long can be shortened.
    bool closeRequested() override;

private:
    void buildUi();
    void loadNotes();
    void applyToggles();
    void showSelectionState();
    void chooseColour(const QString &key);
    void btnNewClick();
    void xpButton1Click();
    // Writes the notes to their file, where they have one; the file's error where not.
    FileWritten writeNotes();
    // The editor's notes, which are the application's while it is the one the window opened with.
    QString takeNotes();
    // The application the window opened with has a data file of its own.
    bool hasOwnFile() const;
    // writeNotes, telling the user where the notes could not be written.
    bool saveNotes();

    RichTextEditor *m_editor = nullptr;
    QComboBox *m_sizes = nullptr;
    QToolButton *m_bold = nullptr;
    QToolButton *m_italic = nullptr;
    QToolButton *m_underline = nullptr;
    QToolButton *m_colour = nullptr;
    Printing::Chooser m_printerSetup;
    QString m_dataFile; // the data file whose notes the window shows
    bool m_loading = false;
    bool m_shown = false;
    bool m_saved = false;
    bool m_unreadable = false; // the notes file could not be read: it is neither shown nor written
    bool m_typed = false;      // typed since the notes were read or written
    WorkLedger::Membership m_work;
};

} // namespace kd
