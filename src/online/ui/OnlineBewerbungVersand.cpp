// OnlineBewerbung's sending: the send and test-send page, the SMTP settings page, the checks
// before a send and what its outcome shows.
#include "online/ui/OnlineBewerbung.h"
#include "online/ui/OnlineBewerbungText.h"

#include "online/OnlineAttachments.h"
#include "session/AppContext.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace kd {

using namespace OnlineBewerbungText;

QWidget *OnlineBewerbung::buildVersand()
{
    auto *page = new QWidget(this);
    page->setObjectName(s(u"VersandPage"));
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(label(s(u"Schritt7Label"), s(u"Schritt 7 von 7")));
    layout->addWidget(label(s(u"VersandLabel"), s(u"Versenden der Online-Bewerbung:")));
    auto *status = new QGroupBox(s(u"Sendestatus:"), page);
    status->setObjectName(s(u"Frame5"));
    auto *statusLayout = new QVBoxLayout(status);
    m_progress = new QProgressBar(status);
    m_progress->setObjectName(s(u"ProgressBar1"));
    m_progress->setRange(0, 100);
    m_progress->setValue(0);
    statusLayout->addWidget(m_progress);
    QLabel *statusLabel = label(s(u"StatusLabel"), QString());
    statusLabel->setParent(status);
    statusLayout->addWidget(statusLabel);
    status->hide();
    layout->addWidget(status);

    m_sendPanel = new QFrame(page);
    m_sendPanel->setObjectName(s(u"SendenPanel"));
    auto *sendLayout = new QVBoxLayout(m_sendPanel);
    for (QLabel *l : {label(s(u"Label43"), s(u"Die Bewerbung wird an den neuen Arbeitgeber verschickt!")),
                      label(s(u"Label48"), s(u"Sie erhalten gleichzeitig eine identische Kopie per Mail"))}) {
        l->setParent(m_sendPanel);
        sendLayout->addWidget(l);
    }
    auto *receipt = new QCheckBox(s(u"Lesebestätigung vom Arbeitgeber anfordern"), m_sendPanel);
    receipt->setObjectName(s(u"LesebestaetigungCheck"));
    receipt->setToolTip(s(u"Bei der Lesebestätigung erhält der Empfänger eine Nachricht, dass Sie bei Erhalt eine "
                          u"Bestätigung erhalten möchten. Wenn der Empfänger dies gestattet, erhalten Sie eine Info-Mail "
                          u"zurück.\nBitte beachten Sie, dass diese Funktion nicht bei allen Mailprogrammen funktioniert"));
    sendLayout->addWidget(receipt);
    QPushButton *send = button(s(u"SendenCommand"), s(u">>> Bewerbung abschicken <<<"));
    send->setParent(m_sendPanel);
    connect(send, &QPushButton::clicked, this, &OnlineBewerbung::sendenCommand);
    sendLayout->addWidget(send);
    layout->addWidget(m_sendPanel);

    m_testPanel = new QFrame(page);
    m_testPanel->setObjectName(s(u"TestPanel"));
    auto *testLayout = new QVBoxLayout(m_testPanel);
    QLabel *own = label(s(u"Label41"), s(u"Die Bewerbung wird nur an Ihre eigene Mailadresse geschickt"));
    own->setParent(m_testPanel);
    testLayout->addWidget(own);
    QPushButton *test = button(s(u"TestversandCommand"), s(u"Testversand starten"));
    test->setParent(m_testPanel);
    connect(test, &QPushButton::clicked, this, &OnlineBewerbung::testversandCommand);
    testLayout->addWidget(test);
    layout->addWidget(m_testPanel);
    layout->addStretch();
    return page;
}

