#pragma once

#include <QFrame>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;

namespace kd {

class ApplicationTableStore;
struct AppContext;

// The cost panels of the table window `KostenerstattungPicture`: the tax-office cost list
// (information, cost rates, tax data, the travel prompt) and the job agency's list of
// applications (information, output choice, missing names). Both lists are written from the
// table and opened in the output window.
class CostPanels : public QFrame
{
    Q_OBJECT

public:
    struct Hooks
    {
        std::function<void(bool shown)> showDefaultPanel; // the table window's own buttons
        std::function<void()> closeWindow;
        std::function<void()> textOutputError;
        std::function<bool(const QString &path)> openList;
    };

    CostPanels(AppContext &ctx, ApplicationTableStore &store, QTableView *grid, Hooks hooks, QWidget *parent);

    // The entries from the table window's buttons.
    void FinanzamtCommand();
    void ArbeitsamtDatenbankCommand();

private:
    QWidget *buildChoice();
    QWidget *buildFinanzamt();
    QWidget *buildGrunddaten();
    QWidget *buildSteuerdaten();
    QWidget *buildFahrtkosten();
    QWidget *buildArbeitsamt();
    QWidget *buildArbeitsamtAusgabe();

    QLabel *addLabel(QWidget *parent, const QString &name, const QString &text);
    QPushButton *addButton(QWidget *parent, const QString &name, const QString &text);
    QLineEdit *addBox(QWidget *parent, const QString &name, const QString &text);
    void showPanels(const QList<QWidget *> &shown);
    void closePanels(bool closeWindowOnCall);
    void message(const QString &text);

    void GrunddatenKostenCommand();
    void Command2Click();
    void AusgabekostenlisteFinanzamtCommand();
    void AusgabekostenlisteFinanzamtCommandSub();
    void Command5Click();
    void AbbrechenFahrtkostenCommand();
    void AusgabekostenlisteArbeitsamtCommandSub();
    bool KostenlisteOeffnen(const QString &listPath);

    AppContext &m_ctx;
    ApplicationTableStore &m_store;
    QTableView *m_grid;
    Hooks m_hooks;

    QWidget *m_choice = nullptr;       // `Frame2`
    QWidget *m_finanzamt = nullptr;    // `FinanzamtPicture`
    QWidget *m_grunddaten = nullptr;   // `KostengrunddatenPicture`
    QWidget *m_steuerdaten = nullptr;  // `KostenFinanzamtPicture`
    QWidget *m_fahrtkosten = nullptr;  // `FahrtkostenPicture`
    QWidget *m_arbeitsamt = nullptr;   // `ArbeitsamtPicture`
    QWidget *m_ausgabe = nullptr;      // `ArbeitsamtAusgabePicture`
    QWidget *m_nameFrame = nullptr;    // `NameFrame`
    QLabel *m_hinweis = nullptr;       // `HinweisLabel`

    QRadioButton *m_summaryOption = nullptr;
    QComboBox *m_year = nullptr;
    QLineEdit *m_finanzamtBox = nullptr;
    QLineEdit *m_steuernummerBox = nullptr;
    QLabel *m_fahrtFirma = nullptr;
    QRadioButton *m_pkw = nullptr;
    QRadioButton *m_pauschale = nullptr;
    QLineEdit *m_fahrtBox = nullptr;
    QLabel *m_fahrtEinheit = nullptr;
    int m_fahrtRow = -1;
};

} // namespace kd
