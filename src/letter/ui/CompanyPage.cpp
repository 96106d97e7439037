/*
 * Builds the widgets for the wanted job, the employer's address and the contact, and carries what
 * is entered into the record. Input reaches optionChosen and textEdited, which write the field
 * first and emit their signals afterwards; for controls they do not handle they return false. The
 * country list has a slot of its own instead, and fill blocks it through m_filling while it sets
 * the list. The map and route buttons build a web address from the record and hand it to the
 * desktop. The route also needs the applicant's street, typed into a floating panel and stored
 * with each edit.
 */
#include "letter/ui/CompanyPage.h"

#include "letter/LetterWizardAnchors.h"
#include "letter/LetterWizardTexts.h"
#include "letter/ui/LetterWizardForm.h"
#include "letter/ui/LetterWizardWidgets.h"
#include "platform/PageAddress.h"
#include "record/StreetSpelling.h"
#include "session/AppContext.h"
#include "session/ui/WidgetControls.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>

namespace kd {

using LetterWizardWidgets::grid;
using LetterWizardWidgets::indexed;
using LetterWizardWidgets::str;

// The row counter moves on only with the last widget of a row: a caption takes `row`, its box
// `row++`, and so both share one line of the grid. The pointers kept in members are what the
// handlers later compare their argument with.
CompanyPage::CompanyPage(QWidget &window, AppContext &ctx, LetterWizardForm &form)
    : LetterStepPage(window, str(u"AssiFirmenadresse"), ctx, form)
{
    QGridLayout *g = grid(this);
    int row = 0;
    g->addWidget(m_form.caption(this, str(u"Label8_0")), row++, 0, 1, 4);
    g->addWidget(m_form.caption(this, str(u"Label8_10")), row++, 0, 1, 4);
    g->addWidget(m_form.caption(this, str(u"Label5_0")), row, 0);
    m_job = m_form.box(this, str(u"BerufBox"), str(u"Beruf"));
    g->addWidget(m_job, row++, 1, 1, 3);
    g->addWidget(m_form.caption(this, str(u"Label8_11")), row++, 0, 1, 4);
    const std::tuple<const char16_t *, const char16_t *, const char16_t *, QLineEdit **> rows[] = {
        {u"Label5_1", u"FirmennameBox", u"Firmenname", &m_name},
        {u"Label5_2", u"FirmenabteilungBox", u"FirmenAbteilung", &m_department},
        {u"Label5_3", u"FirmenstrasseBox", u"Firmenstrasse", &m_street},
        {u"Label5_4", u"FirmenortBox", u"Firmenort", &m_town},
    };
    // Each tuple carries the address of the member to fill, so that one loop creates the box and
    // remembers it. keyPress, focusIn and focusOut recognise the boxes by these pointers.
    for (const auto &[label, box, tag, member] : rows) {
        g->addWidget(m_form.caption(this, str(label)), row, 0);
        *member = m_form.box(this, str(box), str(tag));
        g->addWidget(*member, row++, 1, 1, 3);
    }
    g->addWidget(m_form.caption(this, str(u"Label5_5")), row, 0);
    m_land = new QComboBox(this);
    m_land->setObjectName(str(u"LandCombo"));
    m_land->setEditable(true);
    m_land->setMinimumContentsLength(12);
    // The entries go in before the signal is connected. Adding to an empty list selects the first
    // entry and reports a changed text, which would otherwise store a country while the page is
    // still being built.
    m_land->addItems({str(u"Deutschland"), str(u"Österreich"), str(u"Schweiz"), str(u"Anderes Land!")});
    connect(m_land, &QComboBox::currentTextChanged, this, &CompanyPage::countryChosen);
    g->addWidget(m_land, row, 1);
    m_landShown = m_form.choice(this, str(u"LandCheck"), str(u"LandInAdresseAngebenFlag"), str(u"-1"));
    g->addWidget(m_landShown, row++, 2, 1, 2);
    g->addWidget(m_form.caption(this, str(u"Label8_3")), row++, 0, 1, 4);
    g->addWidget(m_form.caption(this, str(u"Label8_12")), row++, 0, 1, 4);
    g->addWidget(m_form.caption(this, str(u"Label8_1")), row, 0);
    // A button group is exclusive by default, so "j" and "n" rule each other out. The salutations
    // get a group of their own below; in a shared one, choosing a salutation would clear the
    // contact answer.
    auto *contact = new QButtonGroup(this);
    m_contact = m_form.choice(this, str(u"AnsprechpartnerOptionJa"), str(u"Ansprech"), str(u"j"), contact);
    g->addWidget(m_contact, row, 1);
    g->addWidget(m_form.choice(this, str(u"ansprechpartnerOptionNein"), str(u"Ansprech"), str(u"n"), contact), row++, 2);
    m_nameFrame = m_form.frame(this, str(u"NameFrame"));
    QGridLayout *n = grid(m_nameFrame);
    n->addWidget(m_form.caption(m_nameFrame, str(u"Label8_2")), 0, 0);
    auto *salutation = new QButtonGroup(m_nameFrame);
    const std::pair<const char16_t *, const char16_t *> salutations[] = {
        {u"HerrOption", u"Herr"}, {u"FrauOption", u"Frau"}, {u"FraeuleinOption", u"Fräulein"}};
    for (const auto &[name, value] : salutations) {
        m_salutations << m_form.choice(m_nameFrame, str(name), str(u"Geschlecht"), str(value), salutation);
        // The size is read after the append, so the three options land in columns 1, 2 and 3,
        // beside the caption in column 0.
        n->addWidget(m_salutations.last(), 0, int(m_salutations.size()));
    }
    n->addWidget(m_form.caption(m_nameFrame, str(u"AnredeLabel")), 1, 0);
    m_salutation = m_form.box(m_nameFrame, str(u"AnredeBox"), str(u"Anrede"));
    n->addWidget(m_salutation, 1, 1, 1, 3);
    // Hidden until applyDependents finds the contact option ticked.
    m_nameFrame->hide();
    g->addWidget(m_nameFrame, row++, 0, 1, 4);
    g->addWidget(m_form.caption(this, str(u"Label8_4")), row++, 0, 1, 4);
    const InstallationSettings &settings = m_ctx.platform.settings;
    for (const char16_t *name : {u"MapCommand", u"RouteCommand"}) {
        auto *b = new QPushButton(LetterWizardTexts::german(str(name)), this);
        b->setObjectName(str(name));
        b->setAutoDefault(false);
        // Without a page address the feature is off.
        const bool map = name == std::u16string_view(u"MapCommand");
        // The button is created even when its feature is off, so that it can still be found by its
        // object name; only its visibility depends on the setting.
        b->setVisible(settings.isEnabled(map ? InstallationSettings::Key::KartenSeitenAdresse
                                             : InstallationSettings::Key::RoutenSeitenAdresse));
        connect(b, &QPushButton::clicked, this, map ? &CompanyPage::mapClick : &CompanyPage::routeClick);
        g->addWidget(b, row++, 0, 1, 4);
    }
    buildOwnAddressPanel();
    // The map and route pages with their buttons; shown by the map and route commands.
    for (const char16_t *name : {u"WebBrowser", u"WebBrowserRoute"}) {
        auto *browser = new QFrame(this);
        browser->setObjectName(str(name));
        browser->setFrameShape(QFrame::StyledPanel);
        browser->hide();
        g->addWidget(browser, row++, 0, 1, 4);
    }
    for (const char16_t *name : {u"MapDruckenCommand", u"RouteDruckenCommand", u"KarteSchliessenCommand"}) {
        auto *b = new QPushButton(LetterWizardTexts::german(str(name)), this);
        b->setObjectName(str(name));
        b->setAutoDefault(false);
        b->hide();
        g->addWidget(b, row++, 0, 1, 4);
    }
    QLabel *close = m_form.caption(this, str(u"Label16_33"));
    close->hide();
    g->addWidget(close, row++, 0, 1, 4);
    // The row after the last widget takes the spare height, which keeps the rows above together at
    // the top.
    g->setRowStretch(row, 1);
}

// The panel is a child of the page but is not put into the page's grid, so it floats over the
// other widgets and takes no room while hidden. routeClick places, shows and raises it.
void CompanyPage::buildOwnAddressPanel()
{
    m_ownAddress = new QFrame(this);
    // The member is declared as a plain widget, while the frame shape needs the frame's own type.
    auto *panel = static_cast<QFrame *>(m_ownAddress);
    panel->setObjectName(QStringLiteral("EigeneAdressePicture"));
    panel->setFrameShape(QFrame::Box);
    panel->setAutoFillBackground(true);
    QGridLayout *g = grid(panel);
    auto *title = new QLabel(QStringLiteral("Bitte Ihre Adresse eingeben:"), panel);
    title->setObjectName(QStringLiteral("EigeneAdresseLabel_0"));
    g->addWidget(title, 0, 0, 1, 2);
    const char16_t *labels[] = {u"Straße:", u"PLZ:", u"Ort:"};
    const char16_t *tags[] = {u"Strasse", u"Postleitzahl", u"Wohnort"};
    for (int i = 0; i < 3; ++i) {
        g->addWidget(new QLabel(str(labels[i]), panel), i + 1, 0);
        // The tag given here names the record's field. textEdited looks it up again by the box, so
        // all three boxes are stored by one branch there.
        m_ownAddressBoxes << m_form.box(panel, indexed(u"AdresseBox", i), str(tags[i]));
        g->addWidget(m_ownAddressBoxes.last(), i + 1, 1);
    }
    auto *why = new QLabel(QStringLiteral("Wird zur Fahrtrouten-Berechnung benötigt"), panel);
    why->setObjectName(QStringLiteral("EigeneAdresseLabel_1"));
    g->addWidget(why, 4, 0, 1, 2);
    m_ownAddressClose = new QLabel(QStringLiteral("Schließen"), panel);
    m_ownAddressClose->setObjectName(QStringLiteral("EigeneAdresseSchliessenLabel"));
    // A label has no click signal, so the page watches its events and reacts in eventFilter.
    m_ownAddressClose->installEventFilter(this);
    g->addWidget(m_ownAddressClose, 5, 1, Qt::AlignRight);
    panel->hide();
}

// A press on the closing label only hides the panel. Nothing has to be saved at that point, as
// textEdited has stored each edit already.
bool CompanyPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_ownAddressClose && event->type() == QEvent::MouseButtonPress) {
        m_ownAddress->hide();
        return true;
    }
    return LetterStepPage::eventFilter(watched, event);
}

