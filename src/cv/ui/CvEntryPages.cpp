#include "cv/ui/CvEntryPages.h"

#include "cv/PersonalDataPage.h"
#include "cv/ServicePage.h"
#include "cv/SlotPages.h"
#include "cv/ui/SlotBar.h"
#include "record/StreetSpelling.h"
#include "session/AppContext.h"
#include "session/UserRenaming.h"
#include "session/ui/NamedWidgets.h"

#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>

namespace kd {

namespace {

QString s(const char16_t *text)
{
    return QString::fromUtf16(text);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Basic data.

BasicDataPage::BasicDataPage(QWidget &window, AppContext &ctx, QObject &pointerWatch)
    : CvStepPage(window, s(u"AssiGrunddaten"), ctx, pointerWatch)
{
    Rows b(*this, this);
    m_firstName = b.box(s(u"Label_1"), s(u"Vorname:"), s(u"VornameBox"));
    m_name = b.box(s(u"Label_0"), s(u"Nachname:"), s(u"NameBox"));
    m_street = b.box(s(u"Label_4"), s(u"Straße:"), s(u"StrasseBox"));
    m_postcode = b.box(s(u"Label_2"), s(u"PLZ:"), s(u"PostleitzahlBox"));
    m_town = b.box(s(u"Label_3"), s(u"Ort:"), s(u"WohnortBox"));
    m_phone = b.box(s(u"Label_6"), s(u"Telefon-Nr.:"), s(u"TelefonNrBox"));
    m_mobile = b.box(s(u"Label_31"), s(u"(Handy-Nr.):"), s(u"HandyBox"));
    m_mail = b.box(s(u"Label_5"), s(u"Email-Adresse:"), s(u"EmailAdresseBox"));
    m_age = b.box(s(u"Label_7"), s(u"Ihr Alter (Jahre):"), s(u"AlterBox"));
    m_job = b.box(s(u"Label_8"), s(u"Berufsbezeichnung:"), s(u"BerufBox"));
    b.note(s(u"Label_24"), s(u"(der neuen Stelle)"));
    b.finish();
}

bool BasicDataPage::storedOnLeaving(const QLineEdit *box) const
{
    return box == m_mail || box == m_job || box == m_age;
}

void BasicDataPage::changed(QLineEdit *box)
{
    if (box == m_name || box == m_postcode) {
        captionRule();
    } else if (box == m_firstName) {
        captionRule();
        Q_EMIT notesAsked();
    } else if (box == m_job) {
        tick(0, !record().NName.isEmpty());
    }
}

void BasicDataPage::focusOut(QLineEdit *box)
{
    Bewerbungsdaten &r = record();
    // Another window taking the focus (a message box among them) asks nothing.
    const bool asking = window()->isActiveWindow();
    if (box == m_name)
        r.FlagGr = r.NName.isEmpty() ? 0 : 1;
    else if (box == m_firstName)
        firstNameLeft();
    else if (box == m_street && asking)
        streetLeft();
    else if (box == m_mail && asking)
        mailLeft();
}

void BasicDataPage::firstNameLeft()
{
    ProgramState &s = m_ctx.state;
    const UserCfg &users = s.userCfg;
    const bool others = !users.Benutzer2Name.isEmpty() || !users.Benutzer3Name.isEmpty() || !users.Benutzer4Name.isEmpty()
                        || !users.Benutzer5Name.isEmpty();
    // The name becomes file names: only the users window's rule may take it, and a refused
    // name or one whose files exist leaves user 1 as it is.
    QString refusal;
    if (PersonalDataPage::firstNameNamesFirstUser(s.record, users.Benutzer1Name, others) && m_ctx.userRenaming) {
        if (const auto renamed = m_ctx.userRenaming->renameUser(1, s.record.Vorname); !renamed)
            refusal = renamed.error().reason;
    }
    if (!refusal.isEmpty() && !s.wizards.VornameAbgelehntGezeigt.contains(s.record.Vorname)) {
        // Once per name while the program runs, not at every opening of the wizard.
        s.wizards.VornameAbgelehntGezeigt << s.record.Vorname;
        Prompt prompt;
        prompt.title = QStringLiteral("Benutzername");
        prompt.text = u"Der Vorname „" + s.record.Vorname + u"“ wird nicht als Benutzername übernommen.\r\n" + refusal
                      + u"\r\n\r\nIhre Angaben bleiben beim Benutzer „" + users.Benutzer1Name
                      + u"“; einen anderen Namen können Sie unter „Optionen › Benutzerverwaltung“ vergeben.";
        prompt.icon = Prompt::Icon::Information;
        tellAfterTheClick(prompt);
    }
    Q_EMIT notesAsked();
}

void BasicDataPage::tellAfterTheClick(const Prompt &prompt)
{
    // The box was left by a click elsewhere: the click is taken first, and the note follows once
    // the button is up, so that it swallows nothing.
    QPointer<BasicDataPage> self(this);
    QTimer::singleShot(0, this, [self, prompt] {
        if (!self)
            return;
        if (QGuiApplication::mouseButtons() != Qt::NoButton) {
            QTimer::singleShot(50, self, [self, prompt] {
                if (self)
                    self->tellAfterTheClick(prompt);
            });
            return;
        }
        self->m_ctx.asker.ask(prompt);
    });
}

void BasicDataPage::streetLeft()
{
    ProgramState &s = m_ctx.state;
    if (s.wizards.StrasseHinweisGezeigtFlag != 0)
        return;
    const QString corrected =
        StreetSpelling::StrasseSchreibweisePruefenSub(s.record.Strasse, s.wizards.StrasseHinweisGezeigtFlag, m_ctx.asker.function());
    if (corrected.isEmpty())
        return;
    s.record.Strasse = corrected;
    showText(m_street, corrected);
}

void BasicDataPage::mailLeft()
{
    if (m_ctx.state.language.EingabeSprache() != u"DE")
        return;
    const QString hint = PersonalDataPage::mailDomainHint(record().EmailAdresse);
    if (hint.isEmpty())
        return;
    Prompt prompt;
    prompt.text = hint;
    prompt.buttons = Prompt::Buttons::Ok;
    m_ctx.asker.ask(prompt);
}

// ---------------------------------------------------------------------------------------------
// Personal data.

PersonalDetailsPage::PersonalDetailsPage(QWidget &window, AppContext &ctx, QObject &pointerWatch)
    : CvStepPage(window, s(u"AssiPersoenlicheDaten"), ctx, pointerWatch)
{
    Rows b(*this, this);
    m_birthDate = b.box(s(u"Label_19"), s(u"Geburtsdatum:"), s(u"GeburtsdatumBox"));
    m_birthPlace = b.box(s(u"Label_20"), s(u"Geburtsort:"), s(u"GeburtsortBox"));
    m_nationality = b.box(s(u"Label_21"), s(u"Staatsangehörigkeit:"), s(u"StaatsangehBox"));
    m_maritalStatus = b.options(s(u"Label_22"), s(u"Familienstand:"),
                                {{s(u"Familienstand_0"), s(u"ledig")}, {s(u"Familienstand_1"), s(u"verheiratet")},
                                 {s(u"Familienstand_2"), s(u"getrennt lebend")}, {s(u"Familienstand_3"), s(u"geschieden")},
                                 {s(u"Familienstand_4"), s(u"verwitwet")}});
    m_children = b.box(s(u"Label_23"), s(u"Kinderzahl:"), s(u"KinderBox"));
    m_parentBoxes[0] = b.box(s(u"Label_29"), s(u"Beruf des Vaters:"), s(u"BerufDerElternBox_0"), &m_parentLabels[0]);
    m_parentBoxes[1] = b.box(s(u"Label_30"), s(u"Beruf der Mutter:"), s(u"BerufDerElternBox_1"), &m_parentLabels[1]);
    b.finish();
    showParents(false);
    for (int i = 0; i < int(m_maritalStatus.size()); ++i)
        onClick(m_maritalStatus[i], [this, i](bool byMouse) { maritalStatus(i, byMouse); });
}

void PersonalDetailsPage::showParents(bool visible)
{
    for (int i : {0, 1}) {
        m_parentLabels[size_t(i)]->setVisible(visible);
        m_parentBoxes[size_t(i)]->setVisible(visible);
    }
}

void PersonalDetailsPage::fill()
{
    const Bewerbungsdaten &r = record();
    const QString *status[] = {&r.ledig, &r.verheiratet, &r.getrenntlebend, &r.geschieden, &r.verwitwet};
    for (int i = 0; i < 5; ++i)
        NamedWidgets::setChecked(m_maritalStatus[i], *status[i] == u"j");
}

void PersonalDetailsPage::changed(QLineEdit *box)
{
    if (box == m_birthDate)
        captionRule();
}

void PersonalDetailsPage::focusIn(QLineEdit *box)
{
    if (box == m_birthDate)
        plausibilityCheck();
}

void PersonalDetailsPage::focusOut(QLineEdit *box)
{
    if (box != m_birthDate)
        return;
    Bewerbungsdaten &r = record();
    r.FlagPerson = r.Geburtsdatum.isEmpty() ? 0 : 1;
    // No age from a date that cannot be read or lies ahead; the age box shows it at the next load.
    if (const std::optional<int> age = PersonalDataPage::ageInYears(r.Geburtsdatum, QDate::currentDate()))
        r.Alter = QString::number(*age);
}

void PersonalDetailsPage::plausibilityCheck()
{
    ProgramState &s = m_ctx.state;
    if (s.wizards.GrunddatenGeprueftFlag == 1)
        return;
    s.wizards.GrunddatenGeprueftFlag = 1;
    const PersonalDataPage::Plausibility finding = PersonalDataPage::checkBasicData(s.record.NName, s.record.Vorname);
    if (finding == PersonalDataPage::Plausibility::Fine)
        return;
    // Asked once the focus has settled, not from inside the focus change.
    QMetaObject::invokeMethod(
        this,
        [this, finding] {
            const Prompt prompt = PersonalDataPage::plausibilityPrompt(finding, m_ctx.state.record.Beruf.isEmpty(),
                                                                       m_ctx.state.language);
            if (m_ctx.asker.ask(prompt) == Prompt::Answer::Yes)
                Q_EMIT backAsked();
        },
        Qt::QueuedConnection);
}

void PersonalDetailsPage::maritalStatus(int option, bool byMouse)
{
    Bewerbungsdaten &r = record();
    tick(1, !r.Geburtsdatum.isEmpty());
    PersonalDataPage::setMaritalStatus(r, option);
    Q_EMIT highlightAsked();
    if (byMouse)
        Q_EMIT answered(QStringLiteral("L1015"));
}

// ---------------------------------------------------------------------------------------------
// Studies.

StudiesPage::StudiesPage(QWidget &window, AppContext &ctx, QObject &pointerWatch)
    : CvStepPage(window, s(u"AssiStudium"), ctx, pointerWatch)
{
    Rows b(*this, this);
    m_bar = new SlotBar(s(u"Coolbar1"), &window);
    m_bar->addButton(s(u"btnStudium1"), s(u"Studium 1"));
    m_bar->addButton(s(u"btnStudium2"), s(u"Studium 2"));
    m_bar->setButtonEnabled(s(u"btnStudium2"), false);
    connect(m_bar, &SlotBar::clicked, this, [this](const QString &key) { studyChosen(key); });
    b.widget(m_bar);
    auto *stack = new QWidget(this);
    auto *stackLayout = new QGridLayout(stack);
    stackLayout->setContentsMargins(0, 0, 0, 0);
    for (int n : {1, 2}) {
        Study &study = m_studies[size_t(n - 1)];
        study.panel = new QFrame(stack);
        study.panel->setObjectName(QStringLiteral("StudiumPicture_%1").arg(n));
        stackLayout->addWidget(study.panel, 0, 0);
        Rows p(*this, study.panel);
        const QString N = QString::number(n);
        study.uni = p.box(u"LabelUni" + N, u"Institut/Akademie " + N + u":", u"Uni" + N + u"Box");
        study.subject = p.box(u"LabelFach" + N, s(u"Studienfach/Fachrichtung:"), u"Studium" + N + u"Box");
        study.place = p.box(u"LabelStOrt" + N, s(u"Ort:"), u"StOrt" + N + u"Box");
        study.from = p.box(u"LabelStvon" + N, s(u"von:"), u"Stvon" + N + u"Box");
        study.until = p.box(u"LabelStbis" + N, s(u"bis:"), n == 1 ? s(u"StBis1Box") : s(u"Stbis2Box"));
        const QList<QRadioButton *> degree = p.options(
            u"LabelStAbschluss" + N, s(u"Abschluss:"),
            Rows::yesNo(n == 1 ? s(u"Studium1OptionJa") : s(u"Studium2OptionJA"), u"Studium" + N + u"OptionNein"));
        study.degreeYes = degree[0];
        study.degreeNo = degree[1];
        study.degree = p.box(u"LabelStudium" + N, s(u"Bezeichnung Abschluss:"), u"StudiumAbschluss" + N + u"Box", &study.degreeLabel);
        p.finish();
        showDegree(study, false);
        if (n == 2)
            study.panel->hide();
    }
    b.widget(stack);
    m_orderHint = b.note(s(u"Label4"), s(u"Bitte chronologisch eingeben --> Das älteste Studium zuerst!"));
    b.finish();
    for (int n : {1, 2}) {
        const Study &study = m_studies[size_t(n - 1)];
        onClick(study.degreeYes, [this, n](bool byMouse) { studyDegree(n, true, byMouse); });
        onClick(study.degreeNo, [this, n](bool byMouse) { studyDegree(n, false, byMouse); });
    }
}

void StudiesPage::showDegree(const Study &study, bool visible)
{
    study.degreeLabel->setVisible(visible);
    study.degree->setVisible(visible);
}

void StudiesPage::showOrderHint(bool visible)
{
    m_orderHint->setVisible(visible);
}

void StudiesPage::showFirst()
{
    m_bar->check(QStringLiteral("btnStudium1"));
}

QLineEdit *StudiesPage::partnerOf(const QLineEdit *box) const
{
    if (box == m_studies[0].subject)
        return m_studies[1].subject;
    if (box == m_studies[1].subject)
        return m_studies[0].subject;
    return nullptr;
}

void StudiesPage::fill()
{
    const Bewerbungsdaten &r = record();
    // A stored degree shows its name box, as its option's click does.
    const QString *degrees[] = {&r.StudAbschluss1, &r.StudAbschluss2};
    for (int n : {1, 2}) {
        const QString &degree = *degrees[n - 1];
        const Study &study = m_studies[size_t(n - 1)];
        NamedWidgets::setChecked(study.degreeYes, degree == u"j");
        NamedWidgets::setChecked(study.degreeNo, degree == u"n");
        showDegree(study, degree == u"j");
    }
    // A first study with its end date opens the second.
    if (!r.Stbis1.isEmpty())
        m_bar->setButtonEnabled(QStringLiteral("btnStudium2"), true);
}

void StudiesPage::changed(QLineEdit *box)
{
    if (box == m_studies[0].subject) {
        captionRule();
        SlotPages::recomputeStudyFlag(record(), 1);
    } else if (box == m_studies[1].subject) {
        SlotPages::recomputeStudyFlag(record(), 2);
    } else if (box == m_studies[0].until) {
        // Study 2 stays open once it was opened.
        m_bar->setButtonEnabled(QStringLiteral("btnStudium2"), true);
    }
}

void StudiesPage::focusOut(QLineEdit *box)
{
    if (box == m_studies[0].subject || box == m_studies[1].subject)
        SlotPages::recomputeStudyFlag(record(), box == m_studies[0].subject ? 1 : 2);
}

void StudiesPage::studyChosen(const QString &key)
{
    const int n = key == u"btnStudium1" ? 1 : key == u"btnStudium2" ? 2 : 0;
    if (n == 0)
        return;
    m_current = n;
    m_studies[0].panel->setVisible(n == 1);
    m_studies[1].panel->setVisible(n == 2);
    if (n == 2)
        showOrderHint(false);
    focusShown(m_studies[size_t(n - 1)].uni);
}

void StudiesPage::studyDegree(int n, bool yes, bool byMouse)
{
    Q_EMIT highlightAsked();
    Bewerbungsdaten &r = record();
    (n == 1 ? r.StudAbschluss1 : r.StudAbschluss2) = yes ? QStringLiteral("j") : QStringLiteral("n");
    const Study &study = m_studies[size_t(n - 1)];
    showDegree(study, yes);
    if (yes && pageShown())
        study.degree->setFocus();
    if (byMouse)
        Q_EMIT answered(n == 1 ? QStringLiteral("L3020") : QStringLiteral("L3120"));
}

// ---------------------------------------------------------------------------------------------
// Service.

ServiceDutyPage::ServiceDutyPage(QWidget &window, AppContext &ctx, QObject &pointerWatch)
    : CvStepPage(window, s(u"AssiWehrdienst"), ctx, pointerWatch)
{
    Rows b(*this, this);
    const QList<QRadioButton *> kinds =
        b.options(s(u"Label3_150"), s(u"Bitte wählen:"),
                  {{s(u"WehrdienstOption"), s(u"Wehrdienst")}, {s(u"ErsatzdienstOption"), s(u"Ersatzdienst")},
                   {s(u"KeinWehrErsatzOption"), s(u"kein Wehr-/Ersatzdienst")}});
    m_military = kinds[0];
    m_civil = kinds[1];
    m_none = kinds[2];
    m_militaryFrame = new QGroupBox(s(u"Wehrdienst:"), this);
    m_militaryFrame->setObjectName(s(u"WehrdienstFrame"));
    Rows m(*this, m_militaryFrame);
    const QList<QRadioButton *> organisations = m.options(
        QString(), QString(), {{s(u"BundeswehrOption"), s(u"Bundeswehr")}, {s(u"WehrOrganisationOption"), s(u"Andere Organisation:")}});
    m_armedForces = organisations[0];
    m_otherOrganisation = organisations[1];
    m_organisation = m.box(QString(), QString(), s(u"WehrOrganisationBox"));
    b.widget(m_militaryFrame);
    m_civilFrame = new QGroupBox(s(u"Ersatzdienst:"), this);
    m_civilFrame->setObjectName(s(u"ErsatzdienstFrame"));
    Rows c(*this, m_civilFrame);
    m_civilOrganisation = c.box(s(u"Label_18"), s(u"Bezeichnung der Organisation:"), s(u"ErsatzdienstBox"));
    b.widget(m_civilFrame);
    m_from = b.box(s(u"DienstVonLabel"), s(u"von: "), s(u"DienstvonBox"), &m_fromLabel);
    m_until = b.box(s(u"DienstBisLabel"), s(u"bis:"), s(u"DienstBisBox"), &m_untilLabel);
    b.finish();
    for (QWidget *w : {static_cast<QWidget *>(m_militaryFrame), static_cast<QWidget *>(m_civilFrame),
                       static_cast<QWidget *>(m_organisation)})
        w->hide();
    showPeriod(false);
    QRadioButton *const order[] = {m_military, m_civil, m_none, m_armedForces, m_otherOrganisation};
    for (int i = 0; i < 5; ++i)
        onClick(order[i], [this, i](bool byMouse) { serviceOption(i, byMouse); });
}

void ServiceDutyPage::showPeriod(bool visible)
{
    for (QWidget *w : {static_cast<QWidget *>(m_fromLabel), static_cast<QWidget *>(m_from),
                       static_cast<QWidget *>(m_untilLabel), static_cast<QWidget *>(m_until)})
        w->setVisible(visible);
}

void ServiceDutyPage::fill()
{
    const Bewerbungsdaten &r = record();
    const bool military = r.Wehrdienst == u"j";
    const bool civil = r.Wehrdienst == u"n" && r.Ersatz == u"j";
    NamedWidgets::setChecked(m_military, military);
    m_militaryFrame->setVisible(military);
    NamedWidgets::setChecked(m_armedForces, military && r.Bundeswehr == u"j");
    NamedWidgets::setChecked(m_otherOrganisation, military && r.Bundeswehr == u"n");
    m_organisation->setVisible(military && r.Bundeswehr == u"n");
    NamedWidgets::setChecked(m_civil, civil);
    m_civilFrame->setVisible(civil);
    showPeriod(military || civil);
}

void ServiceDutyPage::focusOut(QLineEdit *box)
{
    if (box == m_from)
        tick(8, true);
}

void ServiceDutyPage::serviceOption(int option, bool byMouse)
{
    using O = ServicePage::Option;
    static const O options[] = {O::Wehrdienst, O::Ersatzdienst, O::KeinWehrErsatz, O::Bundeswehr, O::WehrOrganisation};
    const O chosen = options[option];
    Q_EMIT highlightAsked();
    ServicePage::choose(record(), chosen);
    applyDisplay();
    const bool page = pageShown();
    const auto focus = [page](QLineEdit *box) {
        if (page && box->isVisible())
            box->setFocus();
    };
    switch (chosen) {
    case O::Wehrdienst:
        break;
    case O::Ersatzdienst:
        if (m_ctx.state.SchuelerversionFlag != 1)
            focus(m_civilOrganisation);
        break;
    case O::KeinWehrErsatz:
        tick(8, true);
        Q_EMIT answered(QStringLiteral("L7010"));
        break;
    case O::Bundeswehr:
    case O::WehrOrganisation:
        focus(chosen == O::Bundeswehr ? m_from : m_organisation);
        if (byMouse)
            Q_EMIT answered(QStringLiteral("L7010"));
        break;
    }
}

void ServiceDutyPage::applyDisplay()
{
    const Bewerbungsdaten &r = record();
    const ServicePage::Display d = ServicePage::display(r);
    m_militaryFrame->setVisible(d.militaryFrame);
    m_civilFrame->setVisible(d.civilFrame);
    m_organisation->setVisible(d.organisationBox);
    showPeriod(d.period);
    // The boxes follow the fields an option emptied.
    showText(m_organisation, r.WehrOrganisation);
    showText(m_civilOrganisation, r.Ersatzdienst);
}

// ---------------------------------------------------------------------------------------------
// Hobbies.

HobbiesPage::HobbiesPage(QWidget &window, AppContext &ctx, QObject &pointerWatch)
    : CvStepPage(window, s(u"AssiFreizeit"), ctx, pointerWatch)
{
    Rows b(*this, this);
    m_frame = new QGroupBox(s(u" Hobbys und andere Interessen:"), this);
    m_frame->setObjectName(s(u"InteressenSchulversionFrame"));
    Rows f(*this, m_frame);
    for (int i = 1; i <= 4; ++i)
        f.box(QString(), QString(), QStringLiteral("FreizeitBox_%1").arg(i));
    b.widget(m_frame);
    b.note(s(u"Label_32"), s(u"Um dem Arbeitgeber keine falschen Eindruck des Verhältnisses \"Arbeit/Vergnügen\" zu "
                             u"vermitteln, sollten es nicht zu viele Einträge sein."));
    b.note(s(u"Label_180"), s(u"Bitte vorrangig die Interessen eintragen, die sich in Hinblick auf die neue Stelle positiv "
                              u"darstellen. "));
    b.finish();
}

void HobbiesPage::showPupilFrame() const
{
    m_frame->setVisible(true);
}

void HobbiesPage::changed(QLineEdit *)
{
    ServicePage::recomputeFlagFreizeit(record());
}

} // namespace kd
