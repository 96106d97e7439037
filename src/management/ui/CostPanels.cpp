/*
 * Leads the user through two outputs, the cost statement for the tax office and the list of
 * applications for the job agency, with one panel visible at a time. The constructor builds the
 * seven panels; button handlers switch between them with showPanels and leave with closePanels.
 * What is typed goes into the store's settings or the record of the program state, and the output
 * methods collect it from there. The tax path asks for missing travel data row by row before it
 * writes. Both paths end in KostenlisteOeffnen, which opens a copy of the written file.
 */
#include "management/ui/CostPanels.h"

#include "management/ApplicationTableStore.h"
#include "management/CostAmount.h"
#include "management/JobAgencyList.h"
#include "management/TaxCostList.h"
#include "richtext/FontTextMeasurer.h"
#include "session/AppContext.h"

#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

namespace kd {

// The button handlers use the store and the grid long after construction. The grid is used without
// a null check, so it must be given and must outlive this frame.
CostPanels::CostPanels(AppContext &ctx, ApplicationTableStore &store, QTableView *grid, Hooks hooks, QWidget *parent)
    : QFrame(parent)
    , m_ctx(ctx)
    , m_store(store)
    , m_grid(grid)
    , m_hooks(std::move(hooks))
{
    setObjectName(QStringLiteral("KostenerstattungPicture"));
    auto *layout = new QVBoxLayout(this);
    m_hinweis = addLabel(this, QStringLiteral("HinweisLabel"),
                         QStringLiteral("Der KARVOLIN-DEXAMORA erstellt aus den bisherigen Bewerbungen automatisch eine "
                                        "Liste der Kosten!"));
    layout->addWidget(m_hinweis);
    // The build methods run in the order of the list, which is also the order in the layout. Each
    // one sets its panel member as well, and showPanels goes through those seven members, so they
    // must all be built before its first call.
    for (QWidget *panel : {buildChoice(), buildFinanzamt(), buildGrunddaten(), buildSteuerdaten(), buildFahrtkosten(),
                           buildArbeitsamt(), buildArbeitsamtAusgabe()})
        layout->addWidget(panel);
    // Only the frame as a whole is hidden. The panels inside are not hidden one by one here; the
    // first showPanels sorts out which of them appears.
    hide();
}

QLabel *CostPanels::addLabel(QWidget *parent, const QString &name, const QString &text)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setWordWrap(true);
    return l;
}

QPushButton *CostPanels::addButton(QWidget *parent, const QString &name, const QString &text)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(name);
    // Inside a QDialog a push button is auto-default unless told otherwise, and Enter in one of
    // the boxes would then press a button.
    b->setAutoDefault(false);
    return b;
}

// The object name does real work: some handlers find their box again by it through findChild. A
// name changed here but not there gives a null pointer, and the focus is quietly not set.
QLineEdit *CostPanels::addBox(QWidget *parent, const QString &name, const QString &text)
{
    auto *box = new QLineEdit(text, parent);
    box->setObjectName(name);
    return box;
}

// Exactly the panels in the list become visible and the others are hidden, so callers never hide
// the previous panel themselves. The general hint belongs to the choice panel and comes and goes
// with it. Showing the frame and switching off the window's default panel go together; closePanels
// undoes both.
void CostPanels::showPanels(const QList<QWidget *> &shown)
{
    for (QWidget *panel : {m_choice, m_finanzamt, m_grunddaten, m_steuerdaten, m_fahrtkosten, m_arbeitsamt, m_ausgabe})
        panel->setVisible(shown.contains(panel));
    m_hinweis->setVisible(shown.contains(m_choice));
    QFrame::show();
    m_hooks.showDefaultPanel(false);
}

// With closeWindowOnCall and a flag of -1 the whole window is closed, and the return keeps the
// default panel from being brought back. In the other cases only this frame goes. The job-agency
// buttons pass false, so they go back to the default panel even when the flag is -1.
void CostPanels::closePanels(bool closeWindowOnCall)
{
    if (closeWindowOnCall && m_ctx.state.menus.VerwaltungKostenAufrufFlag == -1) {
        m_hooks.closeWindow();
        return;
    }
    hide();
    m_hooks.showDefaultPanel(true);
}

void CostPanels::message(const QString &text)
{
    Prompt prompt;
    prompt.text = text;
    m_ctx.asker.ask(prompt);
}

// The starting point of both paths, and the one panel shown together with the general hint.
QWidget *CostPanels::buildChoice()
{
    auto *frame = new QGroupBox(QStringLiteral("Hier können Sie Rückerstattungen erhalten "), this);
    frame->setObjectName(QStringLiteral("Frame2"));
    m_choice = frame;
    auto *layout = new QGridLayout(frame);
    QPushButton *finanzamt = addButton(frame, QStringLiteral("Command1"), QStringLiteral("Finanzamt"));
    QPushButton *agentur = addButton(frame, QStringLiteral("ArbeitsamtCommand"), QStringLiteral("Arbeitsagentur"));
    QPushButton *close = addButton(frame, QStringLiteral("Command4"), QStringLiteral("Schließen"));
    layout->addWidget(addLabel(frame, QStringLiteral("Label7"), QStringLiteral("Wenn Sie Einkünfte haben")), 0, 0);
    layout->addWidget(finanzamt, 1, 0);
    layout->addWidget(addLabel(frame, QStringLiteral("Label8"), QStringLiteral("Wenn Sie arbeitslos sind")), 0, 1);
    layout->addWidget(agentur, 1, 1);
    layout->addWidget(close, 2, 1, Qt::AlignRight);
    connect(finanzamt, &QPushButton::clicked, this, [this] { FinanzamtCommand(); });
    connect(agentur, &QPushButton::clicked, this, [this] { ArbeitsamtDatenbankCommand(); });
    connect(close, &QPushButton::clicked, this, [this] { closePanels(true); });
    return frame;
}