void CompanyPage::windowActivated()
{
    // isVisible also takes the parents into account. While another step of the wizard is shown it
    // is false, and the focus stays where it is.
    if (m_job->isVisible())
        m_job->setFocus();
}

// Handles the country tick and the salutations; other options, the contact answer among them,
// return false.
bool CompanyPage::optionChosen(QAbstractButton *option)
{
    if (option == m_landShown) {
        // The country goes with the tick, as the list shows it.
        setField(QStringLiteral("FirmaLand"), m_land->currentText().toUpper());
        // The flag is stored as "-1" for ticked and "0" for not ticked. The country above is
        // written in both cases, so unticking does not remove it from the record.
        setField(QStringLiteral("LandInAdresseAngebenFlag"), option->isChecked() ? QStringLiteral("-1") : QStringLiteral("0"));
    } else if (m_salutations.contains(option)) {
        setField(QStringLiteral("Geschlecht"), valueOf(option));
    } else {
        return false;
    }
    Q_EMIT dependentsChanged();
    // The focus moves only if neither the page nor the name frame is hidden. The test comes after
    // dependentsChanged, so it sees the frame as the listeners left it.
    if (m_salutations.contains(option) && !isHidden() && !m_nameFrame->isHidden())
        m_salutation->setFocus();
    Q_EMIT answered(LetterWizardAnchors::anchor(option->objectName()));
    return true;
}