QWidget *OnlineBewerbung::buildEinstellungen()
{
    auto *page = new QWidget(this);
    page->setObjectName(s(u"EinstellungenPage"));
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(label(s(u"Schritt6Label"), s(u"Schritt 6 von 7")));
    layout->addWidget(label(s(u"EinstellungTitelLabel"), s(u"Folgende Einstellung ist zum Mail-Versand notwendig:")));
    layout->addWidget(label(s(u"SMTPFrageLabel"), s(u"Kennen Sie Ihren SMTP-Server?")));
    auto *options = new QWidget(page);
    auto *optionRow = new QHBoxLayout(options);
    const std::pair<const char16_t *, const char16_t *> names[] = {
        {u"SMTPOptionJa", u"ja"}, {u"SMTPOptionNein", u"nein"}, {u"SMTPOptionWeissNicht", u"ich weiß nicht, was das ist"}};
    const OnlineSendInput::Smtp kinds[] = {OnlineSendInput::Smtp::Ja, OnlineSendInput::Smtp::Nein,
                                           OnlineSendInput::Smtp::WeissNicht};
    for (int i = 0; i < 3; ++i) {
        QRadioButton *o = option(QString::fromUtf16(names[i].first), QString::fromUtf16(names[i].second));
        o->setParent(options);
        optionRow->addWidget(o);
        const OnlineSendInput::Smtp kind = kinds[i];
        connect(o, &QRadioButton::clicked, this, [this, kind] { setSmtpOption(kind); });
    }
    layout->addWidget(options);

    auto *ja = new QGroupBox(s(u"Bitte Daten für Ihren SMTP-Zugang eingeben: "), page);
    ja->setObjectName(s(u"SMTPJaFrame"));
    auto *grid = new QGridLayout(ja);
    grid->addWidget(new QLabel(s(u"SMTP-Server:"), ja), 0, 0);
    QLineEdit *server = lineBox(s(u"SMTPBox"));
    grid->addWidget(server, 0, 1);
    grid->addWidget(new QLabel(s(u"(z. B. smtp.ihr-anbieter.de)"), ja), 0, 2);
    grid->addWidget(new QLabel(s(u"User-ID:"), ja), 1, 0);
    grid->addWidget(lineBox(s(u"SMTPUserBox")), 1, 1);
    grid->addWidget(new QLabel(s(u"Passwort:"), ja), 2, 0);
    QLineEdit *password = lineBox(s(u"PasswortBox"));
    password->setEchoMode(QLineEdit::Password);
    grid->addWidget(password, 2, 1);
    grid->addWidget(new QLabel(s(u"Daten wie bei Ihrem Mailprogramm"), ja), 3, 1);
    layout->addWidget(ja);
    connect(server, &QLineEdit::textEdited, this, [this] {
        if (auto *o = findChild<QRadioButton *>(s(u"SMTPOptionJa")); o && !o->isChecked())
            setSmtpOption(OnlineSendInput::Smtp::Ja);
    });

    auto *nein = new QGroupBox(s(u"Der SMTP-Server wird automatisch vergeben: "), page);
    nein->setObjectName(s(u"SMTPNeinFrame"));
    auto *neinLayout = new QVBoxLayout(nein);
    if (hasRelay()) {
        neinLayout->addWidget(new QLabel(s(u"Als SMTP-Server wird der Server des Herstellers zur Verfügung gestellt. "
                                           u"Sie brauchen keine weiteren Angaben machen."),
                                         nein));
        neinLayout->addWidget(new QLabel(s(u"Sie können nun auf \"weiter\" klicken!"), nein));
    } else {
        // This installation names no server of its own: say at once that the user's is needed.
        nein->setTitle(s(u"Kein SMTP-Server verfügbar: "));
        auto *own = new QLabel(OnlineSendChecks::ohneRelayText(), nein);
        own->setObjectName(s(u"SMTPOhneRelayLabel"));
        own->setWordWrap(true);
        neinLayout->addWidget(own);
    }
    layout->addWidget(nein);
    layout->addStretch();
    return page;
}

