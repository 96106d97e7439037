#include "letter/ui/CompanyPage.h"

#include "letter/LetterWizardTexts.h"
#include "letter/ui/LetterWizardForm.h"
#include "letter/ui/LetterWizardWidgets.h"
#include "platform/PageAddress.h"
#include "session/AppContext.h"
#include "session/ui/WidgetControls.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kd {

using LetterWizardWidgets::grid;
using LetterWizardWidgets::indexed;
using LetterWizardWidgets::str;

CompanyPage::CompanyPage(QWidget &window, AppContext &ctx, LetterWizardForm &form, Calls calls)
    : QObject(&window)
    , m_window(window)
    , m_ctx(ctx)
    , m_form(form)
    , m_calls(std::move(calls))
{
    QWidget *p = m_form.page(str(u"AssiFirmenadresse"));
    QGridLayout *g = grid(p);
    int row = 0;
    g->addWidget(m_form.caption(p, str(u"Label8_0")), row++, 0, 1, 4);
    g->addWidget(m_form.caption(p, str(u"Label8_10")), row++, 0, 1, 4);
    g->addWidget(m_form.caption(p, str(u"Label5_0")), row, 0);
    g->addWidget(m_form.box(p, str(u"BerufBox"), str(u"Beruf")), row++, 1, 1, 3);
    g->addWidget(m_form.caption(p, str(u"Label8_11")), row++, 0, 1, 4);
    const std::pair<const char16_t *, std::pair<const char16_t *, const char16_t *>> rows[] = {
        {u"Label5_1", {u"FirmennameBox", u"Firmenname"}},
        {u"Label5_2", {u"FirmenabteilungBox", u"FirmenAbteilung"}},
        {u"Label5_3", {u"FirmenstrasseBox", u"Firmenstrasse"}},
        {u"Label5_4", {u"FirmenortBox", u"Firmenort"}},
    };
    for (const auto &[label, boxAndTag] : rows) {
        g->addWidget(m_form.caption(p, str(label)), row, 0);
        g->addWidget(m_form.box(p, str(boxAndTag.first), str(boxAndTag.second)), row++, 1, 1, 3);
    }
    g->addWidget(m_form.caption(p, str(u"Label5_5")), row, 0);
    m_land = new QComboBox(p);
    m_land->setObjectName(str(u"LandCombo"));
    m_land->setEditable(true);
    m_land->setMinimumContentsLength(12);
    m_land->addItems({str(u"Deutschland"), str(u"Österreich"), str(u"Schweiz"), str(u"Anderes Land!")});
    connect(m_land, &QComboBox::currentTextChanged, this, [this] { m_calls.countryChosen(); });
    g->addWidget(m_land, row, 1);
    g->addWidget(m_form.choice(p, str(u"LandCheck"), str(u"LandInAdresseAngebenFlag"), str(u"-1")), row++, 2, 1, 2);
    g->addWidget(m_form.caption(p, str(u"Label8_3")), row++, 0, 1, 4);
    g->addWidget(m_form.caption(p, str(u"Label8_12")), row++, 0, 1, 4);
    g->addWidget(m_form.caption(p, str(u"Label8_1")), row, 0);
    auto *contact = new QButtonGroup(p);
    g->addWidget(m_form.choice(p, str(u"AnsprechpartnerOptionJa"), str(u"Ansprech"), str(u"j"), contact), row, 1);
    g->addWidget(m_form.choice(p, str(u"ansprechpartnerOptionNein"), str(u"Ansprech"), str(u"n"), contact), row++, 2);
    QGroupBox *nameFrame = m_form.frame(p, str(u"NameFrame"));
    QGridLayout *n = grid(nameFrame);
    n->addWidget(m_form.caption(nameFrame, str(u"Label8_2")), 0, 0);
    auto *salutation = new QButtonGroup(nameFrame);
    n->addWidget(m_form.choice(nameFrame, str(u"HerrOption"), str(u"Geschlecht"), str(u"Herr"), salutation), 0, 1);
    n->addWidget(m_form.choice(nameFrame, str(u"FrauOption"), str(u"Geschlecht"), str(u"Frau"), salutation), 0, 2);
    n->addWidget(m_form.choice(nameFrame, str(u"FraeuleinOption"), str(u"Geschlecht"), str(u"Fräulein"), salutation), 0, 3);
    n->addWidget(m_form.caption(nameFrame, str(u"AnredeLabel")), 1, 0);
    n->addWidget(m_form.box(nameFrame, str(u"AnredeBox"), str(u"Anrede")), 1, 1, 1, 3);
    nameFrame->hide();
    g->addWidget(nameFrame, row++, 0, 1, 4);
    g->addWidget(m_form.caption(p, str(u"Label8_4")), row++, 0, 1, 4);
    const InstallationSettings &settings = m_ctx.platform.settings;
    for (const char16_t *name : {u"MapCommand", u"RouteCommand"}) {
        auto *b = new QPushButton(LetterWizardTexts::german(str(name)), p);
        b->setObjectName(str(name));
        b->setAutoDefault(false);
        // Without a page address the feature is off.
        const bool map = name == std::u16string_view(u"MapCommand");
        b->setVisible(settings.isEnabled(map ? InstallationSettings::Key::KartenSeitenAdresse
                                             : InstallationSettings::Key::RoutenSeitenAdresse));
        connect(b, &QPushButton::clicked, this, map ? &CompanyPage::mapClick : &CompanyPage::routeClick);
        g->addWidget(b, row++, 0, 1, 4);
    }
    buildOwnAddressPanel(p);
    // The map and route pages with their buttons; shown by the map and route commands.
    for (const char16_t *name : {u"WebBrowser", u"WebBrowserRoute"}) {
        auto *browser = new QFrame(p);
        browser->setObjectName(str(name));
        browser->setFrameShape(QFrame::StyledPanel);
        browser->hide();
        g->addWidget(browser, row++, 0, 1, 4);
    }
    for (const char16_t *name : {u"MapDruckenCommand", u"RouteDruckenCommand", u"KarteSchliessenCommand"}) {
        auto *b = new QPushButton(LetterWizardTexts::german(str(name)), p);
        b->setObjectName(str(name));
        b->setAutoDefault(false);
        b->hide();
        g->addWidget(b, row++, 0, 1, 4);
    }
    QLabel *close = m_form.caption(p, str(u"Label16_33"));
    close->hide();
    g->addWidget(close, row++, 0, 1, 4);
    g->setRowStretch(row, 1);
}