QWidget *CostPanels::buildFinanzamt()
{
    m_finanzamt = new QFrame(this);
    m_finanzamt->setObjectName(QStringLiteral("FinanzamtPicture"));
    auto *layout = new QVBoxLayout(m_finanzamt);
    layout->addWidget(addLabel(m_finanzamt, QStringLiteral("HinweisLabel2"),
                               QStringLiteral("Der KARVOLIN-DEXAMORA erstellt aus den bisherigen Bewerbungen automatisch "
                                              "eine Liste der Kosten für das Finanzamt")));
    auto *text = new QPlainTextEdit(m_finanzamt);
    text->setObjectName(QStringLiteral("Text2"));
    text->setReadOnly(true);
    text->setPlainText(QStringLiteral(
        "Bewerbungssoftware sowie weitere Bewerbungskosten können unter 'Werbungskosten' von der Steuer abgesetzt "
        "werden. \r\n\r\nDer KARVOLIN-DEXAMORA erstellt Ihnen eine Liste der Bewerbungskosten.\r\nDie Daten tragen sich "
        "bei jeder Bewerbung mit der Software automatisch in die \r\nVerwaltungs-Datenbank ein. Selbstverständlich "
        "können diese auch manuell eingegeben \r\nwerden.\r\n\r\n... leichter geht´s nicht!\r\n"));
    layout->addWidget(text);
    auto *buttons = new QHBoxLayout;
    QPushButton *next = addButton(m_finanzamt, QStringLiteral("GrunddatenKostenCommand"),
                                  QStringLiteral("weiter zu den Bewerbungs-Grundkosten "));
    QPushButton *close = addButton(m_finanzamt, QStringLiteral("SchliessenFinanzamtPictureCommand"), QStringLiteral("Schließen"));
    buttons->addWidget(next);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    connect(next, &QPushButton::clicked, this, [this] { GrunddatenKostenCommand(); });
    connect(close, &QPushButton::clicked, this, [this] { closePanels(true); });
    return m_finanzamt;
}

// Each row ties a box to one text of the settings. The handlers keep the bare address of that
// text, so the store's settings object must stay the same object while the panel lives. The boxes
// are filled once, here; a later change of the settings by other code does not reach them.
QWidget *CostPanels::buildGrunddaten()
{
    m_grunddaten = new QFrame(this);
    m_grunddaten->setObjectName(QStringLiteral("KostengrunddatenPicture"));
    auto *layout = new QVBoxLayout(m_grunddaten);
    layout->addWidget(addLabel(m_grunddaten, QStringLiteral("Label9"),
                               QStringLiteral("Erstellung der Kostenaufstellung für das Finanzamt")));
    layout->addWidget(addLabel(m_grunddaten, QStringLiteral("Label10"),
                               QStringLiteral("Bitte alle Belege bei der Einreichung der Steuererklärung beilegen!")));
    auto *frame = new QGroupBox(QStringLiteral("Bitte folgende Daten an die jeweiligen gültigen Kosten anpassen: "),
                                m_grunddaten);
    frame->setObjectName(QStringLiteral("Frame3"));
    auto *grid = new QGridLayout(frame);
    VerwaltungCfg &cfg = m_store.settings();
    const struct
    {
        const char16_t *label;
        const char16_t *box;
        QString *value;
        const char16_t *unit;
    } rates[] = {{u"Bewerbungsmappe:", u"KostenMappeBox", &cfg.KostenMappe, u"EUR"},
                 {u"Porto:", u"KostenPortoBox", &cfg.KostenPorto, u"EUR"},
                 {u"Passbild:", u"KostenPassbildBox", &cfg.KostenPassbild, u"EUR"},
                 {u"Kopien:", u"KostenKopienBox", &cfg.KostenKopien, u"EUR"},
                 {u"Sonstige Kosten:", u"SonstigeKostenBox", &cfg.SonstigeKosten, u"EUR"},
                 {u"Kilometerpauschale Fahrtkosten:", u"KostenKilometerpauschaleBox", &cfg.KostenKilometerpauschale,
                  u"EUR pro Kilometer"}};
    int row = 0;
    for (const auto &rate : rates) {
        // The boxes show the rates with a decimal comma; what is typed is stored with a decimal
        // point, and a rate nobody typed keeps its stored text.
        QLineEdit *box = addBox(frame, QString::fromUtf16(rate.box), CostAmount::shownRate(*rate.value));
        grid->addWidget(new QLabel(QString::fromUtf16(rate.label), frame), row, 0);
        grid->addWidget(box, row, 1);
        grid->addWidget(new QLabel(QString::fromUtf16(rate.unit), frame), row, 2);
        QString *value = rate.value;
        // Compared by address and not by text, since two rates may well read the same: copies and
        // passport photo both default to "3".
        const bool kilometres = rate.value == &cfg.KostenKilometerpauschale;
        // textEdited comes from the user's typing only, not from setText. The display text written
        // by program code therefore never finds its way back into the settings.
        connect(box, &QLineEdit::textEdited, this, [value](const QString &text) { *value = CostAmount::storedRate(text); });
        // Leaving a box: "0" for nothing (not the km rate).
        if (!kilometres) {
            connect(box, &QLineEdit::editingFinished, this, [box, value] {
                // The "0" matters beyond the display: VerwaltungCfg::readOverDefaults takes an
                // empty text as missing, so emptied copy costs would be read back as the default
                // "3", while "0" is kept. The value is set by hand because setText does not raise
                // textEdited.
                if (box->text().isEmpty()) {
                    *value = QStringLiteral("0");
                    box->setText(CostAmount::shownRate(*value));
                }
            });
        }
        if (rate.value == &cfg.SonstigeKosten) {
            QLineEdit *name = addBox(frame, QStringLiteral("SonstigeKostenBezeichnungBox"), cfg.SonstigeKostenBezeichnung);
            // Stored with every change, so Command2Click sees the current description without the
            // box having been left.
            connect(name, &QLineEdit::textChanged, this,
                    [this](const QString &text) { m_store.settings().SonstigeKostenBezeichnung = text; });
            grid->addWidget(name, row, 3);
        }
        ++row;
    }
    layout->addWidget(frame);
    auto *buttons = new QHBoxLayout;
    QPushButton *close = addButton(m_grunddaten, QStringLiteral("GrunddatenSchliessenCommand"), QStringLiteral("Schließen"));
    QPushButton *next = addButton(m_grunddaten, QStringLiteral("Command2"), QStringLiteral("Weiter zu Kostenberechnung"));
    buttons->addWidget(close);
    buttons->addWidget(next);
    layout->addLayout(buttons);
    connect(close, &QPushButton::clicked, this, [this] { closePanels(true); });
    connect(next, &QPushButton::clicked, this, [this] { Command2Click(); });
    return m_grunddaten;
}

