#pragma once

#include "record/Bewerbungsdaten.h"
#include "session/WindowNames.h"
#include "session/ui/AppWindow.h"

#include <functional>
#include <memory>

class QCheckBox;
class QPrinter;
class QFrame;
class QGroupBox;
class QLineEdit;
class QProgressBar;
class QTableView;

namespace kd {

class ApplicationTableStore;
class CostPanels;
class IntervalTimer;

// The table window `Verwaltung` ("Verwaltung Ihrer Bewerbungen"): the table of applications in
// an editable grid, adding, deleting and clearing rows, the HTML report in the browser, the
// follow-up reminder with its settings, and the panel that writes a follow-up letter for a row.
// Loading the window loads the user's table, unloading it writes the table.
class Verwaltung : public AppWindow
{
    Q_OBJECT

public:
    Verwaltung(AppContext &ctx, ApplicationTableStore &store);
    ~Verwaltung() override;

    static QString name() { return WindowNames::Verwaltung; }
    void closing() override;

    // `NachfrageZeile`: the row last clicked in the grid (-1 none).
    int NachfrageZeile() const { return m_nachfrageZeile; }

    // "Druck-Seite einrichten": the program shows the page dialog on a printer that holds the
    // printed list's page; tests change it themselves. False keeps the page.
    using PageSetupDialog = std::function<bool(QPrinter &printer)>;
    void setPageSetupDialog(PageSetupDialog dialog) { m_pageSetupDialog = std::move(dialog); }

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QFrame *buildDefaultPanel();
    QFrame *buildLetterPanel();
    void setUpColumns();
    void activated();

    // The table was refused at its load: says why an edit is not taken, and is true.
    bool refusesEdits() const;
    // The handlers, as the window's controls run them.
    void HinzuCommand();
    void deleteSelectedRows();
    void cmdClear();
    void DruckenCommand();
    void ErinnerungsCommand();
    void reminderDaysEdited(const QString &text);
    void rowClicked(int row);
    void ArbeitgeberCommand();
    void chooseRow(int row);
    // The application whose data the follow-up letter's address boxes show and edit: the
    // chosen row's, or the open one.
    Bewerbungsdaten &letterApplication();
    void showLetterAddress();
    void NachfrageTextausgabe();
    void NachfrageSchliessen();
    void designChosen(int design);
    void textOutputError();
    // `name` as the output window's save question names the text ("den Nachfrage-Brief").
    bool openLetter(const QString &path, const QString &name);

    ApplicationTableStore &m_store;
    QTableView *m_grid = nullptr;
    QFrame *m_defaultPanel = nullptr;
    QFrame *m_letterPanel = nullptr;
    CostPanels *m_costPanels = nullptr;
    QGroupBox *m_rowFrame = nullptr;
    QGroupBox *m_addressFrame = nullptr;
    QGroupBox *m_designFrame = nullptr;
    QLineEdit *m_days = nullptr;
    QCheckBox *m_remind = nullptr;
    QProgressBar *m_progress = nullptr;
    std::unique_ptr<IntervalTimer> m_progressTimer;
    PageSetupDialog m_pageSetupDialog;
    int m_nachfrageZeile = -1;
    // The chosen row's application where it is not the open one (see
    // ApplicationTableStore::applicationOf).
    std::optional<Bewerbungsdaten> m_rowApplication;
    bool m_placed = false;
};

} // namespace kd