// Job, company name and the own address are handled here. Department, street and town return
// false.
bool CompanyPage::textEdited(QLineEdit *box)
{
    Bewerbungsdaten &r = record();
    if (box == m_job) {
        // The old title has to be copied before setField replaces it, because jobTitleChanged
        // hands it on: texts made from the old title can only be recognised with it.
        const QString before = r.Beruf;
        setField(QStringLiteral("Beruf"), box->text());
        Q_EMIT jobTitleChanged(before);
        Q_EMIT answered(LetterWizardAnchors::anchor(box->objectName()));
        Q_EMIT dataEntered();
        return true;
    }
    if (box == m_name) {
        setField(QStringLiteral("Firmenname"), box->text());
        // Derived from the record and therefore set after setField: 1 while a company name is
        // stored, 0 as soon as the box is emptied.
        r.FlagFirmenadresse = r.Firmenname.isEmpty() ? 0 : 1;
        m_ctx.state.hintLine.InfoZeileLeerenSub();
        Q_EMIT answered(LetterWizardAnchors::anchor(box->objectName()));
        return true;
    }
    if (m_ownAddressBoxes.contains(box)) {
        // The applicant's own address for the route: no preview.
        setField(m_form.texts().value(box).tag, box->text());
        m_ctx.state.app.file.DatenGeaendertFlag = -1;
        return true;
    }
    return false;
}