QWidget *CostPanels::buildSteuerdaten()
{
    m_steuerdaten = new QFrame(this);
    m_steuerdaten->setObjectName(QStringLiteral("KostenFinanzamtPicture"));
    auto *layout = new QVBoxLayout(m_steuerdaten);
    layout->addWidget(addLabel(m_steuerdaten, QStringLiteral("Label11"),
                               QStringLiteral("Erstellung der Kostenaufstellung für das Finanzamt")));
    auto *frame = new QGroupBox(QStringLiteral("Bitte Daten eingeben: "), m_steuerdaten);
    frame->setObjectName(QStringLiteral("Frame4"));
    auto *grid = new QGridLayout(frame);
    auto *detail = new QRadioButton(QStringLiteral("Detail-Liste"), frame);
    detail->setObjectName(QStringLiteral("Option1"));
    m_summaryOption = new QRadioButton(QStringLiteral("Zusammenfassung"), frame);
    m_summaryOption->setObjectName(QStringLiteral("Option2"));
    (m_store.FinanzamtZusammenfassungFlag == -1 ? m_summaryOption : detail)->setChecked(true);
    // clicked is raised by the user's click and not by the setChecked above, so building the panel
    // leaves the flag alone. The output reads the flag, not the buttons: -1 gives the summary, and
    // a flag of 0 or another value the detail list.
    connect(detail, &QRadioButton::clicked, this, [this] { m_store.FinanzamtZusammenfassungFlag = 0; });
    connect(m_summaryOption, &QRadioButton::clicked, this, [this] { m_store.FinanzamtZusammenfassungFlag = -1; });
    grid->addWidget(new QLabel(QStringLiteral("Ausgabeformat:"), frame), 0, 0);
    grid->addWidget(detail, 0, 1);
    grid->addWidget(m_summaryOption, 0, 2);

    m_year = new QComboBox(frame);
    m_year->setObjectName(QStringLiteral("Combo1"));
    // The years an application can still be claimed for: this one by the clock and the two
    // before. The program version's year would leave every later application out.
    const int thisYear = (m_store.today ? m_store.today() : QDate::currentDate()).year();
    // With a clock in 2013 the box offers 2013, 2012 and 2011, the current year chosen. The
    // entry's text itself becomes the tax year of the output, so it has to remain a plain
    // four-digit number.
    for (int year : {thisYear, thisYear - 1, thisYear - 2})
        m_year->addItem(QString::number(year));
    m_year->setCurrentIndex(0);
    grid->addWidget(new QLabel(QStringLiteral("Steuerjahr:"), frame), 1, 0);
    grid->addWidget(m_year, 1, 1);

    // The names live in the record of the program state, not in the settings file. The job-agency
    // panel has boxes of its own for the same two fields, and both outputs read the record.
    Bewerbungsdaten &record = m_ctx.state.record;
    QLineEdit *vorname = addBox(frame, QStringLiteral("VornameBox"), record.Vorname);
    QLineEdit *nachname = addBox(frame, QStringLiteral("NameBox"), record.NName);
    connect(vorname, &QLineEdit::editingFinished, this, [this, vorname] { m_ctx.state.record.Vorname = vorname->text(); });
    connect(nachname, &QLineEdit::editingFinished, this, [this, nachname] { m_ctx.state.record.NName = nachname->text(); });
    // The settings file wins; what was typed in this run comes back otherwise.
    const VerwaltungCfg &cfg = m_store.settings();
    m_steuernummerBox = addBox(frame, QStringLiteral("SteuernummerBox"),
                               cfg.Steuernummer.isEmpty() ? m_store.steuernummerEingabe : cfg.Steuernummer);
    m_finanzamtBox = addBox(frame, QStringLiteral("FinanzamtBox"), cfg.Finanzamt.isEmpty() ? m_store.finanzamtEingabe : cfg.Finanzamt);
    // Connected after the box got its first text, so showing the entry of this run does not yet
    // write it into the settings. From the first change on, both places follow the box. The output
    // therefore takes the tax office and the tax number from the boxes, not from the settings.
    connect(m_steuernummerBox, &QLineEdit::textChanged, this, [this](const QString &text) {
        m_store.steuernummerEingabe = text;
        m_store.settings().Steuernummer = text;
    });
    connect(m_finanzamtBox, &QLineEdit::textChanged, this, [this](const QString &text) {
        m_store.finanzamtEingabe = text;
        m_store.settings().Finanzamt = text;
    });
    const struct
    {
        const char16_t *label;
        QLineEdit *box;
    } boxes[] = {{u"Vorname:", vorname}, {u"Name:", nachname}, {u"Ihre Steuernummer:", m_steuernummerBox},
                 {u"Finanzamt in:", m_finanzamtBox}};
    // Rows 0 and 1 hold the output format and the tax year, so the four boxes fill rows 2 to 5.
    int row = 2;
    for (const auto &b : boxes) {
        grid->addWidget(new QLabel(QString::fromUtf16(b.label), frame), row, 0);
        grid->addWidget(b.box, row++, 1, 1, 2);
    }
    layout->addWidget(frame);
    auto *buttons = new QHBoxLayout;
    QPushButton *close = addButton(m_steuerdaten, QStringLiteral("Command3"), QStringLiteral("Schließen"));
    QPushButton *output = addButton(m_steuerdaten, QStringLiteral("AusgabekostenlisteFinanzamtCommand"),
                                    QStringLiteral("Ausgabe der Kostenliste"));
    QPushButton *back = addButton(m_steuerdaten, QStringLiteral("KostenGrunddaten"),
                                  QStringLiteral("zurück zu den Kosten-Grunddaten"));
    buttons->addWidget(close);
    buttons->addWidget(back);
    buttons->addWidget(output);
    layout->addLayout(buttons);
    connect(close, &QPushButton::clicked, this, [this] { closePanels(true); });
    connect(output, &QPushButton::clicked, this, [this] { AusgabekostenlisteFinanzamtCommand(); });
    connect(back, &QPushButton::clicked, this, [this] { showPanels({m_grunddaten}); });
    return m_steuerdaten;
}