void OnlineBewerbung::setSmtpOption(OnlineSendInput::Smtp option)
{
    using S = OnlineSendInput::Smtp;
    const char16_t *name = option == S::Ja ? u"SMTPOptionJa" : option == S::Nein ? u"SMTPOptionNein" : u"SMTPOptionWeissNicht";
    if (auto *o = findChild<QRadioButton *>(QString::fromUtf16(name)))
        o->setChecked(true);
    setVisibleControl(s(u"SMTPJaFrame"), option == S::Ja);
    setVisibleControl(s(u"SMTPNeinFrame"), option != S::Ja);
    if (option == S::Ja) {
        ProgramState &st = m_ctx.state;
        QLineEdit *server = m_boxes.value(s(u"SMTPBox"));
        if (server->text().isEmpty() && !st.online.OnlineSMTPServer.isEmpty())
            server->setText(st.online.OnlineSMTPServer);
        QLineEdit *user = m_boxes.value(s(u"SMTPUserBox"));
        if (user->text().isEmpty() && !st.online.OnlineSMTPBenutzer.isEmpty())
            user->setText(st.online.OnlineSMTPBenutzer);
        return;
    }
    for (const char16_t *box : {u"SMTPBox", u"SMTPUserBox", u"PasswortBox"})
        m_boxes.value(QString::fromUtf16(box))->clear();
}

bool OnlineBewerbung::hasRelay() const
{
    return !m_ctx.platform.settings.value(InstallationSettings::Key::RelayServer).trimmed().isEmpty();
}

OnlineSendInput OnlineBewerbung::sendInput() const
{
    using S = OnlineSendInput::Smtp;
    auto box = [this](const char16_t *name) { return m_boxes.value(QString::fromUtf16(name))->text(); };
    OnlineSendInput in;
    in.firma = box(u"FirmaBox");
    in.name = box(u"NameBox");
    in.mail = box(u"EmailAdresseBox");
    in.firmaMail = box(u"FirmaMailBox");
    in.smtpServer = box(u"SMTPBox");
    in.relay = hasRelay();
    auto checked = [this](const char16_t *name) {
        auto *o = findChild<QRadioButton *>(QString::fromUtf16(name));
        return o && o->isChecked();
    };
    in.smtp = checked(u"SMTPOptionJa")     ? S::Ja
              : checked(u"SMTPOptionNein") ? S::Nein
              : checked(u"SMTPOptionWeissNicht") ? S::WeissNicht
                                                 : S::None;
    in.attachments = m_attachments->rowCount();
    in.failures = m_OnlineVersandFehlversuche;
    in.subject = m_betreff->text();
    in.body = plainText(m_mailText);
    return in;
}

void OnlineBewerbung::showSeite1Direkt()
{
    m_stack->setCurrentWidget(m_pages.value(s(u"btnAdresse")));
    setVisibleControl(s(u"WechselZumSendenButton"), true);
    setVisibleControl(s(u"OnlineBewerbungWeiter"), true);
}

void OnlineBewerbung::goTo(OnlineSendProblem::Target target)
{
    using T = OnlineSendProblem::Target;
    switch (target) {
    case T::None:
        break;
    case T::Adresse:
        select(s(u"btnAdresse"));
        setVisibleControl(s(u"WechselZumSendenButton"), true);
        setVisibleControl(s(u"OnlineBewerbungWeiter"), true);
        break;
    case T::Firma:
        select(s(u"btnFirma"));
        setVisibleControl(s(u"WechselZumSendenButton2"), true);
        setVisibleControl(s(u"OnlineBewerbungWeiter"), true);
        break;
    case T::Seite1Direkt:
        showSeite1Direkt();
        break;
    case T::Text:
        select(s(u"btnText"));
        break;
    }
}

bool OnlineBewerbung::runChecks(bool test)
{
    // The mail carries the text of the current input, whether or not its page was opened.
    buildMailText();
    const OnlineSendInput in = sendInput();
    if (const std::optional<OnlineSendProblem> problem = OnlineSendChecks::ersterFehler(in, test)) {
        const Prompt::Answer answer = m_ctx.asker.ask(problem->prompt);
        if (answer == Prompt::Answer::Yes)
            goTo(problem->onYes);
        else if (answer == Prompt::Answer::Ok)
            goTo(problem->onOk);
        return false;
    }
    for (const Prompt &question : OnlineSendChecks::rueckfragen(in, test))
        if (m_ctx.asker.ask(question) != Prompt::Answer::Ok)
            return false;
    return true;
}