void CompanyPage::buildOwnAddressPanel(QWidget *page)
{
    auto *panel = new QFrame(page);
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
        g->addWidget(m_form.box(panel, indexed(u"AdresseBox", i), str(tags[i])), i + 1, 1);
    }
    auto *why = new QLabel(QStringLiteral("Wird zur Fahrtrouten-Berechnung benötigt"), panel);
    why->setObjectName(QStringLiteral("EigeneAdresseLabel_1"));
    g->addWidget(why, 4, 0, 1, 2);
    auto *close = new QLabel(QStringLiteral("Schließen"), panel);
    close->setObjectName(QStringLiteral("EigeneAdresseSchliessenLabel"));
    m_form.watch(close);
    g->addWidget(close, 5, 1, Qt::AlignRight);
    panel->hide();
}

bool CompanyPage::companyAddressGiven()
{
    if (!m_window.findChild<QLineEdit *>(QStringLiteral("FirmenortBox"))->text().isEmpty())
        return true;
    m_calls.message(QStringLiteral("Bitte geben Sie die Firmenadresse ein.\r\nDanach bitte nochmals die Kartenanzeige starten"));
    return false;
}

void CompanyPage::mapClick()
{
    const Bewerbungsdaten &r = m_ctx.state.record;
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
    const Bewerbungsdaten &r = m_ctx.state.record;
    if (!companyAddressGiven())
        return;
    if (r.Strasse.isEmpty()) {
        const WidgetControls controls(&m_window);
        controls.set(QStringLiteral("EigeneAdressePicture"), ControlProperty::Left, 360);
        controls.set(QStringLiteral("EigeneAdressePicture"), ControlProperty::Visible, true);
        m_window.findChild<QWidget *>(QStringLiteral("EigeneAdressePicture"))->raise();
        m_calls.message(QStringLiteral("Bitte geben Sie Ihre Adresse ein.\r\nDanach bitte den Routenplaner nochmals starten"));
        return;
    }
    const QUrl page = m_ctx.platform.settings.webAddress(InstallationSettings::Key::RoutenSeitenAdresse);
    const QUrl url = PageAddress::routeUrl(page, PageAddress::companyPlace(r.Firmenort, r.Firmenstrasse),
                                                PageAddress::homePlace(r.Postleitzahl, r.Wohnort, r.Strasse));
    if (m_ctx.platform.desktop && !url.isEmpty())
        (void)m_ctx.platform.desktop->openWebAddress(url.toString(QUrl::FullyEncoded));
}

} // namespace kd