// Asks for the travel data of one application. AusgabekostenlisteFinanzamtCommand fills in the
// employer and shows the panel; OK stores the entry and repeats the check.
QWidget *CostPanels::buildFahrtkosten()
{
    m_fahrtkosten = new QFrame(this);
    m_fahrtkosten->setObjectName(QStringLiteral("FahrtkostenPicture"));
    auto *layout = new QVBoxLayout(m_fahrtkosten);
    layout->addWidget(addLabel(m_fahrtkosten, QStringLiteral("Label15"),
                               QStringLiteral("Es fehlen die Fahrtkosten für die Bewerbung bei:")));
    m_fahrtFirma = addLabel(m_fahrtkosten, QStringLiteral("FahrtkostenFirmaLabel"), QString());
    layout->addWidget(m_fahrtFirma);
    auto *frame = new QGroupBox(QStringLiteral("Bitte eingeben: "), m_fahrtkosten);
    frame->setObjectName(QStringLiteral("FahrtkostenFrame"));
    auto *grid = new QGridLayout(frame);
    m_pkw = new QRadioButton(QStringLiteral("PKW"), frame);
    m_pkw->setObjectName(QStringLiteral("OptionPKW"));
    m_pauschale = new QRadioButton(QStringLiteral("Öffentliche Verkehrsmittel"), frame);
    m_pauschale->setObjectName(QStringLiteral("OptionPauschale"));
    m_fahrtBox = addBox(frame, QStringLiteral("FahrtkostenBox"), QString());
    m_fahrtEinheit = addLabel(frame, QStringLiteral("FahrtkostenEinheitLabel"), QString());
    grid->addWidget(m_pkw, 0, 0);
    grid->addWidget(m_pauschale, 0, 1);
    grid->addWidget(m_fahrtBox, 1, 0);
    grid->addWidget(m_fahrtEinheit, 1, 1);
    // What the number means depends on the means of travel, so the box stays out of sight until
    // one is chosen. A widget hidden explicitly stays hidden when its panel is shown.
    m_fahrtBox->hide();
    m_fahrtEinheit->hide();
    const auto choose = [this](const QString &unit) {
        m_fahrtBox->show();
        m_fahrtEinheit->show();
        m_fahrtEinheit->setText(unit);
        m_fahrtBox->setFocus();
    };
    // The handlers hold a copy of choose, because the local one is gone once this method returns.
    // Using clicked also means that AbbrechenFahrtkostenCommand can uncheck the buttons without
    // bringing the box back.
    connect(m_pkw, &QRadioButton::clicked, this, [choose] { choose(QStringLiteral("Gefahrene Kilometer eingeben")); });
    connect(m_pauschale, &QRadioButton::clicked, this, [choose] { choose(QStringLiteral("Fahrtkosten in € eingeben")); });
    layout->addWidget(frame);
    auto *buttons = new QHBoxLayout;
    QPushButton *ok = addButton(m_fahrtkosten, QStringLiteral("Command5"), QStringLiteral("OK"));
    QPushButton *cancel = addButton(m_fahrtkosten, QStringLiteral("AbbrechenFahrtkostenCommand"), QStringLiteral("Abbrechen"));
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, [this] { Command5Click(); });
    connect(cancel, &QPushButton::clicked, this, [this] { AbbrechenFahrtkostenCommand(); });
    return m_fahrtkosten;
}