void OnlineBewerbung::sendenCommand()
{
    if (m_dispatch->isBusy())
        return;
    m_ctx.state.online.TestmailFlag = 0;
    if (!runChecks(false))
        return;
    setVisibleControl(s(u"Frame5"), true);
    setVisibleControl(s(u"Label43"), true);
    setVisibleControl(s(u"Label48"), true);
    m_controls.set(s(u"StatusLabel"), ControlProperty::Text, s(u"Die Übertragung wurde gestartet. Bitte warten..."));
    Senden_Test();
}

void OnlineBewerbung::testversandCommand()
{
    if (m_dispatch->isBusy())
        return;
    m_ctx.state.online.TestmailFlag = 1;
    if (!runChecks(true))
        return;
    setVisibleControl(s(u"Frame5"), true);
    m_controls.set(s(u"TestversandCommand"), ControlProperty::Enabled, false);
    m_controls.set(s(u"SendenCommand"), ControlProperty::Enabled, false);
    setVisibleControl(s(u"Label41"), false);
    m_controls.set(s(u"StatusLabel"), ControlProperty::Text, s(u"Die Übertragung wurde gestartet. Bitte warten..."));
    Senden_Test();
}

void OnlineBewerbung::Senden_Test()
{
    ProgramState &st = m_ctx.state;
    const bool test = st.online.TestmailFlag == 1;
    auto box = [this](const char16_t *name) { return m_boxes.value(QString::fromUtf16(name))->text(); };
    const OnlineSendInput in = sendInput();

    MailAccount account;
    QString password;
    if (in.smtp == OnlineSendInput::Smtp::Ja) {
        account = {MailAccount::Kind::Own, box(u"SMTPBox").trimmed(), box(u"SMTPUserBox").trimmed()};
        password = box(u"PasswortBox");
    } else {
        using Key = InstallationSettings::Key;
        account = {MailAccount::Kind::Relay, m_ctx.platform.settings.value(Key::RelayServer),
                   m_ctx.platform.settings.value(Key::RelayBenutzer)};
    }

    MailMessage mail;
    mail.senderAddress = box(u"EmailAdresseBox").trimmed();
    mail.senderName = box(u"NameBox");
    mail.recipient = test ? mail.senderAddress : box(u"FirmaMailBox").trimmed();
    mail.copyRecipient = test ? QString() : mail.senderAddress;
    mail.subject = m_betreff->text();
    mail.body = plainText(m_mailText);
    mail.readReceipt = m_controls.get(s(u"LesebestaetigungCheck"), ControlProperty::Value).toBool();

    // Every attachment must be there before anything goes out; a missing one stops the send.
    QString error;
    const std::optional<QStringList> files = m_attachments->mailFiles(m_gesamtZip->isChecked(), &error);
    if (files)
        mail.attachments = *files;
    if (!files || !m_dispatch->send(account, mail, password, &error)) {
        m_watchdog->stop();
        setVisibleControl(s(u"Frame5"), false);
        m_controls.set(s(u"TestversandCommand"), ControlProperty::Enabled, true);
        m_controls.set(s(u"SendenCommand"), ControlProperty::Enabled, true);
        message(error, Prompt::Icon::Exclamation);
    }
}