// Runs for a picked entry and also for each character typed, since the list is editable. Without
// the guard, fill would count as an answer: for a record without a country it shows "Deutschland",
// and this slot would store "DEUTSCHLAND" though nobody chose it.
void CompanyPage::countryChosen()
{
    if (m_filling)
        return;
    setField(QStringLiteral("FirmaLand"), m_land->currentText().toUpper());
    Q_EMIT answered(LetterWizardAnchors::anchor(QStringLiteral("LandCombo")));
}

// Returns true for a key dealt with here and no value for the rest.
std::optional<bool> CompanyPage::keyPress(QLineEdit *box, QKeyEvent *event)
{
    const int key = event->key();
    if (box == m_name) {
        // The first input of the company's name counts as one answer of the letter.
        Bewerbungsdaten &r = record();
        const QString text = event->text();
        const bool character = !text.isEmpty() && text.at(0).isPrint();
        // The tests read the text as it is before the key takes effect. Typing "A" into the empty
        // box adds one, typing "B" after it changes nothing, and Backspace with only "A" left
        // takes the one back.
        if (key == Qt::Key_Backspace && box->text().size() == 1)
            r.StatusSchreiben = qint16(r.StatusSchreiben - 1);
        else if (key == Qt::Key_Escape && r.Firmenname.isEmpty())
            r.StatusSchreiben = qint16(r.StatusSchreiben - 1);
        else if (character && box->text().isEmpty())
            r.StatusSchreiben = qint16(r.StatusSchreiben + 1);
    }
    const bool address = box == m_name || box == m_street || box == m_town || box == m_department;
    if (key == Qt::Key_Escape && (address || box == m_salutation)) {
        // focusIn saved this text, so Escape undoes everything typed since the box was entered,
        // not just the last key. The job box is not part of this.
        box->setText(m_entered.value(box));
        return true;
    }
    if (key == Qt::Key_Down && (box == m_job || box == m_name || box == m_street || box == m_town)) {
        focusNextChild();
        return true;
    }
    if (key == Qt::Key_Up && (box == m_street || box == m_town || box == m_department)) {
        focusPreviousChild();
        return true;
    }
    return std::nullopt;
}

void CompanyPage::focusIn(QLineEdit *box)
{
    // Saved on each entry, replacing the text of the visit before.
    m_entered.insert(box, box->text());
    const QString hint = box == m_job          ? QStringLiteral(" Bezeichnung des Berufs, für den Sie sich bewerben!")
                       : box == m_name         ? QStringLiteral(" Firmenname der Stelle, auf die Sie sich bewerben wollen.")
                       : box == m_department   ? QStringLiteral(" Eine genaue Abteilungsbezeichnung sichert eine schnelle und "
                                                                "richtige Zustellung Ihrer Bewerbung.")
                                               : QString();
    // Boxes without a hint of their own leave the line as it is instead of clearing it.
    if (!hint.isEmpty())
        m_ctx.state.hintLine.InfoTextZeigenSub(hint);
}