QWidget *CostPanels::buildArbeitsamt()
{
    m_arbeitsamt = new QFrame(this);
    m_arbeitsamt->setObjectName(QStringLiteral("ArbeitsamtPicture"));
    auto *layout = new QVBoxLayout(m_arbeitsamt);
    layout->addWidget(addLabel(m_arbeitsamt, QStringLiteral("HinweisLabel3"),
                               QStringLiteral("Der KARVOLIN-DEXAMORA erstellt aus den bisherigen Bewerbungen automatisch "
                                              "eine Liste der Bewerbungen!")));
    layout->addWidget(addLabel(m_arbeitsamt, QStringLiteral("Label14"),
                               QStringLiteral("Auszug aus der Veröffentlichung der Bundesagentur für Arbeit (Stand "
                                              "09.12.2008)")));
    auto *text = new QPlainTextEdit(m_arbeitsamt);
    text->setObjectName(QStringLiteral("Text1"));
    text->setReadOnly(true);
    text->setPlainText(QStringLiteral(
        "Wer arbeitslos oder von Arbeitslosigkeit bedroht ist, kann bei der Agentur für Arbeit Leistungen zur "
        "Unterstützung der Beratung und Vermittlung beantragen.\r\nDazu können auch die Kosten für "
        "Bewerbungsunterlagen und für Fahrten zu Vorstellungsgesprächen gehören.\r\nDie Leistungen müssen vor "
        "dem Entstehen der Kosten beantragt werden; über sie entscheidet die Agentur im Einzelfall.\r\nAls Nachweis "
        "der eigenen Bemühungen dient eine Liste der Bewerbungen mit Datum, Arbeitgeber und Stelle."));
    layout->addWidget(text);
    layout->addWidget(addLabel(m_arbeitsamt, QStringLiteral("Label13_0"),
                               QStringLiteral("Für die Richtigkeit des Inhaltes wird keine Gewährleistung übernommen. Der "
                                              "aktuelle Stand ist der Veröffentlichung  der Bundesagentur für Arbeit zu "
                                              "entnehmen.")));
    QPushButton *link = addButton(m_arbeitsamt, QStringLiteral("Label12"), QStringLiteral("Zur Homepage der Arbeitsagentur für Arbeit"));
    link->setFlat(true);
    // Visibility is decided once, when the panel is built. The click still tests the address for
    // being empty, and the result of opening it is not looked at.
    link->setVisible(m_ctx.platform.settings.isEnabled(InstallationSettings::Key::ArbeitsagenturAdresse));
    connect(link, &QPushButton::clicked, this, [this] {
        const QUrl address = m_ctx.platform.settings.webAddress(InstallationSettings::Key::ArbeitsagenturAdresse);
        if (!address.isEmpty())
            (void)m_ctx.platform.desktop->openWebAddress(address.toString());
    });
    layout->addWidget(link);
    auto *buttons = new QHBoxLayout;
    QPushButton *list = addButton(m_arbeitsamt, QStringLiteral("ArbeitsamtKostenListe"),
                                  QStringLiteral("Liste der Bewerbungen zusammenstellen"));
    QPushButton *close = addButton(m_arbeitsamt, QStringLiteral("ArbeitsamtAbbrechen"), QStringLiteral("Schließen"));
    buttons->addWidget(list);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    connect(list, &QPushButton::clicked, this, [this] { showPanels({m_ausgabe}); });
    connect(close, &QPushButton::clicked, this, [this] { closePanels(false); });
    return m_arbeitsamt;
}