void OnlineBewerbung::sendFinished(const MailSendOutcome &outcome, int failuresBefore)
{
    using R = MailSendOutcome::Result;
    ProgramState &st = m_ctx.state;
    m_OnlineVersandFehlversuche = m_dispatch->failures();
    // The send ended, whatever its outcome: the watchdog has nothing left to guard (a repeat
    // starts it again).
    m_watchdog->stop();
    switch (outcome.result) {
    case R::Sent: {
        m_controls.set(s(u"StatusLabel"), ControlProperty::Text, s(u"Übertragung abgeschlossen"));
        m_controls.set(s(u"VersandLabel"), ControlProperty::Text, s(u"Mailversand abgeschlossen"));
        m_ctx.asker.ask(Prompt{s(u"Online-Bewerbung"), s(u"*** Ihre Bewerbung wurde erfolgreich verschickt! ***")});
        m_progress->setValue(0);
        m_controls.set(s(u"StatusLabel"), ControlProperty::Text, QString());
        setVisibleControl(s(u"Frame5"), false);
        // A test send is recorded too, dated "nur Testmail", so that the user sees it; the lists
        // of applications leave such rows out.
        if (m_ctx.applicationLog) {
            ApplicationLogEntry entry;
            entry.jobTitle = st.record.Beruf;
            entry.employer = st.app.online.OnlineFirma;
            entry.department = st.app.online.OnlineFirmaAbteilung;
            entry.salutationWord = st.record.Geschlecht;
            entry.contactName = st.app.online.OnlineFirmaAnrede;
            entry.postcodeAndTown = st.app.online.OnlineFirmaOrt;
            entry.street = st.app.online.OnlineFirmaStrasse;
            entry.testSend = st.online.TestmailFlag == 1;
            entry.SchuelerversionFlag = st.SchuelerversionFlag;
            entry.PraktikumFlag = st.PraktikumFlag;
            m_ctx.applicationLog->BewerbungsZeileAnfuegen(entry);
        }
        return;
    }
    case R::Cancelled:
        setVisibleControl(s(u"Frame5"), false);
        m_controls.set(s(u"TestversandCommand"), ControlProperty::Enabled, true);
        m_controls.set(s(u"SendenCommand"), ControlProperty::Enabled, true);
        return;
    case R::ConnectionFailed:
        if (failuresBefore >= 1 && outcome.unsafeServer) {
            // The server was reached and refused as unsafe: the mail layer's reason is the whole
            // story, a firewall hint would mislead.
            message(s(u"Fehler beim Verbinden mit dem Mailserver") + crlf + outcome.error);
        } else if (failuresBefore >= 1) {
            const QString line(73, u'-');
            message(QStringList{s(u"Fehler beim Verbinden mit dem Mailserver"), outcome.error,
                                s(u"Möglicherweise sperrt Ihre Firewall den Versand."),
                                s(u"Bitte freigeben und nochmals durchführen."), QString(), line,
                                s(u"Hinweis: Es können verschiedene Firewalls aktiv sein, z. B.:"),
                                s(u"- Spezielle Software wie Zonealarm"),
                                s(u"- Windowsinterne Firewall (siehe Systemsteuerung)"), s(u"- AOL-spezifische Firewall"),
                                s(u"- u.s.w. ")}
                        .join(crlf));
        }
        setVisibleControl(s(u"Frame5"), false);
        break;
    case R::SendFailed:
        if (failuresBefore >= 1)
            message(s(u"Fehler beim Versenden der Nachricht") + crlf + outcome.error + crlf + s(u"Bitte Mail-Adressen überprüfen!"));
        setVisibleControl(s(u"Frame5"), false);
        showSeite1Direkt();
        break;
    }
    if (m_dispatch->failures() == 1) {
        const bool test = st.online.TestmailFlag == 1;
        runQueuedWhileAlive([this, test] { test ? testversandCommand() : sendenCommand(); });
    }
}

void OnlineBewerbung::watchdogExpired()
{
    m_watchdog->stop();
    message(s(u"Die Datenübetragung war nicht erfolgreich!") + crlf + crlf + s(u"Mögliche Ursachen sind:") + crlf
            + s(u"- Ihre Firewall sperrt den Versand --> Bitte Genehmigung erteilen."));
    m_dispatch->cancel();
    requestUnload();
}

} // namespace kd