void CompanyPage::focusOut(QLineEdit *box)
{
    if (box == m_department)
        m_ctx.state.hintLine.InfoZeileLeerenSub();
    // Only the street goes further, and only while the flag is still 0.
    if (box != m_street || m_ctx.state.wizards.StrasseHinweisGezeigtFlag != 0)
        return;
    // The spelling of the company's street is questioned once a run.
    const QString corrected = StreetSpelling::StrasseSchreibweisePruefenSub(
        record().Firmenstrasse, m_ctx.state.wizards.StrasseHinweisGezeigtFlag, m_ctx.asker.function());
    // An empty result means that there is nothing to replace, and the street stays as typed.
    if (!corrected.isEmpty())
        box->setText(corrected);
}

// The guard sets m_filling for the whole method and restores its former value on leaving, so
// countryChosen ignores the changes made here.
void CompanyPage::fill()
{
    const QScopedValueRollback<bool> filling(m_filling, true);
    // The country in proper case; the record keeps its own spelling. The list offers Germany
    // when no country is stored; where the address is to name its country, the record keeps
    // what the list shows, as the tick would have stored it.
    const QString land = LetterWizardTexts::properCase(record().FirmaLand);
    m_land->setCurrentText(land.isEmpty() ? QStringLiteral("Deutschland") : land);
    // Set in code, the box shows the start of its name, not the end where the cursor was left.
    if (QLineEdit *edit = m_land->lineEdit())
        edit->setCursorPosition(0);
    // Example: with no country stored and the flag set, the list shows "Deutschland" and the
    // record gets "DEUTSCHLAND". With the flag at 0 the record stays empty, although the list
    // shows the same.
    if (land.isEmpty() && record().LandInAdresseAngebenFlag)
        setField(QStringLiteral("FirmaLand"), m_land->currentText().toUpper());
}

void CompanyPage::applyDependents()
{
    // With "n", or no answer yet, the frame is hidden. Its contents stay in the record.
    m_nameFrame->setVisible(m_contact->isChecked());
}

bool CompanyPage::companyAddressGiven()
{
    // The town alone decides; an empty street does not stop the map or the route.
    if (!m_town->text().isEmpty())
        return true;
    Q_EMIT messageAsked(QStringLiteral("Bitte geben Sie die Firmenadresse ein.\r\nDanach bitte nochmals die Kartenanzeige starten"));
    return false;
}

// Checks the town, then builds the address from the record's town and street. With no desktop
// service or an empty address nothing is opened, and the result of opening is deliberately
// ignored. The address is passed fully encoded, so an "ö" travels as %C3%B6.
void CompanyPage::mapClick()
{
    const Bewerbungsdaten &r = record();
    if (!companyAddressGiven())
        return;
    const QUrl page = m_ctx.platform.settings.webAddress(InstallationSettings::Key::KartenSeitenAdresse);
    const QUrl url = PageAddress::mapUrl(page, PageAddress::companyPlace(r.Firmenort, r.Firmenstrasse));
    // The desktop's browser shows and prints the page.
    if (m_ctx.platform.desktop && !url.isEmpty())
        (void)m_ctx.platform.desktop->openWebAddress(url.toString(QUrl::FullyEncoded));
}

void CompanyPage::routeClick()
{
    const Bewerbungsdaten &r = record();
    if (!companyAddressGiven())
        return;
    // The applicant's street alone decides whether the panel is needed. The route is not resumed
    // when the panel closes: the user presses the button again, and the record is then read
    // afresh.
    if (r.Strasse.isEmpty()) {
        WidgetControls(this).set(QStringLiteral("EigeneAdressePicture"), ControlProperty::Left, 360);
        m_ownAddress->show();
        // Raised because the panel shares its area with widgets of the grid, which could otherwise
        // cover it.
        m_ownAddress->raise();
        Q_EMIT messageAsked(QStringLiteral("Bitte geben Sie Ihre Adresse ein.\r\nDanach bitte den Routenplaner nochmals starten"));
        return;
    }
    const QUrl page = m_ctx.platform.settings.webAddress(InstallationSettings::Key::RoutenSeitenAdresse);
    const QUrl url = PageAddress::routeUrl(page, PageAddress::companyPlace(r.Firmenort, r.Firmenstrasse),
                                           PageAddress::homePlace(r.Postleitzahl, r.Wohnort, r.Strasse));
    if (m_ctx.platform.desktop && !url.isEmpty())
        (void)m_ctx.platform.desktop->openWebAddress(url.toString(QUrl::FullyEncoded));
}

} // namespace kd