// Two buttons start the same output: the one at the bottom and the one in the name frame, so after
// filling in missing names the user can go on from there.
QWidget *CostPanels::buildArbeitsamtAusgabe()
{
    m_ausgabe = new QFrame(this);
    m_ausgabe->setObjectName(QStringLiteral("ArbeitsamtAusgabePicture"));
    auto *layout = new QVBoxLayout(m_ausgabe);
    layout->addWidget(addLabel(m_ausgabe, QStringLiteral("Label26"), QStringLiteral("Nachweis für die Bundesagentur für Arbeit")));
    auto *frame = new QGroupBox(QStringLiteral("Bitte wählen:"), m_ausgabe);
    frame->setObjectName(QStringLiteral("Frame5"));
    auto *options = new QVBoxLayout(frame);
    auto *complete = new QRadioButton(QStringLiteral("Komplette Liste der Bewerbungen ausgeben"), frame);
    complete->setObjectName(QStringLiteral("ArbeitsamtkompletteListeOption"));
    auto *partial = new QRadioButton(QStringLiteral("Nur die Bewerbungen seit der letzten Liste ausgeben"), frame);
    partial->setObjectName(QStringLiteral("ArbeitsamtTeillisteOption"));
    (m_store.ArbeitsagenturTeillisteFlag == -1 ? partial : complete)->setChecked(true);
    // As with the tax list, the flag and not the button is what the output reads: 0 for the
    // complete list, -1 for the applications since the last one.
    connect(complete, &QRadioButton::clicked, this, [this] { m_store.ArbeitsagenturTeillisteFlag = 0; });
    connect(partial, &QRadioButton::clicked, this, [this] { m_store.ArbeitsagenturTeillisteFlag = -1; });
    options->addWidget(complete);
    options->addWidget(partial);
    layout->addWidget(frame);

    m_nameFrame = new QGroupBox(QStringLiteral("Zur Ausgabe fehlen folgende Angaben ... bitte eingeben: "), m_ausgabe);
    m_nameFrame->setObjectName(QStringLiteral("NameFrame"));
    auto *names = new QGridLayout(m_nameFrame);
    Bewerbungsdaten &record = m_ctx.state.record;
    QLineEdit *vorname = addBox(m_nameFrame, QStringLiteral("VornameArbeitsamtBox"), record.Vorname);
    QLineEdit *nachname = addBox(m_nameFrame, QStringLiteral("NameArbeitsamtBox"), record.NName);
    QLineEdit *nummer = addBox(m_nameFrame, QStringLiteral("ArbeitsamtnummerBox"), m_store.settings().Arbeitsamtnummer);
    connect(vorname, &QLineEdit::editingFinished, this, [this, vorname] { m_ctx.state.record.Vorname = vorname->text(); });
    connect(nachname, &QLineEdit::editingFinished, this, [this, nachname] { m_ctx.state.record.NName = nachname->text(); });
    connect(nummer, &QLineEdit::textChanged, this, [this](const QString &text) { m_store.settings().Arbeitsamtnummer = text; });
    names->addWidget(new QLabel(QStringLiteral("Vorname: "), m_nameFrame), 0, 0);
    names->addWidget(vorname, 0, 1);
    names->addWidget(new QLabel(QStringLiteral("Name: "), m_nameFrame), 1, 0);
    names->addWidget(nachname, 1, 1);
    names->addWidget(new QLabel(QStringLiteral("Kundennummer:"), m_nameFrame), 2, 0);
    names->addWidget(nummer, 2, 1);
    names->addWidget(new QLabel(QStringLiteral("bei Arbeitsagentur (falls bekannt)"), m_nameFrame), 2, 2);
    QPushButton *write = addButton(m_nameFrame, QStringLiteral("Command6"), QStringLiteral("Ausgabe der Liste"));
    QPushButton *cancelNames = addButton(m_nameFrame, QStringLiteral("Command7"), QStringLiteral("Abbrechen"));
    names->addWidget(write, 3, 1);
    names->addWidget(cancelNames, 3, 2);
    connect(write, &QPushButton::clicked, this, [this] { AusgabekostenlisteArbeitsamtCommandSub(); });
    connect(cancelNames, &QPushButton::clicked, this, [this] { m_nameFrame->hide(); });
    // Hidden explicitly, so showing the output panel does not bring the frame up. It appears
    // through the button for the basic data, or when the output finds a name missing.
    m_nameFrame->hide();
    layout->addWidget(m_nameFrame);

    layout->addWidget(addLabel(m_ausgabe, QStringLiteral("Label28"),
                               QStringLiteral("Info: Nach der Ausgabe wird die Spalte 'Arbeitsagentur' als erledigt "
                                              "eingetragen")));
    auto *buttons = new QHBoxLayout;
    QPushButton *output = addButton(m_ausgabe, QStringLiteral("AusgabekostenlisteArbeitsamtCommandSub"),
                                    QStringLiteral("Ausgabe Bewerbungsliste"));
    QPushButton *basics = addButton(m_ausgabe, QStringLiteral("ArbeitsamtAusgabeGrunddaten"), QStringLiteral("Grunddaten"));
    QPushButton *cancel = addButton(m_ausgabe, QStringLiteral("ArbeitsamtAusgabeAbbrechen"), QStringLiteral("Abbrechen"));
    buttons->addWidget(output);
    buttons->addWidget(basics);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(output, &QPushButton::clicked, this, [this] { AusgabekostenlisteArbeitsamtCommandSub(); });
    connect(basics, &QPushButton::clicked, this, [this] { m_nameFrame->show(); });
    connect(cancel, &QPushButton::clicked, this, [this] { closePanels(false); });
    return m_ausgabe;
}

void CostPanels::FinanzamtCommand()
{
    showPanels({m_finanzamt});
}

void CostPanels::ArbeitsamtDatenbankCommand()
{
    showPanels({m_arbeitsamt});
}

void CostPanels::GrunddatenKostenCommand()
{
    showPanels({m_grunddaten});
}

// Lets the user go on only if other costs come with a description of their own. The text compared
// with is the default of SonstigeKostenBezeichnung in VerwaltungCfg, and the two must stay
// identical. Other costs of "5" with that default stop here; with "0" the default does no harm and
// the next panel opens.
void CostPanels::Command2Click()
{
    const VerwaltungCfg &cfg = m_store.settings();
    if (CostAmount::cents(cfg.SonstigeKosten) != 0 && cfg.SonstigeKostenBezeichnung == u"Ggf. eintragen") {
        message(QStringLiteral("Bitte Bezeichnung für 'Sonstige Kosten' eingeben!"));
        // The box is a local of buildGrunddaten with no member of its own, hence the search by
        // object name.
        if (auto *name = findChild<QLineEdit *>(QStringLiteral("SonstigeKostenBezeichnungBox")))
            name->setFocus();
        return;
    }
    showPanels({m_steuerdaten});
    if (auto *vorname = findChild<QLineEdit *>(QStringLiteral("VornameBox")))
        vorname->setFocus();
}

// Looks for the first application without travel data. If there is one, the travel panel opens for
// it and the method ends; Command5Click stores the entry and calls here again. Three such rows
// thus mean three rounds before the list is written. The search gets all rows of the table, not
// just those of the chosen tax year.
void CostPanels::AusgabekostenlisteFinanzamtCommand()
{
    const QList<ApplicationTable::Cells> rows = m_store.table().allCells();
    // Counted from 0, with -1 for none. Command5Click writes to this row later, so rows must not
    // be moved, added or removed while the travel panel is open.
    m_fahrtRow = TaxCostList::rowLackingTravel(rows);
    if (m_fahrtRow >= 0) {
        // Marks the row in the table as well. cellIndex gets the column number as it is, while a
        // row's cells count from 0, hence the - 1 below: column 16 is cell 15.
        m_grid->setCurrentIndex(m_store.table().cellIndex(m_fahrtRow, Spalte::SpalteArbeitgeber));
        const ApplicationTable::Cells &row = rows.at(m_fahrtRow);
        // A row without a town names the employer alone, not "… in".
        const QString &town = row[Spalte::SpalteOrt - 1];
        // Employer "Stadtwerke" with town "Kiel" shows "Stadtwerke in Kiel"; a town of blanks only
        // counts as none.
        m_fahrtFirma->setText(town.trimmed().isEmpty() ? row[Spalte::SpalteArbeitgeber - 1]
                                                       : row[Spalte::SpalteArbeitgeber - 1] + u" in " + town);
        showPanels({m_fahrtkosten});
        m_hinweis->hide();
        return;
    }
    // The table view is back before anything is written, so each way out of the output, error and
    // empty year included, leaves the user there.
    hide();
    m_hooks.showDefaultPanel(true);
    AusgabekostenlisteFinanzamtCommandSub();
}

// The values are read first, because AbbrechenFahrtkostenCommand below empties the box and
// unchecks both buttons.
void CostPanels::Command5Click()
{
    const QString text = m_fahrtBox->text();
    const bool pkw = m_pkw->isChecked();
    const bool pauschale = m_pauschale->isChecked();
    // If neither button is chosen nothing is stored, and the check at the end finds the same row
    // and asks again. The same happens if the text was left empty.
    if (pkw || pauschale) {
        // Kilometres and a fare in euros have a column each, and the choice of button alone
        // decides between them.
        m_store.table().setText(m_fahrtRow, pkw ? Spalte::SpalteFahrtstrecke : Spalte::SpalteFahrtkosten, text);
        m_store.rowsChanged();
    }
    // Used here as a reset, so the next application starts with no means of travel chosen and an
    // empty box.
    AbbrechenFahrtkostenCommand();
    m_fahrtkosten->show();
    AusgabekostenlisteFinanzamtCommand();
}

void CostPanels::AbbrechenFahrtkostenCommand()
{
    m_fahrtBox->hide();
    m_fahrtEinheit->hide();
    // Qt does not let the checked button of an exclusive group be unchecked, since one must stay
    // chosen. Lifting the exclusivity for a moment allows the state with neither chosen; it has to
    // be put back or both could be checked at once.
    for (QRadioButton *option : {m_pkw, m_pauschale}) {
        option->setAutoExclusive(false);
        option->setChecked(false);
        option->setAutoExclusive(true);
    }
    m_fahrtBox->clear();
    m_fahrtkosten->hide();
    m_fahrtFirma->clear();
}

// Gathers the input from the table, the settings, the record and the panel, writes the list and
// then opens it. It expects the travel data to have been checked by
// AusgabekostenlisteFinanzamtCommand.
void CostPanels::AusgabekostenlisteFinanzamtCommandSub()
{
    const ProgramState &s = m_ctx.state;
    TaxCostList::Input in;
    in.rows = m_store.table().allCells();
    TaxCostList::setRates(in, m_store.settings());
    in.year = m_year->currentText();
    in.Vorname = s.record.Vorname;
    in.NName = s.record.NName;
    in.DatumText = s.DatumText;
    in.finanzamt = m_finanzamtBox->text();
    in.steuernummer = m_steuernummerBox->text();
    // The flags follow two conventions: those of the store mean yes with -1, those of the text
    // program with 1. Mixing them up would silently read as no.
    in.summaryOnly = m_store.FinanzamtZusammenfassungFlag == -1;
    in.word = s.vantorCfg.TextprogrammWordFlag == 1;
    in.wordPad = s.vantorCfg.TextprogrammWordPadFlag == 1;
    in.narrowRule = s.vantorCfg.TextprogrammBFlag == 1;
    const QString path = m_ctx.paths().kostenerstattungFinanzamt(s.AktuellerBenutzer);
    TaxCostList::Totals totals;
    const Expected<QStringList, WriteError> written =
        TaxCostList::write(path, in, FontTextMeasurer(QStringLiteral("arial")), &totals);
    if (!written) {
        m_hooks.textOutputError();
        return;
    }
    // The number of entries is known only from the write, so an empty year is noticed after it.
    // The list is then not opened.
    if (totals.entries == 0) {
        message(u"Es wurden für das Jahr " + in.year + u" keine Bewerbungen in der Verwaltungsdatenbank gefunden.\r\n"
                + u"Bitte überprüfen Sie die Spalte ''beworben am''!");
        return;
    }
    // A year of 1200 applications gives three files with 500, 500 and 200 entries. The summary
    // alone is a single text and never gets here.
    if (written->size() > 1) {
        // The first and the last file stand for all: a list of every part would outgrow the screen.
        const auto quoted = [](const QString &part) -> QString { return u"„" + QFileInfo(part).fileName() + u"“"; };
        // The three numbers fill %1 to %3 one after another. The names and the folder go in with
        // one call, which replaces %4 to %6 in a single pass, so a percent sign with a digit in a
        // folder name is not taken for a further place.
        message(QStringLiteral("Die Detailliste umfasst %1 Bewerbungen. Damit sich jeder Teil anzeigen lässt, ist sie auf "
                               "%2 Dateien mit je bis zu %3 Bewerbungen verteilt, %4 bis %5, im Ordner „%6“.\r\n\r\n"
                               "Angezeigt wird die erste Datei; die weiteren öffnen Sie mit „Früheren Bewerbungstext öffnen“. "
                               "Die Zusammenfassung steht am Ende der letzten.")
                    .arg(totals.entries)
                    .arg(written->size())
                    .arg(TaxCostList::MaxEntriesPerFile)
                    .arg(quoted(written->constFirst()), quoted(written->constLast()),
                         QDir::toNativeSeparators(QFileInfo(path).absolutePath())));
    }
    // The first part lies at the path itself, so this opens the whole list or its first file.
    if (!KostenlisteOeffnen(path))
        m_hooks.textOutputError();
}

// Needs first name and surname in the record. If one is missing, the name frame opens and nothing
// is written; its own output button then calls this method again. The customer number may be empty
// and does not hold the output back.
void CostPanels::AusgabekostenlisteArbeitsamtCommandSub()
{
    const ProgramState &s = m_ctx.state;
    if (s.record.NName.isEmpty() || s.record.Vorname.isEmpty()) {
        m_nameFrame->show();
        message(QStringLiteral("Bitte Name und Vorname eingeben"));
        if (auto *vorname = findChild<QLineEdit *>(QStringLiteral("VornameArbeitsamtBox")))
            vorname->setFocus();
        return;
    }
    JobAgencyList::Input in;
    in.partial = m_store.ArbeitsagenturTeillisteFlag == -1;
    in.Vorname = s.record.Vorname;
    in.NName = s.record.NName;
    in.kundennummer = m_store.settings().Arbeitsamtnummer;
    in.word = s.vantorCfg.TextprogrammWordFlag == 1;
    const QString path = m_ctx.paths().kostenerstattungArbeitsagentur(s.AktuellerBenutzer);
    int listed = 0;
    // Gets the table itself and not a copy of the rows as the tax list does. The count in listed
    // is looked at only after success.
    if (!JobAgencyList::output(m_store.table(), path, in, FontTextMeasurer(QStringLiteral("arial")), &listed)) {
        m_hooks.textOutputError();
        return;
    }
    // Nothing to show, so the user returns to the table to check the entries and no list is
    // opened.
    if (listed == 0) {
        message(QStringLiteral("Es wurden keine zutreffenden Bewerbungen in der Verwaltungsdatenbank gefunden.\r\n"
                               "Die Datenbank wird geöffnet --> Bitte überprüfen bzw. ergänzen!"));
        closePanels(false);
        return;
    }
    closePanels(false);
    if (!KostenlisteOeffnen(path))
        m_hooks.textOutputError();
}

// Copies the list to the program data folder under its own file name and passes the copy to the
// window. False means that the copy or the opening failed; the callers report it. The folder is
// joined to the name without a separator, so its path must end with one.
bool CostPanels::KostenlisteOeffnen(const QString &source)
{
    // The copy is what is handed on, so the list in the data folder stays as written.
    const QString copy = m_ctx.paths().programmDatenOrdner() + QFileInfo(source).fileName();
    // QFile::copy does not overwrite, so a copy left from an earlier output has to go first. A
    // missing one is no error, hence the unchecked result; if an old one cannot be removed, the
    // copy below fails and the method returns false.
    QFile::remove(copy);
    if (!QFile::copy(source, copy))
        return false;
    return m_hooks.openList(copy);
}

} // namespace kd
